// The leather catalog file: read shop by shop (as at every start) and written again.
#include "FuzzSupport.h"

#include "exchange/catalog/CatalogDict.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzzsupport::startQt();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    TKV_CatalogDict dict;
    dict.loadShopsFromBytes(fuzzsupport::bytesOf(data, size));
    dict.shopsFileBytes(QStringLiteral("2.4.2"));
    for (const auto& shop : dict.shops())
        for (const auto& brand : shop->Items)
            for (const auto& item : brand->Items)
                dict.findCatalogItem(item->FGUID);
    while (!dict.shops().empty())
        dict.deleteShop(dict.shops().front().get());
    return 0;
}
