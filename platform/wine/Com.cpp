// COM as far as the installer uses it: per-thread initialisation and the
// creation of the shell-link object.
//
// The toolkit initialises COM on the GUI thread at start-up on Windows; the
// module below does the same here. It lives in this file so that every
// program that creates a COM object also links the module in.
#include "WinShellPort.h"

#include "ShellLink.h"

#include <wx/module.h>

#include <cstring>

namespace
{

thread_local int t_comInitCount = 0;

// Initialises COM on the thread that starts the toolkit and takes it back
// when the toolkit shuts down.
class ComModule : public wxModule
{
public:
    bool OnInit() override
    {
        return SUCCEEDED(CoInitialize(nullptr));
    }

    void OnExit() override
    {
        CoUninitialize();
    }

private:
    wxDECLARE_DYNAMIC_CLASS(ComModule);
};

wxIMPLEMENT_DYNAMIC_CLASS(ComModule, wxModule);

} // namespace

const CLSID CLSID_ShellLink =
    { 0x00021401, 0x0000, 0x0000, { 0xC0, 0, 0, 0, 0, 0, 0, 0x46 } };
const IID IID_IUnknown =
    { 0x00000000, 0x0000, 0x0000, { 0xC0, 0, 0, 0, 0, 0, 0, 0x46 } };
const IID IID_IShellLinkA =
    { 0x000214EE, 0x0000, 0x0000, { 0xC0, 0, 0, 0, 0, 0, 0, 0x46 } };
const IID IID_IPersistFile =
    { 0x0000010B, 0x0000, 0x0000, { 0xC0, 0, 0, 0, 0, 0, 0, 0x46 } };

bool operator==(const GUID& a, const GUID& b)
{
    return a.Data1 == b.Data1 && a.Data2 == b.Data2 && a.Data3 == b.Data3
           && std::memcmp(a.Data4, b.Data4, sizeof(a.Data4)) == 0;
}

// S_FALSE when the thread had COM already; each call needs its
// CoUninitialize either way.
HRESULT CoInitialize(void*)
{
    return t_comInitCount++ == 0 ? S_OK : S_FALSE;
}

void CoUninitialize()
{
    if ( t_comInitCount > 0 )
        --t_comInitCount;
}

HRESULT CoCreateInstance(REFCLSID clsid, IUnknown* outer, DWORD context,
                         REFIID iid, void** object)
{
    if ( object == nullptr )
        return E_POINTER;
    *object = nullptr;
    if ( t_comInitCount == 0 )
        return CO_E_NOTINITIALIZED;
    if ( clsid != CLSID_ShellLink || (context & CLSCTX_INPROC_SERVER) == 0 )
        return REGDB_E_CLASSNOTREG;
    if ( outer != nullptr )
        return CLASS_E_NOAGGREGATION;

    IUnknown* link = NewShellLink();
    if ( link == nullptr )
        return E_OUTOFMEMORY;
    const HRESULT hr = link->QueryInterface(iid, object);
    link->Release();
    return hr;
}
