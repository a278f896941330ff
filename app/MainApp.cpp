#include "MainApp.h"

#include "MainFrame.h"

#include <wx/intl.h>

wxIMPLEMENT_APP(MainApp);

// The base class's OnInit is not called: the program takes no arguments,
// so the toolkit's command-line parsing has nothing to do.
bool MainApp::OnInit()
{
    // The frame retitles itself before it is first shown.
    MainFrame* const frame =
        new MainFrame(wxGetTranslation("Jorvic Vorstaq"), wxDefaultPosition,
                      wxDefaultSize, WizardFrameStyle);

    // The fitted size is already the window's minimum, so this request
    // leaves the window as it is.
    frame->SetSize(200, 100);
    frame->Show();
    SetTopWindow(frame);
    return true;
}
