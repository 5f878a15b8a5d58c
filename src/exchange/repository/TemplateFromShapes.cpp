/*
 * Gathers path text from the given shapes in their order, joins the non-empty texts with one blank
 * and has a single new template built from the result.
 */
#include "exchange/repository/TemplateFromShapes.h"

#include "model/paths/PathText.h"
#include "model/paths/ShapesToPath.h"
#include "model/shape/KV_Path.h"

#include <QStringList>

std::unique_ptr<TKV_Path> convertShapesToTemplate(const std::vector<const TKV_Path*>& shapes,
                                                  const TNewShape& newShape, bool moveToOrigin)
{
    QStringList entries;
    for (const TKV_Path* shape : shapes) {
        const bool drawn = shape->is(TShapeKind::Bezier) || shape->is(TShapeKind::Arc) ||
                           (shape->is(TShapeKind::Ellipse) && shape->hasCircleSize());
        entries << (drawn ? shapeToPathText(*shape, false, false) : shape->Data().Data()).trimmed();
    }
    // A shape without text would otherwise leave a second blank in the joined text.
    entries.removeAll(QString());
    std::unique_ptr<TKV_Path> path = templateFromPathText(entries.join(u' '), newShape);
    if (moveToOrigin) {
        const TRectF box = path->getBoundary(false);
        // A box with Left 12 and Top 5 is shifted by (-12, -5).
        path->editData().Translate(-box.Left, -box.Top);
    }
    path->getBoundary(true);
    return path;
}
