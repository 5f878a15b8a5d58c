/*
 * Measures and outlines a line of text by laying it out once at a fixed reference size and scaling
 * the result to the size asked for. The three public methods reject unusable sizes, then take the
 * laid-out line from layout(), which keeps just the latest text and family and gets its font from
 * a per-family cache. Glyph paths are added to that line on the first outline request. Both caches
 * change inside const methods without a lock, so one object must not serve several threads at
 * once.
 */
#include "platform/TextOutliner.h"

#include "platform/FontFamilyName.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QRawFont>
#include <QTextLayout>
#include <QTransform>

namespace {

// Large enough that the font engine's 1/64-pixel metrics do not show after scaling.
constexpr double kReferenceSize = 256.0;

// NaN fails the comparisons and infinity the upper bound, so neither reaches the scaling.
bool usableSize(double size)
{
    return size > 0.0 && size <= 1e9;
}

// The family the font database draws a stored name with: the name itself, else the name without
// a foundry tag (texts of earlier versions), else a font that is always there.
QString installedFamily(const QString& family)
{
    if (!family.isEmpty() && QFontDatabase::hasFamily(family))
        return family;
    const QString plain = plainFontFamily(family);
    if (!plain.isEmpty() && QFontDatabase::hasFamily(plain))
        return plain;
    const QString dejaVu = QStringLiteral("DejaVu Sans");
    if (QFontDatabase::hasFamily(dejaVu))
        return dejaVu;
    return QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
}

} // namespace

double TQtTextOutliner::textWidth(const QString& text, const QString& family, double size) const
{
    if (!usableSize(size))
        return 0.0;
    return layout(text, family).Width * (size / kReferenceSize);
}

double TQtTextOutliner::textHeight(const QString& text, const QString& family, double size) const
{
    if (!usableSize(size))
        return 0.0;
    const TLine& line = layout(text, family);
    return (line.Ascent + line.Descent) * (size / kReferenceSize);
}

QPainterPath TQtTextOutliner::textOutline(const QString& text, const QString& family,
                                          double size) const
{
    if (!usableSize(size))
        return {};
    TLine& line = layout(text, family);
    if (!line.OutlineBuilt) {
        line.Outline = QPainterPath();
        // Overlapping contours stay filled; the default odd-even rule would punch holes where
        // glyphs overlap.
        line.Outline.setFillRule(Qt::WindingFill);
        for (const QGlyphRun& run : line.Glyphs) {
            const QRawFont font = run.rawFont();
            const QList<quint32> glyphs = run.glyphIndexes();
            const QList<QPointF> positions = run.positions();
            for (qsizetype i = 0; i < glyphs.size() && i < positions.size(); ++i) {
                QPainterPath glyph = font.pathForGlyph(glyphs[i]);
                // Positions are baseline points within the layout, whose line sits at (0, 0),
                // which puts the baseline at y = ascent.
                glyph.translate(positions[i]);
                line.Outline.addPath(glyph);
            }
        }
        line.OutlineBuilt = true;
    }
    const double k = size / kReferenceSize;
    return QTransform::fromScale(k, k).map(line.Outline);
}

TQtTextOutliner::TLine& TQtTextOutliner::layout(const QString& text, const QString& family) const
{
    if (m_last.Valid && m_last.Family == family && m_last.Text == text)
        return m_last;

    const QFont& font = fontOf(family);
    QTextLayout textLayout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    // Without this flag naturalTextWidth() would leave out blanks at the end.
    option.setFlags(QTextOption::IncludeTrailingSpaces);
    textLayout.setTextOption(option);
    textLayout.beginLayout();
    QTextLine line = textLayout.createLine();
    if (line.isValid())
        line.setPosition(QPointF(0, 0));
    textLayout.endLayout();

    // Starting from a fresh TLine also clears OutlineBuilt, so the previous text's outline is not
    // returned for this one.
    m_last = TLine();
    m_last.Family = family;
    m_last.Text = text;
    if (line.isValid()) {
        m_last.Width = line.naturalTextWidth();
        m_last.Ascent = line.ascent();
        m_last.Descent = line.descent();
        m_last.Glyphs = textLayout.glyphRuns();
    } else {
        const QFontMetricsF metrics(font);
        m_last.Ascent = metrics.ascent();
        m_last.Descent = metrics.descent();
    }
    m_last.Valid = true;
    return m_last;
}

const QFont& TQtTextOutliner::fontOf(const QString& family) const
{
    auto found = m_fonts.constFind(family);
    if (found != m_fonts.constEnd())
        return *found;
    QFont font(installedFamily(family));
    font.setPixelSize(int(kReferenceSize));
    font.setHintingPreference(QFont::PreferNoHinting);
    // Keyed by the requested family, not the installed one, so a replacement is looked up once.
    // The reference holds only until the next insert.
    return *m_fonts.insert(family, font);
}
