#pragma once

#include "base/Error.h"

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>

namespace tovrelin {

/// The system refused a file operation. The message holds the path and the system's reason.
struct FileError : Error {
    using Error::Error;
};

/// A write found no room: the disk or the quota is full, or the file may not grow any larger.
struct DiskFullError : FileError {
    using FileError::FileError;
};

/// An open file. Every failure is a FileError.
class File {
public:
    /// Opens a regular file for reading.
    static File open(const std::filesystem::path& path);

    /// Creates a file that only its owner can read. Fails if the path exists.
    static File createPrivate(const std::filesystem::path& path);

    /// A file that lives in memory and has no path. `name` serves messages only.
    static File inMemory(const std::string& name);

    File(File&& other) noexcept;
    File& operator=(File&&) = delete;
    ~File();

    int descriptor() const { return _descriptor; }
    const std::string& name() const { return _name; }
    std::int64_t size() const;

    /// Fills `buffer` from `offset` on and returns the part filled, which is empty at the end of the file.
    std::string_view readAt(std::int64_t offset, std::span<char> buffer) const;

    void append(std::string_view bytes);

    /// Returns once everything written has reached the disk.
    void sync();

private:
    friend class AtomicFile;

    /// Takes the result of a system call that opens, and throws if that failed.
    File(int descriptor, std::string name);

    [[noreturn]] void fail(std::string_view action) const;

    int _descriptor;
    std::string _name;
};

/// A file that appears under its name whole and on disk, or not at all, whenever the process dies.
class AtomicFile {
public:
    /// Starts a temporary file beside `destination`, creating the folder if need be.
    explicit AtomicFile(std::filesystem::path destination);
    AtomicFile(AtomicFile&&) = delete;

    /// Removes the temporary file unless it was committed.
    ~AtomicFile();

    void append(std::string_view bytes);

    /// Syncs the file and gives it its name, replacing any earlier file.
    void commit();

    /// Whether `path` names a temporary file, such as a killed process leaves behind.
    static bool isTemporary(const std::filesystem::path& path);

    /// Removes the temporary files of a folder, also those that are still being written.
    static void removeTemporaries(const std::filesystem::path& folder);

private:
    static File createTemporaryBeside(const std::filesystem::path& destination);

    std::filesystem::path _destination;
    File _file;
    std::size_t _bytesSinceWriteback = 0;
    bool _committed = false;
};

std::string readFile(const std::filesystem::path& path);
void writeFileAtomically(const std::filesystem::path& path, std::string_view bytes);

/// Whether `name` is safe as one element of a path or an address: ASCII letters, digits, "_", "-" and ".",
/// with no "." in front.
bool isPlainName(std::string_view name);

/// Whether every element of `path` is a plain name, so that it stays inside the folder it is appended to.
bool isPlainPath(const std::filesystem::path& path);

} // namespace tovrelin
