/*
 * Keeps the active layer valid and supplies the warnings about layer states. updateLayerList
 * repairs the active layer first and only then tells the panel and the host, so both see a layer
 * that exists. addBanners hands the painter functions instead of finished texts: they read the
 * modes, the drawing and the language when they are called, so a change of any of these needs no
 * new registration.
 */
#include "editor/layers/LayerModes.h"

#include "editor/Editor.h"
#include "editor/EditorHost.h"
#include "editor/document/Document.h"
#include "editor/document/DocumentEdit.h"
#include "editor/paint/CanvasPainter.h"

#include <algorithm>

void TLayerModes::updateLayerList()
{
    const TShapeList& drawing = FEditor.Document().PathList();
    // Must come first: the fallback below takes layers.front(), which needs at least one layer.
    // `drawing` is a reference, so it sees the added layer.
    if (drawing.Layers().empty())
        TDocumentEdit(FEditor.Document()).addLayer(TShapeList::kNoLayer, QString(), true);
    // An active layer that still exists is kept even when it is hidden. If layer 4 is gone and 3
    // (hidden) and 5 (visible) remain, 5 becomes active; if both are hidden, 3 does.
    if (drawing.indexOfLayer(FActiveLayer) < 0) {
        const auto& layers = drawing.Layers();
        const auto visible = std::find_if(layers.begin(), layers.end(),
                                          [](const TLayer& layer) { return layer.Visible; });
        FActiveLayer = visible != layers.end() ? visible->ID : layers.front().ID;
    }
    notifyListChanged();
    FEditor.Host().updateActionStates();
}

void TLayerModes::notifyListChanged() const
{
    // Calling an empty std::function throws, and having no listener is allowed.
    if (FListChanged)
        FListChanged();
}

void TLayerModes::addBanners(TCanvasPainter& painter) const
{
    // The functions below capture this reference and `this`, so the editor and its TLayerModes
    // must live as long as the painter may call them. Being const, it limits them to reading.
    const TEditor& editor = FEditor;
    painter.addBanner(bannerrank::HiddenLayer,
                      {0xFFFF0000, 6, [this, &editor] {
                           const TShapeList& drawing = editor.Document().PathList();
                           // An active layer that is not in the drawing gives no warning; its
                           // position is checked before its visibility is asked for.
                           if (drawing.indexOfLayer(FActiveLayer) < 0 ||
                               drawing.layerVisible(FActiveLayer))
                               return QString();
                           return editor.translate(
                               QStringLiteral("LayerIsNotVisible"),
                               QStringLiteral("Warning: The selected layer is set as invisible. "
                                              "Nothing will be shown even if you draw something."));
                       }});
    painter.addBanner(bannerrank::LayerIgnored,
                      {0xFFFF0000, 6, [this, &editor] {
                           // An empty text stands for a mode that is off; the other banners answer
                           // in the same way.
                           if (!FIgnoreLayer)
                               return QString();
                           // Put together from two phrases that are translated separately, with
                           // the hint in brackets, so one can fall back to English while the other
                           // is translated.
                           return editor.translate(QStringLiteral("LayerIgnored"),
                                                   QStringLiteral("Warning: Layer ignore mode")) +
                                  QStringLiteral("(") +
                                  editor.translate(
                                      QStringLiteral("Cancel_LayerIgnored_win"),
                                      QStringLiteral("Press Ctrl + Alt + I to cancel")) +
                                  QStringLiteral(")");
                       }});
    painter.addBanner(bannerrank::LayerMove,
                      {0xFFFFA500, 6, [this, &editor] {
                           // The text goes as soon as the mode ends, by Esc or by a layer chosen
                           // in the list; both ways are followed by a repaint.
                           if (!FIsLayerMoveMode)
                               return QString();
                           return editor.translate(
                               QStringLiteral("LayerMoveModeOn"),
                               QStringLiteral("Select the shapes you want to move to other layer, "
                                              "then click the destination layer in the layer "
                                              "list (Press ESC to cancel)"));
                       }});
    painter.addBanner(bannerrank::IndependentLayer,
                      {0xFF008000, 0, [this, &editor] {
                           // Describes a property of the active layer, not a mode, so it changes
                           // with setActiveLayer as well as with the layer's own flag.
                           if (!editor.Document().PathList().IsIndependentLayer(FActiveLayer))
                               return QString();
                           return QStringLiteral("** ") +
                                  editor.translate(QStringLiteral("IndependentLayer"),
                                                   QStringLiteral("Independent Layer")) +
                                  QStringLiteral(" **");
                       }});
}
