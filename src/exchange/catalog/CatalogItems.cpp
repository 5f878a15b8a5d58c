/*
 * Turns the three levels of the catalog, shop, brand and leather, into JSON and back, each level
 * writing and reading the one below it. Reading is strict about an entry's own fields and lenient
 * about its children: a bad field fails the entry, and the parent then leaves that entry out,
 * notes why and carries on. Textures travel as stored text that is not decoded here, so a leather
 * loads even if its texture cannot be shown. Brands and shops share the helpers for their common
 * fields.
 */
#include "exchange/catalog/CatalogItems.h"

#include "exchange/catalog/CatalogTexture.h"
#include "platform/Guid.h"
#include "platform/JsonRead.h"
#include "platform/JsonWriter.h"

#include <QJsonArray>

namespace {

// Callers may pass no error target, so every message goes through here.
void setCatalogError(QString* error, const QString& text)
{
    if (error)
        *error = text;
}

// Reads the required text keys into `targets`; false with the first missing key named.
bool readCatalogTexts(const QJsonObject& object,
                      std::initializer_list<std::pair<const char*, QString*>> targets,
                      QString* error)
{
    for (const auto& [key, target] : targets) {
        const QJsonValue value = object.value(QLatin1String(key));
        // An empty text passes; a missing key, a number or a null does not. Targets before the
        // failing key have already been overwritten, so an object whose loading failed is only fit
        // to be dropped.
        if (!value.isString()) {
            setCatalogError(error, QStringLiteral("The text \"%1\" is missing.")
                                       .arg(QLatin1String(key)));
            return false;
        }
        *target = value.toString();
    }
    return true;
}

bool readCatalogGuid(const QJsonObject& object, QUuid& target, QString* error)
{
    // A missing or non-text GUID reaches the parser as an empty text. The target changes only
    // after a successful parse and then replaces the random GUID the constructor made.
    const QString text = object.value(QLatin1String("GUID")).toString();
    const std::optional<QUuid> id = guidtext::parse(text);
    if (!id) {
        setCatalogError(error,
                        QStringLiteral("The GUID \"%1\" is not a valid GUID.").arg(text.left(60)));
        return false;
    }
    target = *id;
    return true;
}

// A brand named Oak becomes: A brand "Oak". Without a name only the kind is left. Names are cut to
// 60 characters to keep the problem lines short.
QString catalogLabel(const QString& kind, const QJsonObject& object)
{
    const QString name = object.value(QLatin1String("Name")).toString();
    return name.isEmpty() ? kind : QStringLiteral("%1 \"%2\"").arg(kind, name.left(60));
}

// Opens the object of a brand or a shop and writes the fields both have, in the file's order.
void beginCatalogEntry(TJsonWriter& json, const QString& name, const QUuid& guid, const QString& url,
                       const QString& memo)
{
    // The object stays open, which lets a shop write its version before endCatalogEntry adds the
    // items and closes it.
    json.beginObject();
    json.key(u"Name");
    json.string(name);
    json.key(u"GUID");
    json.string(guidtext::toText(guid));
    json.key(u"URL");
    json.string(url);
    json.key(u"Memo");
    json.string(memo);
}

// Closes the object of a brand or a shop with the array of what it holds.
template <typename TItems>
void endCatalogEntry(TJsonWriter& json, const TItems& items)
{
    json.key(u"Items");
    json.beginArray();
    for (const auto& item : items)
        item->toJson(json);
    json.endArray();
    json.endObject();
}

// Reads the fields a brand and a shop both have.
bool readCatalogEntry(const QJsonObject& object, QString& name, QUuid& guid, QString& url,
                      QString& memo, QString* error)
{
    // The texts are read first, and the GUID only if they are all there, so `error` names the
    // first fault.
    return readCatalogTexts(object, {{"Name", &name}, {"URL", &url}, {"Memo", &memo}}, error) &&
           readCatalogGuid(object, guid, error);
}

// Why an entry of a brand or a shop was left out at loading.
QString leftOutProblem(const QString& kind, const QString& parentKind, const QString& parentName,
                       const QJsonValue& value, const QString& why)
{
    // A value that is no object converts to an empty one, so the label falls back to the bare
    // kind, as in: A leather of brand "Oak" was left out: it is not an object.
    return QStringLiteral("%1 of %2 \"%3\" was left out: %4")
        .arg(catalogLabel(kind, value.toObject()), parentKind, parentName.left(60),
             value.isObject() ? why : QStringLiteral("it is not an object."));
}

} // namespace

// ---- leather ----

TKV_Catalog::TKV_Catalog() : FGUID(QUuid::createUuid()) {}

// Gives the texture a new id each time, even for the same text, from one counter shared by all
// leathers; 0 means no texture. After ids 1 and 2, clearing a texture gives 0 and the next one set
// gets 3. Change the stored text only through here, or text and id no longer belong together.
void TKV_Catalog::setStoredTexture(QString zipBmp)
{
    static quint64 lastTextureId = 0;
    FStoredZipBmp = std::move(zipBmp);
    FTextureId = FStoredZipBmp.isEmpty() ? 0 : ++lastTextureId;
}

bool TKV_Catalog::setTexture(const QImage& image, QString* why)
{
    // A null image means "no texture" and counts as success.
    if (image.isNull()) {
        setStoredTexture(QString());
        return true;
    }
    // Stored at once, so a texture that cannot be written is known while the user can still
    // choose another, and saving never meets one.
    std::optional<QString> stored = catalogtexture::encode(image, why);
    // On failure the leather keeps the texture it had, with its id; `why` was handed to the
    // encoder for the reason.
    if (!stored)
        return false;
    setStoredTexture(std::move(*stored));
    return true;
}

