/*
 * Decodes wished thumbnails on a small pool and hands each result back to the owner's thread.
 * want() replaces the queue, startNext() fills the free worker slots, and finished() stores the
 * outcome, tells the listener and starts the next wish. The queue and the running set are touched
 * only on the owner's thread, so they need no lock.
 */
#include "exchange/catalog/CatalogThumbnails.h"

#include "exchange/catalog/CatalogItems.h"
#include "exchange/catalog/CatalogTexture.h"

#include <QThread>
#include <exception>

namespace {

// Two decodes at once fill a shop's shown rows soon enough and leave the window a core.
constexpr int kWorkers = 2;

} // namespace

TCatalogThumbnails::TCatalogThumbnails(const TCatalogTextures& textures, QSize size,
                                       TDecode decode)
    : FTextures(textures), FSize(size), FDecode(std::move(decode))
{
    if (!FDecode)
        FDecode = [](const QString& zipBmp, QSize fit, QString* why) {
            return catalogtexture::decode(zipBmp, fit, Qt::KeepAspectRatio, why);
        };
    FPool.setMaxThreadCount(kWorkers);
    FPool.setThreadPriority(QThread::LowPriority);
}

TCatalogThumbnails::~TCatalogThumbnails()
{
    FWanted.clear();
    // No worker may post to the receiver once it is gone; what they posted goes with it.
    FPool.waitForDone();
}

std::optional<QImage> TCatalogThumbnails::thumbnail(const TKV_Catalog& leather) const
{
    return FTextures.known(leather, scale());
}

void TCatalogThumbnails::want(const std::vector<const TKV_Catalog*>& leathers)
{
    FWanted.clear();
    for (const TKV_Catalog* leather : leathers) {
        // A null image from known() also counts as an answer, so leathers without a texture or
        // with a failed one are not queued.
        if (!leather || FRunning.contains(leather->textureId()) ||
            FTextures.known(*leather, scale()))
            continue;
        FWanted.push_back({leather->textureId(), leather->storedTexture()});
    }
    startNext();
}

void TCatalogThumbnails::startNext()
{
    while (int(FRunning.size()) < kWorkers && !FWanted.empty()) {
        TWish wish = std::move(FWanted.front());
        FWanted.pop_front();
        // The insert fails when the same texture was listed twice and its first decode still runs.
        if (!FRunning.insert(wish.Texture).second)
            continue;
        FPool.start([this, wish = std::move(wish), decode = FDecode, size = FSize] {
            std::optional<QImage> image;
            QString why;
            try {
                // An exception leaving a pool thread would end the program; as a reason it still
                // reaches finished(), which frees the slot.
                image = decode(wish.Stored, size, &why);
            } catch (const std::exception&) {
                why = QStringLiteral("There is not enough memory to show the texture.");
            }
            QMetaObject::invokeMethod(
                &FReceiver,
                [this, texture = wish.Texture, image = std::move(image), why] {
                    finished(texture, image, why);
                },
                Qt::QueuedConnection);
        });
    }
}

void TCatalogThumbnails::finished(quint64 texture, const std::optional<QImage>& image,
                                  const QString& why)
{
    FRunning.erase(texture);
    // Stored before the listener runs, so that thumbnail() can already answer from inside it.
    FTextures.keepDecoded(texture, scale(), image, why);
    if (FDone)
        FDone(texture);
    startNext();
}
