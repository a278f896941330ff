// The wizard window as built: texts, fonts, colours, start states and size.
#include "ControlText.h"
#include "Texts.h"
#include "Wizard.h"
#include "WxTest.h"

#include <gtest/gtest.h>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/gauge.h>
#include <wx/panel.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>

#include <vector>

using namespace wxtest;

namespace
{

template <class T>
std::vector<T*> ChildrenOf(wxWindow* parent)
{
    std::vector<T*> found;
    for ( wxWindow* child : parent->GetChildren() )
    {
        if ( T* const t = dynamic_cast<T*>(child) )
            found.push_back(t);
    }
    return found;
}

std::string Utf8(const wxString& s)
{
    return s.utf8_string();
}

const wxColour FieldColour(240, 255, 255);

class WindowTest : public testing::Test
{
protected:
    void SetUp() override { m_frame = NewMainFrame(); }
    void TearDown() override { CloseWizard(m_frame); }

    MainFrame* m_frame;
};

} // namespace

TEST_F(WindowTest, IsBuiltHiddenOnPageOneWithItsOwnTitle)
{
    EXPECT_FALSE(m_frame->IsShown());
    EXPECT_EQ(1, m_frame->m_page);
    EXPECT_EQ(0, m_frame->m_language);
    EXPECT_EQ(1, PageOnView(m_frame));

    // The title handed to the constructor never shows.
    EXPECT_EQ("Installatie, deinstallatie VELDRIX (1.0.3)",
              Utf8(m_frame->GetTitle()));

    const wxIconBundle icons = m_frame->GetIcons();
    ASSERT_EQ(1u, icons.GetIconCount());
    const wxIcon icon = icons.GetIconByIndex(0);
    ASSERT_TRUE(icon.IsOk());
    EXPECT_EQ(16, icon.GetWidth());
    EXPECT_EQ(16, icon.GetHeight());

    EXPECT_EQ(wxColour(255, 255, 255), m_frame->GetBackgroundColour());
}

TEST_F(WindowTest, CanBeMinimisedAndClosedButNotResized)
{
    const long style = m_frame->GetWindowStyleFlag();
    EXPECT_TRUE(style & wxCAPTION);
    EXPECT_TRUE(style & wxCLOSE_BOX);
    EXPECT_TRUE(style & wxMINIMIZE_BOX);
    EXPECT_TRUE(style & wxSYSTEM_MENU);
    EXPECT_FALSE(style & wxRESIZE_BORDER);
    EXPECT_FALSE(style & wxMAXIMIZE_BOX);
}

TEST_F(WindowTest, ControlsStartInTheirInitialState)
{
    EXPECT_TRUE(m_frame->m_installRadio->GetValue());
    EXPECT_FALSE(m_frame->m_uninstallRadio->GetValue());
    EXPECT_FALSE(m_frame->m_acceptCheck->GetValue());
    EXPECT_EQ("", Utf8(m_frame->m_acceptCheck->GetLabel()));
    EXPECT_EQ("c:\\Program Files", Utf8(m_frame->m_folderCtrl->GetValue()));
    EXPECT_TRUE(m_frame->m_desktopCheck->GetValue());
    EXPECT_FALSE(m_frame->m_startMenuCheck->GetValue());

    for ( wxGauge* gauge : { m_frame->m_installGauge,
                             m_frame->m_uninstallGauge } )
    {
        EXPECT_EQ(100, gauge->GetRange());
        EXPECT_EQ(0, gauge->GetValue());
    }
    for ( wxTextCtrl* log : { m_frame->m_installLog, m_frame->m_uninstallLog,
                              m_frame->m_failedLog } )
    {
        EXPECT_TRUE(log->IsEmpty());
        EXPECT_FALSE(log->IsEditable());
        EXPECT_TRUE(log->IsMultiLine());
    }
    EXPECT_FALSE(m_frame->m_folderCtrl->IsEditable());
    EXPECT_TRUE(m_frame->m_folderCtrl->IsSingleLine());
}

