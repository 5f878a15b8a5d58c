#pragma once

#include "common/TestSupport.h"
#include "editor/StartedEditor.h"
#include "exchange/svg/DrawingExport.h"
#include "exchange/svg/ExportCommand.h"
#include "model/shape/KV_Path.h"

#include <gtest/gtest.h>
#include <pugixml.hpp>

// An export dialog that answers from its script: Cancel when `accept` is false; otherwise
// `edit` changes the choices first.
struct TScriptedExportDialog : IExportOptionsDialog {
    bool accept = true;
    std::function<void(TExportChoices&)> edit;
    QStringList captions;

    bool execute(const QString& caption, TExportChoices& choices) override
    {
        captions << caption;
        if (accept && edit)
            edit(choices);
        return accept;
    }
};

// A started editor with the export connected, and shapes added as the user adds them.
class ExportFixture : public ::testing::Test {
  protected:
    void SetUp() override
    {
        command.connect(*e.editor);
        e.editor->Dialogs().connect<IExportOptionsDialog>(&dialog);
    }

    TEditor& editor() { return *e.editor; }

    TKV_Path& line(TPointF a, TPointF b, TAlphaColor color = 0xFFFFFFFFu, float thickness = 2)
    {
        auto shape = std::make_unique<TKV_Path>(0, color, thickness, TStrokeDash::Solid, -1);
        shape->drawLinePath(a, b);
        return addThroughEdit(editor(), std::move(shape));
    }

    TKV_Path& hole(TPointF center, TAlphaColor color = 0xFF123456u)
    {
        auto shape = std::make_unique<TKV_Path>(36, color, 1.0f, TStrokeDash::Solid, -1);
        shape->drawDotPath(center, 0.3f);
        shape->setShapeType(shapetype::Hole);
        return addThroughEdit(editor(), std::move(shape));
    }

    TExportResult exportAs(TExportFormat format, const TExportChoices& choices = {})
    {
        return exportSVGOrDXF(editor(), choices, format);
    }

    // The elements of the exported group.
    static std::vector<pugi::xml_node> exportedElements(const pugi::xml_document& doc)
    {
        std::vector<pugi::xml_node> out;
        for (pugi::xml_node n : doc.child("svg").child("g").children())
            if (n.type() == pugi::node_element)
                out.push_back(n);
        return out;
    }

    TStartedEditor e;
    TExportCommand command;
    TScriptedExportDialog dialog;
};
