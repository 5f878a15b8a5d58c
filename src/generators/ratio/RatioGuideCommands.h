#pragma once

class TEditor;

// "Golden Ratio Guide": asks for the short side (default 50 mm) and adds the golden-ratio guide
// as one selected template whose box starts at the drawing point under canvas pixel (30, 30).
// A cancelled prompt or an answer that is no positive number adds nothing. One undo step.
void actDesignHelper_GoldenRatioExecute(TEditor& editor);
// "White Silver Ratio": the same with the white-silver-ratio guide.
void actDesignHelper_WhiteSilverRatioExecute(TEditor& editor);
// "Draw golden spiral": replaces the right-clicked arc by ten quarter arcs of a golden spiral
// that starts at the arc's start about its centre and keeps its pen. Outside mandala sets the
// ten arcs form one new group. An arc of a mandala set is replaced by ten new sets, the arcs of
// each section forming one group, and the old set goes. Anything but an arc: nothing happens.
// One undo step.
void actDrawGoldenSpiralExecute(TEditor& editor);
