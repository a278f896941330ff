// The wizard window as the installer opens it at start-up, in two steps so
// that a caller can look at the window between them.
#ifndef INSVELDRIX_WIZARD_STARTUP_H
#define INSVELDRIX_WIZARD_STARTUP_H

class MainFrame;

// Makes the window with its start-up title and style: built, fitted and on
// page 1, still hidden. The title given here never shows: the window
// retitles itself.
MainFrame* NewWizardWindow();

// Asks for a size of 200 by 100 pixels, which leaves the window as it is
// (its fitted size is already its minimum), shows it and makes it the
// application's top window.
void ShowWizardWindow(MainFrame* frame);

#endif // INSVELDRIX_WIZARD_STARTUP_H
