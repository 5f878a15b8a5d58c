// Shape records of project and part files, and what the program does with a loaded shape:
// measuring, hit testing, intersections, writing it back. The input is one record, or an array
// whose first two records are met with each other.
#include "FuzzSupport.h"
#include "ShapeUse.h"

#include "model/intersections/IntersectionFinder.h"
#include "model/irons/PrickingIronJson.h"
#include "model/shape/KV_Path.h"
#include "platform/JsonRead.h"

#include <QJsonArray>
#include <QJsonObject>
#include <memory>
#include <vector>

namespace {

std::unique_ptr<TKV_Path> loadShape(const QJsonValue& value, int id)
{
    if (!value.isObject())
        return nullptr;
    auto shape = std::make_unique<TKV_Path>(0, 0xFF000000u, 1.0f, TStrokeDash::Solid, id);
    std::optional<TIronRef> iron;
    QString error;
    if (!shape->loadJson(value.toObject(), iron, &error))
        return nullptr;
    return shape;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzzsupport::startQt();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::optional<QJsonDocument> document =
        parseJsonDocument(fuzzsupport::bytesOf(data, size), nullptr);
    if (!document)
        return 0;
    std::vector<std::unique_ptr<TKV_Path>> shapes;
    if (document->isObject()) {
        shapes.push_back(loadShape(document->object(), 1));
    } else {
        const QJsonArray records = document->array();
        for (int i = 0; i < records.size() && i < 2; ++i)
            shapes.push_back(loadShape(records.at(i), i + 1));
    }
    for (auto& shape : shapes)
        if (shape)
            useShape(*shape);
    if (shapes.size() == 2 && shapes[0] && shapes[1]) {
        calcIntersections(*shapes[0], *shapes[1], nullptr, false);
        calcIntersections(*shapes[1], *shapes[0], nullptr, false);
        TPointF crossing;
        shapes[0]->calcCrossPointWith(*shapes[1], crossing);
    }
    return 0;
}
