#pragma once

#include <array>
#include <cstddef>
#include <string>

namespace tovrelin {

/// A call stack as raw addresses: cheap to take, and given names only when its text is asked for.
class StackTrace {
public:
    /// The caller's stack, less its `skip` innermost frames. Allocates nothing.
    static StackTrace here(std::size_t skip = 0) noexcept;

    /// Drops the outer frames that `other` has too, leaving the part in which the two stacks differ.
    void dropFramesSharedWith(const StackTrace& other);

    /// One line for each frame, innermost first. It holds no absolute address, so one path through the code
    /// always gives the same text and two different paths never do.
    std::string text() const;

private:
    std::array<const void*, 64> _frames{};
    std::size_t _size = 0;
};

} // namespace tovrelin
