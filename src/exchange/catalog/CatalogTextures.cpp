/*
 * Answers requests for decoded textures from a cache keyed by texture and scale. A request looks
 * among the kept images, then among the remembered failures, and is decoded only when both miss;
 * keepDecoded files the outcome under one or the other. Lookups reorder the age list through const
 * methods and take no lock, so they too must stay on one thread.
 */
#include "exchange/catalog/CatalogTextures.h"

#include "exchange/catalog/CatalogItems.h"
#include "exchange/catalog/CatalogTexture.h"

TCatalogTextures::TKey TCatalogTextures::keyOf(quint64 textureId, TScale scale)
{
    // Every invalid size maps to one key whatever its mode, so a whole texture is kept once.
    if (!scale.Size.isValid())
        return {textureId, -1, -1, Qt::IgnoreAspectRatio};
    return {textureId, scale.Size.width(), scale.Size.height(), scale.Mode};
}

std::optional<QImage> TCatalogTextures::known(const TKV_Catalog& leather, TScale scale,
                                              QString* why) const
{
    const quint64 id = leather.textureId();
    if (id == 0) {
        if (why)
            *why = QStringLiteral("The leather has no texture.");
        return QImage();
    }
    const auto kept = FKept.find(keyOf(id, scale));
    if (kept != FKept.end()) {
        // Moving the node to the back marks the image as just used; splice leaves the stored
        // iterator valid.
        FAges.splice(FAges.end(), FAges, kept->second.Age);
        return kept->second.Image;
    }
    const auto failed = FFailed.constFind(id);
    if (failed != FFailed.constEnd()) {
        if (why)
            *why = failed.value();
        return QImage();
    }
    return std::nullopt;
}

QImage TCatalogTextures::image(const TKV_Catalog& leather, TScale scale, QString* why) const
{
    if (std::optional<QImage> image = known(leather, scale, why))
        return *image;
    QString reason;
    const std::optional<QImage> decoded =
        scale.Size.isValid()
            ? catalogtexture::decode(leather.storedTexture(), scale.Size, scale.Mode, &reason)
            : catalogtexture::decode(leather.storedTexture(), &reason);
    keepDecoded(leather.textureId(), scale, decoded, reason);
    if (!decoded && why)
        *why = reason;
    return decoded ? *decoded : QImage();
}

void TCatalogTextures::keepDecoded(quint64 textureId, TScale scale,
                                   const std::optional<QImage>& image, const QString& why) const
{
    if (textureId == 0)
        return;
    // A failure is filed by texture alone, so one failed scale answers for all scales not already
    // kept.
    if (!image || image->isNull())
        FFailed.insert(textureId, why);
    else if (!FKept.contains(keyOf(textureId, scale)))
        keep(keyOf(textureId, scale), *image);
}

void TCatalogTextures::keep(const TKey& key, const QImage& image) const
{
    const qint64 bytes = image.sizeInBytes();
    // One texture larger than the whole budget is shown but not kept.
    if (bytes > FBudget)
        return;
    // With a budget of 100, images of 60 (oldest) and 30 kept and 20 arriving, 110 is too much:
    // the 60 goes and 50 remain.
    while (!FAges.empty() && FBytes + bytes > FBudget) {
        const auto oldest = FKept.find(FAges.front());
        FBytes -= oldest->second.Image.sizeInBytes();
        FKept.erase(oldest);
        FAges.pop_front();
    }
    FAges.push_back(key);
    FBytes += bytes;
    TKept& entry = FKept[key];
    entry.Image = image;
    entry.Age = std::prev(FAges.end());
}
