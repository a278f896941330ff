// Start-up of the wizard against the smallest toolkit program with a
// window: the time from process start until the window is on screen and
// painted, and the peak memory (maximum resident set) of each process.
//
// Both sides are separate programs that report the same way (see
// StartSignal.h), so both are measured alike: the clock runs from just
// before posix_spawn until the program's byte arrives on the pipe, and the
// kernel gives the peak memory when the program has ended. The two are
// started in turn, minimal then wizard, so that whatever else the machine
// does touches both alike, on one display of the benchmark's own that stays
// up for the whole run; the ratios are those of the medians. Runs as it is:
//
//     bench/insveldrix_startup_bench
#include "BenchRun.h"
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

// Each start takes a few tenths of a second.
const int PAIRS = 25;

const double KIB_PER_MIB = 1024.0;

// The times (ms) and peak memory (MiB) of one program's starts.
struct Starts
{
    std::vector<double> ms;
    std::vector<double> mib;

    // Starts program once more; false, with the reason in error, when that
    // start failed.
    bool Add(const char* program, std::string& error)
    {
        const StartResult result = StartOnce(program);
        if ( !result.error.empty() )
        {
            error = std::string(program) + ": " + result.error;
            return false;
        }
        ms.push_back(result.seconds * 1000.0);
        mib.push_back(static_cast<double>(result.peakKiB) / KIB_PER_MIB);
        return true;
    }
};

void Startup(benchmark::State& state)
{
    if ( std::getenv("DISPLAY") == nullptr )
    {
        state.SkipWithError("no display");
        return;
    }

    // The first start on a new server pays for what the server then keeps.
    Starts minimal, wizard;
    std::string error;
    if ( !minimal.Add(START_MINIMAL_PATH, error) || !wizard.Add(START_WIZARD_PATH, error) )
    {
        state.SkipWithError(error.c_str());
        return;
    }
    minimal = wizard = Starts();

    for ( auto _ : state )
    {
        if ( !minimal.Add(START_MINIMAL_PATH, error) || !wizard.Add(START_WIZARD_PATH, error) )
        {
            state.SkipWithError(error.c_str());
            return;
        }
        state.SetIterationTime(wizard.ms.back() / 1000.0);
    }

    const Figures minimalMs = Summarise(minimal.ms), wizardMs = Summarise(wizard.ms);
    const Figures minimalMib = Summarise(minimal.mib), wizardMib = Summarise(wizard.mib);
    const double timeRatio = wizardMs.median / minimalMs.median;
    const double extraMib = wizardMib.median - minimalMib.median;

    state.counters["minimal_ms"] = minimalMs.median;
    state.counters["wizard_ms"] = wizardMs.median;
    state.counters["time_ratio"] = timeRatio;
    state.counters["minimal_MiB"] = minimalMib.median;
    state.counters["wizard_MiB"] = wizardMib.median;
    state.counters["extra_MiB"] = extraMib;

    AddHeading("Start to first paint, " + std::to_string(state.iterations())
               + " starts of each in turn (ms)");
    AddFigures("minimal wx program", minimalMs);
    AddFigures("wizard", wizardMs);
    AddFigures("wizard / minimal, start by start", Summarise(Ratios(wizard.ms, minimal.ms)));
    AddValue("wizard / minimal, ratio of the medians", timeRatio, "goal: at most 1.50");
    AddHeading("Peak memory (MiB)");
    AddFigures("minimal wx program", minimalMib);
    AddFigures("wizard", wizardMib);
    AddFigures("wizard - minimal, start by start",
               Summarise(Differences(wizard.mib, minimal.mib)));
    AddValue("wizard - minimal, difference of the medians", extraMib,
             "goal: at most 10.00");
}

} // namespace

BENCHMARK(Startup)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(PAIRS);

int main(int argc, char** argv)
{
    const PrivateDisplay display;
    if ( !StartRun(argc, argv, display) )
        return 1;
    RunAndSummarise();
    return 0;
}
