/*
 * Takes an SVG file from the open dialog to new shapes in the drawing. The file is read and
 * checked, turned into shapes held outside the document, measured, scaled to the width the user
 * confirms, and only then handed over in a single edit. Every failure or cancel happens before
 * that edit, so leaving early simply drops the shapes. Calling connect first is required, since
 * all methods use the editor it stores.
 */
#include "exchange/svg/ImportCommand.h"

#include "editor/Editor.h"
#include "editor/WaitCursor.h"
#include "editor/document/Document.h"
#include "editor/document/DocumentEdit.h"
#include "editor/layers/LayerModes.h"
#include "editor/pallets/Pallets.h"
#include "editor/selection/Selection.h"
#include "exchange/svg/ImportedShapes.h"
#include "exchange/svg/SvgFileReader.h"
#include "exchange/svg/SvgNumbers.h"
#include "model/shape/KV_Path.h"
#include "platform/NumberText.h"

#include <cmath>

namespace {

// Serves both as the action's name and as the translation key of the open dialog's title.
const QString kImportSVG = QStringLiteral("actImportSVG");

} // namespace

void TImportCommand::connect(TEditor& editor)
{
    FEditor = &editor;
    const bool added = editor.Actions().addOrBind({
        .name = kImportSVG,
        .caption = QStringLiteral("Import SVG File"),
        .execute = [this] { actImportSVGExecute(); },
    });
    if (added)
        editor.Menus().addRow(QStringLiteral("miFile"), kImportSVG,
                              QStringLiteral("actOpenOptions"));
}

void TImportCommand::actImportSVGExecute()
{
    TEditor& editor = *FEditor;
    TFileDialogOptions open;
    open.Title = editor.translate(kImportSVG, QStringLiteral("Import SVG File"));
    open.Filter = QStringLiteral("SVG File (*.svg *.SVG)");
    open.DefaultSuffix = QStringLiteral("svg");
    const QString path = editor.Host().openFileName(open);
    if (path.isEmpty())
        return;
    // Done only once a file is chosen, so cancelling the file dialog keeps the selection.
    // importSVG does not deselect by itself: a direct caller would get the imported shapes added
    // to whatever is selected.
    editor.Selection().deselectAll();
    const TMsgDlgBtn answer = editor.Host().messageDlg(
        editor.translate(QStringLiteral("ImportSVGAsIs"),
                         QStringLiteral("Do you want to disassemble SVG object into shapes after "
                                        "import?")),
        TMsgDlgType::Confirmation, TMsgDlgBtn::Yes | TMsgDlgBtn::No);
    // Any answer other than Yes keeps each path whole.
    importSVG(path, answer == TMsgDlgBtn::Yes);
}

void TImportCommand::fail(const QString& message) const
{
    FEditor->Host().messageDlg(message, TMsgDlgType::Error, TMsgDlgBtn::OK);
}

QString TImportCommand::leftOutText(int count) const
{
    return FEditor
        ->translate(QStringLiteral("SvgImportLeftOut"),
                    QStringLiteral("Elements of the SVG file left out: %1. Rectangles, polylines, "
                                   "polygons, texts, images and references are not imported."))
        .arg(count);
}

void TImportCommand::tellNothingToImport(int leftOut) const
{
    QString text = FEditor->translate(
        QStringLiteral("SvgImportNothing"),
        QStringLiteral("The SVG file holds nothing to import: it has no paths, lines, circles or "
                       "ellipses."));
    if (leftOut > 0)
        text += u'\n' + leftOutText(leftOut);
    FEditor->Host().messageDlg(text, TMsgDlgType::Information, TMsgDlgBtn::OK);
}

