// Switching the window's language through the modules beside the program: lookup, the silent
// failure, re-reading captions, hints, menus and messages, the remembered font, the start-up
// switch, and modules that are damaged or do not fit the window.
#include "MainFormFixture.h"

#include "LanguageModules.h"
#include "ScrivetTexts.h"
#include "StreamConverters.h"
#include "TTextAttributes.h"
#include "TestPrompter.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QTextCursor>
#include <QTextEdit>

namespace {

// Reads a language module from the build's module folder. A file that cannot be opened gives an
// empty array, which PutModule turns into a test failure.
QByteArray ShippedModule(const QString& abbreviation) {
    QFile file(QStringLiteral(SCRIVET_MODULE_DIR "/scrivet.") + abbreviation);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.readAll();
}

// A window over a folder that stands for the program's: modules are put beside "scrivet" there.
class LanguageTest : public MainFormTest {
protected:
    void SetUp() override {
        // The installed module belongs to the whole process and not to a window. Clearing it
        // before the window is made lets every test start with the built-in English texts,
        // whatever ran before.
        InstallResourceModule(nullptr);
        MainFormTest::SetUp();
        // From here on modules are looked for in the test's own folder, so a test decides which
        // languages exist by the files it puts there.
        form->ProgramFile = PathOf("scrivet");
    }
    void TearDown() override { InstallResourceModule(nullptr); }

    void PutModule(const QString& extension, const QByteArray& bytes) const {
        // Without this check a module that could not be read would be written as an empty file,
        // and the test would fail later for a misleading reason.
        ASSERT_FALSE(bytes.isEmpty());
        WriteFile("scrivet." + extension, bytes);
    }
    void PutShippedModules() const {
        for (const char* language : {"ENU", "FRA", "DEU"})
            PutModule(language, ShippedModule(language));
    }

    // Chooses a language as the user does: opens the Language menu and clicks the item.
    void ChooseLanguage(QAction* item) const {
        QMenuBar* bar = form->menuBar();
        // Taken by position, as the menu's title changes with the language.
        QAction* languageMenu = bar->actions().at(2);
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(languageMenu).center());
        QMenu* menu = languageMenu->menu();
        // The item's place is only usable once the popup is on screen, so the second click has to
        // wait for it.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(menu));
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(item).center());
    }

    // Returns the object names of all checked items, so one comparison shows both which language
    // is marked and that no other is.
    QStringList Checked() const {
        QStringList checked;
        for (QAction* item : {form->LanguageEnglish, form->LanguageFrench, form->LanguageGerman})
            if (item->isChecked()) checked << item->objectName();
        return checked;
    }
    QString MenuTitle(int index) const { return form->menuBar()->actions().at(index)->text(); }
};

TEST_F(LanguageTest, WithoutAModuleNothingChangesAndNoItemIsChecked) {
    // All three choices fail silently: no message is asked, no module is installed and the
    // built-in texts stay.
    for (QAction* item : {form->LanguageEnglish, form->LanguageFrench, form->LanguageGerman})
        ChooseLanguage(item);
    EXPECT_TRUE(Checked().isEmpty());
    EXPECT_EQ(InstalledResourceModule(), nullptr);
    EXPECT_EQ(MenuTitle(0), "&File");
    EXPECT_EQ(form->FileNewCmd->text(), "&New");
    EXPECT_EQ(form->windowTitle(), "Untitled - Scrivet");
    EXPECT_TRUE(TestPrompter().Questions().empty());
}

