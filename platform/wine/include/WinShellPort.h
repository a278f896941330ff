// The Windows shell, COM, code-page and runtime calls that the installer
// makes, as this program's own stand-ins for hosts without Windows.
//
// Only what the installer uses is here, under the names and with the
// meaning the installer expects of them. The stand-ins present the Windows
// namespace the way Wine does: drive "X:" is the folder that
// $WINEPREFIX/dosdevices/x: leads to, and the user's folders live under
// "C:\users\<login name>".
#ifndef INSVELDRIX_PLATFORM_WINE_WINSHELLPORT_H
#define INSVELDRIX_PLATFORM_WINE_WINSHELLPORT_H

#include <cstdint>

// ---------------------------------------------------------------------------
// Basic types and result codes
// ---------------------------------------------------------------------------

typedef std::int32_t HRESULT;
typedef int BOOL;
typedef std::uint32_t DWORD;
typedef std::uint32_t ULONG;
typedef unsigned int UINT;
typedef struct HWND__* HWND;
typedef char16_t WCHAR;
typedef const WCHAR* LPCOLESTR;

// The toolkit may have defined these already, with the same values.
#ifndef TRUE
#define TRUE 1
#endif
#ifndef FALSE
#define FALSE 0
#endif

constexpr HRESULT MakeHResult(std::uint32_t code)
{
    return static_cast<HRESULT>(code);
}

constexpr HRESULT S_OK = 0;
constexpr HRESULT S_FALSE = 1;
constexpr HRESULT E_FAIL = MakeHResult(0x80004005u);
constexpr HRESULT E_NOINTERFACE = MakeHResult(0x80004002u);
constexpr HRESULT E_POINTER = MakeHResult(0x80004003u);
constexpr HRESULT E_OUTOFMEMORY = MakeHResult(0x8007000Eu);
constexpr HRESULT E_INVALIDARG = MakeHResult(0x80070057u);
constexpr HRESULT CLASS_E_NOAGGREGATION = MakeHResult(0x80040110u);
constexpr HRESULT REGDB_E_CLASSNOTREG = MakeHResult(0x80040154u);
constexpr HRESULT CO_E_NOTINITIALIZED = MakeHResult(0x800401F0u);

constexpr DWORD ERROR_PATH_NOT_FOUND = 3;
constexpr DWORD ERROR_ACCESS_DENIED = 5;
constexpr DWORD ERROR_INVALID_PARAMETER = 87;
constexpr DWORD ERROR_INSUFFICIENT_BUFFER = 122;

constexpr bool SUCCEEDED(HRESULT hr) { return hr >= 0; }
constexpr bool FAILED(HRESULT hr) { return hr < 0; }

// A Win32 error code as a failure result (facility 7).
constexpr HRESULT HRESULT_FROM_WIN32(DWORD error)
{
    return error == 0 ? S_OK
                      : MakeHResult((error & 0xFFFFu) | 0x80070000u);
}

constexpr int MAX_PATH = 260;
constexpr UINT CP_ACP = 0;
constexpr DWORD CLSCTX_INPROC_SERVER = 1;
constexpr int CSIDL_DESKTOP = 0;
constexpr int CSIDL_STARTMENU = 11;
constexpr int SW_SHOWNORMAL = 1;

// ---------------------------------------------------------------------------
// COM identifiers
// ---------------------------------------------------------------------------

struct GUID
{
    std::uint32_t Data1;
    std::uint16_t Data2;
    std::uint16_t Data3;
    std::uint8_t Data4[8];
};
typedef GUID CLSID;
typedef GUID IID;
typedef const GUID& REFCLSID;
typedef const GUID& REFIID;

bool operator==(const GUID& a, const GUID& b);
inline bool operator!=(const GUID& a, const GUID& b) { return !(a == b); }

extern const CLSID CLSID_ShellLink;
extern const IID IID_IUnknown;
extern const IID IID_IShellLinkA;
extern const IID IID_IPersistFile;

// ---------------------------------------------------------------------------
// COM interfaces: only the methods the installer calls. Objects are freed
// through Release, never through these pointers.
// ---------------------------------------------------------------------------

class IUnknown
{
public:
    virtual HRESULT QueryInterface(REFIID iid, void** object) = 0;
    virtual ULONG AddRef() = 0;
    virtual ULONG Release() = 0;

protected:
    ~IUnknown() = default;
};

// The shell's task allocator, which owns the item-ID lists it hands out.
class IMalloc : public IUnknown
{
public:
    virtual void Free(void* block) = 0;

protected:
    ~IMalloc() = default;
};

// A shell link, with 8-bit strings in the ANSI code page.
class IShellLinkA : public IUnknown
{
public:
    virtual HRESULT SetPath(const char* file) = 0;
    virtual HRESULT SetArguments(const char* arguments) = 0;
    virtual HRESULT SetDescription(const char* name) = 0;
    virtual HRESULT SetShowCmd(int showCommand) = 0;
    virtual HRESULT SetWorkingDirectory(const char* dir) = 0;
    virtual HRESULT SetIconLocation(const char* iconPath, int icon) = 0;

protected:
    ~IShellLinkA() = default;
};

class IPersistFile : public IUnknown
{
public:
    // Writes the object into the file; remember is accepted for the
    // caller's sake, nothing in this layer reads the current file back.
    virtual HRESULT Save(LPCOLESTR fileName, BOOL remember) = 0;

protected:
    ~IPersistFile() = default;
};

// ---------------------------------------------------------------------------
// Shell special folders
// ---------------------------------------------------------------------------

struct SHITEMID
{
    std::uint16_t cb;
    std::uint8_t abID[1];
};

struct ITEMIDLIST
{
    SHITEMID mkid;
};
typedef ITEMIDLIST* LPITEMIDLIST;
typedef const ITEMIDLIST* LPCITEMIDLIST;

// The Desktop (CSIDL_DESKTOP) or Start Menu (CSIDL_STARTMENU) folder of the
// logged-on user. The list is the caller's; it goes back through the
// allocator of SHGetMalloc.
HRESULT SHGetSpecialFolderLocation(HWND owner, int csidl, LPITEMIDLIST* list);

// Writes the folder's path, NUL-terminated, into path (MAX_PATH chars).
BOOL SHGetPathFromIDListA(LPCITEMIDLIST list, char* path);

HRESULT SHGetMalloc(IMalloc** allocator);

// ---------------------------------------------------------------------------
// COM
// ---------------------------------------------------------------------------

// Counted per thread: each successful CoInitialize needs a CoUninitialize.
HRESULT CoInitialize(void* reserved);
void CoUninitialize();

HRESULT CoCreateInstance(REFCLSID clsid, IUnknown* outer, DWORD context,
                         REFIID iid, void** object);

// ---------------------------------------------------------------------------
// Code pages and the C runtime
// ---------------------------------------------------------------------------

// The host's ANSI code page is UTF-8, whatever the locale: converts to
// UTF-16. A byte count of
// -1 means NUL-terminated, the terminator counted; a wide size of 0 asks
// for the count needed. Returns 0 on failure (see GetLastError).
int MultiByteToWideChar(UINT codePage, DWORD flags, const char* multiByte,
                        int multiByteCount, WCHAR* wide, int wideCount);

// The last error that a call of this layer set on the calling thread.
DWORD GetLastError();

// Creates one directory (a host path, see HostPath); 0 or -1 with errno.
int _mkdir(const char* path);

#endif // INSVELDRIX_PLATFORM_WINE_WINSHELLPORT_H
