// The uninstall run: removes what an install into the default folder made,
// at fixed places, reporting each removal that succeeded. The gauge moves
// through four fixed steps whatever happens.
#include "MainFrame.h"

#include "InstallPaths.h"
#include "Texts.h"
#include "WinShell.h"

#include <wx/filefn.h>
#include <wx/gauge.h>
#include <wx/log.h>
#include <wx/textctrl.h>
#include <wx/wupdlock.h>

namespace
{

// A removal that fails (nothing there, in use, not empty) leaves only the
// missing line as its trace: the toolkit's complaints are not shown.
bool RemoveFile(const wxString& path)
{
    wxLogNull noLog;
    return wxRemoveFile(HostPath(path));
}

bool RemoveEmptyFolder(const wxString& path)
{
    wxLogNull noLog;
    return wxRmdir(HostPath(path), 0);
}

} // namespace

void MainFrame::RunUninstall()
{
    // As for the install: the log is laid out once, when the run is over.
    wxWindowUpdateLocker frozenLog(m_uninstallLog);

    m_uninstallLog->Clear();
    m_uninstallGauge->SetValue(0);
    m_uninstallGauge->SetRange(4);

    // Both files go before their folder, so that it is empty by then.
    RemoveProgramFiles();
    RemoveInstallFolder();
    RemoveDesktopShortcut();
    RemoveStartMenuShortcut();

    m_uninstallLog->AppendText(wxString(RemovalDoneLine[m_language]));
}

void MainFrame::RemoveProgramFiles()
{
    if ( wxDirExists(HostPath(ProductFolder(DefaultBaseFolder))) )
    {
        if ( RemoveFile(ProgramFile(DefaultBaseFolder)) )
            m_uninstallLog->AppendText("File VELDRIX-103.exe removed \r\n");
        // The installer never writes the settings file; the program does.
        if ( RemoveFile(SettingsFile(DefaultBaseFolder)) )
            m_uninstallLog->AppendText("File VELDRIX-103.txt removed \r\n");
    }
    m_uninstallGauge->SetValue(1);
}

void MainFrame::RemoveInstallFolder()
{
    const wxString folder = ProductFolder(DefaultBaseFolder);
    if ( wxDirExists(HostPath(folder)) )
    {
        // A folder that still holds files stays.
        if ( RemoveEmptyFolder(folder) )
            m_uninstallLog->AppendText("Directory VELDRIX-103 removed \r\n");
    }
    m_uninstallGauge->SetValue(2);
}

void MainFrame::RemoveDesktopShortcut()
{
    RemoveShortcutStep(CSIDL_DESKTOP);
    m_uninstallGauge->SetValue(3);
}

void MainFrame::RemoveStartMenuShortcut()
{
    RemoveShortcutStep(CSIDL_STARTMENU);
    m_uninstallGauge->SetValue(4);
}

void MainFrame::RemoveShortcutStep(int csidl)
{
    const wxString folder = SpecialFolderPath(csidl);
    if ( !wxDirExists(HostPath(folder)) )
        return;

    const wxString link = LinkFile(folder);
    if ( RemoveFile(link) )
    {
        m_uninstallLog->AppendText("File ");
        m_uninstallLog->AppendText(link);
        m_uninstallLog->AppendText(" removed !\r\n");
    }
}
