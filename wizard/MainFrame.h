// The wizard's one window: a photo, beside it one of the ten page panels at
// a time, and a button bar below. Pages are numbered 1 to 11; page 11, never
// entered, looks like page 9.
#ifndef INSVELDRIX_WIZARD_MAINFRAME_H
#define INSVELDRIX_WIZARD_MAINFRAME_H

#include <wx/frame.h>
#include <wx/string.h>

class wxBoxSizer;
class wxButton;
class wxCheckBox;
class wxGauge;
class wxPanel;
class wxRadioButton;
class wxSizer;
class wxStaticBoxSizer;
class wxStaticText;
class wxTextCtrl;

// The controls' fixed ids. The event table routes the clicks of Next,
// Cancel, Previous and Browse by them; the page logic reaches every control
// through its member.
enum
{
    ID_NEXT = 1,
    ID_CANCEL = 2,
    ID_PREVIOUS = 3,
    ID_ACCEPT = 4,
    ID_BROWSE = 5,
    ID_DESKTOP_SHORTCUT = 6,
    ID_STARTMENU_SHORTCUT = 7,
    ID_INSTALL_CHOICE = 12,
    ID_UNINSTALL_CHOICE = 13
};

class MainFrame : public wxFrame
{
public:
    MainFrame(const wxString& title, const wxPoint& pos, const wxSize& size,
              long style);
    ~MainFrame() override;

    // Builds every font, panel, control and sizer of the window.
    void BuildControls(wxWindow* parent, bool callFit, bool setSizer);

    // Puts a page on view; runs the install on page 6 and the uninstall on 7.
    void ShowPage(int page);

    void OnNext(wxCommandEvent& event);
    void OnCancel(wxCommandEvent& event);
    void OnPrevious(wxCommandEvent& event);
    void OnBrowse(wxCommandEvent& event);

    // The Desktop (0) or Start Menu (11) folder, or "" when the shell
    // cannot give it.
    wxString SpecialFolderPath(int csidl);

    // Runs the install; when the program file could not be put in place it
    // makes no shortcut to it and lists the reasons in m_failedLog instead
    // of closing the log with the done line.
    void RunInstall();
    // Each true when its folder or file is in place afterwards.
    bool MakeInstallFolder();
    bool CopyProgramFile();
    void CreateDesktopShortcut();
    void CreateStartMenuShortcut();

    bool CheckTargets();

    void RunUninstall();
    // The program file and the settings file the program keeps beside it.
    void RemoveProgramFiles();
    void RemoveInstallFolder();
    void RemoveDesktopShortcut();
    void RemoveStartMenuShortcut();

    wxPanel* m_introPanel;
    wxStaticText* m_makerText;
    wxStaticBoxSizer* m_buttonSizer;
    wxButton* m_nextButton;
    wxButton* m_cancelButton;
    wxButton* m_prevButton;
    wxCheckBox* m_acceptCheck;
    wxPanel* m_licencePanel;
    wxButton* m_browseButton;
    wxTextCtrl* m_folderCtrl;
    wxPanel* m_optionsPanel;
    wxCheckBox* m_desktopCheck;
    wxCheckBox* m_startMenuCheck;
    wxPanel* m_installDonePanel;
    wxTextCtrl* m_installLog;
    wxPanel* m_installProgressPanel;
    wxGauge* m_installGauge;
    wxTextCtrl* m_failedLog;
    wxPanel* m_installFailedPanel;
    wxPanel* m_choicePanel;
    wxRadioButton* m_installRadio;
    wxRadioButton* m_uninstallRadio;
    wxPanel* m_uninstallProgressPanel;
    wxGauge* m_uninstallGauge;
    wxTextCtrl* m_uninstallLog;
    wxPanel* m_confirmPanel;
    wxPanel* m_uninstallDonePanel;
    wxBoxSizer* m_pageSizer;
    int m_page;
    int m_language;

private:
    struct Fonts;

    // The stretches of BuildControls, in the order it runs them (pages of
    // texts alone are made on the way).
    wxPanel* BuildPhotoPanel(wxWindow* parent);
    void BuildChoicePage(wxWindow* parent, const Fonts& fonts);
    void BuildLicencePage(wxWindow* parent, const Fonts& fonts);
    void BuildOptionsPage(wxWindow* parent, const Fonts& fonts);
    void BuildInstallProgressPage(wxWindow* parent, const Fonts& fonts);
    void BuildUninstallProgressPage(wxWindow* parent, const Fonts& fonts);
    void BuildInstallFailedPage(wxWindow* parent, const Fonts& fonts);
    wxPanel* BuildButtonBar(wxWindow* parent);
    wxSizer* BuildProgressGroup(wxPanel* panel, const Fonts& fonts,
                                wxGauge*& gauge, wxTextCtrl*& log);

    // One shortcut step: the link in folder csidl, its description and the
    // log line written when the link has been saved.
    void CreateShortcutStep(int csidl, const char* description,
                            const char* doneLine);
    void RemoveShortcutStep(int csidl);

    wxDECLARE_EVENT_TABLE();
};

#endif // INSVELDRIX_WIZARD_MAINFRAME_H
