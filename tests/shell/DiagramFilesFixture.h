/*
 * Gives each test a shown window with its classes registered first, plus raw byte access to files
 * in a temporary folder.
 */
#pragma once

#include "DiagramClasses.h"
#include "TLogicForm.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

// A diagram window shown, and a folder of the test's own, for the tests of diagram files.
class DiagramFilesFixture : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterDiagramClasses();
        ASSERT_TRUE(dir.isValid());
        form = std::make_unique<TLogicForm>();
        form->show();
    }

    QString Path(const QString& name) const { return dir.filePath(name); }
    static QByteArray Read(const QString& path) {
        QFile f(path);
        // A file that cannot be opened reads as empty, just like an empty file.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    static void Write(const QString& path, const QByteArray& bytes) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_EQ(f.write(bytes), bytes.size());
    }

    // Declared before form, so the window is destroyed before the folder is removed.
    QTemporaryDir dir;
    std::unique_ptr<TLogicForm> form;
};
