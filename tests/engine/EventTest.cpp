/*
 * Checks that events, and the log that notifies through one, stay predictable when listeners add,
 * remove, raise, log or throw in the middle of a call. Most cases count calls or entries, so that
 * both a lost call and a runaway recursion show up.
 */
#include "support/EngineTest.h"

namespace tovrelin::test {
namespace {

using EventTest = EngineTest;

TEST_F(EventTest, ListenersMayComeAndGoDuringTheCall) {
    Event<> event;
    std::string calls;
    // It is declared ahead of the first listener, which captures it by reference, and gets its
    // value before the first raise.
    ListenerId removed{};
    const auto twice = [&calls] { calls += 'd'; };
    const ListenerId once = event.add([&] {
        calls += 'a';
        event.remove(removed);
        event.add([&calls] { calls += 'n'; });
    });
    removed = event.add([&calls] { calls += 'r'; });
    event.add(twice);
    event.add(twice);

    event.raise();
    event.remove(once);
    event.raise();
    // The first raise gives "add": the listener removed during the call is skipped and the new one
    // has to wait. The second gives "ddn", as the function added twice is called twice.
    EXPECT_EQ(calls, "addddn");
}

TEST_F(EventTest, LogListenersThatLogOrThrowCannotRecurseForEver) {
    const ListenerId echo = Log::written().add([](auto&&...) { Log::info("echo"); });
    const ListenerId thrower = Log::written().add([](auto&&...) { throw Error("listener failed"); });
    Log::info("hello");
    Log::written().remove(echo);
    Log::written().remove(thrower);

    EXPECT_THAT(log, AllOf(Contains("hello").Times(1), Contains("echo"), SizeIs(Lt(10))));
    EXPECT_THAT(takeExceptions(), AllOf(Not(IsEmpty()), Each("Error: listener failed")));
}

TEST_F(EventTest, FailingLogListenersAddOneEntryEach) {
    std::array<ListenerId, 7> listeners{};
    for (ListenerId& id : listeners) {
        id = Log::written().add([](auto&&...) { throw Error("listener failed"); });
    }
    Log::info("hello");
    for (const ListenerId id : listeners) {
        Log::written().remove(id);
    }
    // Reporting an exception writes to the log as well, which could call the throwing listeners
    // again. Seven listeners must still give seven entries.
    EXPECT_EQ(takeExceptions().size(), listeners.size());
}

TEST_F(EventTest, AListenerThatSubscribesAnewAndRaisesComesToAnEnd) {
    Event<> event;
    int calls = 0;
    std::function<void()> listener = [&] {
        ++calls;
        event.clear();
        event.add(listener);
        event.raise();
    };
    event.add(listener);
    event.raise();
    // The outer call subscribes the listener again and raises, which gives the second call. The
    // raise inside that one must reach nobody.
    EXPECT_EQ(calls, 2);
}

TEST_F(EventTest, AnotherThreadsEntryReachesTheListenersOnTheMainThread) {
    std::thread([] { Log::warning("from afar"); }).join();
    // The thread has been joined, so its entry exists by now and is only waiting for the main
    // thread's next step.
    EXPECT_THAT(log, IsEmpty());
    step();
    EXPECT_THAT(warnings, ElementsAre("from afar"));
}

} // namespace
} // namespace tovrelin::test
