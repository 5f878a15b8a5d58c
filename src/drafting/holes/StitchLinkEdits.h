#pragma once

class TDocumentEdit;
class TKV_Path;

// Changes of stitch-chain links that keep every link two-sided: a hole that loses its neighbour
// also leaves that neighbour without the link back to it, so that the relinking after a reload
// finds the same seams. Each hole touched is named in the edit as restyled (links are not
// outline).

// Clears the hole's next link, and the previous link of the hole it named when that pointed back.
void cutAfter(TDocumentEdit& edit, const TKV_Path& hole);
// Clears the hole's previous link, and the next link of the hole it named when that pointed back.
void cutBefore(TDocumentEdit& edit, const TKV_Path& hole);
// Links `to` after `from`; the former next hole of `from` and the former previous hole of `to`
// lose their links to them.
void joinLink(TDocumentEdit& edit, const TKV_Path& from, const TKV_Path& to);
