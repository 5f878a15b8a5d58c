#pragma once

#include "platform/PathData.h"
#include "platform/PointF.h"

#include <QByteArray>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

// The outlines of an SVG file: every "path" with a "d" attribute and every "circle", with the
// transforms of the enclosing "g" elements applied, and the group id of each.
struct TSvgContent {
    struct TCircle {
        TPointF center;
        float radius = 0;
        int groupId = 0;
    };
    struct TPath {
        TPathData data;
        int groupId = 0;
    };
    // The root's width over its view box's width; 1 when either is missing or not above 0.
    float scale = 1.0f;
    // Circles in document order. A circle under a transform that is not a similarity (one that
    // stretches or skews) is among the paths instead, as the transformed outline.
    std::vector<TCircle> circles;
    // Paths in document order.
    std::vector<TPath> paths;
};

// Reads SVG files safely: files over 256 MB are refused before loading; the XML is read without
// a document type definition and without entity expansion (a file that declares entities is
// refused); text that is not valid UTF-8 is refused; elements are walked with an explicit stack,
// at most kMaxDepth levels deep. Every number must hold in single precision.
class TSvgFileReader {
  public:
    static constexpr qint64 kMaxFileBytes = 256LL * 1024 * 1024;
    static constexpr int kMaxDepth = 256;

    // Gives the group ids: one for every element of the root and one more for every element
    // visited (the group of its children).
    explicit TSvgFileReader(std::function<int()> newGroupId) : FNewGroupId(std::move(newGroupId))
    {
    }

    // The outlines of the file, or nothing with the reason in error().
    std::optional<TSvgContent> readFile(const QString& path);
    std::optional<TSvgContent> read(const QByteArray& bytes);
    const QString& error() const { return FError; }

  private:
    std::function<int()> FNewGroupId;
    QString FError;
};
