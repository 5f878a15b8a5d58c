#pragma once

class TEditor;
class TProjectFiles;

// Makes the project files the editor's project service and gives the project actions (New,
// Open, Save, Save As, Clear all) their commands. The project files must outlive their use by the
// editor; they disconnect themselves when destroyed.
void connectProjectFiles(TEditor& editor, TProjectFiles& files);
