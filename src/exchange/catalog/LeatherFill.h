#pragma once

#include <QImage>
#include <QUuid>
#include <list>
#include <unordered_map>

class TCanvas;
class TEditor;
class TKV_Catalog;
class TKV_Path;
class TLeatherCatalog;
class TLeatherPanelModel;
struct TShapePaintContext;

// Paints template shapes (type OTHER): a closed one filled with its leather's texture, or
// plainly in its colour, with the outline where it shows, and the corner handles of a selected
// one. Textures are kept scaled to the size they are painted at, per leather and size, so a
// repaint at the same zoom does not scale them again.
class TLeatherFill {
  public:
    // The largest scaled texture kept, in pixels; bigger fills scale the texture as they paint.
    static constexpr qint64 kMaxCachedPixels = 4096LL * 4096;
    // What the kept textures may take together, in bytes.
    static constexpr qint64 kCacheBudgetBytes = 192LL * 1024 * 1024;

    TLeatherFill(const TLeatherCatalog& catalog, const TLeatherPanelModel& panel)
        : FCatalog(catalog), FPanel(panel)
    {
    }

    void drawTemplateShape(TCanvas& canvas, const TKV_Path& shape,
                           const TShapePaintContext& context) const;
    // The leather's texture scaled to `size` pixels, from the cache when it is there; null when
    // the texture cannot be decoded.
    QImage scaledTexture(const TKV_Catalog& leather, QSize size) const;
    int cachedTextureCount() const { return int(FCache.size()); }

  private:
    struct TKey {
        quint64 Texture;
        int Width;
        int Height;
        bool operator==(const TKey& o) const
        {
            return Texture == o.Texture && Width == o.Width && Height == o.Height;
        }
    };
    struct TKeyHash {
        size_t operator()(const TKey& k) const
        {
            return std::hash<quint64>()(k.Texture) ^ (size_t(k.Width) * 73856093u) ^
                   (size_t(k.Height) * 19349663u);
        }
    };
    struct TEntry {
        QImage Image;
        std::list<TKey>::iterator Age;
    };

    const TLeatherCatalog& FCatalog;
    const TLeatherPanelModel& FPanel;
    // Least recently used first.
    mutable std::list<TKey> FAges;
    mutable std::unordered_map<TKey, TEntry, TKeyHash> FCache;
    mutable qint64 FCacheBytes = 0;
};

// Makes the leather fill the painter of template shapes.
void connectLeatherFill(TEditor& editor, const TLeatherFill& fill);
