#pragma once

#include "engine/Operation.h"
#include "engine/Service.h"

#include <functional>
#include <list>
#include <stop_token>
#include <thread>
#include <type_traits>

namespace tovrelin {

/// What a piece of work sees of its operation.
struct Job {
    /// Set when the application quits. Long work checks it and gives up.
    std::stop_token stop;
    std::atomic<float>& progress;
};

/// Runs slow work off the main thread and hands the results over at the start of a frame.
///
/// Each piece of work gets a thread of its own. There are only a few at a time and they mostly wait, and in
/// a shared queue a stalled download would hold up the load that starts the game.
class Workers : public Service<Workers> {
public:
    /// Stops all work and waits for it. Unfinished operations never end.
    ~Workers();

    /// Runs `work(Job&)` on a worker, `delay` seconds of real time from now, and then `finish` with its
    /// result on the main thread. The operation yields what `finish` returns, or the error that either one
    /// throws. `work` must own all that it touches.
    template <class Work, class Finish = std::identity>
    auto run(Work work, Finish finish = {}, double delay = 0) {
        using Interim = std::invoke_result_t<Work, Job&>;
        using Result = std::decay_t<std::invoke_result_t<Finish, Interim>>;

        const auto operation = Operation<Result>::begin();
        const auto interim = std::make_shared<std::optional<Interim>>();
        enqueue(
            operation, delay, [interim, work = std::move(work)](Job& job) { interim->emplace(work(job)); },
            [=] { operation.succeed(finish(std::move(**interim))); });
        return operation;
    }

private:
    friend class Engine;

    struct Task {
        AnyOperation operation;
        double startTime = 0;
        std::function<void(Job&)> work;
        std::function<void()> finish;
        std::optional<ErrorReport> error;
        std::atomic<bool> workDone = false;
        std::jthread thread;
    };
    using Tasks = std::list<Task>;

    void enqueue(const AnyOperation& operation, double delay, std::function<void(Job&)> work,
                 std::function<void()> finish);
    static void startIfIdle(Task& task);
    void conclude(Tasks::iterator position);

    /// Ends the operations whose work is done and starts the delayed work that is due.
    void handOver();

    Tasks _tasks;
};

} // namespace tovrelin
