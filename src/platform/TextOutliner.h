#pragma once

#include <QFont>
#include <QGlyphRun>
#include <QHash>
#include <QList>
#include <QPainterPath>
#include <QString>

// Metrics and glyph outlines of one line of text in a font family at a size. Sizes and
// results share one unit, whatever the caller takes it to be (millimetres for text shapes).
class ITextOutliner {
  public:
    virtual ~ITextOutliner() = default;

    // Advance width of the whole text, blanks included (a lone blank has a width).
    virtual double textWidth(const QString& text, const QString& family, double size) const = 0;
    // Line height (ascent + descent) of the fonts the text is set in.
    virtual double textHeight(const QString& text, const QString& family, double size) const = 0;
    // The glyph outlines with the line's top-left at (0, 0): the baseline lies at the
    // ascent, so the glyphs lie below y = 0.
    virtual QPainterPath textOutline(const QString& text, const QString& family,
                                     double size) const = 0;
};

// The installed fonts through Qt's text layout: shaping, kerning and per-glyph fallback to
// fonts that have the character (CJK in a Latin family). A family that is not installed is
// replaced by DejaVu Sans (or the system font). Text is laid out once at a large reference
// size without hinting and scaled, so results are proportional to the size.
// A size that is not positive gives zero metrics and an empty outline.
class TQtTextOutliner final : public ITextOutliner {
  public:
    double textWidth(const QString& text, const QString& family, double size) const override;
    double textHeight(const QString& text, const QString& family, double size) const override;
    QPainterPath textOutline(const QString& text, const QString& family,
                             double size) const override;

  private:
    // One laid-out line at the reference size.
    struct TLine {
        QString Family;
        QString Text;
        double Width = 0.0;
        double Ascent = 0.0;
        double Descent = 0.0;
        QList<QGlyphRun> Glyphs;
        QPainterPath Outline; // built from Glyphs on first use
        bool OutlineBuilt = false;
        bool Valid = false;
    };

    TLine& layout(const QString& text, const QString& family) const;
    const QFont& fontOf(const QString& family) const;

    // Fonts resolved per requested family, and the last line laid out: the shape model asks
    // for width, height and outline of the same text one after the other.
    mutable QHash<QString, QFont> m_fonts;
    mutable TLine m_last;
};
