// What the writer produces opens in a real word processor: LibreOffice converts it to HTML, and
// the HTML keeps the text, the styles, the alignment, the indents and the bullets. Skipped when
// LibreOffice (soffice) is not installed.

#include "TRichTextFile.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextDocument>
#include <QUrl>
#include <gtest/gtest.h>

namespace {

TEST(LibreOffice, OpensWhatTheWriterWrites) {
    const QString soffice = QStandardPaths::findExecutable("soffice");
    if (soffice.isEmpty())
        GTEST_SKIP() << "LibreOffice is not installed (no soffice on PATH); install "
                        "libreoffice-writer-nogui to check RTF written here against it";

    QTextDocument document;
    document.setDefaultFont(QFont("Liberation Sans", 12));
    QTextCursor c(&document);
    // Plain text passes its format too, because insertText without one goes on with the format
    // before the cursor.
    QTextCharFormat plain, bold, italic, underline;
    bold.setFontWeight(QFont::Bold);
    italic.setFontItalic(true);
    underline.setFontUnderline(true);
    c.insertText("Plain ", plain);
    c.insertText("strong", bold);
    c.insertText(" ", plain);
    c.insertText("slanted", italic);
    c.insertText(" ", plain);
    c.insertText("lined", underline);
    QTextBlockFormat centred;
    centred.setAlignment(Qt::AlignHCenter);
    // At 72 points to the inch, 36, 18 and -18 become the 0.5in, 0.25in and -0.25in looked for in
    // the HTML below.
    centred.setLeftMargin(36);
    centred.setRightMargin(18);
    centred.setTextIndent(-18);
    c.insertBlock(centred);
    c.insertText(QString::fromUtf8("Centred caf\u00e9 \u20ac"), plain);
    QTextBlockFormat right;
    right.setAlignment(Qt::AlignRight);
    c.insertBlock(right);
    c.insertText("Right", plain);
    // A new block format drops the right alignment, which insertBlock() without arguments would
    // carry on.
    c.insertBlock(QTextBlockFormat());
    c.createList(QTextListFormat::ListDisc);
    c.insertText("Bullet one", plain);
    // Without arguments the new block keeps the block format, and with it the membership of the
    // list, so both bullets land in one list.
    c.insertBlock();
    c.insertText("Bullet two", plain);

    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    TRichTextFile::Save(document, dir.filePath("check.rtf"));
    QProcess process;
    // A profile of its own inside the temporary folder keeps the run apart from the user's
    // settings and from a LibreOffice that is already open.
    process.start(soffice, {"-env:UserInstallation=" + QUrl::fromLocalFile(dir.filePath("profile")).toString(),
                            "--headless", "--convert-to", "html", "--outdir", dir.path(),
                            dir.filePath("check.rtf")});
    // Waits up to three minutes; false also means that the process failed to start.
    ASSERT_TRUE(process.waitForFinished(180'000)) << "soffice did not finish";
    ASSERT_EQ(process.exitCode(), 0) << process.readAllStandardError().constData();
    QFile file(dir.filePath("check.html"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << process.readAllStandardError().constData();
    // White space is folded to one space, since the patterns must match wherever the HTML breaks
    // its lines.
    const QString html =
        QString::fromUtf8(file.readAll()).replace(QRegularExpression("\\s+"), " ");

    auto has = [&](const QString& pattern) {
        return QRegularExpression(pattern).match(html).hasMatch();
    };
    EXPECT_TRUE(has("Plain ")) << html.toStdString();
    EXPECT_TRUE(has("<b>strong</b>")) << html.toStdString();
    EXPECT_TRUE(has("<i>slanted</i>")) << html.toStdString();
    EXPECT_TRUE(has("<u>lined</u>")) << html.toStdString();
    // The repeated group before the text steps over spaces and tags, so extra markup such as a
    // font tag does not matter.
    EXPECT_TRUE(has("<p align=\"center\" style=\"[^\"]*margin-left: 0.5in; margin-right: 0.25in; "
                    "text-indent: -0.25in[^>]*>( |<[^>]*>)*Centred caf\u00e9 \u20ac"))
        << html.toStdString();
    EXPECT_TRUE(has("<p align=\"right\"[^>]*>( |<[^>]*>)*Right")) << html.toStdString();
    EXPECT_TRUE(has("<ul> <li>( |<[^>]*>)*Bullet one( |<[^>]*>)* <li>( |<[^>]*>)*Bullet two"))
        << html.toStdString();
}

} // namespace
