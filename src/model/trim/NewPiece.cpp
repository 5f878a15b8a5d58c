/*
 * Copies only the pen, passing -1 as the id; the caller draws the outline.
 */
#include "model/trim/NewPiece.h"

#include "model/shape/KV_Path.h"

std::unique_ptr<TKV_Path> newShapeWithPenOf(const TKV_Path& source)
{
    return std::make_unique<TKV_Path>(source.PalletIndex(), source.Color(), source.Thickness(),
                                      source.Dash(), -1);
}
