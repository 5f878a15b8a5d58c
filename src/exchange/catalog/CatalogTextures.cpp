#include "exchange/catalog/CatalogTextures.h"

#include "exchange/catalog/CatalogItems.h"
#include "exchange/catalog/CatalogTexture.h"

QImage TCatalogTextures::image(const TKV_Catalog& leather, QString* why) const
{
    const quint64 id = leather.textureId();
    if (id == 0) {
        if (why)
            *why = QStringLiteral("The leather has no texture.");
        return QImage();
    }
    const auto kept = FKept.find(id);
    if (kept != FKept.end()) {
        FAges.splice(FAges.end(), FAges, kept->second.Age);
        return kept->second.Image;
    }
    const auto failed = FFailed.constFind(id);
    if (failed != FFailed.constEnd()) {
        if (why)
            *why = failed.value();
        return QImage();
    }
    QString reason;
    const std::optional<QImage> decoded = catalogtexture::decode(leather.storedTexture(), &reason);
    if (!decoded) {
        FFailed.insert(id, reason);
        if (why)
            *why = reason;
        return QImage();
    }
    keep(id, *decoded);
    return *decoded;
}

void TCatalogTextures::keep(quint64 id, const QImage& image) const
{
    const qint64 bytes = image.sizeInBytes();
    // One texture larger than the whole budget is shown but not kept.
    if (bytes > FBudget)
        return;
    while (!FAges.empty() && FBytes + bytes > FBudget) {
        const auto oldest = FKept.find(FAges.front());
        FBytes -= oldest->second.Image.sizeInBytes();
        FKept.erase(oldest);
        FAges.pop_front();
    }
    FAges.push_back(id);
    FBytes += bytes;
    TKept& entry = FKept[id];
    entry.Image = image;
    entry.Age = std::prev(FAges.end());
}
