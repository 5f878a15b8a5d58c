/*
 * Paints a template shape in up to three layers: the fill, the outline and the corner handles. The
 * panel's switches and the shape's own state decide which of them appear. Textures come from the
 * catalog's shared store, so nothing is cached in this class. connectLeatherFill hands the
 * painting to the editor as a hook.
 */
#include "exchange/catalog/LeatherFill.h"

#include "editor/Editor.h"
#include "editor/paint/CanvasPainter.h"
#include "editor/paint/ShapePainter.h"
#include "editor/paint/ShapePainterHandles.h"
#include "editor/paint/ShapePainterTransform.h"
#include "exchange/catalog/LeatherCatalog.h"
#include "exchange/catalog/LeatherPanelModel.h"
#include "model/shape/KV_Path.h"
#include "platform/Canvas.h"

#include <cmath>

QImage TLeatherFill::scaledTexture(const TKV_Catalog& leather, QSize size) const
{
    return FCatalog.Dict().textures().image(leather, {size, Qt::IgnoreAspectRatio});
}

int TLeatherFill::cachedTextureCount() const
{
    return FCatalog.Dict().textures().imagesKept();
}

void TLeatherFill::drawTemplateShape(TCanvas& canvas, const TKV_Path& shape,
                                     const TShapePaintContext& context) const
{
    const TShapePainter painter(context);
    // The hook, when set, decides where the corner handles go; without it the shape's own start
    // and end points are used.
    const TEdgeDragPoints ends = context.Hooks.calcEdgeDraggingPoints
                                     ? context.Hooks.calcEdgeDraggingPoints(shape)
                                     : TEdgeDragPoints{shape.StartPt(), shape.EndPt(), 0.0f};
    const bool closed = shape.fillPath();
    if (closed && FPanel.FillOn()) {
        const QPainterPath path = shape.Data().toPainterPath();
        // A shape without a leather, or with one the catalog no longer finds, gets null here and
        // falls through to the plain fill.
        const TKV_Catalog* leather =
            shape.CatalogGUID().isNull() ? nullptr
                                         : FCatalog.Dict().findCatalogItem(shape.CatalogGUID());
        QImage texture;
        if (leather && leather->hasTexture() && FPanel.SimulatorOn()) {
            // The texture spans the outline's box: decoded at its size on the canvas.
            const QRectF box = path.boundingRect();
            // A mirrored axis has a negative scale, hence the absolute value. A box 100.2 wide at
            // scale 2 needs 200.4 pixels, rounded up to 201. The size stays in double until it has
            // passed the limit: 5000 x 3000 fits, while 5000 x 4000 exceeds 16,777,216 and takes
            // the unscaled image.
            const double w = std::ceil(box.width() * std::abs(double(context.Scale.x)));
            const double h = std::ceil(box.height() * std::abs(double(context.Scale.y)));
            texture = w >= 1 && h >= 1 && w * h <= double(kMaxCachedPixels)
                          ? scaledTexture(*leather, QSize(int(w), int(h)))
                          : FCatalog.Dict().textures().image(*leather);
        }
        // A texture that cannot be decoded leaves the plain fill.
        if (!texture.isNull())
            canvas.FillPathWithImage(path, texture, 1.0);
        else
            canvas.FillPath(path, double(shape.Opacity()));
    }
    // An open shape has no fill, so its outline is always drawn; a closed one shows it only when
    // selected or when filling is off.
    if (!closed || shape.Selected() || !FPanel.FillOn()) {
        if (shape.Selected())
            canvas.setStrokeThickness(canvas.strokeThickness() * 1.5f);
        canvas.DrawPath(shape.Data(), double(painter.getLayerOpacity(shape)));
    }
    if (!painter.showsHandles(shape))
        return;
    TShapePainterTransform transform(canvas);
    transform.pixels();
    const TPointF a = context.realToScreen(ends.Start);
    const TPointF c = context.realToScreen(ends.End);
    // The other two corners mix the coordinates of the ends: from (10, 20) and (50, 80) come (50,
    // 20) and (10, 80).
    const TPointF b{c.x, a.y};
    const TPointF d{a.x, c.y};
    shapehandles::setHandleStroke(canvas, context.Colors.HandleColor, TStrokeDash::Solid);
    for (const TPointF& corner : {a, b, c, d})
        shapehandles::drawRoundHandle(canvas, corner, 1.0);
    shapehandles::setHandleStroke(canvas, context.Colors.HandleColor, TStrokeDash::Dot);
    shapehandles::drawBoxEdges(canvas, a, b, c, d, 0.7);
}

void connectLeatherFill(TEditor& editor, const TLeatherFill& fill)
{
    // The hook keeps a reference to the fill, which must live as long as the editor can still
    // paint with it.
    editor.Painter().addShapeContext([&fill](TShapePaintContext& context) {
        context.Hooks.drawTemplateShape = [&fill](TCanvas& canvas, const TKV_Path& shape,
                                                  const TShapePaintContext& c) {
            fill.drawTemplateShape(canvas, shape, c);
        };
    });
}
