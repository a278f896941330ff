#include "Processes.h"

#include <chrono>
#include <cstdio>
#include <thread>

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

std::string ShellQuoted(const std::string& s)
{
    std::string quoted = "'";
    for ( char c : s )
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

std::string Output(const std::string& command, int* exitCode)
{
    std::string out;
    int status = -1;
    if ( FILE* const pipe = popen(command.c_str(), "r") )
    {
        char buf[4096];
        size_t n;
        while ( (n = fread(buf, 1, sizeof buf, pipe)) > 0 )
            out.append(buf, n);
        status = pclose(pipe);
    }
    if ( exitCode )
        *exitCode = status != -1 && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return out;
}

pid_t Spawn(const std::vector<std::string>& args)
{
    std::vector<char*> argv;
    for ( const std::string& a : args )
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    pid_t pid = -1;
    if ( posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(),
                      environ) != 0 )
        return -1;
    return pid;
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
