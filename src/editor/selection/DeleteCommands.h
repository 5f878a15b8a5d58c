#pragma once

class TDocumentEdit;
class TEditor;

// Deletes the selected shapes of the active layer, with every copy of the mandala sets they
// belong to; forgets the first selection. One undo step when anything went.
void deleteSelectedShapes(TEditor& editor);
// Deletes the duplicates of the drawing (see findDuplicates) unless countOnly is set; returns
// their number. One undo step when anything went.
int deleteDuplicates(TEditor& editor, bool countOnly);
// The delete-duplicates command: deletes them and tells the user how many went.
void actDeleteDuplicatesExecute(TEditor& editor);
// Takes every copy of the mandala set out of the drawing, in `edit`.
void deleteMandalaItems(TDocumentEdit& edit, int mandalaId);
