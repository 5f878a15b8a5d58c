/*
 * Manages the tracing images of a drawing: adds them from image files and PDF pages, deletes them,
 * applies the values typed in the boxes and paints them. The list is held by reference and the
 * choice is an index into it, so code that alters the list calls cmbBackdropChange afterwards to
 * set the index, move the selection mark and refresh the controls. Adding, deleting and editing
 * also go through changed(), which marks the project modified; clearing or replacing the whole
 * list does not.
 */
#include "exchange/backdrops/TracingBackdrops.h"

#include "editor/Editor.h"
#include "editor/EditorControls.h"
#include "editor/EditorHost.h"
#include "editor/WaitCursor.h"
#include "editor/view/DisplayToggles.h"
#include "editor/view/ViewTransform.h"
#include "exchange/backdrops/BackdropSources.h"
#include "platform/FileNames.h"
#include "platform/NumberText.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>

namespace {

// Images are placed at this resolution; the user sets theirs in the DPI box.
constexpr float kImageDpi = 300.0f;

// Both bounds are allowed; text that is not a number gives nothing, just like a value out of
// range.
std::optional<double> numberWithin(const QString& text, double min, double max)
{
    const std::optional<double> value = numbertext::parse(text.trimmed());
    if (!value || *value < min || *value > max)
        return std::nullopt;
    return value;
}

} // namespace

TTracingBackdrops::TTracingBackdrops(TEditor& editor, TBackdropList& backdrops)
    : FEditor(editor), FBackdrops(backdrops)
{
}

// ---- adding ----

void TTracingBackdrops::actAddBackdropExecute()
{
    TFileDialogOptions options;
    options.Title =
        FEditor.translate(QStringLiteral("actAddBackdrop"), QStringLiteral("Add a trace"));
    options.Filter = QStringLiteral("Image Files (*.jpg *.jpeg *.png *.pdf)");
    const QString path = FEditor.Host().openFileName(options);
    if (path.isEmpty())
        return;
    addBackdropFromFile(QString(), path);
    FEditor.repaintCanvas();
}

// A path that no longer exists is tried again beside the project: with the project
// E:/job/house.kvd, a missing D:/old/plan.png is looked for as E:/job/plan.png. An empty project
// path turns this off. The result is null when nothing was added, and the user has then been told
// why, unless a PDF's password was cancelled.
TBackdrop* TTracingBackdrops::addBackdropFromFile(const QString& projectPath, const QString& path)
{
    QString file = path;
    if (!QFileInfo::exists(file) && !projectPath.isEmpty())
        file = QFileInfo(projectPath).dir().filePath(fileNameOfPath(path));
    if (QFileInfo(file).suffix().toLower() == QLatin1String("pdf"))
        return addBackdropsFromPDF(file);
    if (!QFileInfo::exists(file)) {
        fileNotFound(file);
        return nullptr;
    }
    QString error;
    std::optional<QImage> image = readUserImage(file, &error);
    if (!image) {
        FEditor.Host().messageDlg(error, TMsgDlgType::Error, TMsgDlgBtn::OK);
        return nullptr;
    }
    auto backdrop = std::make_unique<TBackdrop>();
    backdrop->setBitmap(*image);
    backdrop->setDPI(kImageDpi);
    backdrop->setFullPath(file);
    // At the top-left corner of the current view.
    backdrop->setLeftTop(FEditor.View().screenXYToReal(0, 0, false));
    return &append(std::move(backdrop));
}

