// The folder dialog behind Browse, replaceable so that tests can answer it.
//
// The toolkit's own hook for modal dialogs in tests (wxTEST_DIALOG with an
// expectation of wxDirDialog) does not serve here. It can answer ShowModal,
// but on wxGTK it cannot hand a folder back: there SetPath only moves the
// GTK chooser's current folder, and GetPath returns what the native accept
// stores from the chooser's selection, which an answered dialog never
// reaches. An expectation that calls SetPath and answers wxID_OK leaves
// GetPath empty. On wxMSW SetPath does set what GetPath returns, but the
// tests drive both toolkits the same way, so the dialog is replaced whole.
#ifndef INSVELDRIX_WIZARD_FOLDERDIALOG_H
#define INSVELDRIX_WIZARD_FOLDERDIALOG_H

#include <wx/string.h>

#include <functional>

class wxWindow;

// What the dialog answered: wxID_OK with the chosen folder, or another id.
struct FolderChoice
{
    int result;
    wxString path;
};

using FolderDialogFunction =
    std::function<FolderChoice(wxWindow* parent, const wxString& message,
                               const wxString& defaultPath, long style)>;

// Shows a modal wxDirDialog, or whatever SetFolderDialog put in its place.
FolderChoice ShowFolderDialog(wxWindow* parent, const wxString& message,
                              const wxString& defaultPath, long style);

// Puts another dialog in place of wxDirDialog (an empty function restores
// it) and returns the one it replaces.
FolderDialogFunction SetFolderDialog(FolderDialogFunction dialog);

#endif // INSVELDRIX_WIZARD_FOLDERDIALOG_H