TEST_F(WindowTest, ButtonsCarryTheirIdsAndLabels)
{
    struct Case { wxWindow* ctrl; int id; const char* label; };
    const Case cases[] =
    {
        { m_frame->m_nextButton, 1, "Volgende" },
        { m_frame->m_cancelButton, 2, "Afbreken" },
        { m_frame->m_prevButton, 3, "Vorige" },
        { m_frame->m_acceptCheck, 4, "" },
        { m_frame->m_browseButton, 5, "browse" },
        { m_frame->m_desktopCheck, 6, "Snelkoppeling naar bureaublad" },
        { m_frame->m_startMenuCheck, 7, "Snelkoppeling naar Start Menu" },
        { m_frame->m_installRadio, 12, "Installeren" },
        { m_frame->m_uninstallRadio, 13, "Deinstalleren" },
    };
    for ( const Case& c : cases )
    {
        EXPECT_EQ(c.id, c.ctrl->GetId()) << c.label;
        EXPECT_EQ(c.label, Utf8(c.ctrl->GetLabel()));
    }
}

// Every static text of every page, in creation order: its words, whether
// it is the title (15 pt upright) or body text (11 pt italic), its width.
TEST_F(WindowTest, PageTextsHaveTheirWordsFontsAndWidths)
{
    struct Text { const char* words; bool title; int width; };
    struct Page { int page; std::vector<Text> texts; };
    const Page pages[] =
    {
        { 1, { { ChoiceTitle[0], true, 300 }, { ChoiceText[0], false, 300 },
               { ChoiceHint[0], false, 300 } } },
        { 2, { { IntroTitle[0], true, 300 }, { IntroText[0], false, 300 },
               { IntroHint[0], false, 300 } } },
        { 3, { { ConfirmTitle[0], true, 300 },
               { ConfirmText[0], false, 300 } } },
        { 4, { { LicenceTitle[0], true, 300 },
               { LicenceIntro[0], false, 300 },
               { LicenceHint[0], false, 300 },
               { AcceptLabel[0], false, 250 } } },
        { 5, { { OptionsTitle[0], true, 300 },
               { OptionsText[0], false, 300 } } },
        { 6, { { InstallingTitle[0], true, 300 },
               { InstallingText[0], false, 300 } } },
        { 7, { { RemovingTitle[0], true, 300 },
               { RemovingText[0], false, 300 },
               { RemovingHint[0], false, 300 } } },
        { 8, { { InstalledTitle[0], true, 300 },
               { InstalledText[0], false, 300 },
               { InstalledNote[0], false, 300 },
               { InstalledHint[0], false, 300 } } },
        { 9, { { FailedTitle[0], true, 300 }, { FailedText[0], false, 300 },
               { FailedHint[0], false, 300 } } },
        { 10, { { RemovedTitle[0], true, 300 },
                { RemovedText[0], false, 300 },
                { RemovedHint[0], false, 300 } } },
    };

    for ( const Page& page : pages )
    {
        const std::vector<wxStaticText*> texts =
            ChildrenOf<wxStaticText>(PagePanel(m_frame, page.page));
        ASSERT_EQ(page.texts.size(), texts.size()) << "page " << page.page;
        for ( size_t i = 0; i < texts.size(); ++i )
        {
            const Text& want = page.texts[i];
            SCOPED_TRACE(testing::Message() << "page " << page.page
                                            << ", text " << i);
            EXPECT_EQ(want.words, Utf8(texts[i]->GetLabel()));
            EXPECT_EQ(want.width, texts[i]->GetSize().x);

            const wxFont font = texts[i]->GetFont();
            EXPECT_EQ(want.title ? 15 : 11, font.GetPointSize());
            EXPECT_EQ(want.title ? wxFONTSTYLE_NORMAL : wxFONTSTYLE_ITALIC,
                      font.GetStyle());
            EXPECT_EQ(wxFONTWEIGHT_NORMAL, font.GetWeight());
            EXPECT_EQ(wxFONTFAMILY_ROMAN, font.GetFamily());
        }
    }
}

TEST_F(WindowTest, MakerLineKeepsTheDefaultFontOnTwoLines)
{
    const wxString maker = m_frame->m_makerText->GetLabel();
    EXPECT_EQ(MakerLine[0], Utf8(maker));
    EXPECT_EQ(1u, maker.Freq('\n'));
    EXPECT_EQ(*wxNORMAL_FONT, m_frame->m_makerText->GetFont());
    for ( wxWindow* button : { m_frame->m_prevButton, m_frame->m_nextButton,
                               m_frame->m_cancelButton } )
        EXPECT_EQ(*wxNORMAL_FONT, button->GetFont());
}

