// The install run as the tests drive it: the options asked for, then Next;
// what the log, the gauge and the links must say afterwards.
#ifndef INSVELDRIX_TESTS_INSTALL_H
#define INSVELDRIX_TESTS_INSTALL_H

#include "Road.h"

#include "LinkReader.h"
#include "Wizard.h"

#include <wx/checkbox.h>
#include <wx/gauge.h>
#include <wx/textctrl.h>

#include <filesystem>
#include <string>
#include <vector>

// Nothing but what the install makes is left in the product folder.
inline std::vector<std::string> FolderContent(const std::string& hostFolder)
{
    std::vector<std::string> names;
    for ( const std::filesystem::directory_entry& entry :
          std::filesystem::directory_iterator(hostFolder) )
        names.push_back(entry.path().filename().string());
    return names;
}

class Install : public Road
{
protected:
    // Options as asked, in a new folder chosen with Browse when one is
    // given, then Next to run the install.
    void RunWith(bool desktop, bool startMenu, const std::string& newFolder = "")
    {
        GoToOptions();
        if ( !newFolder.empty() )
        {
            BrowseToNewFolder(newFolder);
            ASSERT_EQ(wxString::FromUTF8(newFolder), m_frame->m_folderCtrl->GetValue());
        }
        if ( m_frame->m_desktopCheck->GetValue() != desktop )
            wxtest::Click(m_frame->m_desktopCheck);
        if ( m_frame->m_startMenuCheck->GetValue() != startMenu )
            wxtest::Click(m_frame->m_startMenuCheck);
        Next();
        ASSERT_EQ(6, m_frame->m_page);
    }

    void ExpectGauge(int value, int range)
    {
        EXPECT_EQ(range, m_frame->m_installGauge->GetRange());
        EXPECT_EQ(value, m_frame->m_installGauge->GetValue());
    }

    // A link as the install writes it: the program, with its own icon,
    // started in the product folder. The stored target is the full path
    // the shell makes of the program path it was given; Wine keeps the
    // drive letter's case, our own writer makes it upper case.
    void ExpectLink(const std::string& link, const std::string& description,
                    const std::string& target, const std::string& program,
                    const std::string& folder)
    {
        LinkFields fields;
        std::string error;
        ASSERT_TRUE(ReadLink(Host(link), fields, error)) << link << ": "
                                                         << error;
        EXPECT_EQ(LowerCase(target), LowerCase(fields.localPath));
        EXPECT_EQ(description, fields.description);
        EXPECT_EQ(folder, fields.workingDirectory);
        EXPECT_EQ("", fields.arguments);
        EXPECT_EQ(program, fields.iconLocation);
        EXPECT_EQ(0, fields.iconIndex);
        EXPECT_EQ(1, StoredShowCommand(Host(link)));
    }

    void ExpectLink(const std::string& link, const std::string& description)
    {
        ExpectLink(link, description, product::LinkTarget, product::ProgramFile,
                   product::ProductFolder);
    }
};

#endif // INSVELDRIX_TESTS_INSTALL_H
