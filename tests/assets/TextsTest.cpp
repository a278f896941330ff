// The text tables: what the user reads (the Dutch entries), the byte rules
// every entry follows, and the form of the two licence agreements.
#include "Texts.h"

#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>
#include <string>

namespace
{

struct NamedTable
{
    const char* name;
    const char* const* entries;
    size_t count;
};

#define TABLE(t) { #t, t, 3 }

const NamedTable AllTables[] =
{
    TABLE(FrameTitle), TABLE(MakerLine), TABLE(PreviousLabel),
    TABLE(NextLabel), TABLE(InstallLabel), TABLE(FinishLabel),
    TABLE(CancelLabel),
    TABLE(ChoiceTitle), TABLE(InstallChoiceLabel),
    TABLE(UninstallChoiceLabel), TABLE(ChoiceText), TABLE(ChoiceHint),
    TABLE(IntroTitle), TABLE(IntroText), TABLE(IntroHint),
    TABLE(ConfirmTitle), TABLE(ConfirmText),
    TABLE(LicenceTitle), TABLE(LicenceIntro), TABLE(AcceptLabel),
    TABLE(LicenceHint),
    { "LicenceAgreement", LicenceAgreement, 5 },
    TABLE(OptionsTitle), TABLE(DesktopShortcutLabel),
    TABLE(StartMenuShortcutLabel), TABLE(OptionsText),
    TABLE(InstallingTitle), TABLE(InstallingText), TABLE(ProgressLabel),
    TABLE(InstallDoneLine),
    TABLE(RemovingTitle), TABLE(RemovingText), TABLE(RemovingHint),
    TABLE(RemovalDoneLine),
    TABLE(InstalledTitle), TABLE(InstalledText), TABLE(InstalledNote),
    TABLE(InstalledHint),
    TABLE(FailedTitle), TABLE(FailedText), TABLE(FailedHint),
    TABLE(RemovedTitle), TABLE(RemovedText), TABLE(RemovedHint),
};

#undef TABLE

const char* const QuotedFirmLine =
    "\"J.Vorstaq Hardware/Software Engineering\"";

size_t CountOf(const std::string& text, const std::string& what)
{
    size_t n = 0;
    for ( size_t pos = text.find(what); pos != std::string::npos;
          pos = text.find(what, pos + what.size()) )
        ++n;
    return n;
}

std::string Where(const NamedTable& table, size_t i)
{
    return std::string(table.name) + "[" + std::to_string(i) + "]";
}

bool IsOneOf(const char* name, std::initializer_list<const char*> names)
{
    for ( const char* n : names )
    {
        if ( std::strcmp(name, n) == 0 )
            return true;
    }
    return false;
}

} // anonymous namespace

TEST(Texts, EveryEntryIsPresentAndSevenBit)
{
    for ( const NamedTable& table : AllTables )
    {
        for ( size_t i = 0; i < table.count; ++i )
        {
            SCOPED_TRACE(Where(table, i));
            ASSERT_NE(nullptr, table.entries[i]);
            for ( const char* p = table.entries[i]; *p; ++p )
                EXPECT_LT(static_cast<unsigned char>(*p), 0x80u);
        }
    }
}

// Line breaks are CR LF pairs and only where a text is meant to have more
// than one line; the maker line alone breaks with a bare line feed.
TEST(Texts, LineBreaks)
{
    for ( const NamedTable& table : AllTables )
    {
        const bool multiLine = IsOneOf(table.name,
            { "LicenceAgreement", "InstalledNote", "InstallDoneLine",
              "RemovalDoneLine" });
        const bool maker = std::strcmp(table.name, "MakerLine") == 0;
        for ( size_t i = 0; i < table.count; ++i )
        {
            SCOPED_TRACE(Where(table, i));
            const std::string text = table.entries[i];
            const size_t crlf = CountOf(text, "\r\n");
            EXPECT_EQ(crlf, CountOf(text, "\r")) << "bare CR";
            if ( maker )
            {
                EXPECT_EQ(0u, crlf);
                EXPECT_EQ(1u, CountOf(text, "\n"));
            }
            else
            {
                EXPECT_EQ(crlf, CountOf(text, "\n")) << "bare LF";
                if ( !multiLine )
                {
                    EXPECT_EQ(0u, crlf);
                }
            }
        }
    }
}

