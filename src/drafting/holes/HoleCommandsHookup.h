#pragma once

class TEditor;
class TDrafting;

// Registers the commands on existing stitching holes (count, delete, change iron, thread
// colour, next-hole mode, end of seam, order), box stitching and the stretched line, with their
// menu rows.
void connectHoleCommands(TEditor& editor, TDrafting& drafting);
