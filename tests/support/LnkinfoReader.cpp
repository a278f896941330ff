// Reading links back with liblnk's lnkinfo.
#include "LinkReader.h"

#include <cstdio>
#include <cstdlib>
#include <map>
#include <sstream>

#include <sys/wait.h>

namespace
{

std::string Quoted(const std::string& s)
{
    std::string quoted = "'";
    for ( char c : s )
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

// "\tName\t\t\t: value" lines of lnkinfo's "Link information" part.
std::map<std::string, std::string> ParseFields(const std::string& output)
{
    std::map<std::string, std::string> fields;
    std::istringstream lines(output);
    std::string line;
    while ( std::getline(lines, line) )
    {
        const std::size_t colon = line.find(": ");
        if ( line.empty() || line[0] != '\t' || colon == std::string::npos )
            continue;
        std::string name = line.substr(1, line.find('\t', 1) - 1);
        if ( fields.count(name) == 0 )
            fields[name] = line.substr(colon + 2);
    }
    return fields;
}

} // namespace

bool ReadLink(const std::string& hostPath, LinkFields& fields, std::string& error)
{
    const std::string command = "lnkinfo " + Quoted(hostPath) + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    if ( pipe == nullptr )
    {
        error = "cannot run lnkinfo";
        return false;
    }
    std::string output;
    char buffer[4096];
    std::size_t n;
    while ( (n = std::fread(buffer, 1, sizeof(buffer), pipe)) > 0 )
        output.append(buffer, n);
    const int status = pclose(pipe);
    if ( !WIFEXITED(status) || WEXITSTATUS(status) != 0 )
    {
        error = "lnkinfo failed:\n" + output;
        return false;
    }

    std::map<std::string, std::string> found = ParseFields(output);
    fields.localPath = found["Local path"];
    fields.description = found["Description"];
    fields.workingDirectory = found["Working directory"];
    fields.arguments = found["Command line arguments"];
    fields.iconLocation = found["Icon location"];
    fields.iconIndex = std::atoi(found["Icon index"].c_str());
    return true;
}
