// The user's Desktop and Start Menu folders where Wine puts them, and the
// shell's allocator that owns the item-ID lists handed out for them.
//
// A list made here holds one item of this layer's own: the folder's path,
// NUL-terminated, followed by the list's zero terminator.
#include "WinShellPort.h"
#include "WinShell.h"
#include "WinePaths.h"

#include <cstdlib>
#include <cstring>
#include <string>

#include <pwd.h>
#include <unistd.h>

namespace
{

const char USERS_FOLDER[] = "C:\\users\\";
const char DESKTOP_FOLDER[] = "\\Desktop";
const char STARTMENU_FOLDER[] =
    "\\AppData\\Roaming\\Microsoft\\Windows\\Start Menu";

const std::size_t ITEM_SIZE_FIELD = sizeof(std::uint16_t);

// The allocator is one object for the whole process and is never freed.
class ShellAllocator : public IMalloc
{
public:
    HRESULT QueryInterface(REFIID iid, void** object) override
    {
        if ( object == nullptr )
            return E_POINTER;
        *object = nullptr;
        if ( iid != IID_IUnknown )
            return E_NOINTERFACE;
        *object = static_cast<IUnknown*>(this);
        return S_OK;
    }

    ULONG AddRef() override { return 2; }
    ULONG Release() override { return 1; }

    void Free(void* block) override { std::free(block); }
};

ShellAllocator g_allocator;

// The login name, as Wine takes it for the user's profile folder: the
// host's bytes, which are the ANSI code page's here.
std::string LookUpLoginName()
{
    if ( const passwd* pw = getpwuid(geteuid()) )
        return pw->pw_name;
    if ( const char* user = std::getenv("USER") )
        return user;
    return std::string();
}

// The user does not change while the program runs; the password database
// is read once.
const std::string& LoginName()
{
    static const std::string login = LookUpLoginName();
    return login;
}

// The folder's Windows path, or "" for an id this layer does not know.
std::string FolderPath(int csidl, const std::string& login)
{
    const std::string profile = USERS_FOLDER + login;
    switch ( csidl )
    {
        case CSIDL_DESKTOP:
            return profile + DESKTOP_FOLDER;
        case CSIDL_STARTMENU:
            return profile + STARTMENU_FOLDER;
    }
    return std::string();
}

LPITEMIDLIST MakeList(const std::string& path)
{
    const std::size_t itemSize = ITEM_SIZE_FIELD + path.size() + 1;
    unsigned char* block = static_cast<unsigned char*>(
        std::malloc(itemSize + ITEM_SIZE_FIELD));
    if ( block == nullptr )
        return nullptr;
    const std::uint16_t size = static_cast<std::uint16_t>(itemSize);
    const std::uint16_t terminator = 0;
    std::memcpy(block, &size, sizeof(size));
    std::memcpy(block + ITEM_SIZE_FIELD, path.c_str(), path.size() + 1);
    std::memcpy(block + itemSize, &terminator, sizeof(terminator));
    return reinterpret_cast<LPITEMIDLIST>(block);
}

} // namespace

HRESULT SHGetSpecialFolderLocation(HWND, int csidl, LPITEMIDLIST* list)
{
    if ( list == nullptr )
        return E_INVALIDARG;
    *list = nullptr;

    const std::string& login = LoginName();
    const std::string path = FolderPath(csidl, login);
    if ( path.empty() )
        return E_INVALIDARG;
    if ( login.empty() )
        return E_FAIL;
    // The item's size field is 16 bits wide.
    if ( path.size() + 1 + ITEM_SIZE_FIELD > 0xFFFF )
        return E_INVALIDARG;
    // As in Wine: the Desktop is the root of the shell's namespace and is
    // named whether or not its folder exists; the Start Menu is a folder
    // like any other and has no list without it.
    if ( csidl == CSIDL_STARTMENU
         && !wine::IsDirectory(HostPath(FromAnsi(path.c_str()))) )
        return E_FAIL;

    *list = MakeList(path);
    return *list != nullptr ? S_OK : E_OUTOFMEMORY;
}

BOOL SHGetPathFromIDListA(LPCITEMIDLIST list, char* path)
{
    if ( list == nullptr || path == nullptr )
        return FALSE;
    const unsigned char* block = reinterpret_cast<const unsigned char*>(list);
    std::uint16_t itemSize;
    std::memcpy(&itemSize, block, sizeof(itemSize));
    const std::size_t length = itemSize - ITEM_SIZE_FIELD;
    if ( length > static_cast<std::size_t>(MAX_PATH) )
    {
        path[0] = '\0';
        return FALSE;
    }
    std::memcpy(path, block + ITEM_SIZE_FIELD, length);
    return TRUE;
}

HRESULT SHGetMalloc(IMalloc** allocator)
{
    if ( allocator == nullptr )
        return E_INVALIDARG;
    g_allocator.AddRef();
    *allocator = &g_allocator;
    return S_OK;
}
