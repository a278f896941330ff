#include "Protect.h"

#include <cerrno>
#include <cstring>

#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

Undo MakeFolderReadOnly(const std::filesystem::path& folder, std::string& why)
{
    const std::string path = folder.string();
    if ( geteuid() != 0 )
    {
        struct stat before;
        if ( stat(path.c_str(), &before) != 0 || chmod(path.c_str(), 0555) != 0 )
        {
            why = path + ": " + std::strerror(errno);
            return Undo();
        }
        const mode_t mode = before.st_mode & 07777;
        return [path, mode] { chmod(path.c_str(), mode); };
    }

    // Permissions do not stop root: a bind mount of the folder onto itself,
    // then made read-only.
    if ( mount(path.c_str(), path.c_str(), nullptr, MS_BIND, nullptr) != 0 )
    {
        why = "no bind mount here: " + std::string(std::strerror(errno));
        return Undo();
    }
    const Undo unmount = [path] { umount2(path.c_str(), MNT_DETACH); };
    if ( mount(nullptr, path.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY,
               nullptr) != 0 )
    {
        why = "no read-only remount here: " + std::string(std::strerror(errno));
        unmount();
        return Undo();
    }
    return unmount;
}

Undo MakeFileUndeletable(const std::filesystem::path& file, std::string& why)
{
    return MakeFolderReadOnly(file.parent_path(), why);
}
