/*
 * Builds the status and label strings from plain values and a shape, without reaching for the
 * editor or the window. Lengths and angles are written with fixed decimals, while the scale and
 * the cursor position go through roundedCoordinate. The shape's labels are put together from an id
 * part, a range part ending in palette and colour, and a length part whose form depends on the
 * shape kind. Several pieces carry their own separator or trailing blanks, because they are joined
 * without adding any.
 */
#include "editor/status/ShapeInfoTexts.h"

#include "model/geometry/Geometry.h"
#include "model/shape/KV_Path.h"
#include "platform/NumberText.h"

#include <cmath>

namespace {

QString fixed2(double value)
{
    return numbertext::fixed(value, 2);
}

QString wholeNumber(int value)
{
    return QString::number(value);
}

} // namespace

QString roundedCoordinate(double value)
{
    // nearbyint rounds ties to even in the default rounding mode.
    const double rounded = std::nearbyint(value * 100.0) / 100.0;
    return numbertext::general(rounded, 15);
}

QString statusLineText(float scale, const TPointF& position, const QString& suffix)
{
    return QStringLiteral("Scale ") + roundedCoordinate(scale) + QStringLiteral(", Pos: (") +
           roundedCoordinate(position.x) + QStringLiteral(", ") + roundedCoordinate(position.y) +
           QStringLiteral(")") + suffix;
}

QString rotateScaleStatus(int rotateSteps, int scaleSteps)
{
    QString text;
    if (rotateSteps != 0)
        text = QStringLiteral("Rotate: ") + wholeNumber(rotateSteps);
    // The separator depends on the text so far, so 0 and 2 give "Scale: 2" and -3 and 2 give
    // "Rotate: -3; Scale: 2".
    if (scaleSteps != 0) {
        if (!text.isEmpty())
            text += QStringLiteral("; ");
        text += QStringLiteral("Scale: ") + wholeNumber(scaleSteps);
    }
    return text;
}

QString angleOfLinesText(double degrees)
{
    return QStringLiteral("Angle=") + fixed2(degrees) + QStringLiteral(" degree, ");
}

QString paletteAndColorText(const TKV_Path& shape)
{
    // The index counts from 0 but is shown from 1, so index 2 reads "Palette=3". The leading
    // separator lets the text follow a range or an id directly.
    return QStringLiteral("; Palette=") + wholeNumber(shape.PalletIndex() + 1) +
           QStringLiteral("; Color=") + alphaColorToHex(shape.Color());
}

TShapeInfoTexts shapeInfoTexts(const TKV_Path& shape, int selectedBefore,
                               const TPhraseLookup& phrase)
{
    TShapeInfoTexts texts;
    // The shape itself is added to the count: one selected before gives "(Sel=2) ", and none
    // leaves this part out.
    if (selectedBefore > 0)
        texts.lblID =
            QStringLiteral("(Sel=") + wholeNumber(selectedBefore + 1) + QStringLiteral(") ");
    texts.lblID += QStringLiteral("ID=") + wholeNumber(shape.ID()) + QStringLiteral("  ");

    const QString totalLength = fixed2(shape.calcTotalLength()) + QStringLiteral("mm  ");
    const QString circumference =
        phrase(QStringLiteral("rounddist"), QStringLiteral("Circumference="));
    // An ellipse has no range text, so its range label starts with the palette part. A circle of
    // width 12 shows the single number 12.00; a 12 by 8 ellipse shows "(12.00mm, 8.00mm)".
    if (shape.is(TShapeKind::Ellipse)) {
        const QString diameter = shape.hasCircleSize()
                                     ? fixed2(shape.Width())
                                     : QStringLiteral("(") + fixed2(shape.Width()) +
                                           QStringLiteral("mm, ") + fixed2(shape.Height()) +
                                           QStringLiteral("mm)");
        texts.lblLength = phrase(QStringLiteral("diameter"), QStringLiteral("Diameter=")) +
                          diameter + QStringLiteral(" ") + circumference + totalLength;
    } else {
        texts.lblRange = QStringLiteral("Range=(") + fixed2(shape.StartPt().x) +
                         QStringLiteral(", ") + fixed2(shape.StartPt().y) + QStringLiteral(")-(") +
                         fixed2(shape.EndPt().x) + QStringLiteral(", ") + fixed2(shape.EndPt().y) +
                         QStringLiteral(")  ");
        if (shape.is(TShapeKind::Arc)) {
            // The sweep is shown without its sign, so -90 and 90 both read "90.0deg".
            texts.lblLength = QStringLiteral("R=(") + fixed2(shape.Width()) +
                              QStringLiteral("mm, ") + fixed2(shape.Height()) +
                              QStringLiteral("mm), ") +
                              numbertext::fixed(std::fabs(double(shape.SweepAngle())), 1) +
                              QStringLiteral("deg, ") + circumference + totalLength;
        } else {
            texts.lblLength = QStringLiteral("Length=") + totalLength;
        }
    }
    texts.lblRange += paletteAndColorText(shape);
    return texts;
}
