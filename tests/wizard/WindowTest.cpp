// The wizard window as built: texts, fonts, colours, start states, size,
// and every word of every page readable at that size.
#include "ControlText.h"
#include "StartUp.h"
#include "TempPrefix.h"
#include "Texts.h"
#include "Wizard.h"
#include "WxTest.h"

#include <gtest/gtest.h>

#include <wx/app.h>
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
#include <wx/weakref.h>

#include <algorithm>
#include <vector>

using namespace wxtest;

namespace
{

std::string Utf8(const wxString& s)
{
    return s.utf8_string();
}

const wxColour FieldColour(240, 255, 255);

// Whether a text shows the words of its table entry: the entry itself, or
// the entry broken into lines at some of its spaces.
testing::AssertionResult ShowsWords(const std::string& words,
                                    const std::string& label)
{
    bool same = label.size() == words.size();
    for ( size_t i = 0; same && i < label.size(); ++i )
        same = label[i] == words[i] || (label[i] == '\n' && words[i] == ' ');
    if ( same )
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "shows \"" << label
                                       << "\" for \"" << words << "\"";
}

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
// A text wider than its width is broken into lines at its spaces.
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
            EXPECT_TRUE(ShowsWords(want.words, Utf8(texts[i]->GetLabel())));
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

// Where the toolkit leaves the face to the host, the wizard's process gets
// faces with Windows' metrics: Liberation Serif (Times New Roman's) for the
// Roman family and Liberation Sans (Arial's) for the default font.
TEST_F(WindowTest, FacesLeftToTheHostHaveWindowsMetrics)
{
#ifdef __WXMSW__
    GTEST_SKIP() << "on Windows the faces are the platform's own";
#endif
    const std::vector<wxStaticText*> texts =
        ChildrenOf<wxStaticText>(m_frame->m_introPanel);
    struct Case { wxWindow* ctrl; const char* face; };
    const Case cases[] =
    {
        { texts.at(0), "Liberation Serif" },
        { texts.at(1), "Liberation Serif" },
        { m_frame->m_makerText, "Liberation Sans" },
    };
    for ( const Case& c : cases )
    {
        wxFont named = c.ctrl->GetFont();
        ASSERT_TRUE(named.SetFaceName(c.face)) << c.face;
        wxSize asMade, asNamed;
        c.ctrl->GetTextExtent(IntroText[0], &asMade.x, &asMade.y);
        c.ctrl->GetTextExtent(IntroText[0], &asNamed.x, &asNamed.y, nullptr,
                              nullptr, &named);
        EXPECT_EQ(asNamed, asMade) << c.face;
    }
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

// BuildControls run once more, by a window of its own, on a frame of ours
// shows what the routine leaves behind before the constructor moves on to
// page 1. The window's pointers then lead into that frame, so the window is
// closed first.
class BuildControlsTest : public testing::Test
{
protected:
    void TearDown() override { Discard(); }

    void Build(bool callFit, bool setSizer)
    {
        m_host = new wxFrame(nullptr, wxID_ANY, "host");
        m_hostSize = m_host->GetSize();
        m_frame = NewMainFrame();
        m_frame->BuildControls(m_host, callFit, setSizer);
    }

    void Discard()
    {
        CloseWizard(m_frame);
        m_frame = nullptr;
        wxWeakRef<wxWindow> host(m_host);
        if ( host )
            host->Destroy();
        EXPECT_TRUE(WaitFor([&host] { return !host; }, 2000));
        m_host = nullptr;
    }

    MainFrame* m_frame = nullptr;
    wxFrame* m_host = nullptr;
    wxSize m_hostSize;
};

TEST_F(BuildControlsTest, LeavesThePhotoAndTheIntroductionShown)
{
    Build(true, true);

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
        Build(c.callFit, c.setSizer);
        SCOPED_TRACE(testing::Message() << "callFit " << c.callFit
                                        << ", setSizer " << c.setSizer);
        EXPECT_EQ(c.hasSizer, m_host->GetSizer() != nullptr);
        EXPECT_EQ(c.fitted, m_host->GetMinSize() != wxDefaultSize);
        if ( !c.fitted )
        {
            EXPECT_EQ(m_hostSize, m_host->GetSize());
        }
        Discard();
    }
}

// The window as the user sees it, on screen. Pages 6 and 7 run the install
// and the uninstall in a temporary prefix.
class ShownWindowTest : public testing::Test
{
protected:
    void SetUp() override
    {
        m_frame = NewWizardWindow();
        m_builtSize = m_frame->GetSize();
        m_builtMinSize = m_frame->GetMinSize();

        ShowWizardWindow(m_frame);
        ASSERT_TRUE(WaitFor([this] { return m_frame->IsShownOnScreen(); }));
        Settle(100);
    }
    void TearDown() override { CloseWizard(m_frame); }

