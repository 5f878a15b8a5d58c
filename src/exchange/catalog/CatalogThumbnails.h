#pragma once

#include "exchange/catalog/CatalogTextures.h"

#include <QObject>
#include <QSize>
#include <QThreadPool>
#include <deque>
#include <functional>
#include <optional>
#include <unordered_set>
#include <vector>

// The thumbnails of leather textures, decoded on worker threads at thumbnail size, so that
// showing a shop never waits for its textures. Only the leathers asked for (the rows shown) are
// made, in the order asked, the latest wish replacing the earlier ones not yet started. A
// thumbnail made is kept with the catalog's other decoded textures, under their budget. The
// workers see copies of the stored textures only; the textures, the wishes and the listener
// belong to the thread that owns this object.
class TCatalogThumbnails {
  public:
    // Decodes a stored texture fitted into a size, keeping its aspect ratio; called on worker
    // threads, so it must be safe to call from several at once.
    using TDecode =
        std::function<std::optional<QImage>(const QString& zipBmp, QSize size, QString* why)>;

    // Thumbnails fitted into `size`; decoded by `decode`, catalogtexture::decode when empty.
    TCatalogThumbnails(const TCatalogTextures& textures, QSize size, TDecode decode = {});
    // Waits for the decodes under way (one texture each).
    ~TCatalogThumbnails();
    TCatalogThumbnails(const TCatalogThumbnails&) = delete;
    TCatalogThumbnails& operator=(const TCatalogThumbnails&) = delete;

    // Told, on the owner's thread, of each texture whose thumbnail is done or failed.
    void setDoneListener(std::function<void(quint64 textureId)> listener)
    {
        FDone = std::move(listener);
    }

    // The thumbnail once made; a null image when the leather has no texture or it cannot be
    // decoded; nothing while it is not made.
    std::optional<QImage> thumbnail(const TKV_Catalog& leather) const;
    // Makes the thumbnails of these leathers that are not made yet, first to last.
    void want(const std::vector<const TKV_Catalog*>& leathers);
    // Whether decodes are under way or waiting.
    bool busy() const { return !FRunning.empty() || !FWanted.empty(); }

  private:
    struct TWish {
        quint64 Texture;
        QString Stored;
    };

    TCatalogTextures::TScale scale() const { return {FSize, Qt::KeepAspectRatio}; }
    void startNext();
    void finished(quint64 texture, const std::optional<QImage>& image, const QString& why);

    const TCatalogTextures& FTextures;
    QSize FSize;
    TDecode FDecode;
    std::function<void(quint64)> FDone;
    std::deque<TWish> FWanted;
    std::unordered_set<quint64> FRunning;
    // The workers' results come back to it, on the owner's thread.
    QObject FReceiver;
    QThreadPool FPool;
};
