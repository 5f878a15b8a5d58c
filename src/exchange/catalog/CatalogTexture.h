#pragma once

#include <QImage>
#include <QString>
#include <optional>

// The stored form of a leather's texture ("zipbmp"): a zip with one deflate entry "image.bmp"
// holding the image as PNG, in Base64 lines of 76 characters.
namespace catalogtexture {

// The largest texture archive content read, inflated.
inline constexpr qint64 kMaxInflatedBytes = 64 * 1024 * 1024;
// The largest texture, in pixels per side: the grain of a leather needs no more, and a larger
// image would take hundreds of megabytes once decoded.
inline constexpr int kMaxSide = 4096;

// The stored form of an image; nothing (and the reason) when the image is larger than a texture
// may be or cannot be encoded.
std::optional<QString> encode(const QImage& image, QString* why);
// Checks a stored texture without decoding its pixels: the text, the archive, the image's format
// and the size its header declares. False (and the reason) when the texture cannot be shown.
bool check(const QString& zipBmp, QString* why);
// The image of a stored texture; nothing (and the reason) when `check` fails or the pixels
// cannot be decoded.
std::optional<QImage> decode(const QString& zipBmp, QString* why);
// The image scaled to `size` as QSize::scaled with `mode` scales its own size. Decoded at no more
// than that size where the format allows (PNG, JPEG), so that a large texture is never held
// whole for a small use; a texture smaller than that size is decoded whole and enlarged. With
// transparency, the pixels are premultiplied, as the painter draws them fastest.
std::optional<QImage> decode(const QString& zipBmp, QSize size, Qt::AspectRatioMode mode,
                             QString* why);

} // namespace catalogtexture
