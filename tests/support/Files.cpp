#include "support/Files.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <random>

namespace tovrelin::test {

TemporaryFolder::TemporaryFolder() {
    std::string pattern = fs::temp_directory_path() / "tovrelin-XXXXXX";
    if (::mkdtemp(pattern.data()) == nullptr) {
        throw FileError("cannot create " + pattern);
    }
    _path = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    fs::remove_all(_path, ignored);
}

fs::path built(const fs::path& relative) {
    return BUILD_FOLDER / relative;
}

std::string moduleBytes(const std::string& name) {
    return readFile(built("tests/modules/" + name + ".so"));
}

void write(const fs::path& file, std::string_view bytes) {
    fs::create_directories(file.parent_path());
    if (!(std::ofstream(file, std::ios::binary) << bytes << std::flush)) {
        throw FileError("cannot write " + file.string());
    }
}

void replaceIn(const fs::path& file, std::string_view from, std::string_view to) {
    std::string text = readFile(file);
    if (text.find(from) == std::string::npos) {
        throw LookupError(file.string() + " does not hold " + std::string(from));
    }
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    write(file, text);
}

void flipABit(const fs::path& file) {
    std::string bytes = readFile(file);
    bytes.at(bytes.size() / 2) ^= 1;
    write(file, bytes);
}

std::string noise(std::size_t size) {
    std::vector<std::uint64_t> words(size / sizeof(std::uint64_t) + 1);
    std::ranges::generate(words, std::mt19937_64(std::random_device{}()));
    return {reinterpret_cast<const char*>(words.data()), size};
}

std::vector<std::string> namesIn(const fs::path& folder) {
    std::vector<std::string> names;
    std::error_code noFolder;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, noFolder)) {
        names.push_back(entry.path().filename());
    }
    std::ranges::sort(names);
    return names;
}

fs::path bundleFile(const fs::path& release, const std::string& bundleName) {
    for (const std::string& name : namesIn(release / "bundles")) {
        if (name.starts_with(bundleName + '-')) {
            return release / "bundles" / name;
        }
    }
    throw LookupError(release.string() + " has no bundle " + bundleName);
}

} // namespace tovrelin::test
