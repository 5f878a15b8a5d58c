#pragma once

#include <QImage>
#include <QUuid>

class TCanvas;
class TEditor;
class TKV_Catalog;
class TKV_Path;
class TLeatherCatalog;
class TLeatherPanelModel;
struct TShapePaintContext;

// Paints template shapes (type OTHER): a closed one filled with its leather's texture, or
// plainly in its colour, with the outline where it shows, and the corner handles of a selected
// one. A texture is decoded at the size it is painted at and kept, per leather and size, with
// the catalog's other decoded textures under their one budget, so a repaint at the same zoom
// decodes nothing anew.
class TLeatherFill {
  public:
    // The largest texture asked for at its painted size, in pixels; bigger fills stretch the
    // whole texture as they paint.
    static constexpr qint64 kMaxCachedPixels = 4096LL * 4096;

    TLeatherFill(const TLeatherCatalog& catalog, const TLeatherPanelModel& panel)
        : FCatalog(catalog), FPanel(panel)
    {
    }

    void drawTemplateShape(TCanvas& canvas, const TKV_Path& shape,
                           const TShapePaintContext& context) const;
    // The leather's texture at `size` pixels, kept once decoded; null when the texture cannot
    // be decoded.
    QImage scaledTexture(const TKV_Catalog& leather, QSize size) const;
    // The decoded textures kept for fills and thumbnails.
    int cachedTextureCount() const;

  private:
    const TLeatherCatalog& FCatalog;
    const TLeatherPanelModel& FPanel;
};

// Makes the leather fill the painter of template shapes.
void connectLeatherFill(TEditor& editor, const TLeatherFill& fill);
