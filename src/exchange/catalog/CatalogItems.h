#pragma once

#include <QImage>
#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <QUuid>
#include <memory>
#include <vector>

class TJsonWriter;

// One leather of the catalog: its texts, price and texture image.
class TKV_Catalog {
  public:
    // Empty texts, no price, a fresh GUID, no texture.
    TKV_Catalog();

    QString FCategory;
    float FUnitPrice = 0.0f; // per unit; 0: no price
    QString FName;
    QString FURL;
    QString FMemo;
    QUuid FGUID;
    QString FUnitStr;

    // ---- texture ----
    // The texture is kept in its stored form ("zipbmp") and decoded only where it is shown
    // (TCatalogTextures), so a catalog costs little memory however many textures it holds.
    bool hasTexture() const { return !FStoredZipBmp.isEmpty(); }
    const QString& storedTexture() const { return FStoredZipBmp; }
    // Tells stored textures apart: a new one for every texture set or read, 0 without one.
    quint64 textureId() const { return FTextureId; }
    // Stores a new texture (a null image removes it). False (and the reason) when the image is
    // larger than a texture may be or cannot be encoded: the leather then keeps its texture.
    bool setTexture(const QImage& image, QString* why = nullptr);

    void toJson(TJsonWriter& json) const;
    // Reads a leather object. False (with the reason) when a text key is missing, the price is
    // not a number or the GUID is invalid. The texture is kept as stored, unread.
    bool loadJson(const QJsonObject& object, QString* error);

  private:
    void setStoredTexture(QString zipBmp);

    QString FStoredZipBmp;
    quint64 FTextureId = 0;
};

// What reading shops, brands and leathers left out, and which textures cannot be shown: one line
// per fault, in plain words.
struct TCatalogProblems {
    int LeathersLeftOut = 0; // those of left-out brands included
    int BrandsLeftOut = 0;
    int TexturesNotShown = 0; // the leathers stay, without texture
    QStringList Lines;

    bool isEmpty() const { return Lines.isEmpty(); }
};

// One brand: its texts and its leathers, in order.
class TKV_CatalogGroup {
  public:
    TKV_CatalogGroup();

    QString FName;
    QUuid FGUID;
    QString FURL;
    QString FMemo;
    std::vector<std::unique_ptr<TKV_Catalog>> Items;

    void toJson(TJsonWriter& json) const;
    // False (with the reason) when the brand itself is unreadable. Leathers that cannot be read
    // are left out and named in `problems`.
    bool loadJson(const QJsonObject& object, QString* error, TCatalogProblems* problems);
};

// One shop: its texts, its catalog version (0 for a shop made by the user) and its brands.
class TKV_CatalogShop {
  public:
    TKV_CatalogShop();

    QString FName;
    QUuid FGUID;
    QString FURL;
    QString FMemo;
    int FVersion = 0;
    std::vector<std::unique_ptr<TKV_CatalogGroup>> Items;

    void toJson(TJsonWriter& json) const;
    bool loadJson(const QJsonObject& object, QString* error, TCatalogProblems* problems);
};
