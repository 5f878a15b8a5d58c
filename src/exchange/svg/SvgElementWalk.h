#pragma once

#include "exchange/svg/SvgContent.h"
#include "platform/Matrix.h"

#include <QString>
#include <functional>
#include <pugixml.hpp>
#include <vector>

// Walks the elements under an SVG root with an explicit stack, at most kMaxDepth levels deep,
// and collects what is drawn:
// - "path" (its "d" must begin with a move; an empty one adds nothing), "line", "circle" and
//   "ellipse", each with its own transform and those of the enclosing elements applied after
//   the root's units;
// - the contents of "defs", "clipPath", "mask", "marker", "symbol" and "pattern" are never
//   drawn by themselves and are skipped;
// - "rect", "polyline", "polygon", "text", "image" and "use" are counted as left out.
// Every element of the root takes a new group id, and every element visited one more for its
// children.
class TSvgElementWalk {
  public:
    static constexpr int kMaxDepth = 256;

    TSvgElementWalk(std::function<int()>& newGroupId, const TMatrix& userUnitsToMm,
                    TSvgContent& content, QString& error)
        : FNewGroupId(newGroupId), FRoot(userUnitsToMm), FContent(content), FError(error)
    {
    }

    // False with the reason in the error text when an element cannot be read.
    bool run(const pugi::xml_node& root);

  private:
    struct TFrame {
        pugi::xml_node nextChild;
        int groupId;
        bool pushedMatrix;
    };

    bool visit(const pugi::xml_node& element, int groupId);
    bool addPath(const pugi::xml_node& element, const TMatrix& m, int groupId);
    bool addLine(const pugi::xml_node& element, const TMatrix& m, int groupId);
    bool addEllipse(const pugi::xml_node& element, const TMatrix& m, int groupId, bool circle);
    // Adds a transformed outline when it draws anything and lies in range.
    bool addOutline(TPathData data, const TMatrix& m, int groupId, const char* what);
    bool fail(const QString& text)
    {
        FError = text;
        return false;
    }
    const TMatrix& current() const { return FMatrices.empty() ? FRoot : FMatrices.back(); }

    std::function<int()>& FNewGroupId;
    TMatrix FRoot;
    TSvgContent& FContent;
    QString& FError;
    std::vector<TFrame> FStack;
    std::vector<TMatrix> FMatrices;
};
