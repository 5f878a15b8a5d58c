#pragma once

#include <QString>
#include <QStringView>

// Type tags of shapes, as stored in files.
namespace shapetype {
inline const QString Line = QStringLiteral("LINE");
inline const QString Arc = QStringLiteral("ARC");
inline const QString Bezier = QStringLiteral("BEZIER");
inline const QString Ellipse = QStringLiteral("ELLIPSE");
inline const QString Dot = QStringLiteral("DOT");
inline const QString Text = QStringLiteral("TEXT");
inline const QString Hole = QStringLiteral("S_HOLE");
inline const QString Other = QStringLiteral("OTHER");
} // namespace shapetype

// The type of a shape for code to switch on, one per tag above. Unknown stands for any other tag
// (a damaged or newer file); the shape still keeps that tag's text and writes it back.
enum class TShapeKind { Line, Arc, Bezier, Ellipse, Dot, Text, Hole, Other, Unknown };

// The kind a type tag names; tags match exactly, case included.
TShapeKind shapeKindOf(QStringView tag);
