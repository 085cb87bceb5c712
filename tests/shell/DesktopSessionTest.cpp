// Veldrin on the desktop: the file named on the command line, --help and --version, the recent
// files, the window's place, the changed mark and the unsaved diagrams kept for the next start.
// The test main enables QStandardPaths' test mode and gives QSettings a folder of the run's own;
// every test here starts with empty settings and no kept diagrams.
#include "DesktopSession.h"
#include "DiagramChanges.h"
#include "CommandLine.h"
#include "DiagramClasses.h"
#include "TAboutBox.h"
#include "TLogicForm.h"
#include "TLogicInput.h"
#include "TLogicTitle.h"
#include "TPageControl.h"
#include "TPanel.h"
#include "TScrollBox.h"
#include "TTabSheet.h"
#include "TTabStrip.h"
#include "TestPrompter.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <memory>

namespace {

const QString kExamples = VELDRIN_EXAMPLES_DIR;

void ClearSession() {
    QSettings().clear();
    QDir(DesktopSession::RecoveryFolder()).removeRecursively();
}

class DesktopSessionTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterDiagramClasses();
        ASSERT_TRUE(QStandardPaths::isTestModeEnabled());
        ASSERT_TRUE(DesktopSession::RecoveryFolder().contains("/.qttest/"))
            << DesktopSession::RecoveryFolder().toStdString();
        ASSERT_TRUE(dir.isValid());
        ClearSession();
        form = NewForm();
    }
    void TearDown() override {
        form.reset();
        ClearSession();
    }

    static std::unique_ptr<TLogicForm> NewForm() {
        auto f = std::make_unique<TLogicForm>();
        f->show();
        return f;
    }
    QString Path(const QString& name) const { return dir.filePath(name); }
    QString CopyOfExample(const QString& name, const QString& example = "pump.txt") const {
        QFile::remove(Path(name));
        EXPECT_TRUE(QFile::copy(kExamples + "/" + example, Path(name)));
        return Path(name);
    }
    // The kept diagrams on disk, this session's own included.
    static QStringList Kept() {
        QStringList kept;
        for (const QFileInfo& info : QDir(DesktopSession::RecoveryFolder())
                                         .entryInfoList({"*.txt"}, QDir::Files, QDir::Name))
            kept << info.absoluteFilePath();
        return kept;
    }
    // Lets the window look at the diagram, as it does once an event has been handled.
    static void Settle() { QCoreApplication::processEvents(); }
    void AddAnd() {
        form->Action("LogicAddAnd")->trigger();
        Settle();
    }
    void Exit() {
        form->Action("FileExit1")->trigger();
        form.reset();
    }

    QTemporaryDir dir;
    std::unique_ptr<TLogicForm> form;
};

// --- The command line -------------------------------------------------------------------------

TEST(CommandLine, NamesOneFileOrNone) {
    using VeldrinCommandLine::FileToOpen;
    QString error;
    EXPECT_EQ(FileToOpen({"veldrin", "pump.txt"}, &error), "pump.txt");
    EXPECT_TRUE(error.isEmpty());
    EXPECT_EQ(FileToOpen({"veldrin"}, &error), "");
    EXPECT_TRUE(error.isEmpty());
    EXPECT_EQ(FileToOpen({"veldrin", "--bogus", "pump.txt"}, &error), "");
    EXPECT_EQ(error, "Unknown option 'bogus'.");
    EXPECT_EQ(FileToOpen({"veldrin", "a.txt", "b.txt"}, &error), "");
    EXPECT_EQ(error, "Only one FILE can be opened.");
}

QProcess* RunVeldrin(const QStringList& arguments, bool withDisplay) {
    auto* process = new QProcess;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove("DISPLAY");
    env.remove("WAYLAND_DISPLAY");
    if (withDisplay)
        env.insert("QT_QPA_PLATFORM", "offscreen");
    else
        env.remove("QT_QPA_PLATFORM");
    process->setProcessEnvironment(env);
    process->start(QString(VELDRIN_BIN_DIR) + "/veldrin", arguments);
    process->waitForFinished(60000);
    return process;
}

