// Other programs, run from a test: their output, or a process to wait for.
#ifndef INSVELDRIX_TESTS_PROCESSES_H
#define INSVELDRIX_TESTS_PROCESSES_H

#include <string>
#include <vector>

#include <sys/types.h>

// s in single quotes, safe as one word of a shell command.
std::string ShellQuoted(const std::string& s);

// What a shell command writes to stdout; exitCode, if given, receives its
// exit code (-1 when it did not end normally).
std::string Output(const std::string& command, int* exitCode = nullptr);

// Starts a program, looked up in PATH, with the environment of this one;
// its process id, or -1.
pid_t Spawn(const std::vector<std::string>& args);

// Waits up to timeoutMs for pid to end; its wait status, or -1.
int WaitForExit(pid_t pid, int timeoutMs);

// Ends pid with SIGKILL, if it still runs, and collects it.
void Kill(pid_t pid);

#endif // INSVELDRIX_TESTS_PROCESSES_H
