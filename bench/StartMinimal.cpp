// The yardstick of the start-up benchmark: the smallest toolkit program
// with a window, one frame holding one button, started the way the
// wizard is started and reporting the same way.
#include "StartSignal.h"

#include <wx/app.h>
#include <wx/button.h>
#include <wx/frame.h>

class StartMinimalApp : public wxApp
{
public:
    // Like the wizard, it skips the base class's command-line parsing.
    bool OnInit() override
    {
        wxFrame* const frame = new wxFrame(NULL, wxID_ANY, "Minimal");
        new wxButton(frame, wxID_OK, "OK");
        SignalWhenPainted(frame);

        frame->Show(true);
        SetTopWindow(frame);
        return true;
    }
};

IMPLEMENT_APP(StartMinimalApp)
