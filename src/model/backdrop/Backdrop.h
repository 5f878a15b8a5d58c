#pragma once

#include "platform/PointF.h"

#include <QDateTime>
#include <QImage>
#include <QJsonObject>
#include <QString>
#include <QtGlobal>

class TJsonWriter;

// A tracing image laid under the drawing at true size: the image, its top-left corner and angle
// on the drawing, its resolution and the size in millimetres that follows from it, the path of
// the file it came from, and the image's stored form for the project file.
//
// The stored form is a zip archive with one entry "trace_image.bmp" holding the image as PNG, in
// Base64 lines of 76 characters. Building it is slow for a large image, so the text is kept and
// written again on every save until the image is replaced; `setBitmap` drops it.
class TBackdrop {
  public:
    // Name of the one entry of the stored archive (the content is PNG whatever the name says).
    static inline const QString ImageEntryName = QStringLiteral("trace_image.bmp");
    // Most bytes the stored image may inflate to; more is refused as damaged or hostile.
    static constexpr qint64 MaxZippedImageBytes = qint64(256) * 1024 * 1024;

    TBackdrop() = default;

    const QImage& Bitmap() const { return FBitmap; }
    // Replaces the image and drops its stored form. The size in millimetres is not changed:
    // call `setDPI` after it.
    void setBitmap(const QImage& image);

    float Width() const { return FWidth; }
    float Height() const { return FHeight; }
    float Dpi() const { return FDpi; }
    // Sets the resolution and the size in millimetres from the image's pixels. A resolution that
    // is not above 0, not finite, or so small that the size would not be finite, is refused:
    // nothing changes and the result is false.
    bool setDPI(float dpi);

    const TPointF& LeftTop() const { return FLeftTop; }
    void setLeftTop(const TPointF& leftTop) { FLeftTop = leftTop; }
    float Angle() const { return FAngle; }
    void setAngle(float angle) { FAngle = angle; }
    bool IsSelected() const { return FIsSelected; }
    void setIsSelected(bool selected) { FIsSelected = selected; }
    const QString& FullPath() const { return FFullPath; }
    void setFullPath(const QString& path) { FFullPath = path; }

    // The stored form of the image, or empty while it has not been built.
    const QString& Base64ZippedBitmap() const { return FBase64ZippedBitmap; }

    // Builds the stored form of the image unless it is already there. An empty image has an
    // empty stored form. False with a reason when the image cannot be encoded.
    bool convertBitmapToBase64Zip(QString* error = nullptr);
    // The same with `stamp` as the archive entry's time, for a copy stored away from the UI
    // thread, which must not read the program's clock.
    bool convertBitmapToBase64Zip(const QDateTime& stamp, QString* error);
    // Keeps the stored form that a copy of this backdrop built, while this one has none and still
    // holds the copy's image, so that the next save need not build it again.
    void takeStoredFormOf(const TBackdrop& copy);
    // Loads the image from the stored form, when there is one. Text that is not Base64, an
    // archive that is damaged, inflates to more than `maxInflatedBytes` or does not hold exactly
    // one entry, and an entry that is not a readable image or too large to allocate give false with
    // a reason in plain words; the image is then left as it was.
    bool decodeZippedBitmap(QString* error = nullptr,
                            qint64 maxInflatedBytes = MaxZippedImageBytes);

    // Writes the record as one object: "fullpath", "topleft", "angle", "dpi", "w", "h", "zipbmp".
    // The stored form is built first when needed; when that fails nothing is written and the
    // result is false with a reason.
    bool ToJson(TJsonWriter& writer, QString* error = nullptr);
    // Reads "topleft", "angle", "dpi", "w" and "h" (all required; the resolution must be above
    // 0) and, when present, the stored image of "zipbmp". "fullpath" is left to the caller. Any
    // fault gives false with a reason, and the backdrop is left unchanged, so that the caller can
    // skip it.
    bool loadJson(const QJsonObject& jo, QString* error = nullptr);

  private:
    QImage FBitmap;
    float FWidth = 0.0f;
    float FHeight = 0.0f;
    TPointF FLeftTop;
    float FAngle = 0.0f;
    bool FIsSelected = false;
    float FDpi = 300.0f;
    QString FFullPath;
    QString FBase64ZippedBitmap;
};
