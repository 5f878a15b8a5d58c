#pragma once

class TEditor;

// A left release that no gesture took first deselects every shape, so that what the pressed tool
// makes, or the click selects, stands alone in the selection. Shift or Ctrl held, or the
// incremental selection option, keep the selection to add to.
void addClickDeselect(TEditor& editor);
