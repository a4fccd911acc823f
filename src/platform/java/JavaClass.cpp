#include "platform/java/JavaClass.h"

#include "platform/java/JavaVm.h"

#include <algorithm>
#include <utility>

namespace tovrelin {
namespace {

void release(jobject kept) {
    try {
        javaEnvironment().DeleteGlobalRef(kept);
    } catch (const JavaError&) {
        // A plug-in has called System.exit, and statics are being destroyed. The object goes with the VM.
    }
}

/// One visit to the VM. Every local reference made during it is freed when it ends, and every step turns a
/// pending Java exception into a JavaError.
class Visit {
public:
    Visit() {
        constexpr jint localReferences = 32;
        checked(_java.PushLocalFrame(localReferences));
    }

    Visit(Visit&&) = delete;
    ~Visit() { _java.PopLocalFrame(nullptr); }

    jclass findClass(std::string name) {
        std::ranges::replace(name, '.', '/');
        return checked(_java.FindClass(name.c_str()));
    }

    jobject staticObjectField(jclass owner, const char* name) {
        return _java.GetStaticObjectField(owner,
                                          checked(_java.GetStaticFieldID(owner, name, "Ljava/lang/Object;")));
    }

    /// By reflection, because JNI finds a method only by its whole signature and we do not know the result's
    /// type where it is ignored.
    jobject callStatic(const JavaObject& owner, const std::string& name, JavaClass::Arguments arguments) {
        const auto count = static_cast<jsize>(arguments.size());
        jobjectArray types = checked(_java.NewObjectArray(count, findClass("java.lang.Class"), nullptr));
        jobjectArray values = checked(_java.NewObjectArray(count, findClass("java.lang.Object"), nullptr));
        for (jsize i = 0; i < count; ++i) {
            const JavaArgument& argument = arguments.begin()[i];
            const auto* text = std::get_if<OptionalText>(&argument);
            _java.SetObjectArrayElement(types, i, findClass(text ? "java.lang.String" : "java.lang.Object"));
            _java.SetObjectArrayElement(values, i,
                                        text ? toJava(*text) : raw(std::get<JavaObject>(argument)));
        }

        jobject method =
            call(raw(owner), "getMethod", "(Ljava/lang/String;[Ljava/lang/Class;)Ljava/lang/reflect/Method;",
                 toJava(name), types);
        return call(method, "invoke", "(Ljava/lang/Object;[Ljava/lang/Object;)Ljava/lang/Object;", jobject{},
                    values);
    }

    bool toBoolean(jobject result, const std::string& method) {
        if (result == nullptr || !isA(result, "java.lang.Boolean")) {
            throw JavaError(method + " did not return a boolean");
        }
        return checked(_java.CallBooleanMethod(result, methodOf(result, "booleanValue", "()Z"))) != JNI_FALSE;
    }

    std::optional<std::string> toText(jobject result, const std::string& method) {
        if (result == nullptr) {
            return std::nullopt;
        }
        if (!isA(result, "java.lang.String")) {
            throw JavaError(method + " did not return a string");
        }
        return fromJava(static_cast<jstring>(result));
    }

    JavaObject keep(jobject object) {
        if (object == nullptr) {
            return {};
        }
        return {{_java.NewGlobalRef(object), release}};
    }

private:
    static jobject raw(const JavaObject& object) { return static_cast<jobject>(object.reference.get()); }

    // Text crosses as UTF-16. What JNI calls UTF-8 differs from the standard at NUL and beyond U+FFFF.
    jstring toJava(OptionalText text) {
        if (!text) {
            return nullptr;
        }
        const std::u16string units = toUtf16(*text);
        return checked(
            _java.NewString(reinterpret_cast<const jchar*>(units.data()), static_cast<jsize>(units.size())));
    }

    std::string fromJava(jstring text) {
        const jsize length = _java.GetStringLength(text);
        std::u16string units(length, u'\0');
        _java.GetStringRegion(text, 0, length, reinterpret_cast<jchar*>(units.data()));
        return toUtf8(units);
    }

    bool isA(jobject object, const char* className) {
        return _java.IsInstanceOf(object, findClass(className));
    }

    jmethodID methodOf(jobject object, const char* name, const char* signature) {
        return checked(_java.GetMethodID(_java.GetObjectClass(object), name, signature));
    }

    jobject call(jobject object, const char* name, const char* signature, auto... arguments) {
        return checked(_java.CallObjectMethod(object, methodOf(object, name, signature), arguments...));
    }

    template <class Result>
    Result checked(Result result) {
        if (_java.ExceptionCheck()) {
            throwPendingException();
        }
        return result;
    }

    [[noreturn]] void throwPendingException() {
        jobject exception = _java.ExceptionOccurred();
        _java.ExceptionClear();
        if (std::exchange(_describing, true)) {
            throw JavaError("a Java exception that cannot be described");
        }
        // Reflection wraps what the called method throws; the caller wants to hear of the latter.
        if (isA(exception, "java.lang.reflect.InvocationTargetException")) {
            exception = call(exception, "getCause", "()Ljava/lang/Throwable;");
        }
        const auto message = toText(call(exception, "toString", "()Ljava/lang/String;"), "toString");
        throw JavaError(message.value_or("a Java exception without a message"));
    }

    JNIEnv& _java = javaEnvironment();
    bool _describing = false;
};

} // namespace

JavaClass::JavaClass(std::string name) : _name(std::move(name)) {
    Visit visit;
    _class = visit.keep(visit.findClass(_name));
}

JavaObject JavaClass::currentActivity() {
    Visit visit;
    return visit.keep(visit.staticObjectField(visit.findClass("com.tovrelin.Player"), "currentActivity"));
}

void JavaClass::callStatic(const std::string& method, Arguments arguments) const {
    Visit().callStatic(_class, method, arguments);
}

bool JavaClass::callStaticForBoolean(const std::string& method, Arguments arguments) const {
    Visit visit;
    return visit.toBoolean(visit.callStatic(_class, method, arguments), _name + '.' + method);
}

std::optional<std::string> JavaClass::callStaticForString(const std::string& method,
                                                          Arguments arguments) const {
    Visit visit;
    return visit.toText(visit.callStatic(_class, method, arguments), _name + '.' + method);
}

} // namespace tovrelin
