#include "Road.h"

#include "ControlText.h"
#include "FileBytes.h"
#include "Payload.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/textctrl.h>

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;
using namespace wxtest;

std::string DesktopLink()
{
    return TempPrefix::DesktopPath() + product::LinkName;
}

std::string StartMenuLink()
{
    return TempPrefix::StartMenuPath() + product::LinkName;
}

Road::Road(int folders, const std::string& prefixName)
    : m_prefix(folders, prefixName), m_frame(nullptr), m_browseAnswer{ wxID_CANCEL, "" }
{
}

void Road::SetUp()
{
    SetFolderDialog([this](wxWindow*, const wxString& message,
                           const wxString& defaultPath, long style)
    {
        m_browseCalls.push_back({ message, defaultPath, style });
        return m_browseAnswer;
    });
    m_frame = StartWizard();
}

void Road::TearDown()
{
    CloseWizard(m_frame);
    SetFolderDialog(FolderDialogFunction());
}

void Road::Next()
{
    Click(m_frame->m_nextButton);
}

void Road::Previous()
{
    Click(m_frame->m_prevButton);
}

void Road::Cancel()
{
    Click(m_frame->m_cancelButton);
}

void Road::Browse()
{
    Click(m_frame->m_browseButton);
}

void Road::GoToOptions()
{
    Next();
    Next();
    Click(m_frame->m_acceptCheck);
    Next();
    ASSERT_EQ(5, m_frame->m_page);
}

void Road::AnswerBrowse(int result, const wxString& path)
{
    m_browseAnswer = FolderChoice{ result, path };
}

void Road::BrowseToNewFolder(const std::string& windowsPath)
{
    m_prefix.MakeFolder(windowsPath);
    AnswerBrowse(wxID_OK, wxString::FromUTF8(Host(windowsPath)));
    Browse();
}

void Road::ExpectView(int page, bool previous, bool cancel, const char* next)
{
    EXPECT_EQ(page, m_frame->m_page);
    EXPECT_EQ(page, PageOnView(m_frame));
    EXPECT_EQ(previous, m_frame->m_prevButton->IsShown()) << "page " << page;
    EXPECT_EQ(cancel, m_frame->m_cancelButton->IsShown()) << "page " << page;
    EXPECT_TRUE(m_frame->m_nextButton->IsShown());
    EXPECT_EQ(next, m_frame->m_nextButton->GetLabel().utf8_string())
        << "page " << page;
}

std::string Road::InstallLog() const
{
    return ShownText(m_frame->m_installLog);
}

std::string Road::UninstallLog() const
{
    return ShownText(m_frame->m_uninstallLog);
}

std::string Road::FailedLog() const
{
    return ShownText(m_frame->m_failedLog);
}

std::string Road::Host(const std::string& windowsPath) const
{
    return m_prefix.Host(windowsPath);
}

fs::path Road::OnDisk(const std::string& windowsPath) const
{
    return fs::u8path(Host(windowsPath));
}

bool Road::IsFile(const std::string& windowsPath) const
{
    return fs::is_regular_file(OnDisk(windowsPath));
}

bool Road::IsFolder(const std::string& windowsPath) const
{
    return fs::is_directory(OnDisk(windowsPath));
}

std::string Road::Read(const std::string& windowsPath) const
{
    return ReadWholeFile(OnDisk(windowsPath));
}

void Road::Write(const std::string& windowsPath,
                 const std::string& bytes) const
{
    std::ofstream out(OnDisk(windowsPath), std::ios::binary);
    out << bytes;
}

std::string Road::Payload()
{
    return std::string(static_cast<const char*>(PayloadData()),
                       PayloadSize());
}
