// The install run: the product folder, the program file and the shortcuts
// the options page asks for, each step reported in the page's log while
// the gauge counts the steps.
#include "MainFrame.h"

#include "InstallPaths.h"
#include "Payload.h"
#include "Shortcut.h"
#include "Texts.h"
#include "WinShell.h"

#include <wx/checkbox.h>
#include <wx/file.h>
#include <wx/filefn.h>
#include <wx/gauge.h>
#include <wx/log.h>
#include <wx/textctrl.h>
#include <wx/wupdlock.h>

namespace
{

void GaugeStep(wxGauge* gauge)
{
    gauge->SetValue(gauge->GetValue() + 1);
}

// Writes data as the file at path in one write, through a temporary file
// beside it that then takes the file's place: the file afterwards holds
// either all of data or whatever it held before. The toolkit's log tells
// the user what failed.
bool WriteWholeFile(const wxString& path, const void* data, size_t size)
{
    const wxString temporary = path + ".tmp";

    wxFile file;
    if ( !file.Create(temporary, true, wxS_DEFAULT) )
        return false;

    // A short write (a full disk, say) is no error to the file class.
    const bool whole = file.Write(data, size) == size;
    const bool closed = file.Close();
    if ( !whole )
        wxLogError("Can't write the file '%s'", path);
    else if ( closed )
    {
        if ( MoveFileExA(temporary.mb_str(), path.mb_str(),
                         MOVEFILE_REPLACE_EXISTING) )
            return true;
        wxLogSysError("Can't write the file '%s'", path);
    }

    wxRemoveFile(temporary);
    return false;
}

} // namespace

void MainFrame::RunInstall()
{
    // Nothing is drawn before the run ends: the log is laid out once, with
    // all its lines, instead of after each.
    wxWindowUpdateLocker frozenLog(m_installLog);

    m_installLog->Clear();

    // One unit for the folder, one for the program file, one a shortcut.
    m_installGauge->SetValue(0);
    m_installGauge->SetRange(2);
    if ( m_desktopCheck->GetValue() )
        m_installGauge->SetRange(m_installGauge->GetRange() + 1);
    if ( m_startMenuCheck->GetValue() )
        m_installGauge->SetRange(m_installGauge->GetRange() + 1);

    // No step depends on the outcome of an earlier one.
    MakeInstallFolder();
    CopyProgramFile();
    if ( m_desktopCheck->GetValue() )
        CreateDesktopShortcut();
    if ( m_startMenuCheck->GetValue() )
        CreateStartMenuShortcut();

    m_installLog->AppendText(wxString(InstallDoneLine[m_language]));
}

void MainFrame::MakeInstallFolder()
{
    const wxString folder = m_folderCtrl->GetValue() + PRODUCT_FOLDER_PIECE;
    const wxString hostFolder = HostPath(folder);

    // The base folder was checked before the run, so one level is enough.
    if ( wxDirExists(hostFolder) )
        m_installLog->AppendText("Directory VELDRIX-103 already exists \r\n");
    else if ( _mkdir(hostFolder.mb_str()) == 0 )
        m_installLog->AppendText("Directory VELDRIX-103 created \r\n");

    GaugeStep(m_installGauge);
}

void MainFrame::CopyProgramFile()
{
    // Only this step drops a trailing separator, as a drive root has one.
    wxString base = m_folderCtrl->GetValue();
    if ( base.EndsWith("\\") )
        base.RemoveLast();
    const wxString path = base + PRODUCT_FOLDER_PIECE PROGRAM_FILE_PIECE;

    if ( WriteWholeFile(HostPath(path), PayloadData(), PayloadSize()) )
    {
        m_installLog->AppendText("File copied : VELDRIX-103.exe\r\n");
        GaugeStep(m_installGauge);
    }
}

void MainFrame::CreateDesktopShortcut()
{
    CreateShortcutStep(CSIDL_DESKTOP,
                       "Software for VELDRIX 2-axis inclinometer",
                       "Desktop shortcut created : VELDRIX (1.0.3)\r\n");
}

void MainFrame::CreateStartMenuShortcut()
{
    CreateShortcutStep(CSIDL_STARTMENU, "VELDRIX",
                       "Start Menu shortcut created : VELDRIX (1.0.3)\r\n");
}

void MainFrame::CreateShortcutStep(int csidl, const char* description,
                                   const char* doneLine)
{
    const wxString folder = m_folderCtrl->GetValue() + PRODUCT_FOLDER_PIECE;
    const wxString program = folder + PROGRAM_FILE_PIECE;

    // Without its special folder the link would land at the root of the
    // current drive: that shortcut is not made.
    const wxString linkFolder = SpecialFolderPath(csidl);
    if ( !linkFolder.empty() )
    {
        const wxString link = linkFolder + LINK_FILE_PIECE;
        const HRESULT result =
            CreateShortcut(program.mb_str(), "", link.mb_str(), description,
                           SW_SHOWNORMAL, folder.mb_str(), program.mb_str(),
                           0);
        if ( SUCCEEDED(result) )
            m_installLog->AppendText(doneLine);
    }

    GaugeStep(m_installGauge);
}