TEST_F(WindowTest, LicenceShowsTheDutchAgreementReadOnly)
{
    const std::vector<wxTextCtrl*> edits =
        ChildrenOf<wxTextCtrl>(m_frame->m_licencePanel);
    ASSERT_EQ(1u, edits.size());
    wxTextCtrl* const licence = edits[0];
    EXPECT_EQ(LicenceAgreement[0], ShownText(licence));
    EXPECT_FALSE(licence->IsEditable());
    EXPECT_TRUE(licence->IsMultiLine());
    EXPECT_EQ(300, licence->GetSize().x);
    EXPECT_EQ(11, licence->GetFont().GetPointSize());
    EXPECT_EQ(wxFONTSTYLE_ITALIC, licence->GetFont().GetStyle());
}

TEST_F(WindowTest, OnlyTheFourFieldsHaveTheFieldColour)
{
    wxTextCtrl* const licence =
        ChildrenOf<wxTextCtrl>(m_frame->m_licencePanel).at(0);
    for ( wxTextCtrl* field : { licence, m_frame->m_folderCtrl,
                                m_frame->m_installLog,
                                m_frame->m_uninstallLog } )
    {
        EXPECT_TRUE(field->InheritsBackgroundColour() ||
                    field->UseBgCol());
        EXPECT_EQ(FieldColour, field->GetBackgroundColour());
    }
    EXPECT_FALSE(m_frame->m_failedLog->UseBgCol());
    EXPECT_NE(FieldColour, m_frame->m_failedLog->GetBackgroundColour());

    // The panels take the frame's white rather than a colour of their own.
    for ( int page = 1; page <= 10; ++page )
        EXPECT_FALSE(PagePanel(m_frame, page)->UseBgCol()) << page;
}

TEST_F(WindowTest, ThePhotoSitsUnscaledInItsLargerControl)
{
    wxWindow* const photoPanel =
        m_frame->m_pageSizer->GetItem(size_t(0))->GetWindow();
    const std::vector<wxStaticBitmap*> bitmaps =
        ChildrenOf<wxStaticBitmap>(photoPanel);
    ASSERT_EQ(1u, bitmaps.size());
    EXPECT_EQ(wxSize(160, 315), bitmaps[0]->GetSize());
    const wxBitmap bitmap = bitmaps[0]->GetBitmap();
    EXPECT_EQ(wxSize(108, 300), bitmap.GetSize());
}

TEST_F(WindowTest, ProgressGroupsCarryTheProgressLabel)
{
    for ( wxWindow* page : { m_frame->m_installProgressPanel,
                             m_frame->m_uninstallProgressPanel } )
    {
        std::vector<wxString> boxLabels;
        for ( wxStaticBox* box : ChildrenOf<wxStaticBox>(page) )
            boxLabels.push_back(box->GetLabel());
        // The page box, made last, has no caption.
        ASSERT_EQ(2u, boxLabels.size());
        EXPECT_EQ("Voortgang", Utf8(boxLabels[0]));
        EXPECT_EQ("", Utf8(boxLabels[1]));
    }
}

// Building on a window of our own shows what the routine leaves behind
// before the constructor moves on to page 1.
class BuildControlsTest : public WindowTest
{
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        m_host = new wxFrame(NULL, wxID_ANY, "host");
    }
    void TearDown() override
    {
        m_host->Destroy();
        WindowTest::TearDown();
    }

    wxFrame* m_host;
};

TEST_F(BuildControlsTest, LeavesThePhotoAndTheIntroductionShown)
{
    m_frame->BuildControls(m_host, true, true);

    std::vector<wxWindow*> shown;
    for ( wxSizerItem* item : m_frame->m_pageSizer->GetChildren() )
    {
        if ( item->IsShown() )
            shown.push_back(item->GetWindow());
    }
    ASSERT_EQ(2u, shown.size());
    EXPECT_EQ(ChildrenOf<wxPanel>(m_host).at(0), shown[0]);
    EXPECT_EQ(m_frame->m_introPanel, shown[1]);
    EXPECT_EQ(11u, m_frame->m_pageSizer->GetItemCount());
    EXPECT_EQ(12u, ChildrenOf<wxPanel>(m_host).size());
}

TEST_F(BuildControlsTest, FlagsDecideSizerAndFit)
{
    struct Case { bool callFit; bool setSizer; bool hasSizer; bool fitted; };
    const Case cases[] =
    {
        { true, true, true, true },
        { false, true, true, false },
        { true, false, false, false },
        { false, false, false, false },
    };
    for ( const Case& c : cases )
    {
        wxFrame* const host = new wxFrame(NULL, wxID_ANY, "host");
        const wxSize before = host->GetSize();
        m_frame->BuildControls(host, c.callFit, c.setSizer);
        SCOPED_TRACE(testing::Message() << "callFit " << c.callFit
                                        << ", setSizer " << c.setSizer);
        EXPECT_EQ(c.hasSizer, host->GetSizer() != NULL);
        EXPECT_EQ(c.fitted, host->GetMinSize() != wxDefaultSize);
        if ( !c.fitted )
        {
            EXPECT_EQ(before, host->GetSize());
        }
        host->Destroy();
        Pump();
    }
}