// Without any display: --help and --version answer in the terminal all the same.
TEST(CommandLine, HelpAndVersionAnswerInTheTerminal) {
    std::unique_ptr<QProcess> help(RunVeldrin({"--help"}, false));
    EXPECT_EQ(help->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(help->exitCode(), 0);
    const QString text = QString::fromUtf8(help->readAllStandardOutput());
    EXPECT_TRUE(text.contains("Usage:")) << text.toStdString();
    EXPECT_TRUE(text.contains("[FILE]")) << text.toStdString();
    EXPECT_TRUE(text.contains("--version")) << text.toStdString();

    std::unique_ptr<QProcess> version(RunVeldrin({"--version"}, false));
    EXPECT_EQ(version->exitCode(), 0);
    EXPECT_EQ(QString::fromUtf8(version->readAllStandardOutput()), "veldrin 2.28\n");

    // Qt's own options stay Qt's: "-reverse" is not read as -r -e -v ...
    std::unique_ptr<QProcess> bogus(RunVeldrin({"-reverse", "--bogus"}, true));
    EXPECT_EQ(bogus->exitCode(), 1);
    EXPECT_TRUE(
        QString::fromUtf8(bogus->readAllStandardError()).contains("Unknown option 'bogus'."));
}

// The program itself: "veldrin FILE" opens the file once the window is up (and makes it recent),
// in settings and data folders of the test's own.
TEST(CommandLine, TheProgramOpensTheFileItIsGiven) {
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    const QString pump = home.filePath("pump.txt");
    ASSERT_TRUE(QFile::copy(kExamples + "/pump.txt", pump));
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("VELDRIN_QUIT_WHEN_SHOWN", "1");
    env.insert("XDG_CONFIG_HOME", home.filePath("config"));
    env.insert("XDG_DATA_HOME", home.filePath("data"));
    process.setProcessEnvironment(env);
    process.start(QString(VELDRIN_BIN_DIR) + "/veldrin", {pump});
    ASSERT_TRUE(process.waitForFinished(60000));
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    QSettings settings(home.filePath("config/Veldrin/Veldrin Exec.conf"), QSettings::IniFormat);
    EXPECT_EQ(settings.value("RecentFiles").toStringList(), QStringList{pump});
}

// veldrin FILE opens the file as File > Open does.
TEST_F(DesktopSessionTest, TheFileOfTheCommandLineOpensAsOpenDoes) {
    const QString pump = CopyOfExample("pump.txt");
    QDir::setCurrent(dir.path());
    form->OpenFile("pump.txt"); // relative, as typed
    EXPECT_EQ(form->FileName, pump);
    EXPECT_EQ(form->StatusPanelText(1), "pump.txt");
    EXPECT_EQ(form->OpenDialogFolder, dir.path());
    ASSERT_NE(form->LogicCounter, nullptr);
    EXPECT_EQ(form->LogicCounter->Caption(), "Pump start and stop");
    EXPECT_NE(form->PageControl1->FindComponent("LogicDelay14"), nullptr);
    EXPECT_FALSE(form->Modified());
    EXPECT_EQ(form->RecentFiles(), QStringList{pump});
}

// A bad file gives the error box Open gives, with the same message, and a fresh diagram.
TEST_F(DesktopSessionTest, ABadFileGivesTheOpenErrorAndAFreshDiagram) {
    QFile bad(Path("bad.txt"));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write("object PageControl1: TPageControl\r\n  Nonsense = \r\nend\r\n");
    bad.close();
    for (const QString& name : {QString("bad.txt"), QString("missing.txt")}) {
        SCOPED_TRACE(name.toStdString());
        TestPrompter().ExpectOpenFile(Path(name));
        TestPrompter().ExpectMessage(mbAbort);
        form->Action("FileOpen1")->trigger();
        const TQuestion byOpen = TestPrompter().LastQuestion();

        TestPrompter().ExpectMessage(mbAbort);
        form->OpenFile(Path(name));
        const TQuestion& byName = TestPrompter().LastQuestion();
        EXPECT_EQ(byName.prompt, byOpen.prompt);
        EXPECT_TRUE(byName.prompt.startsWith("Error reading logic file: "))
            << byName.prompt.toStdString();
        EXPECT_EQ(byName.type, mtError);
        EXPECT_EQ(byName.buttons, TMsgDlgButtons(mbAbort));
        EXPECT_EQ(form->FileName, "Untitled.txt");
        EXPECT_EQ(form->PageControl1->PageCount(), 1);
        EXPECT_EQ(form->PageControl1->ActivePage()->Caption(), "Main");
        EXPECT_EQ(form->PageControl1->ActivePage()->Name(), "TabSheet1");
        EXPECT_FALSE(form->Modified());
    }
    EXPECT_TRUE(form->RecentFiles().isEmpty()); // only files that opened are recent
}

// --- Recent files -----------------------------------------------------------------------------

TEST(RecentFileList, NewestFirstOnceAndAtMostEight) {
    using namespace DesktopSession;
    QStringList list;
    for (int i = 1; i <= 10; ++i)
        list = WithRecentFile(list, QString("/d/%1.txt").arg(i));
    EXPECT_EQ(list, (QStringList{"/d/10.txt", "/d/9.txt", "/d/8.txt", "/d/7.txt", "/d/6.txt",
                                 "/d/5.txt", "/d/4.txt", "/d/3.txt"}));
    list = WithRecentFile(list, "/d/6.txt");
    EXPECT_EQ(list.first(), "/d/6.txt");
    EXPECT_EQ(list.size(), 8);
    EXPECT_EQ(list.count("/d/6.txt"), 1);
    EXPECT_EQ(WithoutRecentFile(list, "/d/6.txt").size(), 7);
}

TEST_F(DesktopSessionTest, OpenedAndSavedFilesAreRecentNewestFirstAtMostEight) {
    QStringList opened;
    for (int i = 1; i <= 9; ++i) {
        opened.prepend(CopyOfExample(QString("d%1.txt").arg(i)));
        form->OpenFile(opened.first());
    }
    EXPECT_EQ(form->RecentFiles(), opened.mid(0, 8));
    // A save makes its file the newest too, and an open of an older one moves it up.
    TestPrompter().ExpectSaveFile(Path("saved.txt"));
    form->Action("FileSaveAs1")->trigger();
    form->OpenFile(opened[5]);
    EXPECT_EQ(form->RecentFiles().mid(0, 3),
              (QStringList{opened[5], Path("saved.txt"), opened[0]}));
    EXPECT_EQ(form->RecentFiles().size(), 8);

    // The submenu of File, before Exit, shows them in that order.
    QStringList fileMenu;
    for (QAction* a : form->MainMenu(0)->actions())
        fileMenu << (a->isSeparator() ? "-" : a->text());
    EXPECT_EQ(fileMenu.join(","),
              "&New...,&Open...,&Save,Save &As...,-,&Run,-,&Print...,"
              "E&xport sheet...,-,Recent &files,Reco&ver unsaved diagram,-,E&xit");
    const QList<QAction*> items = form->RecentFilesMenu()->actions();
    ASSERT_EQ(items.size(), 8);
    EXPECT_EQ(items[0]->text(), "&1 " + opened[5]);
    EXPECT_EQ(items[1]->text(), "&2 " + Path("saved.txt"));
    for (QAction* a : items)
        EXPECT_TRUE(a->isVisible());

    // Kept for the next start.
    const QStringList recent = form->RecentFiles();
    Exit();
    form = NewForm();
    EXPECT_EQ(form->RecentFiles(), recent);
    // Choosing one opens it.
    form->RecentFilesMenu()->actions()[2]->trigger();
    EXPECT_EQ(form->FileName, recent[2]);
    EXPECT_EQ(form->RecentFiles().first(), recent[2]);
}

TEST_F(DesktopSessionTest, AVanishedFileIsDroppedWithAMessage) {
    const QString a = CopyOfExample("a.txt"), b = CopyOfExample("b.txt");
    form->OpenFile(a);
    form->OpenFile(b);
    ASSERT_TRUE(QFile::remove(a));
    QAction* item = form->RecentFilesMenu()->actions()[1];
    ASSERT_EQ(item->data().toString(), a);
    item->trigger();
    EXPECT_EQ(form->StatusPanelText(0),
              "\"a.txt\" no longer exists: it was taken off the recent files.");
    EXPECT_EQ(form->RecentFiles(), QStringList{b});
    EXPECT_EQ(form->FileName, b); // the diagram shown stays
    EXPECT_FALSE(form->RecentFilesMenu()->actions()[1]->isVisible());
}

TEST_F(DesktopSessionTest, RunModeDisablesRecentFilesAndRecover) {
    form->OpenFile(CopyOfExample("a.txt"));
    AddAnd();
    form->OpenFile(CopyOfExample("b.txt")); // the changed diagram is kept
    EXPECT_TRUE(form->RecentFilesMenu()->menuAction()->isEnabled());
    EXPECT_TRUE(form->Action("FileRecover")->isEnabled());
    form->Action("FileLogicMode")->trigger();
    EXPECT_FALSE(form->RecentFilesMenu()->menuAction()->isEnabled());
    EXPECT_FALSE(form->Action("FileRecover")->isEnabled());
    form->Action("FileLogicMode")->trigger();
    EXPECT_TRUE(form->RecentFilesMenu()->menuAction()->isEnabled());
    EXPECT_TRUE(form->Action("FileRecover")->isEnabled());
}

TEST_F(DesktopSessionTest, TheWindowsPlaceIsRemembered) {
    form->setGeometry(140, 90, 600, 420);
    Settle();
    const QRect place = form->geometry();
    Exit();
    form = NewForm();
    EXPECT_EQ(form->geometry(), place);
}

// --- The changed mark -------------------------------------------------------------------------

TEST_F(DesktopSessionTest, DesignEditsMarkTheDiagramChangedOpenNewAndSaveClearIt) {
    EXPECT_FALSE(form->Modified());
    EXPECT_EQ(form->windowTitle(), "Veldrin Executive");
    AddAnd();
    EXPECT_TRUE(form->Modified());
    EXPECT_EQ(form->windowTitle(), "*Veldrin Executive");

    TestPrompter().ExpectSaveFile(Path("saved.txt"));
    form->Action("FileSaveAs1")->trigger();
    EXPECT_FALSE(form->Modified());
    EXPECT_EQ(form->windowTitle(), "Veldrin Executive");

    // A move by hand (the drag ends with a button release).
    auto* element = dynamic_cast<TControl*>(form->PageControl1->FindComponent("LogicMultiAnd5"));
    ASSERT_NE(element, nullptr);
    element->SetBounds(element->Left() + 20, element->Top(), element->Width(), element->Height());
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(1, 1), QPointF(1, 1), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(form->PageControl1->TabStrip(), &release);
    Settle();
    EXPECT_TRUE(form->Modified());

    TestPrompter().ExpectMessage(mbNo);
    form->Action("FileNew")->trigger();
    EXPECT_FALSE(form->Modified());
    form->Action("SheetNew")->trigger();
    Settle();
    EXPECT_TRUE(form->Modified());
    form->OpenFile(CopyOfExample("plant.txt", "plant.txt"));
    Settle();
    EXPECT_FALSE(form->Modified());
    form->CheckModified();
    EXPECT_FALSE(form->Modified());
}

// The view and a run are no design: the window's size, the sheet shown, scrolling and the
// switches operated in Run mode leave the diagram unchanged.
TEST_F(DesktopSessionTest, ViewAndRunLeaveTheDiagramUnchanged) {
    form->OpenFile(CopyOfExample("plant.txt", "plant.txt"));
    ASSERT_GE(form->PageControl1->PageCount(), 2);
    form->resize(700, 500);
    form->PageControl1->SetActivePageIndex(1);
    form->PageControl1Change();
    form->CurrentScrollBox->VertScrollBar()->SetPosition(100);
    form->Action("FileLogicMode")->trigger();
    for (TComponent* c : form->PageControl1->ComponentList())
        if (auto* input = dynamic_cast<TLogicInput*>(c)) input->SetLogicState(!input->LogicState());
    form->Action("FileLogicMode")->trigger();
    Settle();
    form->CheckModified();
    EXPECT_FALSE(form->Modified());
    EXPECT_EQ(form->windowTitle(), "Veldrin Executive");
}

// --- Unsaved work kept ------------------------------------------------------------------------

TEST_F(DesktopSessionTest, NothingIsKeptWhenNothingChanged) {
    form->OpenFile(CopyOfExample("pump.txt"));
    Exit();
    EXPECT_TRUE(Kept().isEmpty());
    form = NewForm();
    EXPECT_EQ(form->StatusPanelText(0), "");
    EXPECT_FALSE(form->Action("FileRecover")->isEnabled());
}

TEST_F(DesktopSessionTest, AChangedDiagramIsKeptOnExitAndRecoveredUnderItsNameAsChanged) {
    const QString pump = CopyOfExample("pump.txt");
    form->OpenFile(pump);
    AddAnd();
    const int count = form->LogicCounter->Count();
    const QByteArray text = DiagramChanges::DiagramText(form->PageControl1);
    Exit(); // nothing asked: the prompter holds no answer
    ASSERT_EQ(Kept().size(), 1);
    EXPECT_TRUE(Kept().first().startsWith(DesktopSession::RecoveryFolder()));
    {
        // What Save would have written, byte for byte.
        QFile kept(Kept().first());
        ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
        EXPECT_EQ(kept.readAll(), text);
    }
    EXPECT_EQ(DesktopSession::RecoveredFileName(Kept().first()), pump);

    form = NewForm();
    EXPECT_EQ(form->StatusPanelText(0),
              "Unsaved work was kept: File > Recover unsaved diagram opens it.");
    EXPECT_TRUE(form->Action("FileRecover")->isEnabled());
    const QString earlier = Kept().first();
    form->Action("FileRecover")->trigger();
    EXPECT_EQ(form->FileName, pump);
    EXPECT_EQ(form->StatusPanelText(1), "pump.txt");
    EXPECT_TRUE(form->Modified());
    EXPECT_EQ(form->windowTitle(), "*Veldrin Executive");
    EXPECT_EQ(form->LogicCounter->Count(), count);
    EXPECT_NE(form->PageControl1->FindComponent("LogicMultiAnd17"), nullptr);
    // This session keeps it now; the earlier copy is gone, and nothing more is on offer.
    EXPECT_EQ(Kept(), QStringList{form->RecoveryPath()});
    EXPECT_FALSE(QFile::exists(earlier));
    EXPECT_FALSE(form->Action("FileRecover")->isEnabled());
    EXPECT_FALSE(form->RecentFiles().contains(earlier));

    // Save writes it under its old name; then nothing needs keeping.
    form->Action("FileSave1")->trigger();
    EXPECT_FALSE(form->Modified());
    EXPECT_TRUE(Kept().isEmpty());
    Exit();
    EXPECT_TRUE(Kept().isEmpty());
    QFile saved(pump);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_TRUE(saved.readAll().contains("object LogicMultiAnd17: TLogicMultiAnd"));
}

TEST_F(DesktopSessionTest, AChangedDiagramIsKeptEveryMinuteWhileChanged) {
    auto* timer = form->findChild<QTimer*>("KeepTimer");
    ASSERT_NE(timer, nullptr);
    EXPECT_EQ(timer->interval(), 60 * 1000);
    EXPECT_FALSE(timer->isActive());
    AddAnd();
    EXPECT_TRUE(timer->isActive());
    timer->setInterval(10);
    EXPECT_TRUE(QTest::qWaitFor([] { return !Kept().isEmpty(); }, 5000));
    EXPECT_EQ(DesktopSession::RecoveredFileName(Kept().first()), "Untitled.txt");
    TestPrompter().ExpectSaveFile(Path("saved.txt"));
    form->Action("FileSave1")->trigger();
    EXPECT_FALSE(timer->isActive());
    EXPECT_TRUE(Kept().isEmpty());
}

// Open never asks; the changed diagram it replaces is kept and can be recovered at once.
TEST_F(DesktopSessionTest, OpenKeepsTheChangedDiagramItReplaces) {
    AddAnd();
    form->OpenFile(CopyOfExample("pump.txt"));
    EXPECT_EQ(form->StatusPanelText(0),
              "The changed diagram was kept: File > Recover unsaved diagram opens it.");
    ASSERT_EQ(Kept().size(), 1);
    EXPECT_TRUE(form->Action("FileRecover")->isEnabled());
    form->Action("FileRecover")->trigger();
    EXPECT_EQ(form->FileName, "Untitled.txt");
    EXPECT_NE(form->PageControl1->FindComponent("LogicMultiAnd5"), nullptr);
    EXPECT_TRUE(form->Modified());
}

// Two Veldrins at once: the kept diagram of the one still running is not offered by the other;
// once that one has ended without its copy being taken away, it is.
TEST_F(DesktopSessionTest, ARunningSessionsKeptDiagramIsNotOffered) {
    AddAnd();
    ASSERT_TRUE(form->KeepUnsavedDiagram());
    ASSERT_EQ(Kept().size(), 1);
    EXPECT_TRUE(DesktopSession::KeptDiagrams().isEmpty());
    form.reset(); // ends without its Close: its copy stays, its lock goes
    EXPECT_EQ(DesktopSession::KeptDiagrams(), Kept());
    form = NewForm();
    EXPECT_TRUE(form->Action("FileRecover")->isEnabled());
}

TEST_F(DesktopSessionTest, AFailureToKeepIsReported) {
    // A file where the folder should be: the folder cannot be made, even by root.
    QDir().mkpath(QFileInfo(DesktopSession::RecoveryFolder()).absolutePath());
    QFile blocker(DesktopSession::RecoveryFolder());
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    AddAnd();
    EXPECT_FALSE(form->KeepUnsavedDiagram());
    EXPECT_TRUE(
        form->StatusPanelText(0).startsWith("Unsaved work could not be kept: Cannot create folder"))
        << form->StatusPanelText(0).toStdString();
    // At exit the status bar goes with the window: the failure shows in an error box.
    TestPrompter().ExpectMessage(mbOK);
    Exit();
    EXPECT_TRUE(
        TestPrompter().LastQuestion().prompt.startsWith("Unsaved work could not be kept: "));
    EXPECT_EQ(TestPrompter().LastQuestion().type, mtError);
    QFile::remove(DesktopSession::RecoveryFolder());
}

// --- The desktop entry and the icon -----------------------------------------------------------

// The icon's SVG and PNG show the gate the About box draws: a lime and a red input, a red output
// and a white body, in the same places.
TEST(DesktopIcon, SvgAndPngMatchTheAboutBoxPicture) {
    const QString folder = QString(VELDRIN_APP_DIR) + "/desktop/";
    QSvgRenderer svg(folder + "veldrin.svg");
    ASSERT_TRUE(svg.isValid());
    QImage drawn(64, 64, QImage::Format_ARGB32);
    drawn.fill(Qt::transparent);
    QPainter painter(&drawn);
    svg.render(&painter);
    painter.end();
    const QImage png = QImage(folder + "veldrin.png").convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(png.size(), QSize(64, 64));
    const QImage about =
        TAboutBox::ProgramPicture(QSize(64, 64)).toImage().convertToFormat(QImage::Format_ARGB32);
    struct Spot {
        QPoint at;
        QColor colour;
    };
    const Spot spots[] = {{{10, 22}, QColor(0, 255, 0)},
                          {{10, 41}, QColor(255, 0, 0)},
                          {{55, 32}, QColor(255, 0, 0)},
                          {{25, 15}, QColor(255, 255, 255)},
                          {{2, 2}, QColor(0, 0, 0, 0)}};
    for (const Spot& s : spots) {
        SCOPED_TRACE(QString("%1,%2").arg(s.at.x()).arg(s.at.y()).toStdString());
        for (const QImage* image : std::initializer_list<const QImage*>{&drawn, &png, &about}) {
            const QColor c = image->pixelColor(s.at);
            EXPECT_EQ(c.alpha() > 128, s.colour.alpha() > 128);
            if (s.colour.alpha() > 128) {
                EXPECT_EQ(c.rgb(), s.colour.rgb());
            }
        }
    }
}

TEST(DesktopEntry, StartsVeldrinOnAFileWithItsIcon) {
    QFile entry(QString(VELDRIN_APP_DIR) + "/desktop/veldrin.desktop");
    ASSERT_TRUE(entry.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(entry.readAll());
    EXPECT_TRUE(text.startsWith("[Desktop Entry]\n"));
    EXPECT_TRUE(text.contains("\nType=Application\n"));
    EXPECT_TRUE(text.contains("\nExec=veldrin %f\n"));
    EXPECT_TRUE(text.contains("\nIcon=veldrin\n"));
}

} // namespace