    // Puts a page on view as the page flow does. Shown in page order, the
    // pages have the bar's buttons as the two roads leave them.
    void PutOnView(int page)
    {
        m_frame->ShowPage(page);
        Settle(50);
    }

    TempPrefix m_prefix;
    MainFrame* m_frame;
    wxSize m_builtSize;
    wxSize m_builtMinSize;
};

// What a window needs for its content as the toolkit measures it now,
// whatever minimum size it was given.
wxSize NaturalSize(wxWindow* win)
{
    const wxSize min = win->GetMinSize();
    win->SetMinSize(wxDefaultSize);
    win->InvalidateBestSize();
    const wxSize natural = win->GetBestSize();
    win->SetMinSize(min);
    win->InvalidateBestSize();
    return natural;
}

// What a page panel needs for its content, every control measured anew.
wxSize ContentSize(wxWindow* panel)
{
    for ( wxWindow* child : panel->GetChildren() )
        child->InvalidateBestSize();
    return panel->GetSizer()->GetMinSize();
}

TEST_F(ShownWindowTest, IsFittedOnceToHoldTheTallestPage)
{
    EXPECT_EQ(m_builtSize, m_builtMinSize);
    EXPECT_EQ(m_builtSize, m_frame->GetSize());
    EXPECT_EQ(m_builtMinSize, m_frame->GetMinSize());
    EXPECT_NE(wxSize(200, 100), m_frame->GetSize());

    // Every page is laid out in the same page area, which holds every
    // page's content and is no taller than the tallest page needs.
    int tallest = 0;
    for ( int page = 1; page <= 10; ++page )
    {
        PutOnView(page);
        SCOPED_TRACE(testing::Message() << "page " << page);
        EXPECT_EQ(page, PageOnView(m_frame));
        EXPECT_EQ(m_builtSize, m_frame->GetSize());
        EXPECT_EQ(m_frame->GetSizer()->ComputeFittingWindowSize(m_frame),
                  m_frame->GetSize());

        wxWindow* const panel = PagePanel(m_frame, page);
        const wxSize content = ContentSize(panel);
        EXPECT_LE(content.x, panel->GetSize().x);
        EXPECT_LE(content.y, panel->GetSize().y);
        tallest = std::max(tallest, content.y);
    }
    EXPECT_EQ(tallest, m_frame->m_introPanel->GetSize().y);
}

// Each static text of each page, and the maker line beside the buttons of
// that page, inside its box and the window, with room for all its lines.
TEST_F(ShownWindowTest, EveryTextOfEveryPageShowsWhole)
{
    const wxRect window(m_frame->ClientToScreen(wxPoint(0, 0)),
                        m_frame->GetClientSize());
    for ( int page = 1; page <= 10; ++page )
    {
        PutOnView(page);
        std::vector<wxStaticText*> texts =
            ChildrenOf<wxStaticText>(PagePanel(m_frame, page));
        texts.push_back(m_frame->m_makerText);
        for ( wxStaticText* text : texts )
        {
            SCOPED_TRACE(testing::Message() << "page " << page << ", \""
                                            << Utf8(text->GetLabel()) << "\"");
            ASSERT_TRUE(text->IsShownOnScreen());
            const wxRect rect = text->GetScreenRect();

            // Laid out at its width, the text breaks into no more lines
            // than it has room for.
            const wxSize natural = NaturalSize(text);
            EXPECT_LE(natural.x, rect.width);
            EXPECT_LE(natural.y, rect.height);

            // The captionless frame of the page or of the button bar, made
            // last on its panel.
            const wxRect box =
                ChildrenOf<wxStaticBox>(text->GetParent()).back()
                    ->GetScreenRect();
            EXPECT_TRUE(box.Contains(rect));
            EXPECT_TRUE(window.Contains(rect));
        }
    }
}

// Whatever the Next button says, the Dutch labels all fit Windows'
// standard button, so the bar keeps its layout from page to page.
TEST_F(ShownWindowTest, BarButtonsHaveWindowsStandardSize)
{
    const wxSize standard = m_frame->FromDIP(wxSize(75, 23));
    for ( int page = 1; page <= 10; ++page )
    {
        PutOnView(page);
        for ( wxButton* button : { m_frame->m_prevButton,
                                   m_frame->m_nextButton,
                                   m_frame->m_cancelButton } )
        {
            if ( button->IsShown() )
            {
                EXPECT_EQ(standard, button->GetSize())
                    << "page " << page << ", " << Utf8(button->GetLabel());
            }
        }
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
    // (The field is put back as the window made it.)
    const bool editable = m_frame->m_folderCtrl->IsEditable();
    m_frame->m_folderCtrl->SetEditable(true);
    Type(m_frame->m_folderCtrl, "xyz");
    ASSERT_NE("c:\\Program Files", Utf8(m_frame->m_folderCtrl->GetValue()));
    m_frame->m_folderCtrl->SetValue("c:\\Program Files");
    m_frame->m_folderCtrl->SetEditable(editable);

    for ( const Case& c : cases )
    {
        m_frame->ShowPage(c.page);
        Settle(50);
        const wxString before = c.ctrl->GetValue();

        // The last key's release is the sign that every key has been
        // handled: only then does an unchanged text mean anything.
        bool lastKeyReleased = false;
        const auto onKeyUp = [&lastKeyReleased](wxKeyEvent& event)
        {
            if ( event.GetKeyCode() == WXK_DELETE )
                lastKeyReleased = true;
            event.Skip();
        };
        c.ctrl->Bind(wxEVT_KEY_UP, onKeyUp);
        Type(c.ctrl, "xyz");
        wxUIActionSimulator().Char(WXK_BACK);
        wxUIActionSimulator().Char(WXK_DELETE);
        EXPECT_TRUE(WaitFor([&lastKeyReleased] { return lastKeyReleased; }))
            << "the keys did not arrive on page " << c.page;
        Settle(20);
        EXPECT_TRUE(c.ctrl->Unbind(wxEVT_KEY_UP, onKeyUp));
        EXPECT_EQ(before, c.ctrl->GetValue()) << "page " << c.page;
    }

    // The program itself still writes into a log.
    m_frame->m_failedLog->AppendText("x\r\n");
    EXPECT_EQ("x\r\n", ShownText(m_frame->m_failedLog));
}

// The ids of the clicks that no handler of the window took, and that went
// on to the application object, the last stop of a command event.
class UnhandledClicks : public wxEvtHandler
{
public:
    UnhandledClicks()
    {
        for ( const auto& type : m_types )
            wxTheApp->Bind(type, &UnhandledClicks::OnClick, this);
    }
    ~UnhandledClicks() override
    {
        for ( const auto& type : m_types )
            wxTheApp->Unbind(type, &UnhandledClicks::OnClick, this);
    }

    std::vector<int> ids;

private:
    const wxEventTypeTag<wxCommandEvent> m_types[3] =
        { wxEVT_BUTTON, wxEVT_CHECKBOX, wxEVT_RADIOBUTTON };

    void OnClick(wxCommandEvent& event)
    {
        ids.push_back(event.GetId());
        event.Skip();
    }
};

TEST_F(ShownWindowTest, ClickingChecksAndChoicesReachesNoHandler)
{
    // Only Next, Cancel, Previous and Browse have handlers: a click on a box
    // or a choice passes the window by, while Previous stops at its own
    // (which, with m_page still 1, changes nothing).
    UnhandledClicks unhandled;
    Click(m_frame->m_uninstallRadio);
    Click(m_frame->m_installRadio);
    PutOnView(4);
    Click(m_frame->m_acceptCheck);
    Click(m_frame->m_prevButton);
    PutOnView(5);
    Click(m_frame->m_startMenuCheck);
    Click(m_frame->m_desktopCheck);

    const std::vector<int> passed =
        { ID_UNINSTALL_CHOICE, ID_INSTALL_CHOICE, ID_ACCEPT,
          ID_STARTMENU_SHORTCUT, ID_DESKTOP_SHORTCUT };
    EXPECT_EQ(passed, unhandled.ids);

    // Their states wait for Next to read them.
    EXPECT_TRUE(m_frame->m_installRadio->GetValue());
    EXPECT_TRUE(m_frame->m_acceptCheck->GetValue());
    EXPECT_TRUE(m_frame->m_startMenuCheck->GetValue());
    EXPECT_FALSE(m_frame->m_desktopCheck->GetValue());
    EXPECT_EQ(1, m_frame->m_page);
    EXPECT_EQ(5, PageOnView(m_frame));
}
