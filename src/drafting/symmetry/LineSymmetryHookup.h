#pragma once

class TEditor;
class TLineSymmetry;

// Puts line symmetry into the editor: the "Symmetry" action, the click that picks the mirror
// line, Esc, and the prompt over the canvas. The mode lives as long as the editor.
TLineSymmetry& connectLineSymmetry(TEditor& editor);
