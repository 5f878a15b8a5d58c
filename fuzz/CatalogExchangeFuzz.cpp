// The ".ctlg" exchange text of one shop: installed into a catalog that already holds a shop, as
// an import or a downloaded catalog is, then written as an exchange file again.
#include "FuzzSupport.h"

#include "exchange/catalog/CatalogDict.h"
#include "platform/Guid.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzzsupport::startQt();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    TKV_CatalogDict dict;
    auto installed = std::make_unique<TKV_CatalogShop>();
    installed->FGUID = *guidtext::parse(QStringLiteral("{11111111-2222-3333-4444-555555555555}"));
    installed->FVersion = 2;
    dict.addShop(std::move(installed));
    dict.importCatalogShop(fuzzsupport::bytesOf(data, size));
    for (const auto& shop : dict.shops())
        TKV_CatalogDict::exchangeFileBytes(*shop, QStringLiteral("2.4.2"));
    return 0;
}
