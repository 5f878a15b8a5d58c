#pragma once

class TEditor;
class TTracingBackdrops;

// Registers the tracing images with the editor: the tracing tool and its drag, "Add a trace"
// (actAddBackdrop), the painting under the grid, and the grid's blending over them.
void connectBackdrops(TEditor& editor, TTracingBackdrops& backdrops);
