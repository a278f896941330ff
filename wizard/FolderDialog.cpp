#include "FolderDialog.h"

#include <wx/dirdlg.h>

#include <utility>

namespace
{

FolderDialogFunction& Replacement()
{
    static FolderDialogFunction dialog;
    return dialog;
}

} // namespace

FolderChoice ShowFolderDialog(wxWindow* parent, const wxString& message,
                              const wxString& defaultPath, long style)
{
    if ( Replacement() )
        return Replacement()(parent, message, defaultPath, style);

    wxDirDialog dialog(parent, message, defaultPath, style, wxDefaultPosition,
                       wxDefaultSize, wxEmptyString);
    FolderChoice choice;
    choice.result = dialog.ShowModal();
    choice.path = dialog.GetPath();
    return choice;
}

FolderDialogFunction SetFolderDialog(FolderDialogFunction dialog)
{
    std::swap(Replacement(), dialog);
    return dialog;
}
