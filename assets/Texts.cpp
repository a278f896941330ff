// The wizard's words in Dutch, English and Frisian. Only the Dutch
// entries are ever shown; the others are kept as they were written, empty
// strings and "???" marking texts that were never translated.
#include "Texts.h"

// The firm line above the web-site host; the same in every language.
static const char gs_makerLine[] =
    "J.Vorstaq Hardware/Software Engineering\n"
    "www.jvorstaq.example";

// The agreements are single strings with DOS line ends, since the licence
// control shows them as they are. Each paragraph is one text line; it is
// split over several literals here only to keep the source readable.
static const char gs_dutchAgreement[] =
    "Freeware licentieovereenkomst van "
    "\"J.Vorstaq Hardware/Software Engineering\"\r\n"
    "\r\n"
    "Lees deze overeenkomst zorgvuldig door voordat U Uw exemplaar van de "
    "software in gebruik neemt. Bewaar een kopie van deze overeenkomst, "
    "zodat U de voorwaarden later kunt nalezen.\r\n"
    "\r\n"
    "Dit document is een juridisch bindende overeenkomst tussen U, als "
    "natuurlijke persoon of als onderneming, en "
    "\"J.Vorstaq Hardware/Software Engineering\". In deze overeenkomst wordt "
    "onder \"software\" verstaan: de software die U van de website "
    "\"www.jvorstaq.example\" hebt gedownload, met inbegrip van de "
    "bijbehorende documentatie. Ook iedere bijwerking of aanvulling die U "
    "later van dezelfde website ontvangt, valt onder deze overeenkomst, "
    "tenzij daarbij een andere overeenkomst wordt geleverd. Software die "
    "door derden onder een eigen licentie wordt verstrekt, valt niet onder "
    "deze overeenkomst.\r\n"
    "\r\n"
    "Door de software te installeren of te gebruiken, verklaart U zich "
    "akkoord met de voorwaarden van deze overeenkomst. Als U niet met deze "
    "voorwaarden akkoord gaat, mag U de software niet installeren en niet "
    "gebruiken. Hebt U de software al geinstalleerd, verwijder haar dan van "
    "Uw computer.\r\n"
    "\r\n"
    "Eigendom. De software en alle kopieen daarvan zijn en blijven eigendom "
    "van \"J.Vorstaq Hardware/Software Engineering\". Het programma, de "
    "bijbehorende bestanden en de documentatie worden U in licentie gegeven "
    "en niet verkocht. U verkrijgt uitsluitend het recht om de software te "
    "gebruiken onder de voorwaarden van deze overeenkomst; de eigendom van "
    "de software gaat niet op U over.\r\n"
    "\r\n"
    "Toestemming. De software wordt als freeware verstrekt. "
    "\"J.Vorstaq Hardware/Software Engineering\" geeft U toestemming om het "
    "programma in ongewijzigde vorm kosteloos te gebruiken en te "
    "verspreiden, op een onbeperkt aantal computers. Voor het verspreiden "
    "van de software mag U geen vergoeding vragen zonder voorafgaande "
    "schriftelijke toestemming van "
    "\"J.Vorstaq Hardware/Software Engineering\". Onder gebruik wordt in "
    "deze overeenkomst verstaan: het laden van de software in het "
    "werkgeheugen van een computer, het installeren ervan op een vaste "
    "schijf of een ander opslagmedium, en het uitvoeren van het programma. "
    "Bij verspreiding moeten alle bestanden van het programma en deze "
    "overeenkomst ongewijzigd worden meegeleverd.\r\n"
    "\r\n"
    "Beperking van aansprakelijkheid. De software wordt geleverd zoals zij "
    "is, zonder enige garantie, uitdrukkelijk of stilzwijgend, waaronder "
    "begrepen garanties van verhandelbaarheid of geschiktheid voor een "
    "bepaald doel. Voor zover de wet dat toestaat, is de aansprakelijkheid "
    "van \"J.Vorstaq Hardware/Software Engineering\" in alle gevallen "
    "beperkt tot het bedrag dat U voor de software hebt betaald. Het "
    "volledige risico van het gebruik van de software en van de resultaten "
    "daarvan berust bij U. Deze beperking geldt niet voor zover de "
    "aansprakelijkheid voortvloeit uit opzet of grove schuld.\r\n"
    "\r\n"
    "Beperkingen. Het is U niet toegestaan de software te verhuren, te "
    "verkopen, te wijzigen, te decompileren, te disassembleren of op een "
    "andere wijze te analyseren, noch de software aan derden over te dragen "
    "op een wijze die verder gaat dan deze licentie toestaat. Het is evenmin "
    "toegestaan de software onder een andere naam aan te bieden of haar op "
    "te nemen in een ander product. Ieder gebruik dat niet door deze "
    "overeenkomst is toegestaan, doet de licentie onmiddellijk vervallen.\r\n"
    "\r\n"
    "Alle rechten die in deze overeenkomst niet uitdrukkelijk aan U worden "
    "verleend, blijven voorbehouden aan "
    "\"J.Vorstaq Hardware/Software Engineering\".\r\n"
    "\r\n"
    "Beeindiging. Deze overeenkomst geldt totdat zij wordt beeindigd. U kunt "
    "de overeenkomst op ieder moment beeindigen door de software en alle "
    "kopieen daarvan te vernietigen. De overeenkomst eindigt automatisch, "
    "zonder voorafgaande kennisgeving door "
    "\"J.Vorstaq Hardware/Software Engineering\", zodra U een van de "
    "voorwaarden ervan niet nakomt. In dat geval dient U de software en alle "
    "kopieen daarvan te vernietigen. De bepalingen over eigendom, "
    "aansprakelijkheid en intellectuele eigendom blijven ook na beeindiging "
    "van kracht.\r\n"
    "\r\n"
    "Overige bepalingen. Deze overeenkomst bevat de volledige afspraken "
    "tussen U en \"J.Vorstaq Hardware/Software Engineering\" over de "
    "software en treedt in de plaats van alle eerdere mondelinge of "
    "schriftelijke afspraken daarover. Wijzigingen van deze overeenkomst "
    "zijn alleen geldig als zij schriftelijk zijn vastgelegd en door "
    "\"J.Vorstaq Hardware/Software Engineering\" zijn ondertekend. Indien "
    "een bepaling van deze overeenkomst niet kan worden gehandhaafd, wordt "
    "die bepaling aangepast voor zover nodig om haar afdwingbaar te maken; "
    "de overige bepalingen blijven onverminderd van kracht.\r\n"
    "\r\n"
    "Intellectuele eigendom. Alle rechten van intellectuele eigendom op de "
    "software, waaronder het auteursrecht, berusten bij "
    "\"J.Vorstaq Hardware/Software Engineering\". De software wordt "
    "beschermd door de Nederlandse auteurswet en door internationale "
    "verdragen, waaronder de Berner Conventie. U mag geen vermeldingen van "
    "auteursrecht, merken of andere eigendomsrechten uit de software of de "
    "documentatie verwijderen of wijzigen.\r\n"
    "\r\n"
    "Geen aansprakelijkheid voor schade. In geen geval is "
    "\"J.Vorstaq Hardware/Software Engineering\" aansprakelijk voor enige "
    "schade, direct of indirect, die voortvloeit uit het gebruik van de "
    "software of uit het niet kunnen gebruiken ervan, waaronder begrepen "
    "gederfde winst, bedrijfsonderbreking, schade aan apparatuur en verlies "
    "van meetresultaten of andere gegevens, ook niet wanneer op de "
    "mogelijkheid van zulke schade is gewezen. Dit geldt ook voor schade die "
    "ontstaat doordat de software verkeerd is ingesteld of onjuist wordt "
    "gebruikt.\r\n"
    "\r\n"
    "Technische ondersteuning. Technische ondersteuning wordt geboden via de "
    "website \"www.jvorstaq.example\" en per e-mail, aan het adres dat op "
    "die website wordt vermeld. Ondersteuning wordt kosteloos en naar beste "
    "vermogen verleend. \"J.Vorstaq Hardware/Software Engineering\" staat er "
    "niet voor in dat de verstrekte informatie juist of volledig is, noch "
    "dat vragen binnen een bepaalde termijn worden beantwoord.\r\n"
    "\r\n";

