/*
 * Keeps the drawing's ordered list of layers, which shapes refer to by id and not by position.
 * Access by id runs through one linear search, whose index findLayer turns into a pointer for the
 * getters and setters. An id without a layer is an ordinary case: setters change nothing and
 * return false, getters answer false or an empty string.
 */
#include "model/drawing/ShapeList.h"

#include "model/drawing/ShapeListVectorOps.h"
#include "platform/NumberText.h"

#include <algorithm>
#include <climits>
#include <iterator>

namespace {

// The number a layer shows in its default name: its id + 1, without overflow.
QString layerNumberText(int layerId)
{
    return numbertext::general(double(qint64(layerId) + 1), 15);
}

} // namespace

int TShapeList::indexOfLayer(int layerId) const
{
    const auto it = std::find_if(FLayers.begin(), FLayers.end(),
                                 [layerId](const TLayer& l) { return l.ID == layerId; });
    return it == FLayers.end() ? -1 : int(std::distance(FLayers.begin(), it));
}

bool TShapeList::moveLayer(int curIndex, int newIndex)
{
    if (!shapelistops::isIndexIn(curIndex, FLayers.size()) ||
        !shapelistops::isIndexIn(newIndex, FLayers.size()))
        return false;
    // newIndex is the position after the move: taking 0 to 2 turns A B C into B C A.
    shapelistops::moveElement(FLayers, curIndex, newIndex);
    return true;
}

int TShapeList::addLayer(int layerId, const QString& name, bool visible)
{
    TLayer layer;
    // A negative id asks for a fresh one; name and visible are then ignored in favour of the
    // default name and TLayer's own visibility.
    if (layerId < 0) {
        int newId = 0;
        if (!FLayers.empty()) {
            // The list order says nothing about ids, so all are searched: 0, 4, 2 gives 5, and
            // gaps are not filled.
            const int largest =
                std::max_element(FLayers.begin(), FLayers.end(),
                                 [](const TLayer& a, const TLayer& b) { return a.ID < b.ID; })
                    ->ID;
            if (largest == INT_MAX)
                return kNoLayer;
            newId = largest + 1;
        }
        layer.ID = newId;
        layer.Name = defaultLayerName(newId);
    } else {
        // Ids must stay unique, because a search stops at the first match.
        if (findLayer(layerId))
            return kNoLayer;
        layer.ID = layerId;
        layer.Name = name;
        layer.Visible = visible;
    }
    FLayers.push_back(layer);
    return layer.ID;
}

bool TShapeList::deleteLayer(int layerId)
{
    const int index = indexOfLayer(layerId);
    if (index < 0)
        return false;
    // Shapes keep their layer id, so restoreLayers brings the layer back while one still uses it.
    FLayers.erase(FLayers.begin() + index);
    return true;
}

void TShapeList::restoreLayers()
{
    for (const auto& shape : FShapes) {
        const int layerId = shape->LayerID();
        // Searching the growing list adds one layer per missing id, however many shapes share it.
        if (!findLayer(layerId))
            FLayers.push_back({layerId, QStringLiteral("Layer ") + layerNumberText(layerId)});
    }
}

void TShapeList::copyLayersFrom(const TShapeList& other)
{
    if (&other != this)
        FLayers = other.FLayers;
}

bool TShapeList::layerVisible(int layerId) const
{
    const TLayer* layer = findLayer(layerId);
    return layer && layer->Visible;
}

bool TShapeList::setLayerVisible(int layerId, bool visible)
{
    TLayer* layer = findLayer(layerId);
    if (!layer)
        return false;
    layer->Visible = visible;
    return true;
}

bool TShapeList::IsIndependentLayer(int layerId) const
{
    const TLayer* layer = findLayer(layerId);
    return layer && layer->Independent;
}

bool TShapeList::setIsIndependentLayer(int layerId, bool independent)
{
    TLayer* layer = findLayer(layerId);
    if (!layer)
        return false;
    layer->Independent = independent;
    return true;
}

QString TShapeList::LayerName(int layerId) const
{
    const TLayer* layer = findLayer(layerId);
    return layer ? layer->Name : QString();
}

bool TShapeList::setLayerName(int layerId, const QString& name)
{
    TLayer* layer = findLayer(layerId);
    if (!layer)
        return false;
    layer->Name = name;
    return true;
}

// The pointer goes straight into the vector, so don't hold it across adding, deleting or moving
// layers.
TLayer* TShapeList::findLayer(int layerId)
{
    const int index = indexOfLayer(layerId);
    return index < 0 ? nullptr : &FLayers[std::size_t(index)];
}

const TLayer* TShapeList::findLayer(int layerId) const
{
    const int index = indexOfLayer(layerId);
    return index < 0 ? nullptr : &FLayers[std::size_t(index)];
}

QString TShapeList::defaultLayerName(int layerId) const
{
    const QString caption = FLayerCaption ? FLayerCaption(FLangID) : QStringLiteral("Layer");
    return caption + QLatin1Char(' ') + layerNumberText(layerId);
}
