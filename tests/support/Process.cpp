#include "support/Process.h"

#include "base/Error.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <csignal>

namespace tovrelin::test {
namespace {

constexpr std::chrono::milliseconds patience{60'000};

/// `env` applies the changes and then becomes the command, so the child's id stays the command's.
Process::Words underEnv(const Process::Words& command, const Process::Words& environment) {
    Process::Words words{"env"};
    for (const std::string& variable : environment) {
        const bool sets = variable.find('=') != std::string::npos;
        words.insert(sets ? words.end() : words.begin() + 1, sets ? variable : "--unset=" + variable);
    }
    words.insert(words.end(), command.begin(), command.end());
    return words;
}

} // namespace

Process::Process(const Words& command, const Words& environment) {
    Words words = underEnv(command, environment);
    std::vector<char*> arguments;
    for (std::string& word : words) {
        arguments.push_back(word.data());
    }
    arguments.push_back(nullptr);

    std::array<int, 2> ends{};
    if (::pipe2(ends.data(), O_CLOEXEC) != 0) {
        throw Error("cannot make a pipe");
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDERR_FILENO);
    const int failure = ::posix_spawnp(&_id, arguments[0], &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(ends[1]);
    _pipe = ends[0];
    if (failure != 0) {
        throw Error("cannot start " + command.front());
    }
}

Process::~Process() {
    try {
        stop(SIGTERM);
    } catch (const Error&) {
        ::kill(_id, SIGKILL);
        ::waitpid(_id, nullptr, 0);
    }
    ::close(_pipe);
}

std::string Process::awaitLine(std::string_view text) {
    const auto deadline = std::chrono::steady_clock::now() + patience;
    while (std::chrono::steady_clock::now() < deadline && readLine()) {
        if (_lines.back().find(text) != std::string::npos) {
            return _lines.back();
        }
    }
    throw Error(fmt::format("no line held \"{}\":\n{}", text, output()));
}

int Process::awaitExit() {
    if (!_status) {
        while (readLine()) {
        }
        int status = 0;
        ::waitpid(_id, &status, 0);
        _status = WIFSIGNALED(status) ? 128 + WTERMSIG(status) : WEXITSTATUS(status);
    }
    return *_status;
}

int Process::stop(int signal) {
    if (!_status) {
        ::kill(_id, signal);
    }
    return awaitExit();
}

std::string Process::output() const {
    return fmt::to_string(fmt::join(_lines, "\n"));
}

bool Process::readLine() {
    while (_unread.find('\n') == std::string::npos) {
        pollfd readable{_pipe, POLLIN, 0};
        if (::poll(&readable, 1, patience.count()) == 0) {
            throw Error("the process has fallen silent:\n" + output());
        }
        std::array<char, 4096> buffer{};
        const ssize_t count = ::read(_pipe, buffer.data(), buffer.size());
        if (count <= 0) {
            return false;
        }
        _unread.append(buffer.data(), count);
    }
    const std::size_t end = _unread.find('\n');
    _lines.push_back(_unread.substr(0, end));
    _unread.erase(0, end + 1);
    return true;
}

std::string run(const Process::Words& command, const Process::Words& environment) {
    Process process(command, environment);
    if (process.awaitExit() != 0) {
        throw Error(command.front() + " failed:\n" + process.output());
    }
    return process.output();
}

} // namespace tovrelin::test