static const char gs_englishAgreement[] =
    "Freeware Licence Agreement\r\n"
    "\r\n"
    "This licence agreement applies only to the free version of the "
    "software, and not to any version of it that is supplied under a "
    "separate licence. The terms of any such version are set out in the "
    "separate agreement that accompanies it.\r\n"
    "\r\n"
    "Terms and Conditions\r\n"
    "By downloading, installing, using, transmitting, distributing or "
    "copying the software, or by any other use of it, you agree to the terms "
    "and conditions of this agreement. "
    "\"J.Vorstaq Hardware/Software Engineering\" is the owner of all "
    "copyrights and other rights in the software, including its program "
    "code, documentation and images.\r\n"
    "\r\n"
    "Please read this document carefully before you use the software, and "
    "keep a copy of it for your records.\r\n"
    "\r\n"
    "If you do not agree to the terms and conditions of this agreement, you "
    "must not download, install, use, transmit, distribute or copy the "
    "software. If you have already installed the software, remove it from "
    "your computer.\r\n"
    "\r\n"
    "This document is a licence granted to you by "
    "\"J.Vorstaq Hardware/Software Engineering\" on the terms set out below. "
    "It also applies to any update of the software that you receive, unless "
    "the update comes with a licence of its own.\r\n"
    "\r\n"
    "The software is licensed to you without charge; it is not sold. All "
    "rights that are not expressly granted in this agreement are reserved by "
    "\"J.Vorstaq Hardware/Software Engineering\". "
    "\"J.Vorstaq Hardware/Software Engineering\" retains the ownership of "
    "all copies of the software, including the copy that you install.\r\n"
    "\r\n"
    "1. Licence\r\n"
    "\"J.Vorstaq Hardware/Software Engineering\" grants you a non-exclusive "
    "licence to use the software without charge on any number of computers. "
    "You may make and distribute exact copies of the software, provided that "
    "each copy is complete and unchanged and includes this agreement and all "
    "copyright notices of \"J.Vorstaq Hardware/Software Engineering\". Each "
    "copy must be passed on without charge and on the terms of this "
    "agreement. Use means loading the software into the memory of a "
    "computer, installing it on a hard disk or other storage device, and "
    "running it.\r\n"
    "\r\n"
    "2. Restrictions\r\n"
    "\"J.Vorstaq Hardware/Software Engineering\" may revoke the right of "
    "distribution granted in section 1 at any time, by giving notice of the "
    "revocation. After such notice you may no longer distribute copies of "
    "the software, but you may continue to use the copies that you have.\r\n"
    "\r\n"
    "You may not change, translate, rent, lend or sell the software, ask for "
    "donations in return for it, or create derived works based on the "
    "software or any part of it, without the prior written permission of "
    "\"J.Vorstaq Hardware/Software Engineering\". You may not remove or "
    "alter any copyright notice, trade mark or other proprietary notice in "
    "the software or its documentation.\r\n"
    "\r\n"
    "The software contains trade secrets of "
    "\"J.Vorstaq Hardware/Software Engineering\". To protect them, you may "
    "not decompile, disassemble or otherwise reverse engineer the software, "
    "or reduce it to a form that can be read by humans, except to the extent "
    "that applicable law expressly permits this despite this restriction. "
    "You must take reasonable care to keep these trade secrets "
    "confidential.\r\n"
    "\r\n"
    "3. Termination\r\n"
    "This licence remains in force until it is terminated. It terminates "
    "automatically, without notice from "
    "\"J.Vorstaq Hardware/Software Engineering\", if you fail to comply with "
    "any of its terms. You may terminate it at any time by destroying all "
    "copies of the software in your possession or under your control. On "
    "termination you must stop all use of the software and destroy all "
    "copies of it. Sections 4 and 5 of this agreement survive the "
    "termination of this licence.\r\n"
    "\r\n"
    "4. Disclaimer of Warranty and Limitation of Remedies\r\n"
    "The software is provided \"as is\", without warranty of any kind, "
    "either express or implied, including but not limited to the implied "
    "warranties of merchantability and fitness for a particular purpose. "
    "\"J.Vorstaq Hardware/Software Engineering\" does not warrant that the "
    "software will meet your requirements or that its operation will be "
    "uninterrupted or free of errors. The entire risk as to the quality and "
    "performance of the software lies with you.\r\n"
    "\r\n"
    "Note: you may have statutory rights as a consumer that cannot be "
    "excluded or limited by agreement; nothing in this section is meant to "
    "affect or limit those rights. To the extent that such rights apply, the "
    "liability of \"J.Vorstaq Hardware/Software Engineering\" is limited to "
    "the repair or replacement of the software, at the choice of "
    "\"J.Vorstaq Hardware/Software Engineering\".\r\n"
    "\r\n"
    "In no event will \"J.Vorstaq Hardware/Software Engineering\" be liable "
    "to you for any damages, including lost profits, lost savings, loss of "
    "data or other incidental or consequential damages, arising out of the "
    "use of or the inability to use the software, even if "
    "\"J.Vorstaq Hardware/Software Engineering\" has been advised of the "
    "possibility of such damages. The software is not designed or intended "
    "for use in situations where a failure of the software could lead to "
    "death, personal injury or severe physical or environmental damage, and "
    "you may not use it in such situations. You are responsible for checking "
    "the results obtained with the software before you rely on them.\r\n"
    "\r\n"
    "5. General\r\n"
    "All rights not expressly granted to you in this agreement are reserved "
    "by \"J.Vorstaq Hardware/Software Engineering\". Nothing in this "
    "agreement gives you any right in the names, trade marks or logos that "
    "are used with the software.\r\n"
    "\r\n"
    "This agreement is governed by the laws of the Netherlands, and the "
    "courts of the Netherlands have exclusive jurisdiction over any dispute "
    "arising from it. This agreement is the entire agreement between you and "
    "\"J.Vorstaq Hardware/Software Engineering\" concerning the software and "
    "supersedes all earlier oral or written agreements and understandings. A "
    "failure of \"J.Vorstaq Hardware/Software Engineering\" to enforce any "
    "right under this agreement does not waive that right. If any provision "
    "of this agreement is held to be unenforceable, "
    "\"J.Vorstaq Hardware/Software Engineering\" and you agree that it will "
    "be enforced to the maximum extent permitted, and the remaining "
    "provisions remain in full force and effect.\r\n";

