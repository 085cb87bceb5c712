// Diagram files under faults: a full disk or a failing write keeps the old files, special files
// are neither opened nor replaced, opening writes nothing in the diagram's folder, and a damaged
// file's bytes reach no message raw.

#include "BinaryStream.h"
#include "CommandRunner.h"
#include "DiagramFile.h"
#include "DiagramFilesFixture.h"
#include "FileFaults.h"
#include "ResourceFile.h"
#include "TPageControl.h"
#include "TestPrompter.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <sstream>
#include <sys/stat.h>

namespace {

class DiagramFileFaults : public DiagramFilesFixture {
protected:
    static QString Example(const char* name) { return QDir(VELDRIN_EXAMPLES_DIR).filePath(name); }
    static QStringList Entries(const QString& folder) {
        return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System,
                                      QDir::Name);
    }
    // Opens path as the window's Open does; returns the error box's text, or "" when it opened.
    QString Open(const QString& path, bool failing = false) {
        TestPrompter().ExpectOpenFile(path);
        if (failing) TestPrompter().ExpectMessage(mbAbort);
        form->Action("FileOpen1")->trigger();
        if (form->FileName == path) return {};
        return TestPrompter().LastQuestion().prompt;
    }
    QString OpenFailing(const QString& path) { return Open(path, true); }
    // Saves as the window's Save does.
    bool Save(const QString& path) {
        form->FileName = path;
        return RunCommand([&] { form->FileSave1Execute(); });
    }
    // Saves where that must fail; returns the error box's text.
    QString SaveFailing(const QString& path) {
        TestPrompter().ExpectMessage(mbOK);
        EXPECT_FALSE(Save(path));
        return TestPrompter().LastQuestion().prompt;
    }

    // The plant (17 KB) saved in folder, then the pump (5 KB) saved over it while writes fail:
    // the save reports the failure and the plant's files stay as they were.
    void ExpectAFailedSaveKeepsTheOldFiles(const QString& folder,
                                           const std::function<void()>& fault,
                                           const QString& reason) {
        const QString old = QDir(folder).filePath("old.txt");
        const QString copy = QDir(folder).filePath("SavedLogic.kdg");
        ASSERT_EQ(Open(Example("plant.txt")), "");
        ASSERT_TRUE(Save(old));
        const QByteArray oldText = Read(old);
        const QByteArray oldCopy = Read(copy);
        ASSERT_EQ(oldText, Read(Example("plant.txt")));
        ASSERT_EQ(Open(Example("pump.txt")), "");
        {
            fault();
            const QStringList entries = Entries(folder);
            const QString message = SaveFailing(old);
            EXPECT_TRUE(message.startsWith("Cannot create file \"" + folder + "/"))
                << message.toStdString();
            EXPECT_TRUE(message.endsWith(". " + reason)) << message.toStdString();
            EXPECT_EQ(Entries(folder), entries); // no temporary file left behind
        }
        EXPECT_EQ(Read(old), oldText);
        EXPECT_EQ(Read(copy), oldCopy);
    }
};

TEST_F(DiagramFileFaults, ASaveOntoAFullDiskFailsAndKeepsTheOldFiles) {
    TSmallDisk disk(QFile::encodeName(Path("disk")).toStdString(), 64 * 1024);
    if (!disk.Mounted()) GTEST_SKIP() << disk.SkipReason();
    ExpectAFailedSaveKeepsTheOldFiles(
        Path("disk"), [&] { ASSERT_TRUE(disk.Fill(4096)); }, "No space left on device");
    // Room again: the same save succeeds.
    QFile::remove(Path("disk/filler"));
    EXPECT_TRUE(Save(Path("disk/old.txt")));
    EXPECT_EQ(Read(Path("disk/old.txt")), Read(Example("pump.txt")));
}

// The same through a write failure injected by a limit on file sizes, which every machine allows.
TEST_F(DiagramFileFaults, AFailedWriteFailsTheSaveAndKeepsTheOldFiles) {
    std::unique_ptr<TFileSizeLimit> limit;
    ExpectAFailedSaveKeepsTheOldFiles(
        dir.path(), [&] { limit = std::make_unique<TFileSizeLimit>(4096); }, "File too large");
}

TEST_F(DiagramFileFaults, SpecialFilesAreNeitherOpenedNorReplaced) {
    ASSERT_EQ(::mkfifo(QFile::encodeName(Path("pipe.txt")).constData(), 0600), 0);
    ASSERT_EQ(::mkfifo(QFile::encodeName(Path("pipe.kdg")).constData(), 0600), 0);
    ASSERT_TRUE(QFile::link("/dev/null", Path("null.txt")));
    ASSERT_TRUE(QFile::link("/dev/zero", Path("zero.kdg"))); // endless: must not be read whole
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder.txt"));
    const struct {
        const char* name;
        const char* reason;
    } cases[] = {
        {"pipe.txt", "It is not a regular file"}, {"pipe.kdg", "It is not a regular file"},
        {"null.txt", "It is not a regular file"}, {"zero.kdg", "It is not a regular file"},
        {"folder.txt", "Is a directory"},
    };
    const QStringList entries = Entries(dir.path());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = Path(c.name);
        const QString prefix = path.endsWith(".txt") ? "Error reading logic file: " : "";
        EXPECT_EQ(OpenFailing(path), prefix + "Cannot open file \"" + path + "\". " + c.reason);
        EXPECT_EQ(form->FileName, "Untitled.txt");
        EXPECT_EQ(SaveFailing(path), "Cannot create file \"" + path + "\". " + c.reason);
    }
    EXPECT_EQ(Entries(dir.path()), entries); // not even the binary copy was written
    QFileInfo pipe(Path("pipe.txt"));
    EXPECT_FALSE(pipe.isFile());
    EXPECT_TRUE(QFileInfo(Path("null.txt")).isSymLink());

    // A read-only diagram is refused even to a user who could write it anyway.
    ASSERT_TRUE(Save(Path("read-only.txt")));
    const QByteArray saved = Read(Path("read-only.txt"));
    QFile::setPermissions(Path("read-only.txt"), QFile::ReadOwner | QFile::ReadGroup);
    EXPECT_EQ(SaveFailing(Path("read-only.txt")),
              "Cannot create file \"" + Path("read-only.txt") + "\". It is read-only");
    EXPECT_EQ(Read(Path("read-only.txt")), saved);
}

