#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>
#include <optional>

// Decoding images that come from outside. The format is told by the content, but only raster
// formats on an allow-list are decoded: a vector or compressed format that an installed image
// plugin happens to read could take minutes and gigabytes to render from a few kilobytes.
// On a refusal the result is empty and `why` (when given) holds the reason in one sentence.

// The stored form of an image inside our own files: PNG only.
std::optional<QImage> decodeStoredImage(const QByteArray& bytes, QString* why = nullptr);
// An image file a user picked: PNG, JPEG, BMP or GIF.
std::optional<QImage> decodeUserImage(const QByteArray& bytes, QString* why = nullptr);
// The same image decoded at `size` pixels: formats that can (JPEG, PNG) decode it at that size
// without holding the whole image, the others are decoded whole and scaled.
std::optional<QImage> decodeUserImage(const QByteArray& bytes, QSize size, QString* why = nullptr);
// The size such an image file declares in its header, read without decoding its pixels, so that
// an image too large for its use is refused before any memory is spent on it.
std::optional<QSize> declaredUserImageSize(const QByteArray& bytes, QString* why = nullptr);
