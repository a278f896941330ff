// The shell-link object: it keeps what its setters receive and writes it as
// a genuine .lnk file when saved.
#include "ShellLink.h"

#include "CodePage.h"
#include "LinkFormat.h"
#include "WholeFile.h"
#include "WinShell.h"
#include "WinePaths.h"

#include <cerrno>
#include <cstdint>
#include <new>
#include <string>
#include <vector>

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
                    ? std::u16string()
                    : codepage::ToUtf16(wine::DrivePath(codepage::AnsiToString(file)));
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

    // The file appears whole or not at all.
    const wxString host = HostPath(codepage::Utf16ToString(fileName));
    const unsigned long error = ReplaceFileWhole(host, bytes.data(), bytes.size());
    return error == 0 ? S_OK : FromErrno(static_cast<int>(error));
}

} // namespace

IUnknown* NewShellLink()
{
    return static_cast<IShellLinkA*>(new (std::nothrow) ShellLink);
}