// Places the pages in a row along y = 0, each starting at the right edge of the backdrops so far,
// and returns the last one placed, or null when there is none.
TBackdrop* TTracingBackdrops::addBackdropsFromPDF(const QString& path)
{
    if (!QFileInfo::exists(path)) {
        fileNotFound(path);
        return nullptr;
    }
    TPdfPages pdf;
    {
        // Lives only in this block, so the wait is over before the backdrops are placed and any
        // message below appears.
        const TWaitCursor waitCursor(FEditor.Host());
        pdf = renderPdfPages(path, [this, &path](bool again) -> std::optional<QString> {
            const QString prompt =
                (again ? QStringLiteral("The password is not correct.\n") : QString()) +
                QStringLiteral("%1 is protected. Password:").arg(fileNameOfPath(path));
            QString password;
            if (!FEditor.Host().passwordQuery(QStringLiteral("PDF password"), prompt, password))
                return std::nullopt;
            return password;
        });
    }
    TBackdrop* last = nullptr;
    const int count = int(pdf.Pages.size());
    for (int k = 0; k < count; ++k) {
        auto backdrop = std::make_unique<TBackdrop>();
        backdrop->setBitmap(pdf.Pages[size_t(k)].Image);
        // Lets go of the page's image now rather than after the loop, so that the rendered pages
        // are not all held until the end.
        pdf.Pages[size_t(k)].Image = QImage();
        backdrop->setFullPath(pdfPageText(path, k + 1, pdf.PageCount));
        // Must be asked before this page is appended and after the previous one was: pages 200 and
        // 300 wide in an empty list start at 0 and 200.
        backdrop->setLeftTop(TPointF(getBackdropsRight(), 0.0f));
        backdrop->setDPI(pdf.Pages[size_t(k)].Dpi);
        last = &append(std::move(backdrop));
    }
    // At most one message is shown, and the pages already placed stay. A cancelled password gives
    // none, as the user knows.
    if (!pdf.Error.isEmpty()) {
        FEditor.Host().messageDlg(pdf.Error, TMsgDlgType::Error, TMsgDlgBtn::OK);
    } else if (!pdf.Cancelled && pdf.PageCount == 0) {
        FEditor.Host().messageDlg(QStringLiteral("%1 has no pages.").arg(path), TMsgDlgType::Error,
                                  TMsgDlgBtn::OK);
    } else if (!pdf.Cancelled && count < pdf.PageCount) {
        FEditor.Host().messageDlg(
            QStringLiteral("Only the first %1 of the %2 pages of %3 were placed: the others "
                           "would need more memory than a tracing image may take.")
                .arg(numbertext::general15(count), numbertext::general15(pdf.PageCount), path),
            TMsgDlgType::Warning, TMsgDlgBtn::OK);
    }
    return last;
}

// The new backdrop goes into the list first, because cmbBackdropChange accepts only an index
// within it. The reference is taken before the move and stays valid, since the list holds pointers
// and the object itself does not move.
TBackdrop& TTracingBackdrops::append(std::unique_ptr<TBackdrop> backdrop)
{
    TBackdrop& added = *backdrop;
    FBackdrops.push_back(std::move(backdrop));
    changed();
    cmbBackdropChange(int(FBackdrops.size()) - 1);
    return added;
}

void TTracingBackdrops::fileNotFound(const QString& path)
{
    FEditor.Host().messageDlg(
        FEditor.translate(QStringLiteral("FileNotFound"), QStringLiteral("File not found: ")) +
            path,
        TMsgDlgType::Error, TMsgDlgBtn::OK);
}

float TTracingBackdrops::getBackdropsRight() const
{
    // Starting at 0 makes an empty list, or one lying wholly left of the origin, give 0.
    float right = 0.0f;
    for (const auto& backdrop : FBackdrops)
        right = std::max(right, float(double(backdrop->LeftTop().x) + double(backdrop->Width())));
    return right;
}

// ---- deleting ----

void TTracingBackdrops::btnDeleteBackdropClick()
{
    if (!chosen())
        return;
    // The index is valid here because chosen() has just checked it. Afterwards it would name
    // another backdrop or none, so the first one left is chosen, or -1 when the list is empty.
    FBackdrops.erase(FBackdrops.begin() + FItemIndex);
    changed();
    cmbBackdropChange(FBackdrops.empty() ? -1 : 0);
}

void TTracingBackdrops::clearBackdrops()
{
    FBackdrops.clear();
    cmbBackdropChange(-1);
}

// To be called after the list was filled from outside; it chooses the last backdrop, and an empty
// list gives index -1, which means none.
void TTracingBackdrops::backdropsReplaced()
{
    cmbBackdropChange(int(FBackdrops.size()) - 1);
}

// ---- the chosen backdrop ----

void TTracingBackdrops::deselectBackdrops()
{
    for (const auto& backdrop : FBackdrops)
        backdrop->setIsSelected(false);
}

TBackdrop* TTracingBackdrops::chosen() const
{
    // The range is checked on each call, since the list can be replaced from outside while the
    // index still has its old value.
    return FItemIndex >= 0 && FItemIndex < int(FBackdrops.size())
               ? FBackdrops[size_t(FItemIndex)].get()
               : nullptr;
}

// Compares addresses without reading through the pointer, so it can be asked about a backdrop that
// may already be deleted; the drag relies on this.
int TTracingBackdrops::indexOf(const TBackdrop* backdrop) const
{
    const auto found = std::find_if(FBackdrops.begin(), FBackdrops.end(),
                                    [backdrop](const auto& b) { return b.get() == backdrop; });
    return found == FBackdrops.end() ? -1 : int(found - FBackdrops.begin());
}

QString TTracingBackdrops::itemText(const TBackdrop& backdrop)
{
    return fileNameOfPath(backdrop.FullPath());
}

