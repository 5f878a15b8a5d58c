#pragma once

#include "editor/StartedEditor.h"
#include "exchange/catalog/CatalogDialogs.h"
#include "exchange/catalog/CatalogFixture.h"
#include "exchange/catalog/LeatherSimulator.h"
#include "model/shape/ShapeKind.h"

#include <deque>
#include <gtest/gtest.h>

// Dialogs that answer from a script: each answer is the values typed and OK, or nothing (Cancel).
struct TScriptedEntryDialog : ICatalogEntryDialog {
    std::deque<std::optional<TCatalogEntryValues>> answers;
    bool execute(TCatalogEntryKind, bool, TCatalogEntryValues& values) override
    {
        if (answers.empty() || !answers.front()) {
            if (!answers.empty())
                answers.pop_front();
            return false;
        }
        values = *answers.front();
        answers.pop_front();
        return true;
    }
};

struct TScriptedItemDialog : ICatalogItemDialog {
    std::deque<TCatalogItemValues> answers;
    TCatalogItemValues lastShown;
    bool execute(bool, TCatalogItemValues& values) override
    {
        lastShown = values;
        if (answers.empty())
            return false;
        values = answers.front();
        answers.pop_front();
        return true;
    }
};

// A started editor with the leather simulator connected and scripted catalog dialogs.
class LeatherPanelFixture : public ::testing::Test {
  protected:
    TStartedEditor started;
    TEditor& editor = *started.editor;
    TLeatherSimulator simulator{editor};
    TLeatherPanelModel& panel = simulator.Panel();
    TScriptedEntryDialog entryDialog;
    TScriptedItemDialog itemDialog;

    void SetUp() override
    {
        connectLeatherSimulator(editor, simulator);
        editor.Dialogs().connect<ICatalogEntryDialog>(&entryDialog);
        editor.Dialogs().connect<ICatalogItemDialog>(&itemDialog);
    }

    // A template outline: the square (x, y) .. (x + size, y + size) in mm, closed or open.
    TKV_Path& addTemplate(float x, float y, float size, bool closed, bool selected = true)
    {
        auto shape = newTestShape(0xFF00FF00u);
        shape->setShapeType(shapetype::Other);
        TPathData data;
        data.MoveTo({x, y});
        data.LineTo({x + size, y});
        data.LineTo({x + size, y + size});
        data.LineTo({x, y + size});
        if (closed)
            data.ClosePath();
        shape->setData(data);
        shape->setStartPt({x, y});
        shape->setEndPt({x + size, y + size});
        shape->SetSelected(selected);
        return addThroughEdit(editor, std::move(shape));
    }

    // A shop "Shop" with a brand "Brand" and one leather with a red texture, chosen in the
    // panel with the leather's entry.
    TKV_Catalog* addShopBrandLeather(float price = 12.3f)
    {
        entryDialog.answers = {TCatalogEntryValues{QStringLiteral(" Shop "), {}, {}},
                               TCatalogEntryValues{QStringLiteral("Brand"), {}, {}}};
        panel.sbLeather_addShopClick();
        panel.sbLeather_addBrandClick();
        TCatalogItemValues values;
        values.Name = QStringLiteral("Leather");
        values.UnitPrice = price;
        values.Unit = QStringLiteral("JPY");
        values.URL = QStringLiteral(" https://leather ");
        values.Image = catalogfixture::texture(Qt::red, {8, 8});
        itemDialog.answers = {values};
        panel.sbLeather_addLeatherClick();
        return panel.selectedLeather();
    }
};
