// Reading links back with liblnk's lnkinfo.
#include "LinkReader.h"

#include "Processes.h"

#include <cstdlib>
#include <map>
#include <sstream>

namespace
{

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
    int exitCode = -1;
    const std::string output =
        Output({ "lnkinfo", hostPath }, &exitCode, Stderr::Merged);
    if ( exitCode != 0 )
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
    fields.showCommand = StoredShowCommand(hostPath);
    return true;
}