// Makes the backdrop at the index the chosen one and the only one marked; an index out of range
// chooses none. Calling it with the current index is useful too, as it refreshes the boxes and
// repaints.
void TTracingBackdrops::cmbBackdropChange(int index)
{
    FBackdropSelectionChanging = true;
    deselectBackdrops();
    FItemIndex = index >= 0 && index < int(FBackdrops.size()) ? index : -1;
    if (TBackdrop* backdrop = chosen())
        backdrop->setIsSelected(true);
    // The boxes show the chosen backdrop's values; their change events are ignored meanwhile.
    FEditor.Host().refreshControls();
    FBackdropSelectionChanging = false;
    FEditor.repaintCanvas();
}

// Takes the four box texts together: if one of them is half typed or out of range, none is applied
// and the backdrop keeps its values.
void TTracingBackdrops::nbBackdropXChangeTracking(const TBackdropBoxTexts& texts)
{
    TBackdrop* backdrop = chosen();
    if (FBackdropSelectionChanging || !backdrop)
        return;
    using namespace backdroprange;
    const std::optional<double> x = numberWithin(texts.X, -MaxPosition, MaxPosition);
    const std::optional<double> y = numberWithin(texts.Y, -MaxPosition, MaxPosition);
    const std::optional<double> angle = numberWithin(texts.Angle, -MaxAngle, MaxAngle);
    const std::optional<double> dpi = numberWithin(texts.Dpi, MinDpi, MaxDpi);
    if (!x || !y || !angle || !dpi)
        return;
    // The values are tried on a copy, so a refused DPI leaves the real backdrop untouched instead
    // of half changed.
    TBackdrop next = *backdrop;
    next.setLeftTop(TPointF(float(*x), float(*y)));
    next.setAngle(float(*angle));
    if (!next.setDPI(float(*dpi)))
        return;
    // Equal values end here, so that retyping the same number does not mark the project modified.
    if (next.LeftTop() == backdrop->LeftTop() && next.Angle() == backdrop->Angle() &&
        next.Dpi() == backdrop->Dpi())
        return;
    *backdrop = std::move(next);
    changed();
    FEditor.repaintCanvas();
}

// ---- opacity ----

void TTracingBackdrops::tbOpacityChange(int percent)
{
    // Percent becomes a factor from 0 to 1: 80 gives 0.8, and 150 is cut to 1.
    FBackdropAlpha = float(std::clamp(percent, 0, 100)) / 100.0f;
    FEditor.repaintCanvas();
}

void TTracingBackdrops::chkOpacityChange(bool checked)
{
    FEditor.Controls().chkOpacity = checked;
    FEditor.repaintCanvas();
}

bool TTracingBackdrops::isShown() const
{
    // Used both by paint() and as the painter's underlay test, so the two agree on whether
    // backdrops are visible.
    return !FBackdrops.empty() && FEditor.Controls().chkOpacity;
}

// ---- the tracing tool ----

TBackdrop* TTracingBackdrops::findBackdropAt(const TPointF& point) const
{
    // Edges count as inside, and where backdrops overlap the first in the list is found. One at
    // (10, 20), 100 wide and 50 high, takes points from x 10 to 110 and y 20 to 70.
    for (const auto& backdrop : FBackdrops) {
        const TPointF& lt = backdrop->LeftTop();
        const double right = double(lt.x) + double(backdrop->Width());
        const double bottom = double(lt.y) + double(backdrop->Height());
        if (point.x >= lt.x && double(point.x) <= right && point.y >= lt.y &&
            double(point.y) <= bottom)
            return backdrop.get();
    }
    return nullptr;
}

void TTracingBackdrops::toolActivated()
{
    // The choice is remembered as an index, so only the mark has to be set again; the project is
    // not marked modified.
    deselectBackdrops();
    if (TBackdrop* backdrop = chosen())
        backdrop->setIsSelected(true);
    FEditor.Host().refreshControls();
}

void TTracingBackdrops::backdropMoved()
{
    // Only the underlay changed: the layers above it stay cached.
    FEditor.repaintOverlays();
}

void TTracingBackdrops::dragEnded(bool moved)
{
    if (moved)
        changed();
    // Choosing the same index again puts the new position into the boxes and repaints the whole
    // canvas, after a drag that repainted only the overlays.
    cmbBackdropChange(FItemIndex);
}

void TTracingBackdrops::changed()
{
    FEditor.setChanged(true);
    FEditor.Host().updateActionStates();
}

// ---- painting ----

void TTracingBackdrops::paint(TCanvas& canvas, const TPaintTarget& target) const
{
    if (!isShown())
        return;
    const TStrokeDefs& defs = FEditor.Display().BackgroundColors().StrokeDefs;
    // Filled anew for each paint, so a change of opacity or of the background's selection colour
    // shows at the next repaint.
    TBackdropPaintStyle style;
    style.Opacity = FBackdropAlpha;
    style.SelectionColor = defs.SelectionColor;
    style.SelectionThickness = defs.SelectionThickness;
    FPainter.paint(canvas, target, FBackdrops, style);
}
