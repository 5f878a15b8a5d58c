#pragma once

class TEditor;

// The trimming tool, the Alt+click split of Bezier curves and the extend-or-trim command.
void connectTrimming(TEditor& editor);
