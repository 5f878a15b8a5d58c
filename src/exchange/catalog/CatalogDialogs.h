#pragma once

#include <QImage>
#include <QString>

// The small catalog dialogs as the leather panel asks for them. The widgets keep their contents
// from one showing to the next; tests connect scripted fakes.

// A shop or a brand: name, web page and description.
struct TCatalogEntryValues {
    QString Name;
    QString URL;
    QString Memo;
};
enum class TCatalogEntryKind { Shop, Brand };

class ICatalogEntryDialog {
  public:
    virtual ~ICatalogEntryDialog() = default;
    // Adding shows what the dialog last held; editing shows `values`. True on OK, with the
    // fields as typed in `values`.
    virtual bool execute(TCatalogEntryKind kind, bool adding, TCatalogEntryValues& values) = 0;
};

// A leather: texts, price and the part of an image chosen as its texture.
struct TCatalogItemValues {
    QString Name;
    QString URL;
    QString Memo;
    QString Category;
    double UnitPrice = 0.0;
    QString Unit;
    QImage Image;
};

class ICatalogItemDialog {
  public:
    virtual ~ICatalogItemDialog() = default;
    // Adding keeps the last texts but shows an empty name and a grey image; editing shows
    // `values` (a leather without texture shows an empty image). True on OK, with the fields in
    // `values` and the image under the selection frame in `values.Image`.
    virtual bool execute(bool adding, TCatalogItemValues& values) = 0;
};
