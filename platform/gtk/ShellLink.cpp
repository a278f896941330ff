// The shell-link object: it keeps what its setters receive and writes it as
// a genuine .lnk file when saved.
#include "ShellLink.h"

#include "CodePage.h"
#include "LinkFormat.h"
#include "WinShell.h"
#include "WinePaths.h"

#include <atomic>
#include <cerrno>
#include <cstdint>
#include <new>
#include <string>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

namespace
{

HRESULT FromErrno(int error)
{
    switch ( error )
    {
        case ENOENT:
        case ENOTDIR:
            return HRESULT_FROM_WIN32(ERROR_PATH_NOT_FOUND);
        case EACCES:
        case EPERM:
        case EROFS:
        case EISDIR:
            return HRESULT_FROM_WIN32(ERROR_ACCESS_DENIED);
    }
    return E_FAIL;
}

// A new file in target's folder that no one else is using, for writing.
// Its name is short, so that it fits wherever target's name fits.
int OpenTemporary(const std::string& target, std::string& name)
{
    static std::atomic<unsigned> s_counter(0);
    const std::size_t slash = target.rfind('/');
    const std::string folder =
        slash == std::string::npos ? std::string() : target.substr(0, slash + 1);
    for ( ;; )
    {
        name = folder + ".lnk-" + std::to_string(getpid()) + "-"
               + std::to_string(s_counter++) + ".tmp";
        const int fd = open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC,
                            0666);
        if ( fd >= 0 || errno != EEXIST )
            return fd;
    }
}

bool WriteAll(int fd, const std::vector<std::uint8_t>& bytes)
{
    std::size_t done = 0;
    while ( done < bytes.size() )
    {
        const ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
        if ( n < 0 && errno == EINTR )
            continue;
        if ( n <= 0 )
            return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// The file appears whole or not at all: the bytes go into a temporary in
// the same folder, which then takes the file's name.
HRESULT WriteFileWhole(const std::string& path, const std::vector<std::uint8_t>& bytes)
{
    std::string temporary;
    const int fd = OpenTemporary(path, temporary);
    if ( fd < 0 )
        return FromErrno(errno);

    bool ok = WriteAll(fd, bytes);
    int error = errno;
    if ( close(fd) != 0 && ok )
    {
        ok = false;
        error = errno;
    }
    if ( ok && rename(temporary.c_str(), path.c_str()) != 0 )
    {
        ok = false;
        error = errno;
    }
    if ( ok )
        return S_OK;
    unlink(temporary.c_str());
    return FromErrno(error);
}

class ShellLink final : public IShellLinkA, public IPersistFile
{
public:
    ShellLink() : m_references(1) {}

    HRESULT QueryInterface(REFIID iid, void** object) override;
    ULONG AddRef() override { return ++m_references; }
    ULONG Release() override;

    HRESULT SetPath(const char* file) override;
    HRESULT SetArguments(const char* arguments) override;
    HRESULT SetDescription(const char* name) override;
    HRESULT SetShowCmd(int showCommand) override;
    HRESULT SetWorkingDirectory(const char* dir) override;
    HRESULT SetIconLocation(const char* iconPath, int icon) override;

    HRESULT Save(LPCOLESTR fileName, BOOL remember) override;

private:
    // Only Release deletes the object.
    ~ShellLink() = default;

    static HRESULT SetString(std::u16string& field, const char* value);

    ULONG m_references;
    lnk::LinkProperties m_link;
};

HRESULT ShellLink::QueryInterface(REFIID iid, void** object)
{
    if ( object == nullptr )
        return E_POINTER;
    if ( iid == IID_IUnknown || iid == IID_IShellLinkA )
        *object = static_cast<IShellLinkA*>(this);
    else if ( iid == IID_IPersistFile )
        *object = static_cast<IPersistFile*>(this);
    else
    {
        *object = nullptr;
        return E_NOINTERFACE;
    }
    AddRef();
    return S_OK;
}

ULONG ShellLink::Release()
{
    const ULONG left = --m_references;
    if ( left == 0 )
        delete this;
    return left;
}

HRESULT ShellLink::SetString(std::u16string& field, const char* value)
{
    if ( value == nullptr )
        return E_INVALIDARG;
    field = codepage::AnsiToUtf16(value);
    return S_OK;
}

// The target is kept as the drive path Wine shows for it.
HRESULT ShellLink::SetPath(const char* file)
{
    if ( file == nullptr )
        return E_INVALIDARG;
    m_link.target = *file == '\0'
                    ? std::string()
                    : wine::DrivePath(codepage::AnsiToString(file));
    return S_OK;
}

HRESULT ShellLink::SetArguments(const char* arguments)
{
    return SetString(m_link.arguments, arguments);
}

HRESULT ShellLink::SetDescription(const char* name)
{
    return SetString(m_link.description, name);
}

HRESULT ShellLink::SetShowCmd(int showCommand)
{
    m_link.showCommand = showCommand;
    return S_OK;
}

HRESULT ShellLink::SetWorkingDirectory(const char* dir)
{
    return SetString(m_link.workingDirectory, dir);
}

HRESULT ShellLink::SetIconLocation(const char* iconPath, int icon)
{
    const HRESULT hr = SetString(m_link.iconLocation, iconPath);
    if ( SUCCEEDED(hr) )
        m_link.iconIndex = icon;
    return hr;
}

HRESULT ShellLink::Save(LPCOLESTR fileName, BOOL)
{
    if ( fileName == nullptr )
        return E_INVALIDARG;

    std::vector<std::uint8_t> bytes;
    if ( !lnk::BuildLinkFile(m_link, bytes) )
        return E_INVALIDARG;

    const wxString host = HostPath(codepage::Utf16ToString(fileName));
    const wxScopedCharBuffer path = host.fn_str();
    // A name the host's file names cannot spell cannot be found either.
    if ( path.data() == nullptr )
        return HRESULT_FROM_WIN32(ERROR_PATH_NOT_FOUND);
    return WriteFileWhole(path.data(), bytes);
}

} // namespace

IUnknown* NewShellLink()
{
    return static_cast<IShellLinkA*>(new (std::nothrow) ShellLink);
}