TEST_F(DiagramFileFaults, ASaveWritesThroughALinkAndKeepsThePermissions) {
    QFile::copy(Example("pump.txt"), Path("private.txt"));
    QFile::setPermissions(Path("private.txt"), QFile::ReadOwner | QFile::WriteOwner);
    ASSERT_TRUE(QFile::link(Path("private.txt"), Path("link.txt")));
    ASSERT_EQ(Open(Path("link.txt")), "");
    form->Action("SheetNew")->trigger();
    ASSERT_TRUE(Save(Path("link.txt")));
    EXPECT_TRUE(QFileInfo(Path("link.txt")).isSymLink());
    EXPECT_NE(Read(Path("private.txt")), Read(Example("pump.txt")));
    EXPECT_TRUE(Read(Path("private.txt")).startsWith("object PageControl1: TPageControl\r\n"));
    EXPECT_EQ(QFile::permissions(Path("private.txt")),
              QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser);
}

// A diagram of 64 GB (sparse: it takes no room on the disk) is refused as soon as its first bytes
// are read, not after it was read whole.
TEST_F(DiagramFileFaults, AHugeFileIsRefusedByItsFirstBytes) {
    for (const char* name : {"huge.kdg", "huge.txt"}) {
        QFile huge(Path(name));
        if (!huge.open(QIODevice::WriteOnly) || !huge.resize(qint64(1) << 36))
            GTEST_SKIP() << "this file system has no room for a sparse file of 64 GB";
    }
    EXPECT_EQ(OpenFailing(Path("huge.kdg")), "Invalid stream format");
    EXPECT_EQ(OpenFailing(Path("huge.txt")), "Error reading logic file: OBJECT expected on line 1");
}

// Opening converts the text in memory: it writes nothing in the diagram's folder, so opens in
// one folder cannot meet, a file of the same name as the old scratch file is left alone, and a
// folder that cannot be written to is no obstacle.
TEST_F(DiagramFileFaults, OpeningLeavesTheDiagramsFolderAlone) {
    QFile::copy(Example("pump.txt"), Path("pump.txt"));
    Write(Path("syntax.txt"), "object PageControl1: TPageControl\r\n  Left = \r\n");
    Write(Path("SavedLogicTemp.kdg"), "someone else's");
    const QStringList entries = Entries(dir.path());
    struct stat before {};
    ASSERT_EQ(::stat(QFile::encodeName(dir.path()).constData(), &before), 0);
    EXPECT_EQ(Open(Path("pump.txt")), "");
    EXPECT_TRUE(OpenFailing(Path("syntax.txt")).startsWith("Error reading logic file: "));
    EXPECT_EQ(Read(Path("SavedLogicTemp.kdg")), "someone else's");
    EXPECT_EQ(Entries(dir.path()), entries);
    struct stat after {};
    ASSERT_EQ(::stat(QFile::encodeName(dir.path()).constData(), &after), 0);
    EXPECT_EQ(after.st_mtim.tv_sec, before.st_mtim.tv_sec);
    EXPECT_EQ(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec);

    QFile::remove(Path("SavedLogicTemp.kdg"));
    ASSERT_TRUE(QDir(dir.path()).mkdir("SavedLogicTemp.kdg"));
    EXPECT_EQ(Open(Path("pump.txt")), "");

    TSmallDisk disk(QFile::encodeName(Path("disk")).toStdString(), 64 * 1024);
    if (!disk.Mounted()) GTEST_SKIP() << disk.SkipReason();
    ASSERT_TRUE(QFile::copy(Example("pump.txt"), Path("disk/pump.txt")));
    ASSERT_TRUE(disk.MakeReadOnly());
    EXPECT_EQ(Open(Path("disk/pump.txt")), "");
    EXPECT_GT(form->PageControl1->PageCount(), 0);
}

// A binary diagram whose class name holds a line break and other control characters.
TEST_F(DiagramFileFaults, MessagesShowADamagedFilesControlCharactersAsCodes) {
    TStreamObject tree("TPageControl", "PageControl1");
    tree.Children.emplace_back("TTab\r\nSheet\x01", "TabSheet1");
    std::ostringstream binary;
    const std::string stream = WriteBinaryStream(tree);
    WriteResourceHeader(binary, "TPAGECONTROL", uint32_t(stream.size()));
    binary << stream;
    DiagramFile::WriteFile(Path("damaged.kdg"), QByteArray::fromStdString(binary.str()));
    EXPECT_EQ(OpenFailing(Path("damaged.kdg")), "Class TTab#13#10Sheet#1 not found");
}

} // namespace
