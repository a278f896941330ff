// The folder dialog behind Browse, replaceable so that tests can answer it.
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
