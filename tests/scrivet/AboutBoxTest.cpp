// The About box: its texts and layout, its memory figures, and its texts in the installed
// language.
#include "MainFormFixture.h"

#include "LanguageModules.h"
#include "MemoryStatus.h"
#include "TAboutBox.h"
#include "TestPrompter.h"

#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace {

// Fixes the two process-wide settings the box depends on: the installed language module, which
// supplies its texts, and the default locale, which supplies the digit grouping. Both are set
// before the base class makes the window, and both are put back afterwards so that later tests in
// the same process do not inherit them.
class AboutBoxTest : public MainFormTest {
protected:
    void SetUp() override {
        InstallResourceModule(nullptr);
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        MainFormTest::SetUp();
    }
    void TearDown() override {
        InstallResourceModule(nullptr);
        QLocale::setDefault(QLocale::system());
    }
};

TEST_F(AboutBoxTest, ShowsTheMemoryFiguresOfTheSystem) {
    // 304,087 KB of 524,288 available: 41.99 percent in use.
    const QString memInfo = WriteFile("meminfo", "MemTotal:         524288 kB\n"
                                                 "MemFree:          100000 kB\n"
                                                 "MemAvailable:     304087 kB\n"
                                                 "Buffers:            1000 kB\n");
    // The box reads the given file in place of the system's figures. The load comes from
    // MemAvailable and not MemFree: (524288 - 304087) / 524288 is 42 percent, where MemFree would
    // give about 81.
    TAboutBox box(form.get(), memInfo);
    EXPECT_EQ(box.PhysMem->text(), "524,288 KB");
    EXPECT_EQ(box.FreeRes->text(), "42 %");
    EXPECT_EQ(box.windowTitle(), "About Scrivet");
    EXPECT_EQ(box.Label3->text(), "Physical Memory Available to Windows:");
    EXPECT_EQ(box.Label4->text(), "Memory in Use:");
    EXPECT_EQ(box.size(), QSize(357, 243));
    EXPECT_EQ(box.PhysMem->pos(), QPoint(275, 145));
    EXPECT_EQ(box.FreeRes->pos(), QPoint(276, 167));
    EXPECT_EQ(box.OKButton->pos(), QPoint(269, 208));
    EXPECT_TRUE(box.OKButton->isDefault());
    EXPECT_FALSE(box.ProgramIcon->pixmap().isNull());
}

TEST(MemoryFigures, AreFormattedAndReadOnlyFromWhatTheFileHolds) {
    // The formatting follows the default locale at the time of the call, so the same number is
    // grouped with commas here and with a dot under German below. This test has no fixture and
    // restores the locale itself.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_EQ(FormatPhysicalMemory(524288), "524,288 KB");
    EXPECT_EQ(FormatPhysicalMemory(16314428), "16,314,428 KB");
    EXPECT_EQ(FormatMemoryLoad(42), "42 %");
    QLocale::setDefault(QLocale(QLocale::German));
    EXPECT_EQ(FormatPhysicalMemory(524288), "524.288 KB");
    QLocale::setDefault(QLocale::system());
    // A file that cannot be read, or lacks the figures, gives zeros.
    const TMemoryStatus missing = ReadMemoryStatus("/nonexistent/meminfo");
    EXPECT_EQ(missing.TotalPhysicalKB, 0u);
    EXPECT_EQ(missing.MemoryLoad, 0);
    // The system's own figures are there.
    const TMemoryStatus system = ReadMemoryStatus();
    // Real figures differ from machine to machine, so only their ranges can be checked.
    EXPECT_GT(system.TotalPhysicalKB, 0u);
    EXPECT_GE(system.MemoryLoad, 0);
    EXPECT_LE(system.MemoryLoad, 100);
}

TEST_F(AboutBoxTest, HelpAboutShowsTheBoxInTheInstalledLanguageAndOkClosesIt) {
    QFile::copy(SCRIVET_MODULE_DIR "/scrivet.FRA", PathOf("scrivet.FRA"));
    // Must be set before the language is chosen, because the module is looked for beside this
    // path.
    form->ProgramFile = PathOf("scrivet");
    form->LanguageFrench->trigger();
    QString caption;
    QString label;
    // Registered before the command is triggered, since the box is answered while it is open. The
    // texts are copied into locals because the dialog is only at hand inside this handler. The
    // reference cast throws if some other dialog appears.
    TestPrompter().ExpectDialog([&](QDialog& dialog) {
        auto& box = dynamic_cast<TAboutBox&>(dialog);
        caption = box.windowTitle();
        label = box.Label4->text();
        box.show();
        QTest::mouseClick(box.OKButton, Qt::LeftButton);
        // Tells whether the click on OK really closed the box as accepted.
        return box.result() == QDialog::Accepted;
    });
    form->HelpAboutCmd->trigger();
    EXPECT_EQ(caption, "À propos de Scrivet");
    EXPECT_EQ(label, "Mémoire utilisée :");
}

} // namespace
