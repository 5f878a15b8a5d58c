#pragma once

class TDocumentEdit;

// Merges into the line every line that continues it end to end on the same straight (joined
// according to the drawing's intersections, on the same visible layer), one after another, in
// `edit`; the line's intersections are kept current for the search. True when something merged.
bool mergeCollinearPieces(TDocumentEdit& edit, int lineId);
