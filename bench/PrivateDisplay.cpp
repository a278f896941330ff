#include "PrivateDisplay.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace
{

// The server has this long to say which display it took.
const int START_TIMEOUT_MS = 30000;

// Reads the display number Xvfb writes, a line of digits; -1 on failure.
int ReadDisplayNumber(int fd)
{
    std::string line;
    for ( ;; )
    {
        pollfd pending = { fd, POLLIN, 0 };
        if ( poll(&pending, 1, START_TIMEOUT_MS) != 1 )
            return -1;
        char c;
        if ( read(fd, &c, 1) != 1 )
            return -1;
        if ( c == '\n' )
            break;
        if ( c < '0' || c > '9' )
            return -1;
        line += c;
    }
    return line.empty() ? -1 : std::atoi(line.c_str());
}

} // namespace

PrivateDisplay::PrivateDisplay() : m_pid(-1)
{
    int fds[2];
    if ( pipe2(fds, O_CLOEXEC) != 0 )
    {
        m_error = std::string("pipe2: ") + std::strerror(errno);
        return;
    }
    // Only the write end goes to the server.
    fcntl(fds[1], F_SETFD, 0);

    std::vector<std::string> args = {
        "Xvfb", "-displayfd", std::to_string(fds[1]), "-noreset",
        "-nolisten", "tcp", "-screen", "0", "1280x1024x24",
    };
    std::vector<char*> argv;
    for ( std::string& arg : args )
        argv.push_back(&arg[0]);
    argv.push_back(nullptr);

    // The server's chatter about fonts and extensions is of no interest.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    const int spawned = posix_spawnp(&m_pid, "Xvfb", &actions, nullptr,
                                     argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(fds[1]);
    if ( spawned != 0 )
    {
        close(fds[0]);
        m_pid = -1;
        m_error = std::string("Xvfb: ") + std::strerror(spawned);
        return;
    }

    const int display = ReadDisplayNumber(fds[0]);
    close(fds[0]);
    if ( display < 0 )
    {
        m_error = "Xvfb did not start";
        return;
    }
    setenv("DISPLAY", (":" + std::to_string(display)).c_str(), 1);
}

PrivateDisplay::~PrivateDisplay()
{
    if ( m_pid > 0 )
    {
        kill(m_pid, SIGTERM);
        waitpid(m_pid, nullptr, 0);
    }
}