TEST(Texts, DutchEntries)
{
    static const struct
    {
        const char* name;
        const char* const* table;
        const char* dutch;
    } cases[] =
    {
        { "FrameTitle", FrameTitle,
          "Installatie, deinstallatie VELDRIX (1.0.3)" },
        { "MakerLine", MakerLine,
          "J.Vorstaq Hardware/Software Engineering\nwww.jvorstaq.example" },
        { "PreviousLabel", PreviousLabel, "Vorige" },
        { "NextLabel", NextLabel, "Volgende" },
        { "InstallLabel", InstallLabel, "Installeren" },
        { "FinishLabel", FinishLabel, "Beeindigen" },
        { "CancelLabel", CancelLabel, "Afbreken" },
        { "ChoiceTitle", ChoiceTitle,
          "Installatie, verwijderen VELDRIX (1.0.3)" },
        { "InstallChoiceLabel", InstallChoiceLabel, "Installeren" },
        { "UninstallChoiceLabel", UninstallChoiceLabel, "Deinstalleren" },
        { "ChoiceText", ChoiceText,
          "Met dit programma installeert of verwijdert U VELDRIX (1.0.3). "
          "Het wordt aanbevolen om andere programma's te sluiten." },
        { "ChoiceHint", ChoiceHint,
          "Maak Uw keuze en druk op \"Volgende\" om door te gaan." },
        { "IntroTitle", IntroTitle, "Installatie software." },
        { "IntroHint", IntroHint,
          "Druk op \"Volgende\" om door te gaan met installatie." },
        { "ConfirmTitle", ConfirmTitle, "Verwijderen software." },
        { "ConfirmText", ConfirmText,
          "Door op \"Volgende\" te drukken verwijdert U VELDRIX (1.0.3) van "
          "deze computer." },
        { "LicenceTitle", LicenceTitle, "Licentie overeenkomst." },
        { "LicenceIntro", LicenceIntro,
          "Lees de licentie overeenkomst voordat U begint met de de "
          "installatie." },
        { "AcceptLabel", AcceptLabel,
          "Ik accepteer de voorwaarden in bovenstaande licentie overeenkomst" },
        { "LicenceHint", LicenceHint,
          "U moet de overeenkomst accepteren om door te kunnen gaan met de "
          "installatie. Druk op \"Volgende\" om door te gaan" },
        { "OptionsTitle", OptionsTitle, "Installatie opties." },
        { "DesktopShortcutLabel", DesktopShortcutLabel,
          "Snelkoppeling naar bureaublad" },
        { "StartMenuShortcutLabel", StartMenuShortcutLabel,
          "Snelkoppeling naar Start Menu" },
        { "OptionsText", OptionsText,
          "VELDRIX (1.0.3) staat op het punt te worden geinstalleerd in "
          "bovenstaande folder. Druk op \"Installeren\" om door te gaan" },
        { "InstallingTitle", InstallingTitle, "Installatie software." },
        { "InstallingText", InstallingText,
          "VELDRIX (1.0.3) wordt nu op Uw computer geinstalleerd." },
        { "ProgressLabel", ProgressLabel, "Voortgang" },
        { "InstallDoneLine", InstallDoneLine,
          "\r\n Installatie gereed !\r\n" },
        { "RemovingTitle", RemovingTitle, "Verwijderen software." },
        { "RemovingText", RemovingText,
          "VELDRIX (1.0.3) wordt nu verwijderd van Uw computer." },
        { "RemovingHint", RemovingHint,
          "Druk op \"Volgende\" om door te gaan." },
        { "RemovalDoneLine", RemovalDoneLine,
          "\r\n Verwijdering voltooid !\r\n" },
        { "InstalledTitle", InstalledTitle, "Installatie software." },
        { "InstalledText", InstalledText,
          "VELDRIX (1.0.3) is geinstalleerd op Uw computer." },
        { "InstalledNote", InstalledNote,
          "Deze \"trial versie\" geeft U een goede indruk van de "
          "mogelijkheden van de VELDRIX 2-assige hellingmeter.\r\n"
          "\r\n"
          "Veel succes." },
        { "InstalledHint", InstalledHint,
          "Druk \"Beeindigen\" om installatie af te sluiten." },
        { "FailedTitle", FailedTitle, "Installatie niet voltooid." },
        { "FailedText", FailedText,
          "VELDRIX (1.0.3) is niet geinstalleerd op Uw computer." },
        { "FailedHint", FailedHint, "Druk \"Beeindigen\" om af te sluiten" },
        { "RemovedTitle", RemovedTitle, "Verwijderen software." },
        { "RemovedText", RemovedText,
          "VELDRIX (1.0.3) is verwijderd van Uw computer." },
        { "RemovedHint", RemovedHint, "Druk \"Beeindigen\" om af te sluiten" },
    };

    for ( const auto& c : cases )
        EXPECT_STREQ(c.dutch, c.table[0]) << c.name;
}

