#pragma once

#include "editor/ui/MainWindow.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

// A started main window over a temporary data folder, in English, with one installed font; not yet
// shown, so that each test decides whether its window is on screen.
class MainWindowFixture : public ::testing::Test {
  protected:
    MainWindowFixture()
    {
        TEditorEnvironment env;
        env.dataLocation = m_dir.path();
        env.systemLangID = QStringLiteral("en");
        env.installedFonts = [] { return QStringList{QStringLiteral("DejaVu Sans")}; };
        m_window = std::make_unique<TfrmTandrel>(env);
        m_window->start();
    }

    TEditor& editor() { return m_window->editor(); }
    // The named widget of the window; a missing one fails the test.
    template <class T> T* widget(const char* name)
    {
        T* found = m_window->findChild<T*>(QLatin1String(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    // Key presses carrying the characters of `text`, sent to `target` whether or not it has the
    // focus.
    static void type(QWidget* target, const QString& text)
    {
        for (const QChar c : text) {
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
            QApplication::sendEvent(target, &press);
        }
    }

    QTemporaryDir m_dir;
    std::unique_ptr<TfrmTandrel> m_window;
};
