/*
 * Keeps the drawing's print pages in a vector addressed by index, where a bad index yields null or
 * false.
 */
#include "model/drawing/ShapeList.h"

#include "model/drawing/ShapeListVectorOps.h"

#include <utility>

const TPrintPage* TShapeList::printPage(int index) const
{
    return shapelistops::isIndexIn(index, FPrintPages.size()) ? &FPrintPages[std::size_t(index)]
                                                              : nullptr;
}

TPrintPage* TShapeList::printPage(int index)
{
    // Shares the const overload's range check; casting const away is valid because this object is
    // not const here.
    return const_cast<TPrintPage*>(std::as_const(*this).printPage(index));
}

int TShapeList::addPrintPage(const TPrintPage& page)
{
    FPrintPages.push_back(page);
    return int(FPrintPages.size()) - 1;
}

bool TShapeList::deletePrintPage(int index)
{
    if (!shapelistops::isIndexIn(index, FPrintPages.size()))
        return false;
    FPrintPages.erase(FPrintPages.begin() + index);
    return true;
}

void TShapeList::setPrintPages(std::vector<TPrintPage> pages)
{
    FPrintPages = std::move(pages);
}

void TShapeList::clearPrintPagesInfo()
{
    // Leaves one default page, not an empty list.
    FPrintPages.assign(1, TPrintPage());
}
