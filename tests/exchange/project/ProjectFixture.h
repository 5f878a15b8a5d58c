#pragma once

#include "common/TestSupport.h"
#include "drafting/irons/BuiltInPrickingIrons.h"
#include "drafting/irons/PrickingIronLibrary.h"
#include "editor/Editor.h"
#include "editor/FakeEditorHost.h"
#include "editor/document/Document.h"
#include "editor/document/DocumentEdit.h"
#include "editor/settings/AppDataFolders.h"
#include "exchange/project/ProjectFiles.h"
#include "exchange/project/ProjectFilesHookup.h"
#include "model/shape/KV_Path.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

// An editor started in a temporary data folder with the project files connected (and the
// built-in irons as the library), as the program runs it. Arguments are the command line.
class ProjectFixture : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(folder.isValid()); }

    void start(const QStringList& arguments = {})
    {
        createDefaultPrickingIrons(irons, QStringLiteral("en"));
        TEditorEnvironment env;
        env.dataLocation = folder.path();
        env.arguments = arguments;
        env.systemLangID = QStringLiteral("en");
        env.installedFonts = [] { return QStringList{QStringLiteral("DejaVu Sans")}; };
        editor = std::make_unique<TEditor>(host, env);
        files = std::make_unique<TProjectFiles>(*editor, &irons);
        connectProjectFiles(*editor, *files);
        editor->FormCreate();
        editor->pboxResize(800, 600);
    }

    void TearDown() override
    {
        files.reset();
        editor.reset();
    }

    // The per-user folder ("tandrel_app" in the data folder), where autosave files lie.
    QString appData() const { return editor->Folders().FAppDataPath; }
    QString pathIn(const QString& name) const { return QDir(folder.path()).filePath(name); }

  public:
    static bool writeBytes(const QString& path, const QByteArray& bytes)
    {
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
    }
    static QByteArray fixture(const QString& name)
    {
        return testsupport::readFile(testsupport::dataPath(QStringLiteral("project/") + name));
    }

  protected:
    // A line from a to b on the layer, added as the user adds it (an undo step).
    TKV_Path& addLine(const TPointF& a, const TPointF& b, int layer = 0)
    {
        auto shape = std::make_unique<TKV_Path>(0, 0xFFFFFFFFu, 1.0f, TStrokeDash::Solid, -1);
        shape->drawLinePath(a, b);
        TDocumentEdit edit(editor->Document());
        TKV_Path* added = edit.add(std::move(shape), layer);
        edit.commit();
        return *added;
    }

    QTemporaryDir folder;
    TFakeEditorHost host;
    TPrickingIronLibrary irons;
    std::unique_ptr<TEditor> editor;
    std::unique_ptr<TProjectFiles> files;
};
