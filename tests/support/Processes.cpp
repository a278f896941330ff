#include "Processes.h"

#include <cerrno>
#include <chrono>
#include <thread>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace
{

// Starts args[0] with its stdout on out (unless out is -1) and its stderr
// where errors says; its process id, or -1.
pid_t Start(const std::vector<std::string>& args, int out, Stderr errors)
{
    if ( args.empty() )
        return -1;
    std::vector<char*> argv;
    for ( const std::string& a : args )
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if ( out != -1 )
        posix_spawn_file_actions_adddup2(&actions, out, STDOUT_FILENO);
    if ( errors == Stderr::Dropped )
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null",
                                         O_WRONLY, 0);
    else if ( errors == Stderr::Merged )
        posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    pid_t pid = -1;
    const int error = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(),
                                   environ);
    posix_spawn_file_actions_destroy(&actions);
    return error == 0 ? pid : -1;
}

// Waits for pid to end; its exit code, or -1.
int ExitCode(pid_t pid)
{
    if ( pid <= 0 )
        return -1;
    int status = 0;
    while ( waitpid(pid, &status, 0) == -1 )
    {
        if ( errno != EINTR )
            return -1;
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

} // namespace

std::string Output(const std::vector<std::string>& args, int* exitCode, Stderr errors)
{
    std::string out;
    int code = -1;
    int pipeEnds[2];
    if ( pipe2(pipeEnds, O_CLOEXEC) == 0 )
    {
        const pid_t pid = Start(args, pipeEnds[1], errors);
        close(pipeEnds[1]);
        char buf[4096];
        while ( pid > 0 )
        {
            const ssize_t n = read(pipeEnds[0], buf, sizeof buf);
            if ( n > 0 )
                out.append(buf, static_cast<std::size_t>(n));
            else if ( n == 0 || errno != EINTR )
                break;
        }
        close(pipeEnds[0]);
        code = ExitCode(pid);
    }
    if ( exitCode )
        *exitCode = code;
    return out;
}

int RunProgram(const std::vector<std::string>& args, Stderr errors)
{
    return ExitCode(Start(args, -1, errors));
}

pid_t Spawn(const std::vector<std::string>& args)
{
    return Start(args, -1, Stderr::Shown);
}

int WaitForExit(pid_t pid, int timeoutMs)
{
    for ( int waited = 0; waited < timeoutMs; waited += 20 )
    {
        int status = 0;
        if ( waitpid(pid, &status, WNOHANG) == pid )
            return status;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return -1;
}

void Kill(pid_t pid)
{
    if ( pid > 0 && kill(pid, SIGKILL) == 0 )
        waitpid(pid, nullptr, 0);
}
