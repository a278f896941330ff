#include "MainApp.h"

#include "StartUp.h"

wxIMPLEMENT_APP(MainApp);

// The base class's OnInit is not called: the program takes no arguments,
// so the toolkit's command-line parsing has nothing to do.
bool MainApp::OnInit()
{
    ShowWizardWindow(NewWizardWindow());
    return true;
}