// The introduction's middle part is our own wording; its frame is fixed.
TEST(Texts, IntroText)
{
    const std::string intro = IntroText[0];
    const std::string head =
        "Met dit programma kan de VELDRIX 2-assige hellingmeter (";
    const std::string tail =
        ") worden geconfigureerd, gecalibreerd en getest.";
    ASSERT_GT(intro.size(), head.size() + tail.size());
    EXPECT_EQ(head, intro.substr(0, head.size()));
    EXPECT_EQ(tail, intro.substr(intro.size() - tail.size()));
    EXPECT_STREQ("", IntroText[1]);
}

TEST(Texts, OtherLanguages)
{
    // Index 2 holds Frisian where a translation was made, "???" for the four
    // control labels that were never translated, and nothing elsewhere.
    static const struct
    {
        const char* const* table;
        const char* frisian;
    } cases[] =
    {
        { FrameTitle, "Installaasje, deinstallaasje VELDRIX (1.0.3)" },
        { PreviousLabel, "Foarige" },
        { NextLabel, "Folgende" },
        { InstallLabel, "Ynstallearje" },
        { FinishLabel, "Beeindigje" },
        { CancelLabel, "Oubrekke" },
        { ChoiceTitle, "Installaasje, ferwiderje VELDRIX (1.0.3)" },
        { InstallChoiceLabel, "???" },
        { UninstallChoiceLabel, "???" },
        { ChoiceText, "" },
        { ChoiceHint, "" },
        { IntroTitle, "Installaasje software." },
        { IntroText, "" },
        { IntroHint, "" },
        { ConfirmTitle, "Ferwiderje software." },
        { ConfirmText, "" },
        { LicenceTitle, "Lisensje oerienkomst" },
        { LicenceIntro, "" },
        { AcceptLabel, "" },
        { LicenceHint, "" },
        { OptionsTitle, "" },
        { DesktopShortcutLabel, "???" },
        { StartMenuShortcutLabel, "???" },
        { OptionsText, "" },
        { InstallingTitle, "Ynstallaasje software." },
        { InstallingText, "" },
        { ProgressLabel, "Foarutgong" },
        { InstallDoneLine, "" },
        { RemovingTitle, "Ferwiderje software." },
        { RemovingText, "" },
        { RemovingHint, "" },
        { RemovalDoneLine, "" },
        { InstalledTitle, "Ynstallaasje software." },
        { InstalledText, "" },
        { InstalledNote, "" },
        { InstalledHint, "" },
        { FailedTitle, "" },
        { FailedText, "" },
        { FailedHint, "" },
        { RemovedTitle, "Ferwiderje software." },
        { RemovedText, "" },
        { RemovedHint, "" },
    };
    for ( const auto& c : cases )
        EXPECT_STREQ(c.frisian, c.table[2]) << "Dutch: " << c.table[0];

    EXPECT_STREQ(MakerLine[0], MakerLine[1]);
    EXPECT_STREQ(MakerLine[0], MakerLine[2]);

    // English is filled in everywhere except the introduction text.
    for ( const NamedTable& table : AllTables )
    {
        if ( std::strcmp(table.name, "IntroText") != 0 )
        {
            EXPECT_STRNE("", table.entries[1]) << table.name;
        }
    }
}

