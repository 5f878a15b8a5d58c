#pragma once

#include "exchange/catalog/LeatherCatalog.h"
#include "exchange/catalog/LeatherFill.h"
#include "exchange/catalog/LeatherPanelModel.h"

class TEditor;

// The leather catalog with everything that shows and edits it: the panel's state and commands,
// the fill of template shapes, the leather tool and the catalog actions.
class TLeatherSimulator {
  public:
    explicit TLeatherSimulator(TEditor& editor);
    TLeatherSimulator(const TLeatherSimulator&) = delete;
    TLeatherSimulator& operator=(const TLeatherSimulator&) = delete;

    TLeatherCatalog& Catalog() { return FCatalog; }
    TLeatherPanelModel& Panel() { return FPanel; }
    const TLeatherFill& Fill() const { return FFill; }

  private:
    TLeatherCatalog FCatalog;
    TLeatherPanelModel FPanel;
    TLeatherFill FFill;
};

// Registers the leather tool, the catalog actions and their menu rows, and the fill; the panel
// follows shops installed from outside.
void connectLeatherSimulator(TEditor& editor, TLeatherSimulator& simulator);
