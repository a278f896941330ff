// The C runtime and file calls the installer makes, on host paths.
#include "WinShellPort.h"

#include <cerrno>
#include <cstdio>

#include <sys/stat.h>
#include <sys/types.h>

int _mkdir(const char* path)
{
    // The umask decides the permissions, as for every new folder.
    return mkdir(path, 0777) == 0 ? 0 : -1;
}

BOOL MoveFileExA(const char* from, const char* to, DWORD flags)
{
    struct stat info;
    if ( (flags & MOVEFILE_REPLACE_EXISTING) == 0 && lstat(to, &info) == 0 )
    {
        errno = EEXIST;
        return FALSE;
    }
    return std::rename(from, to) == 0 ? TRUE : FALSE;
}
