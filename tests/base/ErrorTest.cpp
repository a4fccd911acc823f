#include "base/Error.h"

#include "support/Matchers.h"

#include <future>

namespace tovrelin::test {
namespace {

[[gnu::noinline]] void failInTheStandardLibrary() {
    (void)std::stoi("not a number");
}

[[gnu::noinline]] void failElsewhere() {
    throw 42;
}

[[gnu::noinline]] void failWhileAnotherIsHandled() {
    struct Noisy {
        ~Noisy() { EXPECT_ANY_THROW(failElsewhere()); }
    } noisy;
    throw LookupError("the first");
}

template <class Exception>
[[gnu::noinline]] void breakAPromise() {
    std::promise<void> promise;
    promise.set_exception(std::make_exception_ptr(Exception()));
    promise.get_future().get();
}

[[gnu::noinline]] ErrorReport reportOf(void (*fault)()) {
    try {
        fault();
    } catch (...) {
        return ErrorReport::caught();
    }
    return {};
}

TEST(ErrorReport, CarriesTheStackOfTheThrowForAnyType) {
    const ErrorReport standard = reportOf(failInTheStandardLibrary);
    EXPECT_THAT(standard.text(), StartsWith("invalid_argument: stoi\n  at "));
    EXPECT_THAT(standard.stack.text(),
                AllOf(HasSubstr("failInTheStandardLibrary"), HasSubstr("ErrorTest.cpp:")));

    EXPECT_EQ(reportOf(failElsewhere).kind, "int");
    EXPECT_THAT(reportOf(failElsewhere).stack.text(), HasSubstr("failElsewhere"));
    EXPECT_THAT(reportOf(failWhileAnotherIsHandled).stack.text(), Not(HasSubstr("failElsewhere")));
}

TEST(ErrorReport, ReadsTheSameForOneFaultFromWhereverItsHandlerWasCalled) {
    const std::string first = reportOf(failElsewhere).stack.text();
    const std::string second = reportOf(failElsewhere).stack.text();
    EXPECT_EQ(first, second);
    EXPECT_NE(first, reportOf(failInTheStandardLibrary).stack.text());
}

TEST(ErrorReport, AnExceptionThatComesThroughAFutureHasItsOwnStack) {
    // Each takes the memory that the one before has just left.
    for (const auto fault : {breakAPromise<std::exception>, breakAPromise<int>}) {
        reportOf(failElsewhere);
        EXPECT_THAT(reportOf(fault).stack.text(),
                    AllOf(HasSubstr("breakAPromise"), Not(HasSubstr("failElsewhere"))));
    }
    const auto onAnotherThread = [] { std::async(std::launch::async, failInTheStandardLibrary).get(); };
    EXPECT_THAT(reportOf(onAnotherThread).stack.text(), HasSubstr("failInTheStandardLibrary"));
}

} // namespace
} // namespace tovrelin::test
