#pragma once

class TEditor;

// The corner-rounding tool.
void connectCorners(TEditor& editor);
