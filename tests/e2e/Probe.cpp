// A small Windows console program that the end-to-end tests run inside the
// Wine prefix, to see and do there what a user of the wizard would:
//
//   insveldrix_probe folder CSIDL     prints the shell's path of that special
//                                     folder; exit code 1 when it has none
//   insveldrix_probe controls TITLE   lists the visible controls of the
//                                     top-level window TITLE, one a line:
//                                     kind, screen rectangle, state, text
//   insveldrix_probe open LINK        starts what the shell link LINK points
//                                     to as the shell would (its working
//                                     folder, its show command), waits for it
//                                     and exits with its exit code
//
// Failures of the probe itself are told on stderr and end with exit codes
// from 250 up, which the installed program never returns.
#include <windows.h>
#include <commctrl.h>
#include <objbase.h>
#include <shlobj.h>

#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <io.h>
#include <string>
#include <vector>

namespace
{

const int ProbeUsage = 250;
const int ProbeNoWindow = 251;
const int ProbeNoLink = 252;
const int ProbeNotStarted = 253;

int Fail(int code, const std::string& message)
{
    std::fprintf(stderr, "insveldrix_probe: %s\n", message.c_str());
    return code;
}

// ---------------------------------------------------------------------------
// folder

int PrintFolder(int csidl)
{
    char path[MAX_PATH] = "";
    if ( !SHGetSpecialFolderPathA(nullptr, path, csidl, FALSE) )
        return 1;
    std::printf("%s\n", path);
    return 0;
}

// ---------------------------------------------------------------------------
// controls

// The text of a window of another process: asked for with WM_GETTEXT, which
// the system carries across, so that edit controls give their content.
std::string TextOf(HWND window)
{
    DWORD_PTR length = 0;
    if ( !SendMessageTimeoutA(window, WM_GETTEXTLENGTH, 0, 0,
                              SMTO_ABORTIFHUNG, 2000, &length) )
        return std::string();
    std::vector<char> text(length + 1, '\0');
    DWORD_PTR copied = 0;
    if ( !SendMessageTimeoutA(window, WM_GETTEXT, text.size(),
                              reinterpret_cast<LPARAM>(text.data()),
                              SMTO_ABORTIFHUNG, 2000, &copied) )
        return std::string();
    return std::string(text.data(), copied);
}

LRESULT Ask(HWND window, UINT message, WPARAM wParam = 0, LPARAM lParam = 0)
{
    DWORD_PTR result = 0;
    SendMessageTimeoutA(window, message, wParam, lParam, SMTO_ABORTIFHUNG,
                        2000, &result);
    return static_cast<LRESULT>(result);
}

// Control characters written as C escapes keep one control on one line.
std::string Escaped(const std::string& text)
{
    std::string out;
    for ( char c : text )
    {
        switch ( c )
        {
            case '\r': out += "\\r"; break;
            case '\n': out += "\\n"; break;
            case '\t': out += "\\t"; break;
            case '\\': out += "\\\\"; break;
            default: out += c;
        }
    }
    return out;
}

// What kind of control, and its state where it has one: ticked or not for
// check boxes and radio buttons, position/upper limit for a progress bar.
void KindAndState(HWND window, std::string& kind, std::string& state)
{
    char name[256] = "";
    GetClassNameA(window, name, sizeof(name));
    kind = name;
    state = "-";

    if ( lstrcmpiA(name, "Button") == 0 )
    {
        switch ( GetWindowLongA(window, GWL_STYLE) & BS_TYPEMASK )
        {
            case BS_CHECKBOX:
            case BS_AUTOCHECKBOX:
            case BS_3STATE:
            case BS_AUTO3STATE:
                kind = "check";
                break;
            case BS_RADIOBUTTON:
            case BS_AUTORADIOBUTTON:
                kind = "radio";
                break;
            case BS_GROUPBOX:
                kind = "group";
                return;
            default:
                kind = "button";
                return;
        }
        state = Ask(window, BM_GETCHECK) == BST_CHECKED ? "1" : "0";
    }
    else if ( lstrcmpiA(name, "Static") == 0 )
        kind = "static";
    else if ( lstrcmpiA(name, "Edit") == 0 )
        kind = "edit";
    else if ( lstrcmpiA(name, PROGRESS_CLASSA) == 0 )
    {
        kind = "progress";
        state = std::to_string(Ask(window, PBM_GETPOS)) + "/"
                + std::to_string(Ask(window, PBM_GETRANGE, FALSE));
    }
}

BOOL CALLBACK PrintControl(HWND window, LPARAM)
{
    if ( !IsWindowVisible(window) )
        return TRUE;

    std::string kind, state;
    KindAndState(window, kind, state);
    RECT r;
    GetWindowRect(window, &r);
    std::printf("%s\t%ld\t%ld\t%ld\t%ld\t%s\t%s\n", kind.c_str(), r.left,
                r.top, r.right, r.bottom, state.c_str(),
                Escaped(TextOf(window)).c_str());
    return TRUE;
}

int PrintControls(const char* title)
{
    const HWND top = FindWindowA(nullptr, title);
    if ( top == nullptr || !IsWindowVisible(top) )
        return Fail(ProbeNoWindow, std::string("no window \"") + title + "\"");
    EnumChildWindows(top, PrintControl, 0);
    return 0;
}

// ---------------------------------------------------------------------------
// open

struct LinkTarget
{
    std::string path;
    std::string arguments;
    std::string workingDirectory;
    int showCommand = SW_SHOWNORMAL;
};

bool LoadLink(const char* linkFile, LinkTarget& target)
{
    IShellLinkA* link = nullptr;
    if ( FAILED(CoCreateInstance(CLSID_ShellLink, nullptr,
                                 CLSCTX_INPROC_SERVER, IID_IShellLinkA,
                                 reinterpret_cast<void**>(&link))) )
        return false;

    bool loaded = false;
    IPersistFile* file = nullptr;
    WCHAR widePath[MAX_PATH];
    if ( SUCCEEDED(link->QueryInterface(IID_IPersistFile,
                                        reinterpret_cast<void**>(&file))) )
    {
        loaded = MultiByteToWideChar(CP_ACP, 0, linkFile, -1, widePath,
                                     MAX_PATH) != 0
                 && SUCCEEDED(file->Load(widePath, STGM_READ));
        file->Release();
    }

    if ( loaded )
    {
        char text[INFOTIPSIZE] = "";
        link->GetPath(text, MAX_PATH, nullptr, 0);
        target.path = text;
        text[0] = '\0';
        link->GetArguments(text, sizeof(text));
        target.arguments = text;
        text[0] = '\0';
        link->GetWorkingDirectory(text, sizeof(text));
        target.workingDirectory = text;
        link->GetShowCmd(&target.showCommand);
    }
    link->Release();
    return loaded;
}

int OpenLink(const char* linkFile)
{
    if ( FAILED(CoInitialize(nullptr)) )
        return Fail(ProbeNoLink, "no COM");
    LinkTarget target;
    const bool loaded = LoadLink(linkFile, target);
    CoUninitialize();
    if ( !loaded || target.path.empty() )
        return Fail(ProbeNoLink, std::string("cannot load ") + linkFile);

    std::fprintf(stderr, "insveldrix_probe: starting \"%s\" in \"%s\", show %d\n",
                 target.path.c_str(), target.workingDirectory.c_str(),
                 target.showCommand);

    std::string commandLine = "\"" + target.path + "\"";
    if ( !target.arguments.empty() )
        commandLine += " " + target.arguments;

    STARTUPINFOA startup = {};
    startup.cb = sizeof(startup);
    startup.dwFlags = STARTF_USESHOWWINDOW;
    startup.wShowWindow = static_cast<WORD>(target.showCommand);
    PROCESS_INFORMATION process = {};
    if ( !CreateProcessA(target.path.c_str(), &commandLine[0], nullptr,
                         nullptr, FALSE, 0, nullptr,
                         target.workingDirectory.empty()
                             ? nullptr
                             : target.workingDirectory.c_str(),
                         &startup, &process) )
        return Fail(ProbeNotStarted, "cannot start \"" + target.path
                                         + "\", error "
                                         + std::to_string(GetLastError()));

    WaitForSingleObject(process.hProcess, INFINITE);
    DWORD exitCode = ProbeNotStarted;
    GetExitCodeProcess(process.hProcess, &exitCode);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return static_cast<int>(exitCode);
}

} // namespace

int main(int argc, char** argv)
{
    // Lines end in "\n" alone, as the tests on the other side read them.
    _setmode(_fileno(stdout), _O_BINARY);

    if ( argc == 3 )
    {
        const std::string command = argv[1];
        if ( command == "folder" )
            return PrintFolder(std::atoi(argv[2]));
        if ( command == "controls" )
            return PrintControls(argv[2]);
        if ( command == "open" )
            return OpenLink(argv[2]);
    }
    return Fail(ProbeUsage, "usage: insveldrix_probe folder CSIDL | "
                            "controls TITLE | open LINK");
}
