// The C runtime call the installer makes, on host paths.
#include "WinShellPort.h"

#include <sys/stat.h>
#include <sys/types.h>

int _mkdir(const char* path)
{
    // The umask decides the permissions, as for every new folder.
    return mkdir(path, 0777) == 0 ? 0 : -1;
}
