/*
 * Each task runs its work on its own thread, then is concluded by joining that thread and running
 * its finishing step. The operation can also force this early through finishNow, which waits for
 * the work. handOver starts what is due and concludes what is done.
 */
#include "engine/Workers.h"

#include "engine/Clock.h"

#include <algorithm>
#include <system_error>

namespace tovrelin {

Workers::~Workers() {
    // Tell them all first, so that they wind down side by side while the list joins them one by one.
    for (Task& task : _tasks) {
        // The callback holds this object and a list position, both of which are about to go, while
        // the operation may live on.
        task.operation.state().finishNow = nullptr;
        task.thread.request_stop();
    }
}

void Workers::enqueue(const AnyOperation& operation, double delay, std::function<void(Job&)> work,
                      std::function<void()> finish) {
    const auto task = _tasks.emplace(_tasks.end());
    task->operation = operation;
    task->startTime = Clock::realTime() + delay;
    task->work = std::move(work);
    task->finish = std::move(finish);
    // List iterators survive changes elsewhere in the list, so the captured position stays good
    // until the task is concluded.
    operation.state().finishNow = [this, task] { conclude(task); };
    if (delay <= 0) {
        startIfIdle(*task);
    }
}

void Workers::startIfIdle(Task& task) {
    // workDone also covers a task whose thread could not be started, so it is not tried again.
    if (task.thread.joinable() || task.workDone) {
        return;
    }
    const auto work = [&task](std::stop_token stop) {
        try {
            Job job{std::move(stop), task.operation.state().progress};
            task.work(job);
        } catch (...) {
            task.error = ErrorReport::caught();
        }
        // Set last, so that whoever sees it finds the error or result complete.
        task.workDone = true;
    };
    try {
        task.thread = std::jthread(work);
    } catch (const std::system_error&) {
        task.error = ErrorReport::caught();
        task.workDone = true;
    }
}

void Workers::conclude(Tasks::iterator position) {
    // A delayed task that is wanted now starts without waiting for its time.
    startIfIdle(*position);
    if (position->thread.joinable()) {
        position->thread.join();
    }

    // Off the list before game code runs, because that may start and wait for other operations.
    Tasks concluded;
    concluded.splice(concluded.end(), _tasks, position);
    Task& task = concluded.front();
    task.operation.state().finishNow = nullptr;

    if (!task.error) {
        try {
            task.finish();
            return;
        } catch (...) {
            task.error = ErrorReport::caught();
        }
    }
    task.operation.state().complete(task.error);
}

void Workers::handOver() {
    for (Task& task : _tasks) {
        if (task.startTime <= Clock::realTime()) {
            startIfIdle(task);
        }
    }
    const auto firstDone = [this] {
        return std::ranges::find_if(_tasks, [](const Task& task) { return task.workDone.load(); });
    };
    // The search begins anew each time, because a finishing step may have changed the list.
    for (auto task = firstDone(); task != _tasks.end(); task = firstDone()) {
        conclude(task);
    }
}

} // namespace tovrelin