// Window title and button bar.
TextTable FrameTitle =
{
    "Installatie, deinstallatie VELDRIX (1.0.3)",
    "Install, uninstall VELDRIX (1.0.3)",
    "Installaasje, deinstallaasje VELDRIX (1.0.3)"
};

TextTable MakerLine =
{
    gs_makerLine,
    gs_makerLine,
    gs_makerLine
};

TextTable PreviousLabel =
{
    "Vorige",
    "Previous",
    "Foarige"
};

TextTable NextLabel =
{
    "Volgende",
    "Next",
    "Folgende"
};

TextTable InstallLabel =
{
    "Installeren",
    "Install",
    "Ynstallearje"
};

TextTable FinishLabel =
{
    "Beeindigen",
    "Finish",
    "Beeindigje"
};

TextTable CancelLabel =
{
    "Afbreken",
    "Cancel",
    "Oubrekke"
};

// Page 1, choice.
TextTable ChoiceTitle =
{
    "Installatie, verwijderen VELDRIX (1.0.3)",
    "Install, uninstall VELDRIX (1.0.3)",
    "Installaasje, ferwiderje VELDRIX (1.0.3)"
};

TextTable InstallChoiceLabel =
{
    "Installeren",
    "Install",
    "???"
};

TextTable UninstallChoiceLabel =
{
    "Deinstalleren",
    "Uninstall",
    "???"
};

