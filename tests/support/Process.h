#pragma once

#include <sys/types.h>

#include <optional>
#include <string>
#include <vector>

namespace tovrelin::test {

/// A child process whose standard output and error are read as lines. Every wait throws if it takes a minute,
/// and a child that still runs at the end is stopped.
class Process {
public:
    using Words = std::vector<std::string>;

    /// `environment` holds NAME=VALUE to set a variable and NAME to remove one.
    explicit Process(const Words& command, const Words& environment = {});
    Process(Process&&) = delete;
    ~Process();

    /// Reads on to the next line that holds `text`. Throws, with the output so far, if the child ends first.
    std::string awaitLine(std::string_view text);

    /// The exit status, or 128 and the number of the signal that ended it.
    int awaitExit();
    int stop(int signal);

    /// All that has been read so far.
    const Words& lines() const { return _lines; }
    std::string output() const;

private:
    /// False at the end of the output.
    bool readLine();

    pid_t _id = 0;
    int _pipe = -1;
    std::string _unread;
    Words _lines;
    std::optional<int> _status;
};

/// Runs a command to its end and returns its output. Throws if it fails.
std::string run(const Process::Words& command, const Process::Words& environment = {});

} // namespace tovrelin::test
