// The wizard's words: one table per text, indexed by the language index.
// The tables of three hold 0 Dutch, 1 English and 2 Frisian; the licence
// table alone has five slots, and its slot 2 is French. All texts are 7-bit
// ASCII.
#ifndef INSVELDRIX_ASSETS_TEXTS_H
#define INSVELDRIX_ASSETS_TEXTS_H

typedef const char* const TextTable[3];

// Window title and button bar.
extern TextTable FrameTitle;
extern TextTable MakerLine;
extern TextTable PreviousLabel;
extern TextTable NextLabel;
extern TextTable InstallLabel;
extern TextTable FinishLabel;
extern TextTable CancelLabel;

// Page 1, choice.
extern TextTable ChoiceTitle;
extern TextTable InstallChoiceLabel;
extern TextTable UninstallChoiceLabel;
extern TextTable ChoiceText;
extern TextTable ChoiceHint;

// Page 2, install introduction.
extern TextTable IntroTitle;
extern TextTable IntroText;
extern TextTable IntroHint;

// Page 3, uninstall confirmation.
extern TextTable ConfirmTitle;
extern TextTable ConfirmText;

// Page 4, licence.
extern TextTable LicenceTitle;
extern TextTable LicenceIntro;
extern TextTable AcceptLabel;
extern TextTable LicenceHint;
// Dutch, English, then placeholders for French, German and Italian.
extern const char* const LicenceAgreement[5];

// Page 5, install options.
extern TextTable OptionsTitle;
extern TextTable DesktopShortcutLabel;
extern TextTable StartMenuShortcutLabel;
extern TextTable OptionsText;

// Page 6, install progress.
extern TextTable InstallingTitle;
extern TextTable InstallingText;
extern TextTable ProgressLabel;
extern TextTable InstallDoneLine;

// Page 7, uninstall progress.
extern TextTable RemovingTitle;
extern TextTable RemovingText;
extern TextTable RemovingHint;
extern TextTable RemovalDoneLine;

// Page 8, install finished.
extern TextTable InstalledTitle;
extern TextTable InstalledText;
extern TextTable InstalledNote;
extern TextTable InstalledHint;

// Page 9, install not completed.
extern TextTable FailedTitle;
extern TextTable FailedText;
extern TextTable FailedHint;

// Page 10, uninstall finished.
extern TextTable RemovedTitle;
extern TextTable RemovedText;
extern TextTable RemovedHint;

#endif // INSVELDRIX_ASSETS_TEXTS_H
