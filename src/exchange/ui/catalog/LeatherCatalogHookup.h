#pragma once

class TfrmTandrel;
class TLeatherSimulator;

// Puts the leather catalog into the window: the leather tool, the "Leather" page of the
// right-hand tabs, the catalog dialogs, the catalog actions and the daily update check, which asks
// the version page of this build (none by default). Returns the catalog, which lives as long as
// the window.
TLeatherSimulator& connectLeatherCatalogToWindow(TfrmTandrel& window);
