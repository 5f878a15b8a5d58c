#include "model/shape/KV_Path.h"

#include "platform/TextOutliner.h"

#include "common/TestSupport.h"

#include <QHash>
#include <QStringList>
#include <cmath>
#include <gtest/gtest.h>
#include <numbers>
#include <vector>

namespace {

constexpr double kPi = std::numbers::pi;
const QString kEmoji = QString::fromUtf8("\xF0\x9F\x98\x80"); // one character, two UTF-16 units

// Every character is a box glyph filling its cell: width from a table, height 8 (the whole
// text's line height is 10, so the two can be told apart). Records what it was asked to lay out.
class TBoxOutliner final : public ITextOutliner {
  public:
    double textWidth(const QString& text, const QString&, double size) const override
    {
        double w = 0;
        for (const QString& c : cellsOf(text))
            w += widthOf(c) * size / 10;
        return w;
    }
    double textHeight(const QString& text, const QString&, double size) const override
    {
        return (cellsOf(text).size() == 1 ? 8.0 : 10.0) * size / 10;
    }
    QPainterPath textOutline(const QString& text, const QString&, double size) const override
    {
        Asked.append(text);
        QPainterPath path;
        double x = 0;
        for (const QString& c : cellsOf(text)) {
            const double w = widthOf(c) * size / 10;
            path.addRect(x, 0, w, 8 * size / 10);
            x += w;
        }
        return path;
    }

    mutable QStringList Asked;

  private:
    static double widthOf(const QString& c)
    {
        static const QHash<QString, double> widths = {
            {QStringLiteral("A"), 4}, {QStringLiteral("B"), 6}, {kEmoji, 10}};
        return widths.value(c, 5);
    }
    static QStringList cellsOf(const QString& text)
    {
        QStringList cells;
        for (qsizetype i = 0; i < text.size(); ++i) {
            if (text[i].isHighSurrogate() && i + 1 < text.size()) {
                cells.append(text.mid(i, 2));
                ++i;
            } else {
                cells.append(text.mid(i, 1));
            }
        }
        return cells;
    }
};

// The box of each figure (one per glyph), close elements left out.
std::vector<TRectF> glyphBoxes(const TPathData& path)
{
    std::vector<TRectF> boxes;
    for (const TPathPoint& e : path.elements()) {
        if (e.Kind == TPathPointKind::MoveTo)
            boxes.emplace_back(e.Point, e.Point);
        else if (e.Kind != TPathPointKind::Close && !boxes.empty())
            boxes.back() = boxes.back().united(e.Point);
    }
    return boxes;
}

TRectF outlineBox(const TPathData& path)
{
    const std::vector<TRectF> boxes = glyphBoxes(path);
    TRectF box = boxes.empty() ? TRectF() : boxes.front();
    for (const TRectF& b : boxes)
        box = box.united(b);
    return box;
}

void expectNear(TPointF actual, TPointF expected, double tolerance = 1e-4)
{
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
}

void expectTextBox(const TRectF& box, float l, float t, float r, float b)
{
    EXPECT_NEAR(box.Left, l, 1e-4);
    EXPECT_NEAR(box.Top, t, 1e-4);
    EXPECT_NEAR(box.Right, r, 1e-4);
    EXPECT_NEAR(box.Bottom, b, 1e-4);
}

TKV_Path newTextShape()
{
    return TKV_Path(0, 0xFF000000u, 1.0f, TStrokeDash::Solid, 1);
}

} // namespace

