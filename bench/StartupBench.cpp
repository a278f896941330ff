// Start-up of the wizard against the smallest toolkit program with a
// window: the time from process start until the window is on screen and
// painted, and the peak memory (maximum resident set) of each process.
//
// Both sides are separate programs that report the same way (see
// StartSignal.h), so both are measured alike: the clock runs from just
// before posix_spawn until the program's byte arrives on the pipe, and the
// kernel gives the peak memory when the program has ended. Needs a display:
//
//     export GSETTINGS_BACKEND=memory
//     xvfb-run -a -s "-screen 0 1280x1024x24" bench/insveldrix_startup_bench
#include "StartSignal.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace
{

// A start that takes longer than this has hung.
const int START_TIMEOUT_MS = 60000;

struct StartResult
{
    std::string error;   // empty on success
    double seconds;      // process start to the painted window
    long peakKiB;        // ru_maxrss of the ended process
};

// The environment of the spawned programs: ours, plus the pipe's number.
class ChildEnvironment
{
public:
    explicit ChildEnvironment(int fd)
    {
        const std::string prefix = START_SIGNAL_VARIABLE "=";
        for ( char** var = environ; *var != nullptr; ++var )
        {
            if ( std::strncmp(*var, prefix.c_str(), prefix.size()) != 0 )
                m_strings.push_back(*var);
        }
        m_strings.push_back(prefix + std::to_string(fd));

        for ( std::string& s : m_strings )
            m_pointers.push_back(&s[0]);
        m_pointers.push_back(nullptr);
    }

    char** Get() { return m_pointers.data(); }

private:
    std::vector<std::string> m_strings;
    std::vector<char*> m_pointers;
};

std::string SystemError(const char* what, int error)
{
    return std::string(what) + ": " + std::strerror(error);
}

// Waits for the program's byte; false on end of file or time-out.
bool ReceiveSignal(int fd)
{
    pollfd pending = { fd, POLLIN, 0 };
    if ( poll(&pending, 1, START_TIMEOUT_MS) != 1 )
        return false;
    char byte;
    return read(fd, &byte, 1) == 1;
}

// Reaps the program; adds to result.error unless it ended with exit code 0.
void Reap(pid_t pid, StartResult& result)
{
    int status = 0;
    rusage usage = {};
    if ( wait4(pid, &status, 0, &usage) != pid )
    {
        result.error = SystemError("wait4", errno);
        return;
    }
    result.peakKiB = usage.ru_maxrss;
    if ( result.error.empty() && !(WIFEXITED(status) && WEXITSTATUS(status) == 0) )
        result.error = "the program did not end with exit code 0";
}

StartResult StartOnce(const char* program)
{
    StartResult result = { std::string(), 0.0, 0 };

    int fds[2];
    if ( pipe2(fds, O_CLOEXEC) != 0 )
        return { SystemError("pipe2", errno), 0.0, 0 };
    // Only the write end goes to the program.
    fcntl(fds[1], F_SETFD, 0);

    ChildEnvironment env(fds[1]);
    char* argv[] = { const_cast<char*>(program), nullptr };

    const auto start = std::chrono::steady_clock::now();
    pid_t pid;
    const int spawned = posix_spawn(&pid, program, nullptr, nullptr, argv, env.Get());
    close(fds[1]);
    if ( spawned != 0 )
    {
        close(fds[0]);
        return { SystemError(program, spawned), 0.0, 0 };
    }

    const bool signalled = ReceiveSignal(fds[0]);
    const auto end = std::chrono::steady_clock::now();
    close(fds[0]);

    if ( signalled )
        result.seconds = std::chrono::duration<double>(end - start).count();
    else
    {
        result.error = "the program ended or hung before its window was painted";
        kill(pid, SIGKILL);
    }
    Reap(pid, result);
    return result;
}

// What the yardstick measured, for the wizard's ratios.
struct Measured
{
    double secondsPerStart;
    double peakKiB;
};
Measured g_minimal = { 0.0, 0.0 };

// Starts program once per iteration; returns the mean time and the
// largest peak memory, or zeros when the run failed.
Measured StartRepeatedly(benchmark::State& state, const char* program)
{
    if ( std::getenv("DISPLAY") == nullptr )
    {
        state.SkipWithError("no display: run under xvfb-run -a");
        return { 0.0, 0.0 };
    }

    double total = 0.0;
    long peak = 0;
    for ( auto _ : state )
    {
        const StartResult result = StartOnce(program);
        if ( !result.error.empty() )
        {
            state.SkipWithError(result.error.c_str());
            return { 0.0, 0.0 };
        }
        state.SetIterationTime(result.seconds);
        total += result.seconds;
        if ( result.peakKiB > peak )
            peak = result.peakKiB;
    }

    state.counters["peak_KiB"] = static_cast<double>(peak);
    return { total / static_cast<double>(state.iterations()),
             static_cast<double>(peak) };
}

void StartMinimal(benchmark::State& state)
{
    g_minimal = StartRepeatedly(state, START_MINIMAL_PATH);
}

// Registered after the yardstick, so its ratios can be given when both ran.
void StartWizard(benchmark::State& state)
{
    const Measured wizard = StartRepeatedly(state, START_WIZARD_PATH);
    if ( wizard.secondsPerStart > 0.0 && g_minimal.secondsPerStart > 0.0 )
    {
        state.counters["time_ratio"] = wizard.secondsPerStart / g_minimal.secondsPerStart;
        state.counters["peak_ratio"] = wizard.peakKiB / g_minimal.peakKiB;
    }
}

} // namespace

// A start takes a few tenths of a second: a few seconds of starts per side
// give a stable mean.
BENCHMARK(StartMinimal)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(3.0);
BENCHMARK(StartWizard)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(3.0);

BENCHMARK_MAIN();