// The window as the user sees it, on screen.
class ShownWindowTest : public testing::Test
{
protected:
    void SetUp() override
    {
        m_frame = NewMainFrame();
        m_builtSize = m_frame->GetSize();
        m_builtMinSize = m_frame->GetMinSize();

        m_frame->SetSize(200, 100);
        m_frame->Show(true);
        ASSERT_TRUE(WaitFor([this] { return m_frame->IsShownOnScreen(); }));
        Settle(100);
    }
    void TearDown() override { CloseWizard(m_frame); }

    // The size the window fits with the introduction page on view, as the
    // toolkit measures it now that every font is realised.
    wxSize FittedWithIntroduction()
    {
        const int page = m_frame->m_page;
        m_frame->ShowPage(2);
        const wxSize fitted =
            m_frame->GetSizer()->ComputeFittingWindowSize(m_frame);
        m_frame->ShowPage(page);
        return fitted;
    }

    MainFrame* m_frame;
    wxSize m_builtSize;
    wxSize m_builtMinSize;
};

TEST_F(ShownWindowTest, KeepsItsFittedSizeFromConstructionOn)
{
    const wxSize fitted = FittedWithIntroduction();
    EXPECT_EQ(fitted, m_builtSize);
    EXPECT_EQ(fitted, m_builtMinSize);
    EXPECT_EQ(fitted, m_frame->GetSize());
    EXPECT_EQ(fitted, m_frame->GetMinSize());
    EXPECT_NE(wxSize(200, 100), m_frame->GetSize());

    // Pages larger than the introduction are laid out in the same space.
    // (6 and 7 would run the install and the uninstall.)
    for ( int page : { 1, 3, 4, 5, 8, 9, 10, 2 } )
    {
        m_frame->ShowPage(page);
        Settle(20);
        EXPECT_EQ(fitted, m_frame->GetSize()) << "page " << page;
        EXPECT_EQ(page, PageOnView(m_frame));
    }
}

TEST_F(ShownWindowTest, UserCannotTypeIntoTheFieldsAndLogs)
{
    wxTextCtrl* const licence =
        ChildrenOf<wxTextCtrl>(m_frame->m_licencePanel).at(0);
    struct Case { int page; wxTextCtrl* ctrl; };
    const Case cases[] =
    {
        { 4, licence },
        { 5, m_frame->m_folderCtrl },
        { 9, m_frame->m_failedLog },
    };
    // The keys do arrive where a field accepts them.
    m_frame->ShowPage(5);
    m_frame->m_folderCtrl->SetEditable(true);
    Type(m_frame->m_folderCtrl, "xyz");
    ASSERT_NE("c:\\Program Files", Utf8(m_frame->m_folderCtrl->GetValue()));
    m_frame->m_folderCtrl->SetValue("c:\\Program Files");
    m_frame->m_folderCtrl->SetEditable(false);

    for ( const Case& c : cases )
    {
        m_frame->ShowPage(c.page);
        Settle(50);
        const wxString before = c.ctrl->GetValue();
        Type(c.ctrl, "xyz");
        wxUIActionSimulator().Char(WXK_BACK);
        wxUIActionSimulator().Char(WXK_DELETE);
        Settle(100);
        EXPECT_EQ(before, c.ctrl->GetValue()) << "page " << c.page;
    }

    // The program itself still writes into a log.
    m_frame->m_failedLog->AppendText("x\r\n");
    EXPECT_EQ("x\r\n", ShownText(m_frame->m_failedLog));
}

TEST_F(ShownWindowTest, ClickingChecksAndChoicesReachesNoHandler)
{
    // Only Next, Cancel, Previous and Browse have handlers; a click on a
    // box or a choice changes its state and nothing else.
    m_frame->ShowPage(5);
    Settle(50);
    Click(m_frame->m_startMenuCheck);
    EXPECT_TRUE(m_frame->m_startMenuCheck->GetValue());
    Click(m_frame->m_desktopCheck);
    EXPECT_FALSE(m_frame->m_desktopCheck->GetValue());
    EXPECT_EQ(1, m_frame->m_page);
    EXPECT_EQ(5, PageOnView(m_frame));
}
