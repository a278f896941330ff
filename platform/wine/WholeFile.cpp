// The whole-file writer on a POSIX host. The temporary is made with O_EXCL
// and O_NOFOLLOW, so a name that exists already (a file, or a link laid
// there to a file elsewhere) is never opened, and it is locked while it is
// written: a writer that is still running keeps its temporary, one that was
// killed leaves an unlocked one that the next install may remove.
#include "WholeFile.h"

#include "CodePage.h"
#include "WinShell.h"

#include <cerrno>
#include <cstdio>
#include <string>

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{

struct HostFile
{
    std::string folder; // with its trailing '/', or "" for the current one
    wxString name;
};

HostFile Split(const wxString& hostPath)
{
    const std::string path = codepage::HostName(hostPath);
    const std::size_t slash = path.rfind('/');
    if ( slash == std::string::npos )
        return HostFile{ std::string(), FromAnsi(path.c_str()) };
    return HostFile{ path.substr(0, slash + 1),
                     FromAnsi(path.c_str() + slash + 1) };
}

// A new temporary beside the file, open for writing and locked; -1 with
// errno on failure. The lock is taken at once: a remover that comes
// between the two calls deletes a file this writer then fails to rename,
// and that failure is reported like any other.
int OpenTemporary(const HostFile& file, std::string& temporary)
{
    static unsigned long s_count = 0;
    for ( ;; )
    {
        temporary = file.folder
                    + codepage::HostName(TemporaryName(file.name, getpid(), s_count++));
        const int fd = open(temporary.c_str(),
                            O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                            0666);
        if ( fd >= 0 )
        {
            flock(fd, LOCK_EX);
            return fd;
        }
        if ( errno != EEXIST )
            return -1;
    }
}

bool WriteAll(int fd, const void* data, std::size_t size)
{
    const char* bytes = static_cast<const char*>(data);
    std::size_t done = 0;
    while ( done < size )
    {
        const ssize_t n = write(fd, bytes + done, size - done);
        if ( n < 0 && errno == EINTR )
            continue;
        if ( n <= 0 )
        {
            if ( n == 0 )
                errno = ENOSPC;
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// Why Windows would refuse to replace what is at path, or 0: a folder, or
// a file without any write permission, which is what Wine shows as
// read-only.
int Refusal(const std::string& path)
{
    struct stat info;
    if ( lstat(path.c_str(), &info) != 0 )
        return 0;
    if ( S_ISDIR(info.st_mode) )
        return EISDIR;
    if ( S_ISREG(info.st_mode) && (info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 )
        return EACCES;
    return 0;
}

// Removes the temporary name in the folder if it is a regular file that no
// writer holds locked.
void RemoveIfStale(int folder, const char* name)
{
    struct stat named;
    if ( fstatat(folder, name, &named, AT_SYMLINK_NOFOLLOW) != 0
         || !S_ISREG(named.st_mode) )
        return;
    const int fd = openat(folder, name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if ( fd < 0 )
        return;
    struct stat opened;
    if ( fstat(fd, &opened) == 0 && opened.st_dev == named.st_dev
         && opened.st_ino == named.st_ino && flock(fd, LOCK_EX | LOCK_NB) == 0 )
        unlinkat(folder, name, 0);
    close(fd);
}

} // namespace

unsigned long ReplaceFileWhole(const wxString& hostPath, const void* data,
                               std::size_t size)
{
    const std::string path = codepage::HostName(hostPath);
    if ( path.empty() )
        return ENOENT;
    if ( const int refusal = Refusal(path) )
        return refusal;

    std::string temporary;
    const int fd = OpenTemporary(Split(hostPath), temporary);
    if ( fd < 0 )
        return errno;
    // The lock lives as long as any descriptor of the file: this one keeps
    // it over the rename, after the writing one has been closed.
    const int lock = fcntl(fd, F_DUPFD_CLOEXEC, 0);

    // Closed before the rename: a failure that only closing reports (on a
    // network file system, say) must keep the file as it was.
    int error = lock >= 0 && WriteAll(fd, data, size) ? 0 : errno;
    if ( close(fd) != 0 && error == 0 )
        error = errno;
    if ( error == 0 && std::rename(temporary.c_str(), path.c_str()) != 0 )
        error = errno;
    if ( error != 0 )
        unlink(temporary.c_str());
    if ( lock >= 0 )
        close(lock);
    return static_cast<unsigned long>(error);
}

void RemoveStaleTemporaries(const wxString& hostPath)
{
    const HostFile file = Split(hostPath);
    DIR* const folder = opendir(file.folder.empty() ? "." : file.folder.c_str());
    if ( folder == nullptr )
        return;
    while ( const dirent* entry = readdir(folder) )
    {
        if ( IsTemporaryName(FromAnsi(entry->d_name), file.name) )
            RemoveIfStale(dirfd(folder), entry->d_name);
    }
    closedir(folder);
}
