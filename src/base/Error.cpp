#include "base/Error.h"

#include <boost/core/demangle.hpp>
#include <cxxabi.h>
#include <dlfcn.h>

namespace tovrelin {
namespace {

/// The latest throws of one thread. Several are kept because a destructor or a handler may throw and catch
/// exceptions of its own before the first one is reported.
class RecentThrows {
public:
    void record(const void* exception, const StackTrace& stack) {
        _throws[++_count % _throws.size()] = {exception, stack};
    }

    const StackTrace& latest() const { return _throws[_count % _throws.size()].stack; }

    /// An exception that was thrown on another thread is not on record; the present stack stands in.
    StackTrace stackOf(const void* exception) const {
        for (std::size_t age = 0; age < _throws.size(); ++age) {
            const Throw& entry = _throws[(_count - age) % _throws.size()];
            if (entry.exception == exception) {
                return entry.stack;
            }
        }
        return StackTrace::here();
    }

private:
    struct Throw {
        const void* exception = nullptr;
        StackTrace stack;
    };

    std::array<Throw, 8> _throws;
    std::size_t _count = 0;
};

thread_local RecentThrows recentThrows;

} // namespace

ErrorReport ErrorReport::unhandled() {
    try {
        throw;
    } catch (const std::exception& error) {
        return {typeName(typeid(error)), error.what(),
                recentThrows.stackOf(dynamic_cast<const void*>(&error))};
    } catch (...) {
        return {typeName(*abi::__cxa_current_exception_type()), "an exception without a message",
                recentThrows.latest()};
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

// Every `throw` in the process calls this entry of the C++ runtime. By the time a handler runs, the stack of
// the throw is gone, so we stand in front of the runtime's definition and note the stack on the way through.
// NOLINTNEXTLINE(bugprone-reserved-identifier)
extern "C" void __cxxabiv1::__cxa_throw(void* exception, std::type_info* type, void (*destroy)(void*)) {
    using Throw = void (*)(void*, std::type_info*, void (*)(void*));
    static const auto runtimeThrow = reinterpret_cast<Throw>(dlsym(RTLD_NEXT, "__cxa_throw"));

    tovrelin::recentThrows.record(exception, tovrelin::StackTrace::here(1));
    runtimeThrow(exception, type, destroy);
    __builtin_unreachable();
}
