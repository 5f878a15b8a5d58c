#pragma once

class TEditor;

// Adds the update check's timer to the editor's timers: a first check 3 s after the start, then
// one a day. There is no server to ask yet, so a check does nothing.
void connectUpdateCheck(TEditor& editor);
