#include "base/StackTrace.h"

#include <boost/stacktrace.hpp>
#include <dlfcn.h>
#include <fmt/format.h>

#include <filesystem>
#include <map>
#include <mutex>

namespace tovrelin {
namespace {

/// The binary that holds `address`, and the offset into it.
std::string placeInBinary(const char* address) {
    Dl_info info{};
    if (dladdr(address, &info) == 0) {
        return "unknown code";
    }
    // A module loaded from memory is known by a descriptor number; the link behind that has its name.
    std::error_code notALink;
    const auto target = std::filesystem::read_symlink(info.dli_fname, notALink);
    const auto binary = notALink ? std::filesystem::path(info.dli_fname) : target;
    return fmt::format("{}+{:#x}", binary.filename().string(),
                       address - static_cast<const char*>(info.dli_fbase));
}

/// The compiler names a routine's body "NAME(NAME(PARAMETERS)::MANGLED.Frame*) [clone .actor]". This gives
/// NAME.
std::string withoutRoutineFrame(std::string name) {
    std::size_t end = name.rfind(".Frame*)");
    if (end == std::string::npos) {
        return name;
    }
    for (int open = 1; open > 0 && end > 0;) {
        --end;
        open += name[end] == ')' ? 1 : name[end] == '(' ? -1 : 0;
    }
    return name.substr(0, end);
}

std::string describeFrame(const void* returnAddress) {
    // One byte back lies inside the call. After a call that never returns, the return address itself may
    // already belong to the next function.
    const char* call = static_cast<const char*>(returnAddress) - 1;
    const boost::stacktrace::frame frame(call);

    std::string text = withoutRoutineFrame(frame.name());
    if (const std::size_t line = frame.source_line(); line != 0) {
        text += fmt::format(" ({}:{})", frame.source_file(), line);
    }
    return fmt::format("  at {} [{}]", text.empty() ? "?" : text, placeInBinary(call));
}

} // namespace

[[gnu::noinline]] StackTrace StackTrace::here(std::size_t skip) noexcept {
    StackTrace trace;
    const std::size_t written =
        boost::stacktrace::safe_dump_to(skip + 1, trace._frames.data(), sizeof(trace._frames));
    trace._size = written > 0 ? written - 1 : 0; // the dump ends with a null entry
    return trace;
}

void StackTrace::dropFramesSharedWith(const StackTrace& other) {
    std::size_t otherSize = other._size;
    while (_size > 1 && otherSize > 0 && _frames[_size - 1] == other._frames[otherSize - 1]) {
        --_size;
        --otherSize;
    }
}

std::string StackTrace::text() const {
    // Looking a frame up is slow and not safe from two threads, and a fault tends to repeat every frame.
    // The cache is never destroyed, because a crash may be reported while the process exits.
    static std::mutex mutex;
    static auto& described = *new std::map<const void*, std::string>;
    const std::scoped_lock lock(mutex);

    std::string text;
    for (std::size_t i = 0; i < _size; ++i) {
        std::string& line = described[_frames[i]];
        if (line.empty()) {
            line = describeFrame(_frames[i]);
        }
        text += i == 0 ? line : '\n' + line;
    }
    return text;
}

} // namespace tovrelin