TEST_F(LanguageTest, TheTwoLetterFrenchModuleIsFoundAndInstalled) {
    // The French module is stored under the two-letter extension only. There is no scrivet.FRA in
    // the folder, so finding it shows that FR is tried as well.
    PutModule("FR", ShippedModule("FRA"));
    ChooseLanguage(form->LanguageFrench);
    EXPECT_EQ(Checked(), QStringList{"LanguageFrench"});
    EXPECT_EQ(MenuTitle(0), "&Fichier");
    ASSERT_NE(InstalledResourceModule(), nullptr);
    EXPECT_EQ(InstalledResourceModule()->FileName(), "scrivet.FR");
    // Loading alone finds and installs it the same way; an abbreviation-less locale finds none.
    InstallResourceModule(nullptr);
    ASSERT_NE(LoadLanguageModule(kLocaleFrench, form->ProgramFile), nullptr);
    EXPECT_EQ(InstalledResourceModule()->FileName(), "scrivet.FR");
    // Locale 0 gives null and leaves the module installed before in place, as the next check
    // shows.
    EXPECT_EQ(LoadLanguageModule(0, form->ProgramFile), nullptr);
    EXPECT_EQ(InstalledResourceModule()->FileName(), "scrivet.FR");
    // No English module: English does nothing and the check mark stays on French.
    ChooseLanguage(form->LanguageEnglish);
    EXPECT_EQ(Checked(), QStringList{"LanguageFrench"});
    EXPECT_EQ(MenuTitle(0), "&Fichier");
}

