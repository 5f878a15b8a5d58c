#pragma once

#include "common/TestSupport.h"
#include "editor/StartedEditor.h"
#include "exchange/svg/ImportCommand.h"
#include "model/shape/KV_Path.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// A started editor with the import connected. SVG texts are written to files and imported with
// the width question answered from the host's script.
class ImportFixture : public ::testing::Test {
  protected:
    void SetUp() override { command.connect(*e.editor); }

    TEditor& editor() { return *e.editor; }
    const TShapeList& drawing() { return e.editor->PathList(); }

    QString writeSvg(const QByteArray& text)
    {
        const QString path = dir.filePath(QStringLiteral("in.svg"));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size())
            ADD_FAILURE() << "cannot write " << path.toStdString();
        return path;
    }

    // Imports the text, answering the width question with `width` (nothing cancels it).
    bool import(const QByteArray& text, bool explode, std::optional<QString> width)
    {
        e.host.inputAnswers.push_back(width);
        return command.importSVG(writeSvg(text), explode);
    }

    // An SVG document around `body`; by default one user unit is one millimetre.
    static QByteArray svg(const QByteArray& body,
                          const QByteArray& root = "width=\"100mm\" viewBox=\"0 0 100 100\"")
    {
        return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
               "<svg xmlns=\"http://www.w3.org/2000/svg\" " +
               root + ">" + body + "</svg>\n";
    }

    // The drawing's shapes of a kind, in drawing order.
    std::vector<const TKV_Path*> shapesOf(TShapeKind kind)
    {
        std::vector<const TKV_Path*> out;
        for (const TKV_Path* s : drawing().shapes())
            if (s->is(kind))
                out.push_back(s);
        return out;
    }

    TStartedEditor e;
    TImportCommand command;
    QTemporaryDir dir;
};
