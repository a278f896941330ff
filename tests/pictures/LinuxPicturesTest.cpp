// Pictures of the ten pages of the wizard on this platform, walked as on
// Windows: the install road, the uninstall road after it, and the install
// stopped by a missing Desktop folder.
#include "MainFrame.h"
#include "Pictures.h"
#include "TempPrefix.h"
#include "Texts.h"
#include "Wizard.h"
#include "WxTest.h"

#include <gtest/gtest.h>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/radiobut.h>

using namespace wxtest;

namespace
{

class LinuxPictures : public testing::Test
{
protected:
    void SetUp() override
    {
        m_folder = PicturesFolder();
        ASSERT_FALSE(m_folder.empty()) << "INSVELDRIX_PICTURES is not set";
    }

    void TearDown() override
    {
        CloseWizard(m_frame);
    }

    void Start()
    {
        CloseWizard(m_frame);
        m_frame = StartWizard();
    }

    // The page on view must be page; its picture is saved.
    void Snap(int page)
    {
        ASSERT_EQ(page, PageOnView(m_frame));
        const std::string window = WindowWithTitle(FrameTitle[0]);
        ASSERT_FALSE(window.empty()) << "the window is not on the X screen";
        std::string error;
        EXPECT_TRUE(SaveWindowPicture(
            window, m_folder + "/" + PagePictureName(page, "linux"),
            [] { Settle(200); }, error))
            << error;
    }

    // Next, which must lead to page; its picture is saved.
    void NextTo(int page)
    {
        Click(m_frame->m_nextButton);
        Snap(page);
    }

    // Choice, introduction, licence accepted, options.
    void ToOptions()
    {
        Snap(1);
        NextTo(2);
        NextTo(4);
        Click(m_frame->m_acceptCheck);
        NextTo(5);
    }

    std::string m_folder;
    MainFrame* m_frame = nullptr;
};

} // namespace

TEST_F(LinuxPictures, InstallThenUninstall)
{
    TempPrefix prefix;

    Start();
    ToOptions();
    Click(m_frame->m_startMenuCheck);
    NextTo(6);
    NextTo(8);

    Start();
    Click(m_frame->m_uninstallRadio);
    NextTo(3);
    NextTo(7);
    NextTo(10);
}

TEST_F(LinuxPictures, InstallWithoutDesktopFolder)
{
    TempPrefix prefix(TempPrefix::PROGRAM_FILES | TempPrefix::START_MENU);

    Start();
    ToOptions();
    NextTo(9);
}
