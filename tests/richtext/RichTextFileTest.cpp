// Loading and saving files, and the messages a failure shows.

#include "DocumentDescription.h"
#include "ERichTextError.h"
#include "TRichTextFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextDocument>
#include <gtest/gtest.h>

namespace {

// ASSERT macros need a function that returns void, and a failure leaves just this helper, not the
// test that calls it.
void WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
    ASSERT_TRUE(file.flush());
}

// Exceptions of other types pass through and fail the test, and "no error" cannot be mistaken for
// a message the tests expect.
QString ErrorOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const ERichTextError& error) {
        return error.Message();
    }
    return "no error";
}

TEST(RichTextFile, SavesAndLoadsAFile) {
    QTemporaryDir dir;
    const QString path = dir.filePath("help.rtf");
    QTextDocument document;
    QTextCursor cursor(&document);
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    cursor.insertText("Help ", bold);
    // Without a format the text takes over the bold of the text before it.
    cursor.insertText(QString::fromUtf8("\u00fcber"));
    TRichTextFile::Save(document, path);

    QTextDocument loaded;
    TRichTextFile::Load(loaded, path);
    EXPECT_EQ(Describe(loaded), Describe(document));
    EXPECT_FALSE(loaded.isUndoAvailable());

    // Saving again replaces the file whole.
    QTextDocument shorter;
    shorter.setPlainText("x");
    TRichTextFile::Save(shorter, path);
    // The target still holds the first file's text, so "x" alone also shows that loading replaces
    // the contents.
    TRichTextFile::Load(loaded, path);
    EXPECT_EQ(TextOf(loaded), "x");
}

TEST(RichTextFile, LoadsAFileThatIsNotRtfAsPlainText) {
    QTemporaryDir dir;
    const QString path = dir.filePath("notes.TXT");
    // The backslash and braces stay as text because the file does not start with an RTF header.
    // The last \r\n starts an empty paragraph, hence the '|' at the end of the expected text.
    WriteFile(path, "first\r\n{\\b second}\r\n");
    QTextDocument document;
    TRichTextFile::Load(document, path);
    EXPECT_EQ(TextOf(document), "first|{\\b second}|");
}

TEST(RichTextFile, FailuresCarryTheMessagesTheProgramsShow) {
    QTemporaryDir dir;
    const QString missing = dir.filePath("missing.rtf");
    QTextDocument document;
    // This text must survive the failed load.
    document.setPlainText("kept");
    EXPECT_EQ(ErrorOf([&] { TRichTextFile::Load(document, missing); }),
              QString("Cannot open file \"%1\". No such file or directory")
                  .arg(QDir::toNativeSeparators(missing)));
    EXPECT_EQ(TextOf(document), "kept");

    // The parent folder does not exist. Just the start of the message is compared, which leaves
    // the reason after it open.
    const QString noFolder = dir.filePath("no-folder/x.rtf");
    EXPECT_TRUE(ErrorOf([&] { TRichTextFile::Save(document, noFolder); })
                    .startsWith(QString("Cannot create file \"%1\". ")
                                    .arg(QDir::toNativeSeparators(noFolder))));
    EXPECT_FALSE(QFile::exists(noFolder));

    // A folder opens but cannot be read as a file.
    EXPECT_EQ(ErrorOf([&] { TRichTextFile::Load(document, dir.path()); }).left(17),
              "Cannot open file ");
}

// The match is exact: it starts at the first byte, is case-sensitive and needs no version digit
// after the five characters.
TEST(RichTextFile, RecognisesRtfByItsFirstBytes) {
    EXPECT_TRUE(TRichTextFile::IsRichText("{\\rtf1\\ansi x}"));
    EXPECT_TRUE(TRichTextFile::IsRichText("{\\rtf"));
    EXPECT_FALSE(TRichTextFile::IsRichText(" {\\rtf1"));
    EXPECT_FALSE(TRichTextFile::IsRichText("{\\RTF1"));
    EXPECT_FALSE(TRichTextFile::IsRichText(""));
}

} // namespace
