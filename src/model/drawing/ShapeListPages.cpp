#include "model/drawing/ShapeList.h"

#include "model/drawing/ShapeListVectorOps.h"

TPrintPage* TShapeList::printPage(int index)
{
    return shapelistops::isIndexIn(index, FPrintPages.size()) ? &FPrintPages[std::size_t(index)]
                                                              : nullptr;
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
    FPrintPages.assign(1, TPrintPage());
}
