#pragma once

#include "base/File.h"

#include <filesystem>
#include <string>
#include <vector>

namespace tovrelin::test {

namespace fs = std::filesystem;

/// A new folder that is removed with all in it.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(TemporaryFolder&&) = delete;
    ~TemporaryFolder();

    const fs::path& path() const { return _path; }
    fs::path operator/(const fs::path& relative) const { return _path / relative; }

private:
    fs::path _path;
};

/// A path in the build folder, such as "sample/app".
fs::path built(const fs::path& relative);

/// The bytes of one of the modules in support/modules.
std::string moduleBytes(const std::string& name);

/// Creates the folder too. Unlike the product's writes, it does not wait for the disk.
void write(const fs::path& file, std::string_view bytes);

/// Throws if `from` is not in the file.
void replaceIn(const fs::path& file, std::string_view from, std::string_view to);

void flipABit(const fs::path& file);

/// Bytes that do not compress.
std::string noise(std::size_t size);

/// Sorted; none if there is no such folder.
std::vector<std::string> namesIn(const fs::path& folder);

/// The file of a bundle in a release or a cache.
fs::path bundleFile(const fs::path& release, const std::string& bundleName);

} // namespace tovrelin::test
