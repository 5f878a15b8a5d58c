#pragma once

#include "app/Program.h"
#include "editor/Editor.h"
#include "editor/settings/SettingsFile.h"
#include "editor/ui/MainWindow.h"
#include "platform/Version.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

// The program as main() puts it together, offscreen, over a temporary user folder, in English, with
// one installed font, its window 1280 x 800. By default the folder holds settings of a run of this version, so that the
// start shows no release notes; a test of the first start clears `ranBefore` before start().
class ProgramFixture : public ::testing::Test {
  protected:
    void startProgram(TEditorEnvironment env = {},
                      const TProgram::TWindowFactory& makeWindow = {})
    {
        if (ranBefore)
            writeSettings(QByteArray("[Version]\nAppVersion=") + kAppVersion + "\n");
        env.dataLocation = m_dir.path();
        if (env.systemLangID.isEmpty())
            env.systemLangID = QStringLiteral("en");
        if (!env.installedFonts)
            env.installedFonts = [] { return QStringList{QStringLiteral("DejaVu Sans")}; };
        m_program = std::make_unique<TProgram>(std::move(env),
                                               makeWindow ? makeWindow : screenSizedWindow);
        m_program->start();
    }

    // A plain window of a laptop screen's size, so that clicks and drags in millimetres come out
    // at the scale a user works at.
    static std::unique_ptr<TfrmTandrel> screenSizedWindow(TEditorEnvironment env)
    {
        auto window = std::make_unique<TfrmTandrel>(std::move(env));
        window->resize(1280, 800);
        return window;
    }

    // Writes the settings file of the user folder before the start.
    void writeSettings(const QByteArray& ini)
    {
        QDir().mkpath(appDataPath());
        QFile settings(QDir(appDataPath()).filePath(QLatin1String(kSettingsFileName)));
        ASSERT_TRUE(settings.open(QIODevice::WriteOnly));
        settings.write(ini);
    }

    QString appDataPath() const { return QDir(m_dir.path()).filePath(QStringLiteral("tandrel_app")); }
    TfrmTandrel& window() { return m_program->window(); }
    TEditor& editor() { return m_program->editor(); }

    bool ranBefore = true;
    QTemporaryDir m_dir;
    std::unique_ptr<TProgram> m_program;
};