TextTable ChoiceText =
{
    "Met dit programma installeert of verwijdert U VELDRIX (1.0.3). Het "
    "wordt aanbevolen om andere programma's te sluiten.",
    "This program will guide you through the installation or removal of "
    "VELDRIX (1.0.3). It is recommended that you close all other "
    "applications before starting setup.",
    ""
};

TextTable ChoiceHint =
{
    "Maak Uw keuze en druk op \"Volgende\" om door te gaan.",
    "Please make your choice and click \"Next\" to continue.",
    ""
};

// Page 2, install introduction.
TextTable IntroTitle =
{
    "Installatie software.",
    "Install software.",
    "Installaasje software."
};

TextTable IntroText =
{
    "Met dit programma kan de VELDRIX 2-assige hellingmeter (met twee "
    "analoge uitgangen en een seriele interface) worden geconfigureerd, "
    "gecalibreerd en getest.",
    "",
    ""
};

TextTable IntroHint =
{
    "Druk op \"Volgende\" om door te gaan met installatie.",
    "Click \"Next\" to continue with install.",
    ""
};

// Page 3, uninstall confirmation.
TextTable ConfirmTitle =
{
    "Verwijderen software.",
    "Remove software.",
    "Ferwiderje software."
};

TextTable ConfirmText =
{
    "Door op \"Volgende\" te drukken verwijdert U VELDRIX (1.0.3) van deze "
    "computer.",
    "By clicking \"Next\" you will remove VELDRIX (1.0.3) from this computer.",
    ""
};

// Page 4, licence.
TextTable LicenceTitle =
{
    "Licentie overeenkomst.",
    "License agreement.",
    "Lisensje oerienkomst"
};

TextTable LicenceIntro =
{
    "Lees de licentie overeenkomst voordat U begint met de de installatie.",
    "Please review the license terms before installing.",
    ""
};

TextTable AcceptLabel =
{
    "Ik accepteer de voorwaarden in bovenstaande licentie overeenkomst",
    "I accept the terms in the License Agreement",
    ""
};