void TKV_Catalog::toJson(TJsonWriter& json) const
{
    json.beginObject();
    json.key(u"Name");
    json.string(FName);
    json.key(u"GUID");
    json.string(guidtext::toText(FGUID));
    json.key(u"Category");
    json.string(FCategory);
    json.key(u"UnitPrice");
    json.floatString(FUnitPrice);
    json.key(u"UnitStr");
    json.string(FUnitStr);
    json.key(u"URL");
    json.string(FURL);
    json.key(u"Memo");
    json.string(FMemo);
    const QString& zipBmp = FStoredZipBmp;
    // Without a texture the key is left out altogether; loadJson reads a missing key as no
    // texture.
    if (!zipBmp.isEmpty()) {
        json.key(u"zipbmp");
        json.string(zipBmp);
    }
    json.endObject();
}

bool TKV_Catalog::loadJson(const QJsonObject& object, QString* error)
{
    if (!readCatalogTexts(object,
                          {{"Name", &FName},
                           {"Category", &FCategory},
                           {"UnitStr", &FUnitStr},
                           {"URL", &FURL},
                           {"Memo", &FMemo}},
                          error) ||
        !readCatalogGuid(object, FGUID, error))
        return false;
    // Unlike the texture, the price is required: without a readable one the whole leather is left
    // out of its brand.
    const std::optional<float> price = readFloat(object.value(QLatin1String("UnitPrice")));
    if (!price) {
        setCatalogError(error, QStringLiteral("The price is missing or not a number."));
        return false;
    }
    FUnitPrice = *price;
    const QJsonValue zipBmp = object.value(QLatin1String("zipbmp"));
    // Set last, after everything that can fail. A value that is not text clears the texture
    // without an error.
    setStoredTexture(zipBmp.isString() ? zipBmp.toString() : QString());
    return true;
}

// ---- brand ----

TKV_CatalogGroup::TKV_CatalogGroup() : FGUID(QUuid::createUuid()) {}

void TKV_CatalogGroup::toJson(TJsonWriter& json) const
{
    beginCatalogEntry(json, FName, FGUID, FURL, FMemo);
    endCatalogEntry(json, Items);
}

bool TKV_CatalogGroup::loadJson(const QJsonObject& object, QString* error,
                                TCatalogProblems* problems)
{
    if (!readCatalogEntry(object, FName, FGUID, FURL, FMemo, error))
        return false;
    // Frees the leathers held so far. The catalog's dictionary keeps plain pointers to registered
    // leathers, so load into a fresh brand, or unregister the old leathers first.
    Items.clear();
    const QJsonValue items = object.value(QLatin1String("Items"));
    // A brand without an item list is valid and simply empty.
    if (!items.isArray())
        return true;
    for (const QJsonValue& value : items.toArray()) {
        auto item = std::make_unique<TKV_Catalog>();
        QString why;
        if (!value.isObject() || !item->loadJson(value.toObject(), &why)) {
            // Leathers are skipped in any case; `problems` only decides whether that is counted
            // and described.
            if (problems) {
                ++problems->LeathersLeftOut;
                problems->Lines.append(leftOutProblem(QStringLiteral("A leather"),
                                                      QStringLiteral("brand"), FName, value, why));
            }
            continue;
        }
        Items.push_back(std::move(item));
    }
    return true;
}

// ---- shop ----

TKV_CatalogShop::TKV_CatalogShop() : FGUID(QUuid::createUuid()) {}

void TKV_CatalogShop::toJson(TJsonWriter& json) const
{
    beginCatalogEntry(json, FName, FGUID, FURL, FMemo);
    // Written between the common fields and the items, while the object is still open.
    json.key(u"Version");
    json.integer(FVersion);
    endCatalogEntry(json, Items);
}

bool TKV_CatalogShop::loadJson(const QJsonObject& object, QString* error,
                               TCatalogProblems* problems)
{
    if (!readCatalogEntry(object, FName, FGUID, FURL, FMemo, error))
        return false;
    // A shop without a version counts as 0, which importing treats as a shop the user made. A
    // version that is present but not a whole number fails the shop instead of falling back to 0.
    FVersion = 0;
    if (object.contains(QLatin1String("Version"))) {
        const std::optional<int> version = readInt(object.value(QLatin1String("Version")));
        if (!version) {
            setCatalogError(error, QStringLiteral("The catalog version is not a whole number."));
            return false;
        }
        FVersion = *version;
    }
    Items.clear();
    const QJsonValue items = object.value(QLatin1String("Items"));
    if (!items.isArray())
        return true;
    for (const QJsonValue& value : items.toArray()) {
        auto group = std::make_unique<TKV_CatalogGroup>();
        QString why;
        // A brand fails only on its own fields, before it reads any leather, so none of its
        // leathers has been counted yet. A brand with a bad GUID and 12 entries adds 1 brand and
        // 12 leathers to the counts but a single line to the list.
        if (!value.isObject() || !group->loadJson(value.toObject(), &why, problems)) {
            if (problems) {
                ++problems->BrandsLeftOut;
                // Its leathers go with it.
                problems->LeathersLeftOut +=
                    int(value.toObject().value(QLatin1String("Items")).toArray().size());
                problems->Lines.append(leftOutProblem(QStringLiteral("A brand"),
                                                      QStringLiteral("shop"), FName, value, why));
            }
            continue;
        }
        Items.push_back(std::move(group));
    }
    return true;
}
