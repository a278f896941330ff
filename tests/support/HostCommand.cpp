#include "HostCommand.h"

#include <cstdio>

#include <sys/wait.h>

std::string ShellQuoted(const std::string& s)
{
    std::string quoted = "'";
    for ( char c : s )
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

bool RunHostCommand(const std::string& command, std::string& output)
{
    output.clear();
    FILE* pipe = popen(command.c_str(), "r");
    if ( pipe == nullptr )
        return false;
    char buffer[4096];
    std::size_t n;
    while ( (n = std::fread(buffer, 1, sizeof(buffer), pipe)) > 0 )
        output.append(buffer, n);
    const int status = pclose(pipe);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}
