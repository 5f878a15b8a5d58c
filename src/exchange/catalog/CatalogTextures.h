#pragma once

#include <QHash>
#include <QImage>
#include <QString>
#include <list>
#include <unordered_map>

class TKV_Catalog;

// The decoded textures of the whole catalog under one byte budget. A texture is decoded when a
// fill or a thumbnail asks for it and kept while the budget allows, the least recently used let
// go first. A texture that cannot be decoded is remembered, so it is not tried again at every
// paint.
class TCatalogTextures {
  public:
    static constexpr qint64 kBudgetBytes = 128LL * 1024 * 1024;

    explicit TCatalogTextures(qint64 budgetBytes = kBudgetBytes) : FBudget(budgetBytes) {}
    TCatalogTextures(const TCatalogTextures&) = delete;
    TCatalogTextures& operator=(const TCatalogTextures&) = delete;

    // The leather's texture; null (and the reason) when it has none or it cannot be decoded.
    QImage image(const TKV_Catalog& leather, QString* why = nullptr) const;

    qint64 bytesKept() const { return FBytes; }
    int imagesKept() const { return int(FKept.size()); }

  private:
    struct TKept {
        QImage Image;
        std::list<quint64>::iterator Age;
    };

    void keep(quint64 id, const QImage& image) const;

    qint64 FBudget;
    // Texture ids, least recently used first.
    mutable std::list<quint64> FAges;
    mutable std::unordered_map<quint64, TKept> FKept;
    mutable QHash<quint64, QString> FFailed;
    mutable qint64 FBytes = 0;
};
