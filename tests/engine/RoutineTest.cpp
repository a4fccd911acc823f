/*
 * Pins down when coroutines resume, how they end, and how results of worker threads reach the main
 * thread. Tests start routines on a component and advance frames by hand with step(), then read
 * the order of events from the log. The use count of a shared pointer held in a routine's frame
 * shows whether the frame was freed. The worker tests use latches and atomics to fix the order
 * between threads.
 */
#include "engine/Clock.h"
#include "support/EngineTest.h"

#include <pthread.h>

#include <latch>

namespace tovrelin::test {
namespace {

/// `held` lives in the routine's frame, so its use count tells whether that has been freed.
Routine after(auto awaited, std::string line, [[maybe_unused]] std::shared_ptr<int> held = {}) {
    co_await awaited;
    Log::info(line);
}

Routine failing(float seconds) {
    // A negative value makes the routine throw before its first wait, while start() is still
    // running; otherwise it throws on being resumed in a later frame.
    if (seconds >= 0) {
        co_await Seconds(seconds);
    }
    throw Error("the routine failed");
}

Routine deactivatingItself(Handle<Component> owner) {
    co_await Seconds(0);
    owner->object().setActive(false);
    // Switching the object back on must not revive the routine. It still runs on to its next wait,
    // since it cannot be stopped in the middle of a step.
    owner->object().setActive(true);
    Log::info("ran on to its next wait");
    co_await Seconds(0);
    Log::info("too far");
}

class RoutineTest : public EngineTest {
protected:
    Handle<Component> owner = Scene::get().create("owner")->add<Component>();
    std::shared_ptr<int> held = std::make_shared<int>();
};

TEST_F(RoutineTest, EvenAWaitThatIsOverResumesInALaterFrame) {
    const auto inFrame = [](Handle<Component> host) -> Routine {
        co_await Seconds(0);
        host->start(after(Seconds(0), "zero"));
        host->start(after(Operation<>::succeededWith({}), "finished"));
    };
    owner->start(inFrame(owner));
    step();
    // The first step only resumes the outer routine, which starts two routines whose waits are
    // already over. They must not run until the second step.
    EXPECT_THAT(log, IsEmpty());
    step();
    EXPECT_THAT(log, ElementsAre("zero", "finished"));
}

TEST_F(RoutineTest, TimedWaitsFollowGameTimeAndEndInOrder) {
    owner->start(after(Seconds(0.2f), "poll"));
    // Eleven steps fall just short of 0.2 seconds, and the twelfth reaches it.
    step(11);
    EXPECT_THAT(log, IsEmpty());
    step();
    EXPECT_THAT(log, ElementsAre("poll"));

    owner->start(after(Seconds(2), "two"));
    owner->start(after(Seconds(1), "one"));
    Clock::setTimeScale(0);
    // With the time scale at 0, a frame of ten seconds adds no game time, so neither wait
    // advances.
    step(1, 10);
    EXPECT_THAT(log, SizeIs(1));
    Clock::setTimeScale(1);
    step(1, 10);
    // A single long frame covers both waits. They must end by due time, one second before two,
    // although the longer one was started first.
    EXPECT_THAT(log, ElementsAre("poll", "one", "two"));
}

TEST_F(RoutineTest, OneThatWaitsOnAnotherLosesNoFrame) {
    const StartedRoutine child = owner->start(after(Seconds(0), "child"));
    owner->start(after(child, "parent"));
    step();
    owner->start(after(child, "late"));
    // The parent resumes in the same step in which its child ends, and "late" appears without a
    // further step because the child was already finished.
    EXPECT_THAT(log, ElementsAre("child", "parent", "late"));
}

TEST_F(RoutineTest, AnErrorEndsItAndFreesThoseThatWaitOnIt) {
    // The two values cover an error thrown inside start() and one thrown after a wait.
    for (const float seconds : {-1.0f, 0.0f}) {
        const StartedRoutine waiter = owner->start(after(owner->start(failing(seconds)), "resumed", held));
        owner->start(after(waiter, "resumed", held));
        step(3);
        EXPECT_THAT(takeExceptions(), ElementsAre("Error: the routine failed"));
        EXPECT_FALSE(logged("resumed"));
        // Only the fixture's own pointer is left, so the frames of both waiting routines are freed
        // even though the handle in waiter still exists.
        EXPECT_EQ(held.use_count(), 1);
    }
}

TEST_F(RoutineTest, DeactivationStopsItForGoodButNotInMidStep) {
    owner->start(deactivatingItself(owner));
    // It is started second on purpose: the first routine switches the object off in the frame in
    // which this one is due, and it must not run although the object is active again by then.
    owner->start(after(Seconds(0), "due in the same frame", held));
    step(3);
    EXPECT_THAT(log, ElementsAre("ran on to its next wait"));
    EXPECT_EQ(held.use_count(), 1);

    owner->object().setActive(false);
    EXPECT_ERROR(owner->start(failing(0)), "inactive object \"owner\"");
}

TEST_F(RoutineTest, AStackTextShowsItsNameFileAndLine) {
    std::string stack;
    const ListenerId listener =
        Log::written().add([&stack](auto&, const std::string& text, auto) { stack = text; });
    // The routine throws before its first wait, so the entry has reached the listener by the time
    // start() returns.
    owner->start(failing(-1));
    Log::written().remove(listener);
    takeExceptions();
    EXPECT_THAT(stack, ContainsRegex(
                           R"(^  at [a-z:( )]*failing(\(float\))? \(tests/engine/RoutineTest.cpp:[0-9]+\))"));
}

using WorkersTest = EngineTest;

TEST_F(WorkersTest, ResultsArriveAtAFrameStartOrInsideABlockingWait) {
    std::latch worked(1);
    const auto byFrame = Workers::get().run([&worked](Job&) {
        worked.count_down();
        return std::this_thread::get_id();
    });
    // The latch shows that the work has run on its thread, so the later check that it is not done
    // concerns the delivery of its result only.
    worked.wait();
    const auto blocking = Workers::get().run([](Job&) -> int { throw Error("no luck"); });
    blocking.wait();
    EXPECT_EQ(blocking.error().message, "no luck");
    // A failed operation still has a result to read, which is the default value of its type.
    EXPECT_EQ(blocking.result(), 0);
    // The blocking wait above must deliver only its own operation; this one still waits for a
    // frame to start.
    EXPECT_FALSE(byFrame.done());
    EXPECT_EQ(Clock::frame(), 0);

    EXPECT_NE(finished(byFrame).result(), std::this_thread::get_id());
}

TEST_F(WorkersTest, StuckWorkHoldsUpNeitherOtherWorkNorTheQuit) {
    std::atomic<int> stopped = 0;
    for (int i = 0; i < 20; ++i) {
        Workers::get().run([&stopped](Job& job) {
            while (!job.stop.stop_requested()) {
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
            return ++stopped;
        });
    }
    // Twenty jobs are still spinning, so this one only finishes if they do not use up all the
    // workers.
    EXPECT_EQ(finished(Workers::get().run([](Job&) { return 7; })).result(), 7);
    engine.reset();
    // The jobs end only when asked to stop, so reading 20 here means that destroying the engine
    // both asks them and waits for them. They also refer to this local counter, which has to
    // outlive them.
    EXPECT_EQ(stopped, 20);
}

TEST_F(WorkersTest, AnOperationThatWaitsForItselfFails) {
    // The variable exists before the work starts so that the callback can refer to it. The
    // callback is part of completing the operation, so a wait inside it could never end and must
    // be reported as an error.
    Operation<int> operation;
    operation = Workers::get().run([](Job&) { return 1; },
                                   [&operation](int result) {
                                       operation.wait();
                                       return result;
                                   });
    EXPECT_THAT(finished(operation).error().message, HasSubstr("cannot be waited for"));
}

TEST_F(WorkersTest, AThreadThatCannotStartFailsItsOperation) {
    // The process-wide defaults for new threads are replaced by a stack of 2^60 bytes, which
    // cannot be provided, so creating a thread fails. The usual values are kept and put back at
    // the end because later tests in the process need threads.
    pthread_attr_t usual;
    pthread_attr_t impossible;
    ::pthread_getattr_default_np(&usual);
    ::pthread_attr_init(&impossible);
    ::pthread_attr_setstacksize(&impossible, std::size_t{1} << 60);
    ::pthread_setattr_default_np(&impossible);

    // Delayed and immediate work must both turn the failure into an error of the operation instead
    // of an exception in the caller.
    for (const double delay : {0.01, 0.0}) {
        const auto operation = Workers::get().run([](Job&) { return 1; }, {}, delay);
        EXPECT_EQ(finished(operation).error().kind, "system_error");
    }
    ::pthread_setattr_default_np(&usual);
}

} // namespace
} // namespace tovrelin::test
