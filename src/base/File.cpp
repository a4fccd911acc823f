#include "base/File.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <random>
#include <utility>

namespace tovrelin {
namespace {

constexpr std::string_view temporaryEnding = ".partial";

} // namespace

File::File(int descriptor, std::string name) : _descriptor(descriptor), _name(std::move(name)) {
    if (descriptor < 0) {
        fail("open");
    }
}

File::File(File&& other) noexcept
    : _descriptor(std::exchange(other._descriptor, -1)), _name(std::move(other._name)) {}

File::~File() {
    if (_descriptor >= 0) {
        ::close(_descriptor);
    }
}

File File::open(const std::filesystem::path& path) {
    // Without O_NONBLOCK, a pipe in the file's place would hang the open before we could refuse it.
    File file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK), path);
    struct stat status {};
    if (::fstat(file._descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
        throw FileError(fmt::format("cannot open {}: not a regular file", file._name));
    }
    return file;
}

File File::createPrivate(const std::filesystem::path& path) {
    return {::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600), path};
}

File File::inMemory(const std::string& name) {
    constexpr std::size_t longestName = 200;
    return {::memfd_create(name.substr(0, longestName).c_str(), MFD_CLOEXEC), name};
}

std::int64_t File::size() const {
    struct stat status {};
    if (::fstat(_descriptor, &status) != 0) {
        fail("measure");
    }
    return status.st_size;
}

std::string_view File::readAt(std::int64_t offset, std::span<char> buffer) const {
    const ssize_t count = TEMP_FAILURE_RETRY(::pread(_descriptor, buffer.data(), buffer.size(), offset));
    if (count < 0) {
        fail("read");
    }
    return {buffer.data(), static_cast<std::size_t>(count)};
}

void File::append(std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t count = TEMP_FAILURE_RETRY(::write(_descriptor, bytes.data(), bytes.size()));
        if (count < 0) {
            fail("write");
        }
        bytes.remove_prefix(static_cast<std::size_t>(count));
    }
}

void File::sync() {
    if (::fsync(_descriptor) != 0) {
        fail("sync");
    }
}

void File::fail(std::string_view action) const {
    const int code = errno;
    const auto message =
        fmt::format("cannot {} {}: {}", action, _name, std::generic_category().message(code));
    if (code == ENOSPC || code == EDQUOT || code == EFBIG) {
        throw DiskFullError(message);
    }
    throw FileError(message);
}

AtomicFile::AtomicFile(std::filesystem::path destination)
    : _destination(std::move(destination)), _file(createTemporaryBeside(_destination)) {}

AtomicFile::~AtomicFile() {
    if (!_committed) {
        ::unlink(_file.name().c_str());
    }
}

File AtomicFile::createTemporaryBeside(const std::filesystem::path& destination) {
    std::error_code reportedByTheOpen;
    std::filesystem::create_directories(destination.parent_path(), reportedByTheOpen);

    const auto path =
        fmt::format("{}.{:08x}{}", destination.string(), std::random_device{}(), temporaryEnding);
    return {::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666), path};
}

void AtomicFile::append(std::string_view bytes) {
    _file.append(bytes);

    // Have the disk work while the rest is still arriving, so that the final sync finds little left to do.
    constexpr std::size_t writebackInterval = std::size_t{4} << 20;
    _bytesSinceWriteback += bytes.size();
    if (_bytesSinceWriteback >= writebackInterval) {
        ::sync_file_range(_file.descriptor(), 0, 0, SYNC_FILE_RANGE_WRITE);
        _bytesSinceWriteback = 0;
    }
}

void AtomicFile::commit() {
    _file.sync();
    if (::rename(_file.name().c_str(), _destination.c_str()) != 0) {
        _file.fail("rename");
    }
    _committed = true;

    // The new name is an entry of the folder, and survives a power cut only once the folder is synced too.
    const auto folder = std::filesystem::absolute(_destination).parent_path();
    File(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC), folder).sync();
}

bool AtomicFile::isTemporary(const std::filesystem::path& path) {
    return path.native().ends_with(temporaryEnding);
}

void AtomicFile::removeTemporaries(const std::filesystem::path& folder) {
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ignored)) {
        if (isTemporary(entry.path())) {
            std::filesystem::remove(entry.path(), ignored);
        }
    }
}

std::string readFile(const std::filesystem::path& path) {
    const File file = File::open(path);
    std::string bytes(static_cast<std::size_t>(file.size()), '\0');
    std::size_t filled = 0;
    while (const std::size_t count =
               file.readAt(std::int64_t(filled), std::span(bytes).subspan(filled)).size()) {
        filled += count;
    }
    bytes.resize(filled);
    return bytes;
}

void writeFileAtomically(const std::filesystem::path& path, std::string_view bytes) {
    AtomicFile file(path);
    file.append(bytes);
    file.commit();
}

bool isPlainName(std::string_view name) {
    const auto isPlain = [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
               c == '-' || c == '.';
    };
    return !name.empty() && name.front() != '.' && std::ranges::all_of(name, isPlain);
}

bool isPlainPath(const std::filesystem::path& path) {
    return std::ranges::all_of(path, [](const auto& element) { return isPlainName(element.native()); });
}

} // namespace tovrelin
