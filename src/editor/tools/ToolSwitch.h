#pragma once

class ITool;
class TEditor;

// What every press of a tool button does besides the tool's own activation: the extra snap
// targets go, the side panel shows the tool's page, the intersections are marked unless the tool
// works without them, and the canvas is painted again.
void applyToolSwitch(TEditor& editor, const ITool& pressed);
