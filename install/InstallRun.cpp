// The install run: the product folder, the program file and the shortcuts
// the options page asks for. Each step that succeeds writes its line in the
// page's log. The gauge has one unit per step, and every step takes its unit
// whatever came of it, but for the program file, which takes its own only
// once the file is written whole.
#include "MainFrame.h"

#include "InstallPaths.h"
#include "Payload.h"
#include "Shortcut.h"
#include "Texts.h"
#include "WholeFile.h"
#include "WinShell.h"

#include <wx/checkbox.h>
#include <wx/filefn.h>
#include <wx/gauge.h>
#include <wx/log.h>
#include <wx/textctrl.h>
#include <wx/wupdlock.h>

#include <initializer_list>
#include <string>
#include <utility>

namespace
{

void GaugeStep(wxGauge* gauge)
{
    gauge->SetValue(gauge->GetValue() + 1);
}

// The 8-bit forms of paths for the shell's calls; false when the ANSI code
// page cannot hold one of them.
bool AllToAnsi(std::initializer_list<std::pair<const wxString*, std::string*>> paths)
{
    for ( const auto& path : paths )
    {
        if ( !ToAnsi(*path.first, *path.second) )
            return false;
    }
    return true;
}

} // namespace

void MainFrame::RunInstall()
{
    // Only the log is frozen for the run, so that it is laid out once, with
    // all its lines, instead of after each; the gauge is not.
    wxWindowUpdateLocker frozenLog(m_installLog);

    m_installLog->Clear();
    m_failedLog->Clear();

    // One unit for the folder, one for the program file, one a shortcut.
    m_installGauge->SetValue(0);
    m_installGauge->SetRange(2);
    if ( m_desktopCheck->GetValue() )
        m_installGauge->SetRange(m_installGauge->GetRange() + 1);
    if ( m_startMenuCheck->GetValue() )
        m_installGauge->SetRange(m_installGauge->GetRange() + 1);

    // The program file is written even when the folder step failed; a
    // shortcut is made only to a program that is there, and a shortcut step
    // counts on the gauge either way.
    const bool folderMade = MakeInstallFolder();
    const bool programInPlace = CopyProgramFile();
    if ( m_desktopCheck->GetValue() )
    {
        if ( programInPlace )
            CreateDesktopShortcut();
        else
            GaugeStep(m_installGauge);
    }
    if ( m_startMenuCheck->GetValue() )
    {
        if ( programInPlace )
            CreateStartMenuShortcut();
        else
            GaugeStep(m_installGauge);
    }

    if ( programInPlace )
    {
        m_installLog->AppendText(wxString(InstallDoneLine[m_language]));
        return;
    }

    // Not installed: the page that says so lists why.
    if ( !folderMade )
        m_failedLog->AppendText("Directory VELDRIX-103 not created \r\n");
    m_failedLog->AppendText("File not copied : VELDRIX-103.exe\r\n");
}

bool MainFrame::MakeInstallFolder()
{
    const wxString folder = ProductFolder(m_folderCtrl->GetValue());
    const wxString hostFolder = HostPath(folder);

    // The base folder was checked before the run, so one level is enough.
    bool inPlace = true;
    std::string ansiFolder;
    if ( wxDirExists(hostFolder) )
        m_installLog->AppendText("Directory VELDRIX-103 already exists \r\n");
    else if ( ToAnsi(hostFolder, ansiFolder) && _mkdir(ansiFolder.c_str()) == 0 )
        m_installLog->AppendText("Directory VELDRIX-103 created \r\n");
    else
        inPlace = false;

    GaugeStep(m_installGauge);
    return inPlace;
}

bool MainFrame::CopyProgramFile()
{
    const wxString path = WrittenProgramFile(m_folderCtrl->GetValue());
    const wxString hostPath = HostPath(path);

    // A run that was ended in mid-write left its temporary behind, which
    // would keep the folder from being removed.
    RemoveStaleTemporaries(hostPath);

    const unsigned long error =
        ReplaceFileWhole(hostPath, PayloadData(), PayloadSize());
    if ( error != 0 )
    {
        wxLogSysError(static_cast<long>(error), "Can't write the file '%s'", path);
        return false;
    }

    m_installLog->AppendText("File copied : VELDRIX-103.exe\r\n");
    GaugeStep(m_installGauge);
    return true;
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
    const wxString base = m_folderCtrl->GetValue();
    const wxString folder = ProductFolder(base);
    const wxString program = ProgramFile(base);

    // Without its special folder the link would land at the root of the
    // current drive: that shortcut is not made.
    // A path that the ANSI code page cannot hold cannot be handed over:
    // that shortcut is not made either.
    const wxString linkFolder = SpecialFolderPath(csidl);
    const wxString link = LinkFile(linkFolder);
    std::string ansiProgram, ansiLink, ansiFolder;
    if ( !linkFolder.empty()
         && AllToAnsi({ { &program, &ansiProgram }, { &link, &ansiLink },
                        { &folder, &ansiFolder } }) )
    {
        const HRESULT result =
            CreateShortcut(ansiProgram.c_str(), "", ansiLink.c_str(), description,
                           SW_SHOWNORMAL, ansiFolder.c_str(), ansiProgram.c_str(),
                           0);
        if ( SUCCEEDED(result) )
            m_installLog->AppendText(doneLine);
    }

    GaugeStep(m_installGauge);
}
