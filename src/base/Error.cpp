#include "base/Error.h"

#include <boost/core/demangle.hpp>
#include <cxxabi.h>
#include <dlfcn.h>

#include <algorithm>
#include <exception>
#include <mutex>

namespace tovrelin {
namespace {

/// Where the latest exceptions were made, by their address. Many are kept, and for all threads together,
/// because an exception may be held or passed on while others come and go. A new exception at an address
/// takes over its record, so a record never describes an earlier one. Allocates nothing.
class RecentExceptions {
public:
    void record(const void* exception, const StackTrace& stack) {
        const std::scoped_lock lock(_mutex);
        auto place = std::ranges::find(_records, exception, &Record::exception);
        if (place == _records.end()) {
            place = std::ranges::min_element(_records, {}, &Record::number);
        }
        *place = {exception, ++_count, stack};
    }

    /// For an exception that is no longer on record, the present stack stands in.
    StackTrace stackOf(const void* exception) {
        const std::scoped_lock lock(_mutex);
        const auto found = std::ranges::find(_records, exception, &Record::exception);
        return found != _records.end() ? found->stack : StackTrace::here();
    }

private:
    struct Record {
        const void* exception = nullptr;
        std::uint64_t number = 0;
        StackTrace stack;
    };

    std::mutex _mutex;
    std::array<Record, 128> _records;
    std::uint64_t _count = 0;
};

constinit RecentExceptions recentExceptions;

auto runtimeAllocator() {
    static const auto entry =
        reinterpret_cast<void* (*)(std::size_t)>(dlsym(RTLD_NEXT, "__cxa_allocate_exception"));
    return entry;
}

/// At the start, because the lookup clears the `dlerror` that the first throw may be about to quote.
[[maybe_unused]] const auto lookedUpEarly = runtimeAllocator();

/// An exception pointer holds nothing but this address, whatever the exception's type.
const void* addressOfCurrentException() {
    const std::exception_ptr current = std::current_exception();
    static_assert(sizeof current == sizeof(void*));
    return *reinterpret_cast<void* const*>(&current);
}

} // namespace

ErrorReport ErrorReport::unhandled() {
    const StackTrace stack = recentExceptions.stackOf(addressOfCurrentException());
    try {
        throw;
    } catch (const std::exception& error) {
        return {typeName(typeid(error)), error.what(), stack};
    } catch (...) {
        return {typeName(*abi::__cxa_current_exception_type()), "an exception without a message", stack};
    }
}

ErrorReport ErrorReport::caught() {
    ErrorReport report = unhandled();
    report.stack.dropFramesSharedWith(StackTrace::here());
    return report;
}

std::string ErrorReport::text() const {
    return kind + ": " + message + '\n' + stack.text();
}

std::string typeName(const std::type_info& type) {
    const std::string name = boost::core::demangle(type.name());
    const std::size_t scope = name.rfind("::", name.find('<'));
    return scope == std::string::npos ? name : name.substr(scope + 2);
}

} // namespace tovrelin

// Every `throw` and every `make_exception_ptr` in the process calls this entry of the C++ runtime. By the
// time a handler runs, their stack is gone, so we stand in front of the runtime's definition and note it on
// the way.
// NOLINTNEXTLINE(bugprone-reserved-identifier)
extern "C" void* __cxxabiv1::__cxa_allocate_exception(std::size_t size) noexcept {
    void* exception = tovrelin::runtimeAllocator()(size);
    tovrelin::recentExceptions.record(exception, tovrelin::StackTrace::here(1));
    return exception;
}
