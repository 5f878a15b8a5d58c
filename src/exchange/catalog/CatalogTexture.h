#pragma once

#include <QImage>
#include <QString>
#include <optional>

// The stored form of a leather's texture ("zipbmp"): a zip with one deflate entry "image.bmp"
// holding the image as PNG, in Base64 lines of 76 characters.
namespace catalogtexture {

// The largest texture archive content read, inflated.
inline constexpr qint64 kMaxInflatedBytes = 64 * 1024 * 1024;

QString encode(const QImage& image);
// The image of a stored texture; nothing (and the reason) when the text, the archive or the
// image is unreadable, the archive holds other than one entry, or the image is too large.
std::optional<QImage> decode(const QString& zipBmp, QString* why);

} // namespace catalogtexture
