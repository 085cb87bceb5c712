#pragma once

#include "DiagramClasses.h"
#include "TLogicForm.h"
#include "TLogicOIForm.h"
#include "TPageControl.h"
#include "TestPrompter.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTableWidget>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

// The diagram window with its inspector opened as a user opens it (the warning answered with
// Ignore), optionally on a copy of an example diagram.
class InspectorFixture : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterDiagramClasses();
        form = std::make_unique<TLogicForm>();
        form->show(); // the first showing builds the first sheet
    }
    void TearDown() override {
        form.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    TLogicOIForm* OpenInspector() {
        TestPrompter().ExpectMessage(mbIgnore);
        form->Action("HelpInspectObjects")->trigger();
        return form->LogicOIForm;
    }
    void OpenExample(const QString& name) {
        const QString path = dir.filePath(name);
        ASSERT_TRUE(QFile::copy(QDir(VELDRIN_EXAMPLES_DIR).filePath(name), path));
        TestPrompter().ExpectOpenFile(path);
        form->Action("FileOpen1")->trigger();
        ASSERT_EQ(form->FileName, path);
    }
    template <class T = TComponent> T* Named(const QString& name) const {
        return dynamic_cast<T*>(form->PageControl1->FindComponent(name));
    }
    // The grid's column as one text, rows joined by "|".
    static QString Column(const TLogicOIForm* oi, int column) {
        QStringList texts;
        for (int r = 0; r < oi->Grid()->rowCount(); ++r)
            texts << oi->CellText(r, column);
        return texts.join("|");
    }
    static int RowOf(const TLogicOIForm* oi, const QString& name) {
        for (int r = 0; r < oi->Grid()->rowCount(); ++r)
            if (oi->CellText(r, 0) == name) return r;
        return -1;
    }
    static QStringList Entries(const TLogicOIForm* oi) {
        QStringList texts;
        for (int i = 0; i < oi->ObjectsList()->count(); ++i)
            texts << oi->ObjectsList()->itemText(i);
        return texts;
    }

    QTemporaryDir dir;
    std::unique_ptr<TLogicForm> form;
};
