/*
 * Turns text typed into a number box into a clamped value in the drawing tool controls and, on key
 * down, applies it to the selected lines or ellipses. Both entry points look the box up by name in
 * one table and store through the same helper. They part on text that gives no finite number:
 * commitNumberBox quietly answers with the stored value, while nbLineLengthKeyDown shows the error
 * first. Shapes change inside one document edit, committed after the loop.
 */
#include "editor/status/NumberBoxEdits.h"

#include "editor/Editor.h"
#include "editor/EditorControls.h"
#include "editor/EditorHost.h"
#include "editor/document/Document.h"
#include "editor/document/DocumentEdit.h"
#include "editor/selection/Selection.h"
#include "editor/tools/PanelRanges.h"
#include "model/expressions/ExpressionParser.h"

#include <cmath>

namespace {

// The pointer to member lets one routine read and write whichever control field belongs to the
// box.
struct TNumberBox {
    const char* name;
    double TDrawingToolControls::*field;
    TNumberRange range;
};

const TNumberBox kNumberBoxes[] = {
    {"nbLineLength", &TDrawingToolControls::nbLineLength, panelrange::LineLength},
    {"nbLineAngle", &TDrawingToolControls::nbLineAngle, panelrange::LineAngle},
    {"nbRectWidth", &TDrawingToolControls::nbRectWidth, panelrange::RectSide},
    {"nbRectHeight", &TDrawingToolControls::nbRectHeight, panelrange::RectSide},
    {"nbEllipseXlen", &TDrawingToolControls::nbEllipseXlen, panelrange::EllipseSize},
    {"nbEllipseYlen", &TDrawingToolControls::nbEllipseYlen, panelrange::EllipseSize},
    {"nbRforArc", &TDrawingToolControls::nbRforArc, panelrange::RforArc},
    {"nbArc_HalfMoonRatio", &TDrawingToolControls::nbArc_HalfMoonRatio,
     panelrange::ArcHalfMoonRatio},
};

const TNumberBox* findBox(const QString& name)
{
    for (const TNumberBox& box : kNumberBoxes) {
        if (name == QLatin1String(box.name))
            return &box;
    }
    return nullptr;
}

// Evaluates the text and stores the clamped value; the parser's complaint in `error` otherwise.
std::optional<double> storeTypedValue(TEditor& editor, const TNumberBox& box, const QString& text,
                                      QString& error)
{
    const TExpressionParser parser(u'.', 2);
    const TExpressionResult<double> result = parser.ParseExpressionToFloat(text);
    // Infinity and NaN are turned away along with failed parses, before the field is touched, so
    // the old value survives.
    if (!result.value || !std::isfinite(*result.value)) {
        error = result.error;
        return std::nullopt;
    }
    // A reference into the controls: assigning the clamped number below stores it, and the caller
    // gets that same number back.
    double& value = editor.Controls().*box.field;
    value = box.range.clamp(*result.value);
    return value;
}

void resizeSelectedEllipses(TEditor& editor)
{
    // A single checked box sets both dimensions: with only chkEllipseXlen on and nbEllipseXlen at
    // 30, the ellipses become 30 by 30. With neither checked they keep their size.
    const TDrawingToolControls& controls = editor.Controls();
    if (controls.chkEllipseXlen && controls.chkEllipseYlen)
        setEllipseSize(editor, controls.nbEllipseXlen, controls.nbEllipseYlen);
    else if (controls.chkEllipseXlen)
        setEllipseSize(editor, controls.nbEllipseXlen, controls.nbEllipseXlen);
    else if (controls.chkEllipseYlen)
        setEllipseSize(editor, controls.nbEllipseYlen, controls.nbEllipseYlen);
}

} // namespace

void setLengthOfSelectedLines(TEditor& editor, double length)
{
    TDocumentEdit edit(editor.Document());
    for (const TKV_Path* selected : editor.Selection().getSelectedShapes(true, true)) {
        if (!selected->is(TShapeKind::Line))
            continue;
        const TPointF start = selected->StartPt();
        const double dx = double(selected->EndPt().x) - start.x;
        const double dy = double(selected->EndPt().y) - start.y;
        const double current = std::hypot(dx, dy);
        // A line without length has no direction to keep, and the division below would be by zero.
        if (current <= 0)
            continue;
        // The start stays and the end slides along the line's direction: from (0, 0) to (3, 4)
        // with length 10, current is 5 and the end becomes (6, 8).
        const TPointF end(float(start.x + dx / current * length),
                          float(start.y + dy / current * length));
        if (TKV_Path* line = edit.change(selected->ID()))
            line->drawLinePath(start, end);
    }
    edit.commit();
}

void setEllipseSize(TEditor& editor, double width, double height)
{
    TDocumentEdit edit(editor.Document());
    for (const TKV_Path* selected : editor.Selection().getSelectedShapes(true, true)) {
        if (!selected->is(TShapeKind::Ellipse))
            continue;
        // The selection hands out const shapes, so the writable one is fetched from the edit by
        // ID; the centre is kept.
        if (TKV_Path* ellipse = edit.change(selected->ID()))
            ellipse->drawEllipsePath(ellipse->GetCenter(), float(width), float(height));
    }
    edit.commit();
}

std::optional<double> commitNumberBox(TEditor& editor, const QString& boxName, const QString& text)
{
    const TNumberBox* box = findBox(boxName);
    if (!box)
        return std::nullopt;
    QString error;
    if (const std::optional<double> value = storeTypedValue(editor, *box, text, error))
        return value;
    // The untouched field is returned so that null means only an unknown box name.
    return editor.Controls().*box->field;
}

std::optional<double> nbLineLengthKeyDown(TEditor& editor, const QString& boxName,
                                          const QString& text)
{
    const TNumberBox* box = findBox(boxName);
    if (!box)
        return std::nullopt;
    QString error;
    const std::optional<double> value = storeTypedValue(editor, *box, text, error);
    if (!value) {
        editor.Host().messageDlg(error, TMsgDlgType::Error, TMsgDlgBtn::OK);
        return editor.Controls().*box->field;
    }
    // Shapes get the clamped value, not the typed one. The ellipse branch passes no value because
    // it reads the fields just stored; the other boxes change no shape.
    if (boxName == QLatin1String("nbLineLength"))
        setLengthOfSelectedLines(editor, *value);
    else if (boxName == QLatin1String("nbEllipseXlen") || boxName == QLatin1String("nbEllipseYlen"))
        resizeSelectedEllipses(editor);
    return value;
}
