#pragma once

#include "base/StackTrace.h"

#include <stdexcept>
#include <string>
#include <typeinfo>

namespace tovrelin {

/// The base of our own errors. The message names the thing that went wrong.
struct Error : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// A caller passed something that the call cannot work with.
struct ArgumentError : Error {
    using Error::Error;
};

/// A text or a file is not in the expected form.
struct FormatError : Error {
    using Error::Error;
};

/// A name or a key leads to nothing.
struct LookupError : Error {
    using Error::Error;
};

/// What is known of a thrown exception. Exceptions of every type carry the stack of their throw, also those
/// of the standard library and of code modules.
struct ErrorReport {
    std::string kind;
    std::string message;
    StackTrace stack;

    /// The exception being handled, with the frames from its throw to its handler. The frames further out are
    /// left off, so a fault reads the same by whichever road the engine came to the faulty code.
    static ErrorReport caught();

    /// The exception that is terminating the process, with the whole stack of its throw.
    static ErrorReport unhandled();

    /// Kind, message and stack.
    std::string text() const;
};

/// A type's name as the source spells it, without its namespaces.
std::string typeName(const std::type_info& type);

} // namespace tovrelin
