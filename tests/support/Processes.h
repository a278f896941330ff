// Other programs, run from a test: their exit code and output, or a process
// to wait for. A program is looked up in PATH and started without a shell,
// with the environment of this one: each argument reaches it as it is.
#ifndef INSVELDRIX_TESTS_PROCESSES_H
#define INSVELDRIX_TESTS_PROCESSES_H

#include <string>
#include <vector>

#include <sys/types.h>

// Where a program's error output goes.
enum class Stderr
{
    Shown,      // to this program's stderr
    Dropped,    // nowhere
    Merged      // with its standard output
};

// Runs args[0] with args to its end and returns what it wrote to stdout;
// exitCode, if given, receives its exit code, -1 when it could not start or
// did not end normally.
std::string Output(const std::vector<std::string>& args, int* exitCode = nullptr,
                   Stderr errors = Stderr::Shown);

// Runs args[0] with args to its end, its output shown as this program's;
// its exit code, -1 when it could not start or did not end normally.
int RunProgram(const std::vector<std::string>& args, Stderr errors = Stderr::Shown);

// Starts args[0] with args; its process id, or -1.
pid_t Spawn(const std::vector<std::string>& args);

// Waits up to timeoutMs for pid to end; its wait status, or -1.
int WaitForExit(pid_t pid, int timeoutMs);

// Ends pid with SIGKILL, if it still runs, and collects it.
void Kill(pid_t pid);

#endif // INSVELDRIX_TESTS_PROCESSES_H
