// Writes seed inputs for the fuzz targets from the program's own writers, one folder per target
// below the folder given as the only argument.
#include "FuzzSupport.h"

#include "drafting/irons/BuiltInPrickingIrons.h"
#include "drafting/irons/PrickingIronFile.h"
#include "drafting/irons/PrickingIronLibrary.h"
#include "editor/settings/SettingsFile.h"
#include "exchange/catalog/CatalogDict.h"
#include "exchange/project/ProjectWriter.h"
#include "model/drawing/ShapeList.h"
#include "model/shape/KV_Path.h"
#include "model/shape/ShapeKind.h"
#include "platform/Guid.h"
#include "platform/JsonWriter.h"
#include "platform/NumberText.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImageWriter>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

// Set by main before the first writer runs, because every output path starts with it.
QString outputFolder;

// Creates the target's folder when needed and replaces a file of the same name. A seed whose file
// cannot be opened is skipped and the run goes on.
void writeSeed(const char* target, const QString& name, const QByteArray& bytes)
{
    const QString folder = outputFolder + u'/' + QLatin1String(target);
    QDir().mkpath(folder);
    QFile file(folder + u'/' + name);
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
}

std::unique_ptr<TKV_Path> newShape(const QString& type, int id)
{
    auto shape = std::make_unique<TKV_Path>(0, 0xFF000000u, 0.5f, TStrokeDash::Solid, id);
    shape->setShapeType(type);
    return shape;
}

// The order matters: writeShapeSeeds picks shapes by index, with 0 the line, 1 the Bezier, 2 the
// arc and 3 the ellipse. Each id equals the shape's position, so new shapes belong at the end.
std::vector<std::unique_ptr<TKV_Path>> sampleShapes()
{
    std::vector<std::unique_ptr<TKV_Path>> shapes;
    shapes.push_back(newShape(shapetype::Line, 0));
    shapes.back()->drawLinePath({0, 0}, {40, 30});
    shapes.push_back(newShape(shapetype::Bezier, 1));
    shapes.back()->drawBezierPath({0, 30}, {10, -10}, {30, 60}, {40, 0});
    shapes.push_back(newShape(shapetype::Arc, 2));
    shapes.back()->drawArcPath({20, 15}, {15, 15}, {35, 15}, {20, 30}, 90.0f);
    shapes.push_back(newShape(shapetype::Ellipse, 3));
    shapes.back()->drawEllipsePath({20, 15}, 30, 12);
    shapes.push_back(newShape(shapetype::Dot, 4));
    shapes.back()->drawDotPath({5, 5}, 0.5f);
    shapes.push_back(newShape(shapetype::Text, 5));
    shapes.back()->drawTextPath(QStringLiteral("Ab"), {0, 50}, 10.0f, 0.0f,
                                QStringLiteral("DejaVu Sans"), 0.0f, 1.0f);
    return shapes;
}

QByteArray recordOf(const TKV_Path& shape)
{
    TJsonWriter writer;
    shape.toJson(writer);
    return writer.finish(false);
}

QImage sampleImage()
{
    QImage image(6, 4, QImage::Format_ARGB32);
    // The factors keep each channel within 0 to 255 for the 6 by 4 size: the last pixel (5, 3)
    // gets red 200, green 180 and alpha 155. A larger image would need smaller factors.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgba(40 * x, 60 * y, 128, 255 - 20 * x));
    return image;
}

// The image writer fills bytes through the buffer. Its result is not checked, so a format Qt
// cannot write can give an empty array, which writeSeed still stores.
QByteArray encoded(const QImage& image, const char* format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter(&buffer, format).write(image);
    return bytes;
}

void writeShapeSeeds()
{
    const auto shapes = sampleShapes();
    for (const auto& shape : shapes) {
        const QString name = shape->ShapeType().toLower();
        // The lower-case shape type names both files, so two samples of one type would overwrite
        // each other.
        writeSeed("shape_record", name + QStringLiteral(".json"), recordOf(*shape));
        writeSeed("path_text", name + QStringLiteral(".txt"), shape->Data().Data().toUtf8());
    }
    // Two records joined into a JSON array, the form in which ShapeRecordFuzz runs
    // calcIntersections on the first two shapes. The single records above never reach that step.
    writeSeed("shape_record", QStringLiteral("line_bezier.json"),
              '[' + recordOf(*shapes[0]) + ',' + recordOf(*shapes[1]) + ']');
    writeSeed("shape_record", QStringLiteral("ellipse_arc.json"),
              '[' + recordOf(*shapes[3]) + ',' + recordOf(*shapes[2]) + ']');
}

void writeProjectAndBackdropSeeds()
{
    TShapeList drawing;
    drawing.addLayer(1, QStringLiteral("Second"), true);
    // The loop keeps the returned vector alive until it ends, so each shape can be moved out of it
    // into the drawing.
    for (auto& shape : sampleShapes())
        drawing.add(std::move(shape), 0);
    TBackdropList backdrops;
    backdrops.push_back(std::make_unique<TBackdrop>());
    backdrops.back()->setBitmap(sampleImage());
    backdrops.back()->setDPI(96.0f);
    QByteArray bytes;
    // Only a project that was written successfully becomes a seed.
    if (projectFileBytes(drawing, backdrops, bytes, nullptr))
        writeSeed("project", QStringLiteral("sample.kvd"), bytes);
    TJsonWriter writer;
    if (backdrops.back()->ToJson(writer))
        writeSeed("backdrop_record", QStringLiteral("small.json"), writer.finish(false));
    // One image in three encodings; the format text serves both as file extension and as the name
    // given to QImageWriter.
    for (const char* format : {"png", "jpeg", "bmp"})
        writeSeed("image", QStringLiteral("sample.") + QLatin1String(format),
                  encoded(sampleImage(), format));
}

