// Reads a .lnk file back with a reader that shares no code with the writer:
// liblnk's lnkinfo where it exists, the platform's own shell link on
// Windows.
#ifndef INSVELDRIX_TESTS_LINKREADER_H
#define INSVELDRIX_TESTS_LINKREADER_H

#include <string>

struct LinkFields
{
    std::string localPath;
    std::string description;
    std::string workingDirectory;
    std::string arguments;
    std::string iconLocation;
    int iconIndex = 0;
    // The platform's shell reports it; lnkinfo does not, and its reader
    // takes it from the header's bytes (StoredShowCommand).
    int showCommand = 0;
};

// False, with the reason in error, when the file cannot be read as a link.
// A property the link does not have reads as "".
bool ReadLink(const std::string& hostPath, LinkFields& fields, std::string& error);

// The show command stored in the header (offset 0x3C), read from the bytes:
// readers report it unreliably. -1 when the file is too short.
int StoredShowCommand(const std::string& hostPath);

// Windows paths compare without regard to case: the path in lower case.
std::string LowerCase(std::string path);

#endif // INSVELDRIX_TESTS_LINKREADER_H
