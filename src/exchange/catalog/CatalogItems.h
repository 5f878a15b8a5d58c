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

    const QImage& texture() const { return FTexture; }
    bool hasTexture() const { return !FTexture.isNull(); }
    // A new texture (a null image removes it); the stored form is made anew when written.
    void setTexture(QImage image);

    void toJson(TJsonWriter& json) const;
    // Reads a leather object. False (with the reason) when a text key is missing or the GUID is
    // invalid. A texture that cannot be decoded leaves the leather without one; its stored text
    // is kept, so writing the leather again loses nothing, and `textureProblem` says why.
    bool loadJson(const QJsonObject& object, QString* error, QString* textureProblem = nullptr);

    // The "zipbmp" text of the texture; empty without one.
    QString convertBitmapToBase64Zip() const;

  private:
    QImage FTexture;
    // The "zipbmp" text as read, written back while the texture stays as read.
    QString FStoredZipBmp;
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
    bool loadJson(const QJsonObject& object, QString* error, QStringList* problems);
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
    bool loadJson(const QJsonObject& object, QString* error, QStringList* problems);
};