TEST(ShapeText, StraightTextAdvancesByStretchedWidthsAndCentresOnStart)
{
    const TBoxOutliner outliner;
    TKV_Path s = newTextShape();
    s.setStartPt({-1, -2});
    s.setEndPt({-3, -4});
    s.drawTextPath(QStringLiteral("AB"), {100, 50}, 10, 0, QStringLiteral("Any"), 0, 1.5f,
                   &outliner);

    EXPECT_EQ(s.ShapeType(), QStringLiteral("TEXT"));
    EXPECT_EQ(s.Text(), QStringLiteral("AB"));
    EXPECT_EQ(s.FontFamily(), QStringLiteral("Any"));
    EXPECT_EQ(s.TextStretch(), 1.5f);
    EXPECT_EQ(outliner.Asked, QStringList({QStringLiteral("A"), QStringLiteral("B")}));

    const std::vector<TRectF> boxes = glyphBoxes(s.Data());
    ASSERT_EQ(boxes.size(), 2u);
    expectTextBox(boxes[0], 100, 46, 104, 54);
    expectTextBox(boxes[1], 106, 46, 112, 54); // A's width 4 times the stretch 1.5
    // Glyph contours are closed, so the text is a fillable outline.
    EXPECT_TRUE(s.Data().Data().endsWith(QStringLiteral("Z ")));

    EXPECT_EQ(s.Width(), 15.0f); // (4 + 6) * 1.5
    EXPECT_EQ(s.Height(), 10.0f);
    expectNear(s.storedCenter(), {106, 50});
    // The ends are left as they were.
    EXPECT_EQ(s.StartPt(), TPointF(-1, -2));
    EXPECT_EQ(s.EndPt(), TPointF(-3, -4));
}

TEST(ShapeText, StraightTextTurnsAboutItsBoxCentreOnlyWithoutRadius)
{
    const TBoxOutliner outliner;
    TKV_Path s = newTextShape();
    // Unturned the text spans (0, -4) to (10, 4) about (5, 0).
    s.drawTextPath(QStringLiteral("AB"), {0, 0}, 10, 90, QString(), 0, 1, &outliner);
    expectTextBox(outlineBox(s.Data()), 1, -5, 9, 5);
    // Turned clockwise on screen: the first letter ends up on top.
    expectTextBox(glyphBoxes(s.Data())[0], 1, -5, 9, -1);
    expectNear(s.storedCenter(), {5, 0});
    EXPECT_EQ(s.Rotation(), 90.0f);

    // A negative radius lays the text out straight and does not turn it.
    s.drawTextPath(QStringLiteral("AB"), {0, 0}, 10, 90, QString(), -3, 1, &outliner);
    expectTextBox(outlineBox(s.Data()), 0, -4, 10, 4);
}

TEST(ShapeText, ArcTextStandsOnTheCircleWhoseLeftmostPointIsStart)
{
    const TBoxOutliner outliner;
    TKV_Path s = newTextShape();

    // One character stands at the start, turned a quarter turn anticlockwise: its top points
    // away from the centre.
    s.drawTextPath(QStringLiteral("A"), {10, 20}, 10, 0, QString(), 5, 1, &outliner);
    const std::vector<TRectF> one = glyphBoxes(s.Data());
    ASSERT_EQ(one.size(), 1u);
    expectTextBox(one[0], 6, 18, 14, 22);
    expectNear(s.Data().Points(0).Point, {6, 22}); // the glyph's top-left corner
    expectNear(s.storedCenter(), {10, 20});
    EXPECT_EQ(s.Width(), 4.0f);

    // The rotation moves the start along the circle: a quarter turn puts the letter on top,
    // upright.
    s.drawTextPath(QStringLiteral("A"), {10, 20}, 10, 90, QString(), 5, 1, &outliner);
    expectTextBox(glyphBoxes(s.Data())[0], 13, 11, 17, 19);

    // Centres are (4 + 6) / 2 apart along the arc: B is 0.5 rad further, over the top.
    s.drawTextPath(QStringLiteral("AB"), {0, 0}, 10, 0, QString(), 10, 1, &outliner);
    const std::vector<TRectF> two = glyphBoxes(s.Data());
    ASSERT_EQ(two.size(), 2u);
    expectNear(two[0].centerPoint(), {0, 0});
    expectNear(two[1].centerPoint(), {float(10 - 10 * std::cos(0.5)), float(-10 * std::sin(0.5))});
}