bool TImportCommand::askWidth(float width, float& answer) const
{
    TEditor& editor = *FEditor;
    const QString caption =
        editor.translate(QStringLiteral("asksize"), QStringLiteral("Import Size"));
    const QString prompt = editor.translate(
        QStringLiteral("asksizebody"), QStringLiteral("Specify the width of the SVG import in mm"));
    // The shortest text that reads back as the same width, so that OK keeps the size exactly
    // and the box shows no digits of single-precision noise (54.4389, not 54.4388999938965).
    const QString proposed = numbertext::shortest(width);
    // Asks again until the text gives a number above zero or the user cancels. Each round starts
    // from the proposed width, so an entry such as "0" or "-5" is discarded and not shown again.
    // The answer is set only on success.
    for (;;) {
        QString text = proposed;
        if (!editor.Host().inputQuery(caption, prompt, text))
            return false;
        const std::optional<float> w = parseFirstNumber(text);
        if (w && *w > 0) {
            answer = *w;
            return true;
        }
    }
}

bool TImportCommand::importSVG(const QString& path, bool explode)
{
    TEditor& editor = *FEditor;
    std::vector<std::unique_ptr<TKV_Path>> shapes;
    int leftOut = 0;
    {
        const TWaitCursor wait(editor.Host());
        TSvgFileReader reader([&editor] { return editor.getNewID(); });
        const std::optional<TSvgContent> content = reader.readFile(path);
        if (!content) {
            fail(reader.error());
            return false;
        }
        leftOut = content->leftOut;
        // Checked on the raw content, before any shape is built from it.
        if (!liesWithinAnyDrawing(*content)) {
            fail(QStringLiteral("The SVG file holds coordinates out of range."));
            return false;
        }
        const TDrawPen pen = editor.Pallets().pen();
        const int pallet = editor.PalletList().getSelectedPalletIndex();
        // Captures the pen and palette index by reference, so it may only be called inside this
        // block. Both are read once, which gives all shapes of one import the same look.
        const TNewShape newShape = [&] {
            return std::make_unique<TKV_Path>(pallet, pen.Color, pen.Thickness, pen.Dash, -1);
        };
        shapes = buildImportedShapes(*content, explode, newShape);
        // A second check is needed because building the shapes computes new coordinates, which can
        // leave the finite range even if the file's own numbers were acceptable.
        if (!areFinite(shapes)) {
            fail(QStringLiteral("The SVG file holds coordinates out of range."));
            return false;
        }
    }
    if (shapes.empty()) {
        tellNothingToImport(leftOut);
        return false;
    }

    // Measured before scaling: this width is both the proposal and the divisor of the scale
    // factor, so accepting the proposal gives a factor of 1.
    const TRectF rect = drawnExtentOfShapes(shapes);
    float width = 0;
    if (!askWidth(rect.width(), width))
        return false;

    bool allIntersectionsFound = true;
    {
        const TWaitCursor wait(editor.Host());
        // A single vertical line has width 0 and would cause a division by zero. Such an import
        // keeps its size whatever width was typed.
        if (rect.width() > 0) {
            // An import 50 mm wide with 100 typed gives a factor of 2. Height doubles too, and the
            // centre stays in place.
            scaleImportedShapes(shapes, rect.centerPoint(), double(width) / double(rect.width()));
            if (!areFinite(shapes)) {
                fail(QStringLiteral("The width %1 mm makes the import too large.")
                         .arg(numbertext::general15(double(width))));
                return false;
            }
        }
        // Selecting has to come before the edit, because the vector is moved into it and holds no
        // shapes afterwards.
        for (const auto& shape : shapes)
            shape->SetSelected(true);
        TDocumentEdit edit(editor.Document());
        edit.addInOrder(std::move(shapes), editor.Layers().ActiveLayer());
        editor.actResetViewExecute();
        edit.commit();
        // Read after the commit and while the edit still exists; the result is kept outside the
        // block so that the warning can wait until the wait cursor is gone.
        allIntersectionsFound = !edit.intersectionsCutShort();
    }
    if (leftOut > 0)
        editor.Host().messageDlg(leftOutText(leftOut), TMsgDlgType::Information, TMsgDlgBtn::OK);
    // This is a warning only: the shapes are already in the drawing and the import still counts as
    // successful.
    if (!allIntersectionsFound)
        editor.Host().messageDlg(
            QStringLiteral("Not every intersection of the imported shapes was found: their "
                           "outlines are too long, or lie over one another too often, to search "
                           "them all. Snapping and trimming may miss some crossings."),
            TMsgDlgType::Warning, TMsgDlgBtn::OK);
    return true;
}
