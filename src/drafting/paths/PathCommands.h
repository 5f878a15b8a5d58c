#pragma once

class TEditor;

// The path commands of the main window, on the editor's selection. Each is one undo step and
// records nothing when it changed nothing.

// "Convert selected shape(s) into a template object" (F9): joins the selection into one template
// path; the sources leave the drawing unless Shift is remembered from the last mouse or key
// event. In mandala mode the template becomes a new mandala set.
void actConvertToPathExecute(TEditor& editor);
// "Convert a copy of selected Shape(s) into a template object": the same with Shift remembered
// for the call, so the sources stay; the remembered state is restored afterwards.
void actConvertACopyToPathExecute(TEditor& editor);
// "Separate a template into shapes" (F8): every selected template is exploded into LINE and
// BEZIER shapes, which are selected.
void actSeparateTemplateIntoShapesExecute(TEditor& editor);
// Every selected arc becomes Bezier curves: one curve for a sweep of up to 90 degrees, otherwise
// one curve per piece of at most 90 degrees.
void actConvertArcToBezierExecute(TEditor& editor);
