#pragma once

#include <QHash>
#include <QImage>
#include <QString>
#include <list>
#include <optional>
#include <unordered_map>

class TKV_Catalog;

// The decoded textures of the whole catalog under one byte budget: the fill's textures at the
// size they are painted and the panel's thumbnails. A texture is decoded when a fill or a
// thumbnail asks for it, at the size asked for, and kept while the budget allows, the least
// recently used let go first. A texture that cannot be decoded is remembered, so it is not tried
// again at every paint.
class TCatalogTextures {
  public:
    static constexpr qint64 kBudgetBytes = 128LL * 1024 * 1024;

    // A size asked for: `Size` as QSize::scaled with `Mode` fits the texture's own size into it;
    // an invalid size asks for the texture whole.
    struct TScale {
        QSize Size;
        Qt::AspectRatioMode Mode = Qt::IgnoreAspectRatio;
        static TScale whole() { return {}; }
    };

    explicit TCatalogTextures(qint64 budgetBytes = kBudgetBytes) : FBudget(budgetBytes) {}
    TCatalogTextures(const TCatalogTextures&) = delete;
    TCatalogTextures& operator=(const TCatalogTextures&) = delete;

    // The leather's texture at that scale, decoded here when it is not kept; null (and the
    // reason) when it has none or it cannot be decoded.
    QImage image(const TKV_Catalog& leather, TScale scale, QString* why = nullptr) const;
    // The leather's texture whole.
    QImage image(const TKV_Catalog& leather, QString* why = nullptr) const
    {
        return image(leather, TScale::whole(), why);
    }

    // For decodes made elsewhere (on a worker thread): what is known without decoding. The kept
    // image; or nothing when the texture still needs a decode at that scale; or a null image
    // (and the reason) when it has none or cannot be decoded.
    std::optional<QImage> known(const TKV_Catalog& leather, TScale scale,
                                QString* why = nullptr) const;
    // Keeps what such a decode of the texture `textureId` gave: the image, or the reason none.
    void keepDecoded(quint64 textureId, TScale scale, const std::optional<QImage>& image,
                     const QString& why) const;

    qint64 bytesKept() const { return FBytes; }
    int imagesKept() const { return int(FKept.size()); }

  private:
    struct TKey {
        quint64 Texture;
        int Width;
        int Height;
        Qt::AspectRatioMode Mode;
        bool operator==(const TKey&) const = default;
    };
    struct TKeyHash {
        size_t operator()(const TKey& k) const
        {
            return std::hash<quint64>()(k.Texture) ^ (size_t(k.Width) * 73856093u) ^
                   (size_t(k.Height) * 19349663u) ^ (size_t(k.Mode) * 83492791u);
        }
    };
    struct TKept {
        QImage Image;
        std::list<TKey>::iterator Age;
    };

    static TKey keyOf(quint64 textureId, TScale scale);
    void keep(const TKey& key, const QImage& image) const;

    qint64 FBudget;
    // Least recently used first.
    mutable std::list<TKey> FAges;
    mutable std::unordered_map<TKey, TKept, TKeyHash> FKept;
    mutable QHash<quint64, QString> FFailed;
    mutable qint64 FBytes = 0;
};