TEST(LanguageModulePath, ReplacesOrAppendsTheExtensionOfTheFileNameOnly) {
    // Only a dot in the file name itself counts. "/home/a.b/build.1/scrivet" has dots in its
    // folders but no extension, so .DEU is appended, while scrivet.bin has its .bin replaced.
    const struct {
        const char* program;
        const char* extension;
        const char* module;
    } cases[] = {
        {"/opt/scrivet/bin/scrivet", "FRA", "/opt/scrivet/bin/scrivet.FRA"},
        {"/opt/scrivet/bin/scrivet", "FR", "/opt/scrivet/bin/scrivet.FR"},
        {"/home/a.b/build.1/scrivet", "DEU", "/home/a.b/build.1/scrivet.DEU"},
        {"/opt/scrivet/scrivet.bin", "ENU", "/opt/scrivet/scrivet.ENU"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LanguageModulePath(c.program, c.extension), c.module) << c.program;
    // The number goes by language and ignores the country: Canadian French gives the one French
    // number, and British English the one English number. Languages that are not offered give 0,
    // for which LoadLanguageModule finds nothing.
    EXPECT_EQ(LocaleNumber(QLocale(QLocale::French, QLocale::Canada)), 1036);
    EXPECT_EQ(LocaleNumber(QLocale(QLocale::German)), 1031);
    EXPECT_EQ(LocaleNumber(QLocale(QLocale::English, QLocale::UnitedKingdom)), 1033);
    EXPECT_EQ(LocaleNumber(QLocale(QLocale::Spanish)), 0);
    EXPECT_EQ(LocaleNumber(QLocale::c()), 0);
}

// What the window must show after one switch. The item is the object name of the menu action; it
// serves both to find the action and to check the mark.
struct TLanguageTexts {
    const char* item;
    const char* fileMenu;
    const char* newCaption;
    const char* newHint;
    const char* fontNameTip;
    const char* bulletsTip;
    const char* bulletsHint;
    const char* caret;
    const char* modified;
    const char* caption;
    const char* saveChanges;
};

TEST_F(LanguageTest, EachSwitchReReadsCaptionsHintsMenusAndMessages) {
    PutShippedModules();
    // English comes last, so its module has to replace German texts and cannot pass merely because
    // the window began in English. The caret stands behind the five letters of "hello", hence
    // column 6 in each language.
    const TLanguageTexts cases[] = {
        {"LanguageFrench", "&Fichier", "&Nouveau", "Créer un nouveau fichier", "Police", "Puces",
         "Activer ou désactiver les puces", "Ligne :   1   Col :   6", "Modifié",
         "Sans titre - Scrivet", "Enregistrer les modifications de Sans titre ?"},
        {"LanguageGerman", "&Datei", "&Neu", "Neue Datei anlegen", "Schriftart", "Aufzählung",
         "Aufzählungszeichen ein- oder ausschalten", "Zeile:   1   Sp.:   6", "Geändert",
         "Unbenannt - Scrivet", "Änderungen an Unbenannt speichern?"},
        {"LanguageEnglish", "&File", "&New", "Create a new file", "Font Name", "Bullets",
         "Enter bullet mode", "Line:   1   Col:   6", "Modified", "Untitled - Scrivet",
         "Save changes to Untitled?"},
    };
    // The text marks the document as modified, which fills the second status panel and makes the
    // Open command ask about saving.
    Type("hello");
    for (const TLanguageTexts& c : cases) {
        SCOPED_TRACE(c.item);
        ChooseLanguage(form->findChild<QAction*>(c.item));
        EXPECT_EQ(Checked(), QStringList{c.item});
        EXPECT_EQ(MenuTitle(0), c.fileMenu);
        EXPECT_EQ(form->FileNewCmd->text(), c.newCaption);
        EXPECT_EQ(form->FileNewCmd->statusTip(), c.newHint);
        EXPECT_EQ(form->FontName->toolTip(), c.fontNameTip);
        EXPECT_EQ(form->BulletsButton->toolTip(), c.bulletsTip);
        EXPECT_EQ(form->BulletsButton->statusTip(), c.bulletsHint);
        EXPECT_EQ(form->StatusPanels[0]->text(), c.caret);
        EXPECT_EQ(form->StatusPanels[1]->text(), c.modified);
        EXPECT_EQ(form->windowTitle(), c.caption);
        // Messages loaded after the switch come from the module; the document stays untitled.
        TestPrompter().ExpectMessage(mbCancel);
        form->FileOpenCmd->trigger();
        EXPECT_EQ(LastPrompt(), c.saveChanges);
    }
    EXPECT_EQ(form->Editor->toPlainText(), "hello");
}

TEST_F(LanguageTest, ADocumentKeepsItsNameInTheCaption) {
    PutShippedModules();
    // A document with a name shows that name in the caption, so a switch must not put the
    // translated "Untitled" in its place.
    form->OpenDocument(WriteFile("letter.rtf", kBoldCentredBullet));
    ChooseLanguage(form->LanguageGerman);
    EXPECT_EQ(form->windowTitle(), "letter.rtf - Scrivet");
    EXPECT_EQ(form->DocumentName, PathOf("letter.rtf"));
}

TEST_F(LanguageTest, SwitchingTwiceReReadsAndTheSelectionTakesTheToolbarsFont) {
    PutShippedModules();
    // Without a selection the document is unchanged.
    Type("small BIG");
    ChooseLanguage(form->LanguageFrench);
    // Choosing the language that is already installed must work like a first choice and keep its
    // check mark.
    ChooseLanguage(form->LanguageFrench);
    EXPECT_EQ(Checked(), QStringList{"LanguageFrench"});
    EXPECT_EQ(MenuTitle(0), "&Fichier");
    form->Editor->document()->setModified(false);

    // "BIG" in 20 points; selecting the whole line forwards, the toolbar shows the size at its end.
    QTextCursor cursor = form->Editor->textCursor();
    // "small BIG" has its capitals at positions 6 to 9.
    cursor.setPosition(6);
    cursor.setPosition(9, QTextCursor::KeepAnchor);
    QTextCharFormat big;
    big.setFontPointSize(20);
    cursor.mergeCharFormat(big);
    cursor.setPosition(0);
    cursor.setPosition(9, QTextCursor::KeepAnchor);
    form->Editor->setTextCursor(cursor);
    EXPECT_EQ(form->FontSize->text(), "20");
    const QString shownName = form->FontName->currentText();
    // Formatting has just set this flag. It is cleared again so that the check after the switch
    // shows that the switch itself changed the document.
    form->Editor->document()->setModified(false);

    ChooseLanguage(form->LanguageGerman);
    EXPECT_EQ(MenuTitle(0), "&Datei");
    for (int position : {1, 4, 8}) {
        QTextCursor at(form->Editor->document());
        at.setPosition(position);
        EXPECT_EQ(at.charFormat().fontPointSize(), 20) << position;
        EXPECT_EQ(at.charFormat().fontFamilies().toStringList().value(0), shownName) << position;
    }
    EXPECT_TRUE(form->Editor->document()->isModified());
    // Refilling the font box must not leave its name selected in the edit field.
    EXPECT_FALSE(form->FontName->lineEdit()->hasSelectedText());
}

TEST(LanguageStartUp, TheUsersLanguageIsSwitchedToBeforeTheWindowShows) {
    InstallResourceModule(nullptr);
    QTemporaryDir folder;
    QFile::copy(SCRIVET_MODULE_DIR "/scrivet.DEU", folder.filePath("scrivet.DEU"));
    {
        // The program path and the user's language go to the constructor, which makes the switch
        // itself: the checks below pass without the window being shown or a menu being used.
        TMainForm form(nullptr, folder.filePath("scrivet"), QLocale(QLocale::German));
        EXPECT_TRUE(form.LanguageGerman->isChecked());
        EXPECT_EQ(form.menuBar()->actions().at(0)->text(), "&Datei");
        EXPECT_EQ(form.windowTitle(), "Unbenannt - Scrivet");
    }
    // The German module outlives the window above. If it stayed installed, the windows below would
    // not start without a module, and the last check of this test would fail.
    InstallResourceModule(nullptr);
    {
        // A language without a module, and a language the program does not offer.
        TMainForm french(nullptr, folder.filePath("scrivet"), QLocale(QLocale::French));
        TMainForm spanish(nullptr, folder.filePath("scrivet"), QLocale(QLocale::Spanish));
        for (TMainForm* form : {&french, &spanish}) {
            EXPECT_FALSE(form->LanguageFrench->isChecked());
            EXPECT_EQ(form->menuBar()->actions().at(0)->text(), "&File");
        }
        EXPECT_EQ(InstalledResourceModule(), nullptr);
    }
}

TEST(ShippedLanguageModules, TranslateEveryMessageAndFitTheWindows) {
    for (const char* language : {"ENU", "FRA", "DEU"}) {
        SCOPED_TRACE(language);
        const QByteArray bytes = ShippedModule(language);
        // The parser gets a view of the bytes, so the array is held in a local for as long as the
        // call runs.
        const auto module =
            TLanguageModule::Parse(std::string_view(bytes.constData(), bytes.size()), language);
        for (const TMessage& message : ScrivetTexts::kAllMessages)
            EXPECT_TRUE(module->Message(message.Name).has_value()) << message.Name;
        EXPECT_NE(module->Resource("TMainForm"), nullptr);
        EXPECT_NE(module->Resource("TAboutBox"), nullptr);
    }
    // The English module says what the program says without one.
    const QByteArray bytes = ShippedModule("ENU");
    const auto english =
        TLanguageModule::Parse(std::string_view(bytes.constData(), bytes.size()), "ENU");
    // Compares each text of the English module with the one built into the program, so changing a
    // message in one place only is noticed. A message that is absent counts as empty and shows up
    // as a difference.
    for (const TMessage& message : ScrivetTexts::kAllMessages)
        EXPECT_EQ(english->Message(message.Name).value_or(""), message.Text);
}

// ---- Modules that are damaged or do not fit ----

struct TBadModule {
    // Also becomes the last part of the test's name, so it must be unique and consist of letters,
    // digits and underscores.
    const char* name;
    QByteArray bytes;
    // The expected prompt, largely in German because the German module is installed when the bad
    // one is tried.
    const char* message;
};

// Turns an object description into the binary form a module file has. The length is passed along
// because binary data may contain zero bytes, at which a plain C string would end.
QByteArray Resource(const char* text) {
    const std::string bytes = TextToResource(text);
    return QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

// Found by GoogleTest through its name and argument type. Failures then show the case's name
// instead of a dump of the struct's bytes.
void PrintTo(const TBadModule& module, std::ostream* out) {
    *out << module.name;
}

class BadModuleTest : public LanguageTest, public testing::WithParamInterface<TBadModule> {};

// Starts from German so that "as it was" can be told from both the built-in English and the French
// being loaded. The faulty module is stored as FRA, the extension the French item looks for first
// or second, and every check after the prompt must still find German.
TEST_P(BadModuleTest, IsReportedAndLeavesTheWindowAsItWas) {
    PutModule("DEU", ShippedModule("DEU"));
    ChooseLanguage(form->LanguageGerman);
    Type("abc");
    PutModule("FRA", GetParam().bytes);
    TestPrompter().ExpectMessage(mbOK);
    ChooseLanguage(form->LanguageFrench);
    EXPECT_EQ(LastPrompt(), GetParam().message);
    EXPECT_EQ(TestPrompter().LastQuestion().type, mtError);
    EXPECT_EQ(Checked(), QStringList{"LanguageGerman"});
    EXPECT_EQ(InstalledResourceModule()->FileName(), "scrivet.DEU");
    EXPECT_EQ(MenuTitle(0), "&Datei");
    // In the MissingObject case a valid caption, '&Nouveau', comes before the object that does not
    // exist. Still finding '&Neu' shows that nothing from the readable part of a refused module
    // stays in the window.
    EXPECT_EQ(form->FileNewCmd->text(), "&Neu");
    EXPECT_EQ(form->windowTitle(), "Unbenannt - Scrivet");
    EXPECT_EQ(form->StatusPanels[1]->text(), "Geändert");
    EXPECT_EQ(form->Editor->toPlainText(), "abc");
}

// Gives the first bytes of the French module; a length beyond its size gives all of it. It is a
// free function because the parameters below are built before any fixture exists.
QByteArray Truncated(qsizetype length) {
    return ShippedModule("FRA").left(length);
}

// Two kinds of failure are told apart. A module that can be read but does not fit the window is
// reported by object and property; one that cannot be read as a module is reported by file name,
// with the cause after it. A number of the right kind but out of range, as in HugeWindow, gets the
// same message as a value of the wrong kind. The length 8 is given explicitly because those bytes
// contain zeros.
INSTANTIATE_TEST_SUITE_P(
    Language, BadModuleTest,
    testing::Values(
        TBadModule{"MissingObject",
                   Resource("object MainForm: TMainForm\r\n"
                            "  object FileNewCmd: TAction\r\n    Caption = '&Nouveau'\r\n  end\r\n"
                            "  object NoSuchButton: TToolButton\r\n    Hint = 'x'\r\n  end\r\n"
                            "end\r\n"),
                   "Vorfahr für 'NoSuchButton' nicht gefunden"},
        TBadModule{"UnknownProperty",
                   Resource("object MainForm: TMainForm\r\n  object FileNewCmd: TAction\r\n"
                            "    Colour = 5\r\n  end\r\nend\r\n"),
                   "Fehler beim Lesen von FileNewCmd.Colour: Eigenschaft Colour existiert nicht"},
        TBadModule{"WrongValueKind",
                   Resource("object MainForm: TMainForm\r\n  Width = 'wide'\r\nend\r\n"),
                   "Fehler beim Lesen von MainForm.Width: Ungültiger Eigenschaftswert"},
        TBadModule{"HugeWindow",
                   Resource("object MainForm: TMainForm\r\n  Width = 2000000000\r\nend\r\n"),
                   "Fehler beim Lesen von MainForm.Width: Ungültiger Eigenschaftswert"},
        TBadModule{"TruncatedInHeader", Truncated(5),
                   "Sprachmodul \"scrivet.FRA\" kann nicht geladen werden. Stream read error"},
        TBadModule{"TruncatedInStream", Truncated(400),
                   "Sprachmodul \"scrivet.FRA\" kann nicht geladen werden. Stream read error"},
        TBadModule{"TruncatedByOneByte", Truncated(ShippedModule("FRA").size() - 1),
                   "Sprachmodul \"scrivet.FRA\" kann nicht geladen werden. Stream read error"},
        TBadModule{"NotAModule", QByteArray("MZ\x90\0\3\0\0\0", 8),
                   "Sprachmodul \"scrivet.FRA\" kann nicht geladen werden. Invalid stream format"},
        TBadModule{"MessageNotAText",
                   Resource("object Messages: TMessageTable\r\n  Untitled = 12\r\nend\r\n"),
                   "Sprachmodul \"scrivet.FRA\" kann nicht geladen werden. Fehler beim Lesen von "
                   "Messages.Untitled: Ungültiger Eigenschaftswert"}),
    [](const testing::TestParamInfo<TBadModule>& info) { return std::string(info.param.name); });

} // namespace
