#pragma once

class TEditor;

// Groups are shapes that share a group id (1 and up); the mouse selects and moves them as one.

// ungroup false: every group with a selected shape becomes selected whole (a change of the
// selection only). ungroup true: those groups are dissolved and their shapes stay selected (one
// undo step).
void selectGroupsOrUngroup(TEditor& editor, bool ungroup);
// Makes the selected shapes one new group, when at least two are selected (one undo step).
void actCreateGroupExecute(TEditor& editor);
