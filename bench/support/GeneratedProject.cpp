/*
 * Builds the shapes, places the free paths' ends, moves the shapes into a list and serialises it
 * with an empty backdrop list; the file is written only if serialising succeeded, through an
 * atomic write.
 */
#include "support/GeneratedProject.h"

#include "support/GeneratedShapes.h"

#include "exchange/project/ProjectWriter.h"
#include "model/drawing/ShapeList.h"
#include "platform/AtomicFile.h"

bool writeGeneratedProject(const std::vector<GeneratedShape>& drawing, const QString& path,
                           QString* error)
{
    auto shapes = buildShapes(drawing);
    placeTemplateEnds(shapes);
    TShapeList list;
    for (auto& shape : shapes)
        list.add(std::move(shape), 0);
    TBackdropList backdrops;
    QByteArray bytes;
    return projectFileBytes(list, backdrops, bytes, error) &&
           writeFileAtomically(path, bytes, error);
}
