#pragma once

class TfrmTandrel;
class TProjectFiles;

// Puts the tracing images into the main window before its start: the tracing tool and its drag,
// "Add a trace", the painting under the grid and the Tracing tab. The project files keep the
// list, read the images that projects only name through it, and tell it when they replace the
// list. Lives as long as the window.
void connectBackdropsToWindow(TfrmTandrel& window, TProjectFiles& files);
