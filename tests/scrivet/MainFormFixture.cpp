/*
 * Gives each test a fresh form, shown and active so that key events reach it, and carries bytes
 * and keystrokes between the test, its temporary folder and the editor.
 */
#include "MainFormFixture.h"

#include "TestPrompter.h"

#include <QFile>
#include <QTest>
#include <QTextEdit>

const char kBoldCentredBullet[] =
    "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Liberation Sans;}}\\f0\\fs24 Plain\\par\n"
    "\\pard\\qc{\\pntext\\'B7\\tab}{\\*\\pn\\pnlvlblt\\pnf0\\pnindent0{\\pntxtb\\'B7}}"
    "\\b Bold\\b0\\par\n}";

void MainFormTest::SetUp() {
    ASSERT_TRUE(folder.isValid());
    form = std::make_unique<TMainForm>();
    form->resize(640, 400);
    form->show();
    // A failed assertion in SetUp makes googletest skip the test body, so tests can rely on an
    // active window.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
}

QString MainFormTest::WriteFile(const QString& name, const QByteArray& bytes) const {
    QFile file(PathOf(name));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    EXPECT_EQ(file.write(bytes), bytes.size());
    EXPECT_TRUE(file.flush());
    file.close();
    EXPECT_EQ(file.error(), QFileDevice::NoError);
    return file.fileName();
}

QByteArray MainFormTest::ReadFile(const QString& path) {
    QFile file(path);
    // A file that cannot be opened reads as empty, just like an empty file.
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.readAll();
}

void MainFormTest::Type(const QString& text) {
    for (const QChar c : text) {
        // A line break has to arrive as the Return key to start a new paragraph.
        if (c == '\n')
            QTest::keyClick(form->Editor, Qt::Key_Return);
        else
            QTest::keyClicks(form->Editor, QString(c));
    }
}

QString MainFormTest::LastPrompt() {
    return TestPrompter().LastQuestion().prompt;
}
