#pragma once

#include "exchange/svg/SvgContent.h"
#include "exchange/svg/SvgElementWalk.h"

#include <QByteArray>
#include <QString>
#include <functional>
#include <optional>

// Reads SVG files safely: files over 256 MB are refused before loading; the XML is read without
// a document type definition and without entity expansion (a file that declares entities is
// refused); text that is not valid UTF-8 is refused; elements are walked with an explicit stack,
// at most kMaxDepth levels deep (SvgElementWalk.h). Every number must hold in single precision.
// The outlines come in millimetres, from the root's size and view box (SvgRootSize.h).
class TSvgFileReader {
  public:
    static constexpr qint64 kMaxFileBytes = 256LL * 1024 * 1024;
    static constexpr int kMaxDepth = TSvgElementWalk::kMaxDepth;

    // Gives the group ids: one for every element of the root and one more for every element
    // visited (the group of its children).
    explicit TSvgFileReader(std::function<int()> newGroupId) : FNewGroupId(std::move(newGroupId))
    {
    }

    // The outlines of the file, or nothing with the reason in error().
    std::optional<TSvgContent> readFile(const QString& path);
    std::optional<TSvgContent> read(const QByteArray& bytes);
    const QString& error() const { return FError; }

  private:
    std::function<int()> FNewGroupId;
    QString FError;
};