TextTable LicenceHint =
{
    "U moet de overeenkomst accepteren om door te kunnen gaan met de "
    "installatie. Druk op \"Volgende\" om door te gaan",
    "If you accept the terms of the agreement, click the check box below. "
    "You must accept the agreement to install. Click \"Next\" to continue.",
    ""
};

// Dutch, English, then placeholders for French, German and Italian.
const char* const LicenceAgreement[5] =
{
    gs_dutchAgreement,
    gs_englishAgreement,
    "french text",
    "german text",
    "italian text"
};

// Page 5, install options.
TextTable OptionsTitle =
{
    "Installatie opties.",
    "Install options.",
    ""
};

TextTable DesktopShortcutLabel =
{
    "Snelkoppeling naar bureaublad",
    "Shortcut to desktop",
    "???"
};

TextTable StartMenuShortcutLabel =
{
    "Snelkoppeling naar Start Menu",
    "Shortcut to Start Menu",
    "???"
};

TextTable OptionsText =
{
    "VELDRIX (1.0.3) staat op het punt te worden geinstalleerd in "
    "bovenstaande folder. Druk op \"Installeren\" om door te gaan",
    "VELDRIX (1.0.3) is about te be installed in the folder above. Click "
    "\"Next\" to continue.",
    ""
};

// Page 6, install progress.
TextTable InstallingTitle =
{
    "Installatie software.",
    "Install software.",
    "Ynstallaasje software."
};

TextTable InstallingText =
{
    "VELDRIX (1.0.3) wordt nu op Uw computer geinstalleerd.",
    "VELDRIX (1.0.3) will now be installed on your computer.",
    ""
};

TextTable ProgressLabel =
{
    "Voortgang",
    "Progres",
    "Foarutgong"
};

TextTable InstallDoneLine =
{
    "\r\n Installatie gereed !\r\n",
    "\r\n Installation finished !\r\n",
    ""
};

// Page 7, uninstall progress.
TextTable RemovingTitle =
{
    "Verwijderen software.",
    "Remove software.",
    "Ferwiderje software."
};

TextTable RemovingText =
{
    "VELDRIX (1.0.3) wordt nu verwijderd van Uw computer.",
    "VELDRIX (1.0.3) will now be removed from your computer.",
    ""
};

TextTable RemovingHint =
{
    "Druk op \"Volgende\" om door te gaan.",
    "Click \"Next\" to continue.",
    ""
};

TextTable RemovalDoneLine =
{
    "\r\n Verwijdering voltooid !\r\n",
    "\r\n Removal completed !\r\n",
    ""
};

// Page 8, install finished.
TextTable InstalledTitle =
{
    "Installatie software.",
    "Install software.",
    "Ynstallaasje software."
};

TextTable InstalledText =
{
    "VELDRIX (1.0.3) is geinstalleerd op Uw computer.",
    "VELDRIX (1.0.3) has been installed on your computer.",
    ""
};

TextTable InstalledNote =
{
    "Deze \"trial versie\" geeft U een goede indruk van de mogelijkheden van "
    "de VELDRIX 2-assige hellingmeter.\r\n"
    "\r\n"
    "Veel succes.",
    "This trial version gives you a good impression of the capabilities of "
    "the VELDRIX 2-axis inclinometer.\r\n"
    "\r\n"
    "Good luck.",
    ""
};

TextTable InstalledHint =
{
    "Druk \"Beeindigen\" om installatie af te sluiten.",
    "Click \"Finish\" to close installation.",
    ""
};

// Page 9, install not completed.
TextTable FailedTitle =
{
    "Installatie niet voltooid.",
    "Installation not completed.",
    ""
};

TextTable FailedText =
{
    "VELDRIX (1.0.3) is niet geinstalleerd op Uw computer.",
    "VELDRIX (1.0.3) has not been installed on your computer.",
    ""
};

TextTable FailedHint =
{
    "Druk \"Beeindigen\" om af te sluiten",
    "Click \"Finish\" to close this wizard.",
    ""
};

// Page 10, uninstall finished.
TextTable RemovedTitle =
{
    "Verwijderen software.",
    "Remove software.",
    "Ferwiderje software."
};

TextTable RemovedText =
{
    "VELDRIX (1.0.3) is verwijderd van Uw computer.",
    "VELDRIX (1.0.3) has been removed from your computer.",
    ""
};

TextTable RemovedHint =
{
    "Druk \"Beeindigen\" om af te sluiten",
    "Click \"Finish\" to close.",
    ""
};
