// SVG files brought in by "Import SVG File": read, turned into shapes (taken apart or kept whole,
// chosen by the input's last byte), scaled to a width as the user would, and the first shapes
// measured, hit tested and met with each other.
#include "FuzzSupport.h"
#include "ShapeUse.h"

#include "editor/view/ViewBoundary.h"
#include "exchange/svg/ImportedShapes.h"
#include "exchange/svg/SvgFileReader.h"
#include "model/intersections/IntersectionFinder.h"
#include "model/shape/KV_Path.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace {

// Enough shapes to reach every kind a file can give, few enough to keep each run short.
constexpr size_t kShapesUsed = 8;

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzzsupport::startQt();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    int groups = 0;
    TSvgFileReader reader([&groups] { return ++groups; });
    const std::optional<TSvgContent> content = reader.read(fuzzsupport::bytesOf(data, size));
    if (!content)
        return 0;
    const bool explode = size > 0 && (data[size - 1] & 1) != 0;
    int ids = 0;
    const TNewShape newShape = [&ids] {
        return std::make_unique<TKV_Path>(0, 0xFF000000u, 0.5f, TStrokeDash::Solid, ids++);
    };
    if (!liesWithinAnyDrawing(*content))
        return 0;
    const std::vector<std::unique_ptr<TKV_Path>> shapes =
        buildImportedShapes(*content, explode, newShape);
    if (shapes.empty() || !areFinite(shapes))
        return 0;

    std::vector<TKV_Path*> list;
    for (const auto& shape : shapes)
        list.push_back(shape.get());
    const TRectF rect = getBoundaryOfShapes(list);
    if (rect.width() > 0) {
        scaleImportedShapes(shapes, rect.centerPoint(), 200.0 / double(rect.width()));
        if (!areFinite(shapes))
            return 0;
    }
    const size_t used = std::min(shapes.size(), kShapesUsed);
    for (size_t i = 0; i < used; ++i)
        useShape(*shapes[i]);
    for (size_t i = 1; i < used; ++i)
        calcIntersections(*shapes[i - 1], *shapes[i], nullptr, false);
    return 0;
}