void writeIronAndSettingsSeeds()
{
    TPrickingIronLibrary library;
    createDefaultPrickingIrons(library, QStringLiteral("en"));
    writeSeed("pricking_irons", QString::fromLatin1(kPrickingIronFileName),
              prickingIronFileBytes(library));

    // saveOptions writes to a path, not to bytes, so the settings go to a temporary file directly
    // in the output folder, are read back and stored as a seed. That folder exists by now because
    // writeShapeSeeds has created its subfolders. The 40 pallets match the number SettingsFileFuzz
    // loads.
    const QString path = outputFolder + QStringLiteral("/kv_options.ini");
    TKV_Options options;
    TSettingsControls controls;
    controls.cmbFontNames = {QStringLiteral("DejaVu Sans"), QStringLiteral("Noto Sans CJK JP")};
    if (saveOptions(path, options, controls, std::vector<TDrawPallet>(40), QStringLiteral("en"),
                    nullptr)) {
        QFile file(path);
        if (file.open(QIODevice::ReadOnly))
            writeSeed("settings", QString::fromLatin1(kSettingsFileName), file.readAll());
        // QFile closes an open file before removing it, so no close is needed after readAll.
        file.remove();
    }
}

void writeTextSeeds()
{
    int n = 0;
    // Each value gives three files under one number, such as 0_file, 0_general and 0_fixed for
    // 0.1. 3.4e38 lies just below the largest float, so the cast to float keeps it finite.
    for (const double value : {0.1, -2.5, 1e-6, 12345.678, 3.4e38, 0.0}) {
        const QString name = QString::number(n++);
        writeSeed("number_text", name + QStringLiteral("_file"),
                  numbertext::fileText(float(value)).toUtf8());
        writeSeed("number_text", name + QStringLiteral("_general"),
                  numbertext::general15(value).toUtf8());
        writeSeed("number_text", name + QStringLiteral("_fixed"),
                  numbertext::fixed(value, 2).toUtf8());
    }
    writeSeed("guid", QStringLiteral("new"), guidtext::newGuidText().toUtf8());
    // With lower-case input, toUpper() in GuidFuzz really changes the text before it is compared
    // with the stored form.
    writeSeed("guid", QStringLiteral("lower"), guidtext::newGuidText().toLower().toUtf8());
    // The numbers can restart at 0 because these seeds go to another folder. The last expression
    // divides by zero.
    n = 0;
    for (const char* text : {"1+2*3", "-5+2", "SQRT(16)/sqr(2)", "(1.5+2)^2^0.5", "10/(3-3)"})
        writeSeed("expression", QString::number(n++), text);
}

// A catalog of two shops, one leather with a small texture, as the catalog file and as the
// exchange file of one shop.
void writeCatalogSeeds()
{
    TKV_CatalogDict dict;
    // The tree is filled from the inside out: each object is complete before std::move hands it to
    // its parent, as the local pointer is null afterwards. Only the leather of shop 0 gets a
    // texture, so the file holds leathers both with and without one.
    for (int s = 0; s < 2; ++s) {
        auto shop = std::make_unique<TKV_CatalogShop>();
        shop->FName = QStringLiteral("Shop %1").arg(s);
        shop->FVersion = s;
        auto brand = std::make_unique<TKV_CatalogGroup>();
        brand->FName = QStringLiteral("Brand");
        auto leather = std::make_unique<TKV_Catalog>();
        leather->FName = QStringLiteral("Leather");
        leather->FUnitPrice = 12.3f;
        if (s == 0) {
            QImage image(3, 2, QImage::Format_ARGB32);
            image.fill(Qt::red);
            leather->setTexture(image);
        }
        brand->Items.push_back(std::move(leather));
        shop->Items.push_back(std::move(brand));
        dict.addShop(std::move(shop));
    }
    writeSeed("catalog_file", QStringLiteral("two_shops.json"),
              dict.shopsFileBytes(QStringLiteral("2.4.2")));
    writeSeed("catalog_exchange", QStringLiteral("shop.ctlg"),
              TKV_CatalogDict::exchangeFileBytes(*dict.shops().front(), QStringLiteral("2.4.2")));
}

} // namespace

// Expects exactly one argument and returns 2 without writing anything otherwise. Qt is started
// before the writers, since fonts and images need the application, and the output folder is set
// before the first seed. The shape seeds come before the settings seeds, which rely on the output
// folder being there.
int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fputs("usage: fuzz_seed_writer <folder>\n", stderr);
        return 2;
    }
    fuzzsupport::startQt();
    outputFolder = QString::fromLocal8Bit(argv[1]);
    writeShapeSeeds();
    writeProjectAndBackdropSeeds();
    writeIronAndSettingsSeeds();
    writeTextSeeds();
    writeCatalogSeeds();
    return 0;
}
