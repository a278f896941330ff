// Before the install: the base folder and the Desktop folder must exist.
#include "MainFrame.h"

#include "WinShell.h"

#include <wx/filefn.h>
#include <wx/textctrl.h>

namespace
{

void AppendMissing(wxTextCtrl* log, const wxString& folder)
{
    log->AppendText("Directory not exists : ");
    log->AppendText(folder);
    log->AppendText("\r\n");
}

} // namespace

bool MainFrame::CheckTargets()
{
    bool ok = true;
    m_failedLog->Clear();

    // The base folder itself; the product folder beneath it is the
    // install's to make.
    const wxString base = m_folderCtrl->GetValue();
    if ( !wxDirExists(HostPath(base)) )
    {
        AppendMissing(m_failedLog, base);
        ok = false;
    }

    // Tested whether or not a desktop shortcut was asked for.
    if ( !wxDirExists(HostPath(SpecialFolderPath(CSIDL_DESKTOP))) )
    {
        AppendMissing(m_failedLog, SpecialFolderPath(CSIDL_DESKTOP));
        ok = false;
    }

    return ok;
}
