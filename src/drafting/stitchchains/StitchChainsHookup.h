#pragma once

class TEditor;
class TStitchChains;

// Puts the stitch chains into the editor: the stitch pattern becomes a paint step. The chains
// live as long as the editor; the hole commands and the stitching panel reach them through the
// reference returned.
TStitchChains& connectStitchChains(TEditor& editor);
