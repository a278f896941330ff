#include "WineWizard.h"

#include "Pictures.h"
#include "Processes.h"
#include "Texts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <sstream>
#include <thread>

#include <sys/wait.h>

namespace
{

// Every wait of these tests ends: a page comes within this time or the
// test fails.
const int PageTimeoutMs = 30000;

void Sleep(int ms)
{
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

// What the probe writes, run with arguments under a time limit.
std::string Probe(const std::vector<std::string>& arguments, Stderr errors,
                  int* exitCode, int timeoutSeconds = 30)
{
    std::vector<std::string> args = { "timeout", std::to_string(timeoutSeconds), "wine",
                                       INSVELDRIX_PROBE };
    args.insert(args.end(), arguments.begin(), arguments.end());
    return Output(args, exitCode, errors);
}

std::string Unescaped(const std::string& text)
{
    std::string out;
    for ( std::size_t i = 0; i < text.size(); ++i )
    {
        if ( text[i] != '\\' || i + 1 == text.size() )
        {
            out += text[i];
            continue;
        }
        switch ( text[++i] )
        {
            case 'r': out += '\r'; break;
            case 'n': out += '\n'; break;
            case 't': out += '\t'; break;
            default: out += text[i];
        }
    }
    return out;
}

// "kind\tleft\ttop\tright\tbottom\tstate\ttext" lines.
std::vector<Control> ParseControls(const std::string& listing)
{
    std::vector<Control> controls;
    std::istringstream lines(listing);
    for ( std::string line; std::getline(lines, line); )
    {
        std::istringstream fields(line);
        Control c;
        std::string number[4];
        if ( !std::getline(fields, c.kind, '\t') )
            continue;
        for ( std::string& n : number )
            std::getline(fields, n, '\t');
        std::getline(fields, c.state, '\t');
        std::getline(fields, c.text);
        c.left = std::atoi(number[0].c_str());
        c.top = std::atoi(number[1].c_str());
        c.right = std::atoi(number[2].c_str());
        c.bottom = std::atoi(number[3].c_str());
        c.text = Unescaped(c.text);
        controls.push_back(c);
    }
    return controls;
}

// The text that only its own page shows, by page number.
const TextTable* const PageTexts[] =
{
    nullptr, &ChoiceText, &IntroText, &ConfirmText, &LicenceIntro,
    &OptionsText, &InstallingText, &RemovingText, &InstalledText,
    &FailedText, &RemovedText
};

const int LastPage = 10;

// A page text is wrapped at its width: its label breaks lines where the
// table's text has spaces.
std::string Unwrapped(std::string label)
{
    std::replace(label.begin(), label.end(), '\n', ' ');
    return label;
}

bool Shows(const std::vector<Control>& controls, const std::string& text)
{
    for ( const Control& c : controls )
        if ( c.kind == "static" && Unwrapped(c.text) == text )
            return true;
    return false;
}

int PageOf(const std::vector<Control>& controls)
{
    int page = 0;
    for ( int p = 1; p <= LastPage; ++p )
    {
        if ( Shows(controls, (*PageTexts[p])[0]) )
        {
            if ( page )
                return 0;
            page = p;
        }
    }
    return page;
}

// Waits up to timeoutMs for cond() to hold.
template <typename Cond>
bool WaitFor(Cond cond, int timeoutMs)
{
    const auto end = std::chrono::steady_clock::now()
                     + std::chrono::milliseconds(timeoutMs);
    while ( !cond() )
    {
        if ( std::chrono::steady_clock::now() > end )
            return false;
        Sleep(100);
    }
    return true;
}

std::string Describe(const std::vector<Control>& controls)
{
    std::string all;
    for ( const Control& c : controls )
        all += c.kind + " [" + c.state + "] \"" + c.text + "\"\n";
    return all;
}

} // namespace

std::string SpecialFolder(int csidl)
{
    int exitCode = -1;
    std::string path =
        Probe({ "folder", std::to_string(csidl) }, Stderr::Dropped, &exitCode);
    if ( exitCode != 0 )
        return std::string();
    while ( !path.empty() && (path.back() == '\n' || path.back() == '\r') )
        path.pop_back();
    return path;
}

int OpenThroughLink(const std::string& windowsLink, int timeoutMs)
{
    int exitCode = -1;
    const std::string output =
        Probe({ "open", windowsLink }, Stderr::Merged, &exitCode, timeoutMs / 1000);
    if ( exitCode == 124 )
        return -1;
    if ( exitCode != 0 )
        ADD_FAILURE() << output;
    return exitCode;
}

WineWizard::WineWizard() : m_picturesFolder(PicturesFolder())
{
    m_pictures = !m_picturesFolder.empty();

    m_pid = Spawn({ "wine", INSVELDRIX_WINDOWS_EXE });
    if ( m_pid <= 0 )
    {
        ADD_FAILURE() << "cannot start wine";
        m_lost = true;
        return;
    }

    // The probe finds the window once it is on screen.
    if ( !WaitFor([this] { return !Controls().empty(); }, PageTimeoutMs) )
    {
        ADD_FAILURE() << "no window \"" << FrameTitle[0] << "\"";
        m_lost = true;
        return;
    }
    m_window = WindowWithTitle(FrameTitle[0]);
    EXPECT_FALSE(m_window.empty()) << "the window is not on the X screen";
}

WineWizard::~WineWizard()
{
    Kill(m_pid);
}

std::vector<Control> WineWizard::Controls() const
{
    int exitCode = -1;
    const std::string listing =
        Probe({ "controls", FrameTitle[0] }, Stderr::Dropped, &exitCode);
    return exitCode == 0 ? ParseControls(listing) : std::vector<Control>();
}

Control WineWizard::Find(const std::string& kind,
                         const std::string& text) const
{
    const std::vector<Control> controls = Controls();
    for ( const Control& c : controls )
        if ( c.kind == kind && c.text == text )
            return c;
    ADD_FAILURE() << "no " << kind << " \"" << text << "\" among\n"
                  << Describe(controls);
    m_lost = true;
    return Control();
}

int WineWizard::Page() const
{
    return PageOf(Controls());
}

void WineWizard::Click(const std::string& kind, const std::string& text)
{
    if ( m_lost )
        return;
    const Control c = Find(kind, text);
    ASSERT_LT(c.left, c.right) << kind << " \"" << text << "\" has no place";
    const std::string x = std::to_string((c.left + c.right) / 2);
    const std::string y = std::to_string((c.top + c.bottom) / 2);
    EXPECT_EQ(0, RunProgram({ "timeout", "10", "xdotool", "mousemove", x, y, "click",
                              "1" }));
}

void WineWizard::Choose(const std::string& kind, const std::string& text)
{
    Click(kind, text);
    if ( m_lost )
        return;
    if ( !WaitFor([&] { return Find(kind, text).state == "1"; },
                  PageTimeoutMs) )
    {
        ADD_FAILURE() << kind << " \"" << text << "\" did not turn on";
        m_lost = true;
    }
}

Control WineWizard::Only(const std::string& kind) const
{
    const std::vector<Control> controls = Controls();
    std::vector<Control> found;
    for ( const Control& c : controls )
        if ( c.kind == kind )
            found.push_back(c);
    EXPECT_EQ(1u, found.size()) << "not one " << kind << " among\n"
                                << Describe(controls);
    return found.size() == 1 ? found[0] : Control();
}

void WineWizard::ClickToPage(const std::string& button, int page)
{
    Click("button", button);
    ExpectPage(page);
}

void WineWizard::ExpectPage(int page)
{
    if ( m_lost )
        return;
    std::vector<Control> controls;
    const bool reached = WaitFor([&]
    {
        controls = Controls();
        return PageOf(controls) == page;
    }, PageTimeoutMs);
    if ( !reached )
    {
        ADD_FAILURE() << "page " << page << " did not come; on view:\n"
                      << Describe(controls);
        m_lost = true;
        return;
    }

    if ( m_pictures )
    {
        std::string error;
        EXPECT_TRUE(SaveWindowPicture(
            m_window,
            m_picturesFolder + "/" + PagePictureName(page, "windows"),
            [] { Sleep(200); }, error))
            << error;
    }
}

int WineWizard::ExitCode(int timeoutMs)
{
    if ( m_lost )
        return -1;
    const int status = WaitForExit(m_pid, timeoutMs);
    if ( status == -1 )
        return -1;
    m_pid = -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}
