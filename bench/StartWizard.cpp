// The wizard started exactly as the installer starts it, reporting to the
// start-up benchmark once its window is on screen and painted.
#include "MainFrame.h"
#include "StartSignal.h"

#include <wx/app.h>
#include <wx/intl.h>

class StartWizardApp : public wxApp
{
public:
    // The installer's own start, with the report hooked in before Show.
    bool OnInit() override
    {
        MainFrame* const frame =
            new MainFrame(wxGetTranslation("Jorvic Vorstaq"), wxDefaultPosition,
                      wxDefaultSize, WizardFrameStyle);
        SignalWhenPainted(frame);

        frame->SetSize(200, 100);
        frame->Show(true);
        SetTopWindow(frame);
        return true;
    }
};

IMPLEMENT_APP(StartWizardApp)
