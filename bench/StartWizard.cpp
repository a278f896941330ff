// The wizard started exactly as the installer starts it, reporting to the
// start-up benchmark once its window is on screen and painted.
#include "MainFrame.h"
#include "StartSignal.h"
#include "StartUp.h"

#include <wx/app.h>

class StartWizardApp : public wxApp
{
public:
    // The installer's own start, with the report hooked in before Show.
    bool OnInit() override
    {
        MainFrame* const frame = NewWizardWindow();
        SignalWhenPainted(frame);
        ShowWizardWindow(frame);
        return true;
    }
};

IMPLEMENT_APP(StartWizardApp)
