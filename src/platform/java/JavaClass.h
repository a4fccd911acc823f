#pragma once

#include "base/Error.h"
#include "base/Text.h"

#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <variant>

namespace tovrelin {

/// A Java exception, or a class, method or VM that is missing. The message is Java's own where it has one.
struct JavaError : Error {
    using Error::Error;
};

/// A reference that keeps a Java object alive, or null.
struct JavaObject {
    std::shared_ptr<void> reference;
};

/// A text goes to a parameter of type String, and an object to one of type Object.
using JavaArgument = std::variant<OptionalText, JavaObject>;

/// A class from the archives in the installation's plug-in folder. The VM starts at the first use, so a run
/// that opens no class needs no Java. Calls are synchronous, on the caller's thread.
class JavaClass {
public:
    using Arguments = std::initializer_list<JavaArgument>;

    /// `name` is the full name, such as "java.lang.String".
    explicit JavaClass(std::string name);

    /// The object that plug-ins expect as the running activity.
    static JavaObject currentActivity();

    /// Calls a public static method and ignores any result.
    void callStatic(const std::string& method, Arguments arguments = {}) const;
    bool callStaticForBoolean(const std::string& method, Arguments arguments) const;
    std::optional<std::string> callStaticForString(const std::string& method, Arguments arguments) const;

    std::string text() const { return "class " + _name; }

private:
    std::string _name;
    JavaObject _class;
};

} // namespace tovrelin
