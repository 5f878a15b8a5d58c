/*
 * Turns a shape's type tag into the enum value that code switches on, by a linear search through a
 * fixed table.
 */
#include "model/shape/ShapeKind.h"

#include <utility>

TShapeKind shapeKindOf(QStringView tag)
{
    // Built once, on the first call; the pairs refer to the tag constants instead of copying them.
    static const std::pair<const QString&, TShapeKind> kinds[] = {
        {shapetype::Line, TShapeKind::Line},     {shapetype::Arc, TShapeKind::Arc},
        {shapetype::Bezier, TShapeKind::Bezier}, {shapetype::Ellipse, TShapeKind::Ellipse},
        {shapetype::Dot, TShapeKind::Dot},       {shapetype::Text, TShapeKind::Text},
        {shapetype::Hole, TShapeKind::Hole},     {shapetype::Other, TShapeKind::Other},
    };
    for (const auto& [text, kind] : kinds)
        if (tag == text)
            return kind;
    return TShapeKind::Unknown;
}
