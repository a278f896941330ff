#include "StartUp.h"

#include "MainFrame.h"

#include <wx/app.h>
#include <wx/intl.h>

namespace
{

// A caption with a system menu, minimise and close boxes, and neither a
// resize border nor a maximise box.
const long WizardFrameStyle =
    wxCAPTION | wxCLIP_CHILDREN | wxCLOSE_BOX | wxSYSTEM_MENU | wxMINIMIZE_BOX;

} // namespace

MainFrame* NewWizardWindow()
{
    return new MainFrame(wxGetTranslation("Jorvic Vorstaq"), wxDefaultPosition,
                         wxDefaultSize, WizardFrameStyle);
}

void ShowWizardWindow(MainFrame* frame)
{
    frame->SetSize(200, 100);
    frame->Show();
    wxTheApp->SetTopWindow(frame);
}