TEST(Texts, LicenceAgreements)
{
    static const struct
    {
        const char* language;
        size_t size;
        size_t firmLines;
        size_t hosts;       // the quoted web-site host
        size_t blocks;      // title and paragraphs
        const char* ending; // the last characters, exactly
    } cases[] =
    {
        { "Dutch", 5977, 13, 2, 14, ".\r\n\r\n" },
        { "English", 6157, 19, 0, 17, ".\r\n" },
    };

    for ( size_t i = 0; i < 2; ++i )
    {
        const auto& c = cases[i];
        SCOPED_TRACE(c.language);
        const std::string text = LicenceAgreement[i];
        EXPECT_EQ(c.size, text.size());
        EXPECT_EQ(c.firmLines, CountOf(text, QuotedFirmLine));
        // The firm is never named in any other way.
        EXPECT_EQ(c.firmLines, CountOf(text, "Vorstaq"));
        EXPECT_EQ(c.hosts, CountOf(text, "\"www.jvorstaq.example\""));
        EXPECT_EQ(c.hosts, CountOf(text, "jvorstaq.example"));
        EXPECT_EQ(std::string::npos, text.find('\t'));
        EXPECT_EQ(std::string::npos, text.find("\r\n\r\n\r\n"));
        // Blanks at the joins of the source literals: none doubled, none at
        // either end of a line.
        EXPECT_EQ(std::string::npos, text.find("  "));
        EXPECT_EQ(std::string::npos, text.find(" \r\n"));
        EXPECT_EQ(std::string::npos, text.find("\r\n "));

        size_t blocks = 0;
        for ( size_t pos = 0; pos < text.size(); )
        {
            size_t end = text.find("\r\n\r\n", pos);
            if ( end == std::string::npos )
                end = text.size();
            ++blocks;
            pos = end + 4;
        }
        EXPECT_EQ(c.blocks, blocks);

        const std::string ending = c.ending;
        ASSERT_GE(text.size(), ending.size());
        EXPECT_EQ(ending, text.substr(text.size() - ending.size()));
    }

    const std::string dutch = LicenceAgreement[0];
    const std::string dutchTitle = dutch.substr(0, dutch.find("\r\n"));
    EXPECT_EQ(1u, CountOf(dutchTitle, QuotedFirmLine));
    EXPECT_EQ("\r\n\r\n", dutch.substr(dutchTitle.size(), 4));

    // Five numbered sections, each heading on its own line after an empty
    // line and followed directly by its first paragraph.
    const std::string english = LicenceAgreement[1];
    EXPECT_EQ(0u, english.find("Freeware Licence Agreement\r\n\r\n"));
    size_t pos = english.find("\r\n\r\n1. Licence\r\n");
    EXPECT_NE(std::string::npos, pos);
    for ( char n = '2'; n <= '5' && pos != std::string::npos; ++n )
    {
        const std::string heading = std::string("\r\n\r\n") + n + ". ";
        const size_t next = english.find(heading, pos);
        EXPECT_NE(std::string::npos, next) << "section " << n;
        if ( next != std::string::npos )
        {
            const size_t lineEnd = english.find("\r\n", next + 4);
            EXPECT_NE(0, english.compare(lineEnd, 4, "\r\n\r\n"))
                << "section " << n;
        }
        pos = next;
    }

    EXPECT_STREQ("french text", LicenceAgreement[2]);
    EXPECT_STREQ("german text", LicenceAgreement[3]);
    EXPECT_STREQ("italian text", LicenceAgreement[4]);
}
