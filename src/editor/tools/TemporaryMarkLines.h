#pragma once

#include <memory>
#include <vector>

class TDocument;
class TKV_Path;

// The red lines that show a marking origin lying on a shape between its ends. They stay in the
// drawing while the origin is in use (their meeting point with the shape makes the origin a point
// the marking search starts from), but are transient: no undo snapshot, save or autosave holds
// them, and adding or removing them is no change of the drawing. All of them are remembered, so
// all of them go.
class TTemporaryMarkLines {
  public:
    explicit TTemporaryMarkLines(TDocument& document) : FDocument(document) {}
    ~TTemporaryMarkLines() = default;
    TTemporaryMarkLines(const TTemporaryMarkLines&) = delete;
    TTemporaryMarkLines& operator=(const TTemporaryMarkLines&) = delete;

    // Numbers the line, puts it on the layer and finds its intersections.
    void add(std::unique_ptr<TKV_Path> line, int layerId);
    // Takes every line still in the drawing out, with its intersections. False when there was
    // none.
    bool removeAll();
    const std::vector<int>& ids() const { return FIds; }
    TDocument& document() const { return FDocument; }

  private:
    TDocument& FDocument;
    std::vector<int> FIds;
};
