#pragma once

#include "exchange/catalog/CatalogDict.h"
#include "platform/Guid.h"

#include <QImage>
#include <memory>

// A small catalog for the catalog tests: shops with one brand each, leathers with a texture of a
// few pixels.
namespace catalogfixture {

inline QImage texture(QColor color, QSize size = {4, 3})
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(color);
    image.setPixelColor(0, 0, Qt::black);
    return image;
}

inline std::unique_ptr<TKV_Catalog> leather(const QString& name, float price,
                                            const QString& guid = QString())
{
    auto item = std::make_unique<TKV_Catalog>();
    item->FName = name;
    item->FCategory = QStringLiteral("Leather");
    item->FUnitPrice = price;
    item->FUnitStr = QStringLiteral("JPY");
    item->FURL = QStringLiteral("https://example.com/") + name;
    item->FMemo = QStringLiteral("Memo of ") + name;
    if (!guid.isEmpty())
        item->FGUID = *guidtext::parse(guid);
    return item;
}

// A shop "name" of that version with one brand holding the leathers.
inline std::unique_ptr<TKV_CatalogShop> shop(const QString& name, int version,
                                             std::vector<std::unique_ptr<TKV_Catalog>> items,
                                             const QString& guid = QString())
{
    auto result = std::make_unique<TKV_CatalogShop>();
    result->FName = name;
    result->FVersion = version;
    result->FURL = QStringLiteral("https://shop.example.com");
    if (!guid.isEmpty())
        result->FGUID = *guidtext::parse(guid);
    auto brand = std::make_unique<TKV_CatalogGroup>();
    brand->FName = name + QStringLiteral(" brand");
    brand->Items = std::move(items);
    result->Items.push_back(std::move(brand));
    return result;
}

template <class... T> std::vector<std::unique_ptr<TKV_Catalog>> items(T... leathers)
{
    std::vector<std::unique_ptr<TKV_Catalog>> list;
    (list.push_back(std::move(leathers)), ...);
    return list;
}

inline const QString kShopGuid = QStringLiteral("{11111111-2222-3333-4444-555555555555}");
inline const QString kLeatherGuid = QStringLiteral("{AAAAAAAA-BBBB-CCCC-DDDD-EEEEEEEEEEEE}");

// Loads into `dict` one shop of one brand of one leather whose stored texture cannot be decoded,
// as a catalog file may hold it; that leather.
inline const TKV_Catalog& loadUndecodableLeather(TKV_CatalogDict& dict)
{
    dict.loadShopsFromBytes(
        "{\"Shops\":[{\"Name\":\"S\",\"GUID\":\"{11111111-2222-3333-4444-555555555555}\","
        "\"URL\":\"\",\"Memo\":\"\",\"Items\":[{\"Name\":\"B\",\"GUID\":\"{21111111-2222-3333-"
        "4444-555555555555}\",\"URL\":\"\",\"Memo\":\"\",\"Items\":[{\"Name\":\"L\",\"GUID\":"
        "\"{31111111-2222-3333-4444-555555555555}\",\"Category\":\"\",\"UnitPrice\":\"2\","
        "\"UnitStr\":\"\",\"URL\":\"\",\"Memo\":\"\",\"zipbmp\":\"@@@\"}]}]}]}");
    return *dict.shops()[0]->Items[0]->Items[0];
}

} // namespace catalogfixture
