#pragma once

#include <unordered_map>
#include <vector>

class TDocument;
class TKV_Path;

// The shapes of each mandala set, by set id, so that bringing one set in step does not walk the
// whole drawing. It is built from the drawing when first asked and again after shapes were added
// or removed or a step was recorded or restored (moves of a drag are none of these); answers are
// checked against the drawing, so a shape that left its set is never handed out.
class TMandalaSetIndex {
  public:
    // The shapes of set `setId`, in drawing order.
    std::vector<const TKV_Path*> members(const TDocument& document, int setId);

  private:
    struct TKey {
        const TDocument* Document = nullptr;
        int Count = -1;
        int LastID = -1;
        int UndoCount = -1;
        int RedoCount = -1;
        bool operator==(const TKey&) const = default;
    };
    static TKey keyOf(const TDocument& document);
    void build(const TDocument& document);

    bool FBuilt = false;
    TKey FKey;
    std::unordered_map<int, std::vector<int>> FSets;
};
