#pragma once

#include "TMainForm.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

// A shown main window over an empty document, and a folder for the test's files.
class MainFormTest : public testing::Test {
protected:
    void SetUp() override;

    QString PathOf(const QString& name) const { return folder.filePath(name); }
    // Writes bytes to a file of the folder and returns its path.
    QString WriteFile(const QString& name, const QByteArray& bytes) const;
    static QByteArray ReadFile(const QString& path);
    // Types text into the editor through real key events.
    void Type(const QString& text);
    // The text of the last question the Prompter was asked.
    static QString LastPrompt();

    QTemporaryDir folder;
    std::unique_ptr<TMainForm> form;
};

// A small RTF document: "Plain" then a bold, centred, bulleted "Bold" paragraph.
extern const char kBoldCentredBullet[];
