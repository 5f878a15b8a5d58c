/*
 * Passes each call on to the free function of the same name with the snapshot on. The leading ::
 * is needed, as the plain name would find the member function.
 */
#include "drafting/transform/SelectionTransforms.h"

#include "drafting/transform/RotateCommand.h"
#include "drafting/transform/ScaleCommand.h"

void TSelectionTransforms::scaleSelectedShapes(float factorX, float factorY)
{
    ::scaleSelectedShapes(FEditor, true, factorX, factorY);
}

void TSelectionTransforms::rotateSelectedShapes(float degrees)
{
    ::rotateSelectedShapes(FEditor, true, degrees);
}
