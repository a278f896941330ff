// insVELDRIX as a process: started with arguments it ignores, closed
// through the window manager, ending with exit code 0.
#include "Processes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <signal.h>
#include <sys/wait.h>

namespace
{

const char WizardTitle[] = "Installatie, deinstallatie VELDRIX (1.0.3)";

// openbox in the test's X session, for the whole program.
class WindowManager : public testing::Environment
{
public:
    void SetUp() override
    {
        ASSERT_NE(nullptr, std::getenv("DISPLAY")) << "needs an X display";
        m_pid = Spawn({ "openbox", "--sm-disable" });
        ASSERT_GT(m_pid, 0) << "openbox did not start";
        for ( int i = 0; i < 250; ++i )
        {
            if ( Output({ "xprop", "-root", "_NET_SUPPORTING_WM_CHECK" }, nullptr,
                        Stderr::Dropped)
                     .find("window id") != std::string::npos )
                return;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        FAIL() << "openbox did not take the screen";
    }
    void TearDown() override
    {
        if ( m_pid > 0 )
        {
            kill(m_pid, SIGTERM);
            WaitForExit(m_pid, 5000);
        }
    }

private:
    pid_t m_pid = -1;
};

testing::Environment* const g_windowManager =
    testing::AddGlobalTestEnvironment(new WindowManager);

struct Wizard
{
    pid_t pid = -1;
    std::string window;
};

// Starts the program and waits for its window to be mapped.
Wizard Start(const std::vector<std::string>& arguments)
{
    std::vector<std::string> args = { INSVELDRIX_EXE };
    args.insert(args.end(), arguments.begin(), arguments.end());

    Wizard wizard;
    wizard.pid = Spawn(args);
    if ( wizard.pid <= 0 )
        return wizard;

    std::istringstream ids(Output({ "timeout", "20", "xdotool", "search", "--sync",
                                    "--onlyvisible", "--pid", std::to_string(wizard.pid) },
                                  nullptr, Stderr::Dropped));
    ids >> wizard.window;
    return wizard;
}

int ExitStatusAfter(Wizard& wizard)
{
    const int status = WaitForExit(wizard.pid, 10000);
    if ( status == -1 )
        Kill(wizard.pid);
    return status;
}

int Field(const std::string& text, const char* key)
{
    const size_t at = text.find(key);
    return at == std::string::npos
               ? -1
               : std::atoi(text.c_str() + at + std::strlen(key));
}

void ClickCloseBox(const std::string& window)
{
    // The close box is the rightmost button of openbox's title bar, which
    // stands above the window's own area.
    const std::string info = Output({ "xwininfo", "-id", window });
    const int x = Field(info, "Absolute upper-left X:");
    const int y = Field(info, "Absolute upper-left Y:");
    const int width = Field(info, "Width:");

    // "_NET_FRAME_EXTENTS(CARDINAL) = left, right, top, bottom"
    std::string frame = Output({ "xprop", "-id", window, "_NET_FRAME_EXTENTS" });
    const size_t equals = frame.find("= ");
    frame = equals == std::string::npos ? "" : frame.substr(equals + 2);
    std::replace(frame.begin(), frame.end(), ',', ' ');
    std::istringstream extents(frame);
    int left = 0, right = 0, top = 0, bottom = 0;
    extents >> left >> right >> top >> bottom;
    ASSERT_GT(top, 0) << "no title bar";

    const std::string closeX = std::to_string(x + width + right - 10);
    const std::string closeY = std::to_string(y - top / 2);
    ASSERT_EQ(0, RunProgram({ "xdotool", "mousemove", closeX, closeY, "sleep", "0.2",
                              "click", "1" }));
}

void PressAltF4(const std::string& window)
{
    ASSERT_EQ(0, RunProgram({ "xdotool", "windowactivate", "--sync", window,
                              "key", "--clearmodifiers", "alt+F4" }));
}

} // namespace

TEST(Process, ArgumentsChangeNothing)
{
    Wizard wizard = Start({ "--help", "-v", "/nonsense", "extra" });
    ASSERT_FALSE(wizard.window.empty()) << "no window appeared";

    // One window, the wizard's: no usage text, no error box.
    std::istringstream windows(Output(
        { "xdotool", "search", "--onlyvisible", "--pid", std::to_string(wizard.pid) }));
    std::vector<std::string> all;
    for ( std::string id; windows >> id; )
        all.push_back(id);
    EXPECT_EQ(1u, all.size());
    EXPECT_EQ(std::string(WizardTitle) + "\n",
              Output({ "xdotool", "getwindowname", wizard.window }));

    ClickCloseBox(wizard.window);
    const int status = ExitStatusAfter(wizard);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(0, WEXITSTATUS(status));
}

TEST(Process, ClosingThroughTheWindowManagerEndsWithExitCodeZero)
{
    struct Case { const char* how; void (*close)(const std::string&); };
    const Case cases[] =
    {
        { "close box", ClickCloseBox },
        { "Alt+F4", PressAltF4 },
    };
    for ( const Case& c : cases )
    {
        SCOPED_TRACE(c.how);
        Wizard wizard = Start({});
        ASSERT_FALSE(wizard.window.empty()) << "no window appeared";
        std::this_thread::sleep_for(std::chrono::milliseconds(300));

        c.close(wizard.window);
        const int status = ExitStatusAfter(wizard);
        ASSERT_NE(-1, status) << "still running";
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(0, WEXITSTATUS(status));
    }
}