TEST(ShapeText, ArcTextLongerThanTheCircleIsSqueezedOntoOneTurn)
{
    const TBoxOutliner outliner;
    TKV_Path s = newTextShape();
    // Four letters of width 4 on a circle of circumference 2 pi: evenly spread over one turn.
    s.drawTextPath(QStringLiteral("AAAA"), {0, 0}, 10, 0, QString(), 1, 1, &outliner);
    const std::vector<TRectF> boxes = glyphBoxes(s.Data());
    ASSERT_EQ(boxes.size(), 4u);
    const TPointF expected[] = {{0, 0}, {1, -1}, {2, 0}, {1, 1}};
    for (size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        expectNear(boxes[i].centerPoint(), expected[i]);
    }
    // The record keeps the requested stretch.
    EXPECT_EQ(s.TextStretch(), 1.0f);
    EXPECT_EQ(s.Width(), 16.0f);
}

TEST(ShapeText, NothingToSpreadGivesNoNaN)
{
    const TBoxOutliner outliner;
    TKV_Path s = newTextShape();
    for (const float radius : {0.0f, 5.0f}) {
        SCOPED_TRACE(radius);
        s.drawTextPath(QString(), {3, 4}, 10, 30, QString(), radius, 1, &outliner);
        EXPECT_TRUE(s.Data().IsEmpty());
        EXPECT_EQ(s.Width(), 0.0f);
        EXPECT_EQ(s.Height(), 10.0f);
        EXPECT_EQ(s.storedCenter(), TPointF(0, 0));
    }

    // A stretch of 0 on a circle: every letter stays at the start.
    s.drawTextPath(QStringLiteral("AB"), {3, 4}, 10, 0, QString(), 5, 0, &outliner);
    for (const TPathPoint& e : s.Data().elements())
        EXPECT_TRUE(e.Point.isFinite());
    for (const TRectF& box : glyphBoxes(s.Data()))
        expectNear(box.centerPoint(), {3, 4});
    EXPECT_EQ(s.Width(), 0.0f);
}

TEST(ShapeText, SurrogatePairIsOneCharacter)
{
    const TBoxOutliner outliner;
    TKV_Path s = newTextShape();
    s.drawTextPath(QStringLiteral("A") + kEmoji + QStringLiteral("B"), {0, 0}, 10, 0, QString(), 0,
                   1, &outliner);
    EXPECT_EQ(outliner.Asked, QStringList({QStringLiteral("A"), kEmoji, QStringLiteral("B")}));
    const std::vector<TRectF> boxes = glyphBoxes(s.Data());
    ASSERT_EQ(boxes.size(), 3u);
    expectTextBox(boxes[1], 4, -4, 14, 4);
    expectTextBox(boxes[2], 14, -4, 20, 4);
    EXPECT_EQ(s.Width(), 20.0f);
}

TEST(ShapeText, InstalledFontGivesAnOutlineAsWideAsItsLetters)
{
    const QString family = QStringLiteral("DejaVu Sans");
    const QString text = QStringLiteral("Wallet");
    TKV_Path s = newTextShape();
    s.drawTextPath(text, {20, 30}, 10, 0, family, 0, 1); // the program's own font engine

    const TQtTextOutliner outliner;
    double sumW = 0;
    for (const QChar c : text)
        sumW += outliner.textWidth(QString(c), family, 10);
    EXPECT_NEAR(s.Width(), sumW, 1e-4);
    EXPECT_NEAR(s.Width(), outliner.textWidth(text, family, 10), 0.05 * sumW);
    EXPECT_NEAR(s.Height(), outliner.textHeight(text, family, 10), 1e-4);

    ASSERT_FALSE(s.Data().IsEmpty());
    EXPECT_GT(s.Data().Count(), 20);
    const TRectF box = outlineBox(s.Data());
    EXPECT_GT(box.width(), 0.8 * sumW);
    EXPECT_LT(box.Right, 20 + sumW + 0.5);
    EXPECT_GT(box.Left, 19.5);
    EXPECT_GT(box.Top, 30 - s.Height() / 2);
    EXPECT_LT(box.Bottom, 30 + s.Height() / 2);
}
