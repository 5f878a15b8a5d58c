#pragma once

class TEditor;

// Gives the path commands (join, join a copy, separate, arcs to Bezier curves) and the measure
// commands their handlers and menu rows.
void connectPaths(TEditor& editor);
