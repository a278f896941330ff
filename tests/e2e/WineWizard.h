// insVELDRIX.exe under Wine, seen and driven from outside as a user would:
// clicks are real X input at the places of the controls, and what the
// window shows is read inside the prefix by the probe (Probe.cpp), which
// lists the window's controls with their places, states and texts.
//
// Needs a Wine session (tools/wine-session.sh): WINEPREFIX and DISPLAY.
#ifndef INSVELDRIX_TESTS_E2E_WINEWIZARD_H
#define INSVELDRIX_TESTS_E2E_WINEWIZARD_H

#include <string>
#include <vector>

#include <sys/types.h>

// One visible control of the window, as the probe lists it.
struct Control
{
    std::string kind;       // button, check, radio, static, edit, progress...
    int left = 0, top = 0, right = 0, bottom = 0;  // on the screen
    std::string state;      // "1"/"0" ticked or not; "pos/range"; "-"
    std::string text;
};

// The probe inside the prefix ---------------------------------------------

// The shell's path of a special folder, or "" when it has none.
std::string SpecialFolder(int csidl);

// Starts what the shell link points to, as the shell would, and returns its
// exit code; -1 when it did not end within timeoutMs.
int OpenThroughLink(const std::string& windowsLink, int timeoutMs);

// The wizard --------------------------------------------------------------

class WineWizard
{
public:
    // Starts insVELDRIX.exe and waits for its window (failing the test
    // when it does not come). A failed step fails the test and leaves the
    // wizard alone from then on: the later steps do nothing.
    WineWizard();
    ~WineWizard();

    WineWizard(const WineWizard&) = delete;
    WineWizard& operator=(const WineWizard&) = delete;

    std::vector<Control> Controls() const;

    // The visible control of that kind and text; fails the test if there is
    // none.
    Control Find(const std::string& kind, const std::string& text) const;

    // The page on view (1 to 10), told by its own text; 0 when it cannot
    // be told.
    int Page() const;

    // Clicks the middle of the control.
    void Click(const std::string& kind, const std::string& text);

    // Clicks a check box or radio button and waits for it to turn on.
    void Choose(const std::string& kind, const std::string& text);

    // The one visible control of that kind (a page's log, its gauge);
    // fails the test when there is not exactly one.
    Control Only(const std::string& kind) const;

    // Clicks the button and waits for page to come into view; saves its
    // picture when pictures are wanted.
    void ClickToPage(const std::string& button, int page);

    // Waits for page and saves its picture when pictures are wanted.
    void ExpectPage(int page);

    // Pictures of the pages reached are saved only while this is on (it is
    // when the test command asks for pictures).
    void TakePictures(bool on) { m_pictures = on && !m_picturesFolder.empty(); }

    // Waits for the program to end; its exit code, or -1 if it still ran
    // after timeoutMs.
    int ExitCode(int timeoutMs);

private:
    pid_t m_pid = -1;
    std::string m_window;

    // Set when the window did not do what the test expected: it is not
    // driven any further, so that a failed case ends without more waits.
    mutable bool m_lost = false;
    std::string m_picturesFolder;
    bool m_pictures = false;
};

#endif // INSVELDRIX_TESTS_E2E_WINEWIZARD_H
