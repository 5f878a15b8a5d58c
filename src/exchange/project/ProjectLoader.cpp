/*
 * Replaces the open drawing and backdrops with the contents of a project file. The old contents go
 * first; then the file is read and its layers, shapes, backdrops and print pages are installed,
 * after which stitch links, layers and intersections are worked out over the whole drawing. Parts
 * that cannot be used are named in one shared list, and any entry in it makes the load partial and
 * the drawing unnamed. A rejected file takes the same closing steps with an empty drawing.
 * Questions about the loaded drawing wait until the replacement is finished.
 */
#include "exchange/project/ProjectLoader.h"

#include "drafting/irons/PrickingIronLibrary.h"
#include "drafting/stitchchains/StitchLinks.h"
#include "editor/Editor.h"
#include "editor/EditorHost.h"
#include "editor/WaitCursor.h"
#include "editor/document/Document.h"
#include "editor/document/DocumentReplace.h"
#include "editor/layers/LayerModes.h"
#include "editor/pallets/Pallets.h"
#include "editor/selection/DeleteCommands.h"
#include "editor/selection/Selection.h"
#include "editor/snapping/SnapState.h"
#include "exchange/project/LoadProgress.h"
#include "exchange/project/ProjectReader.h"
#include "model/geometry/Geometry.h"
#include "model/shape/ArcBeziers.h"
#include "platform/AtomicFile.h"

#include <algorithm>
#include <numbers>
#include <unordered_set>

namespace {

// Larger files are refused rather than read into memory.
constexpr qint64 kMaxProjectBytes = qint64(1) << 30;
// The curves that stretched ellipses are turned into may hold this many pieces in all: a few
// hundred ellipses a metre wide. A record of a few hundred bytes can describe an ellipse of
// hundreds of metres, whose curves take 400,000 pieces, so a small file could fill the memory.
constexpr qsizetype kMaxEllipseCurvePieces = 2'000'000;

// The two group lookups differ only in their second argument, and the first match wins. If neither
// finds a group, the library's unknown iron for that blade type and pitch is used, so null comes
// back only when there is no library.
TPrickingIron* ironFor(TPrickingIronLibrary* irons, const TIronRef& ref)
{
    if (!irons)
        return nullptr;
    TPrickingIronGroup* group = irons->findPrickingIronGroup(ref.BladeType, false, ref.Pitch);
    if (!group)
        group = irons->findPrickingIronGroup(ref.BladeType, true, ref.Pitch);
    return group ? &group->PrickingIron() : &irons->unknownIron(ref.BladeType, ref.Pitch);
}

// The order matters: a missing index is looked up, then holes get their own pallet, then the range
// is enforced. With 40 entries, a stored 57 ends as 39, and a -5 for which the search finds
// nothing ends as -1.
void repairPalletIndex(TKV_Path& shape, const TPalletList& pallets)
{
    if (shape.PalletIndex() < 0) {
        const int found = pallets.findPalletOfShape(shape);
        if (found >= 0)
            shape.setPalletIndex(found);
    }
    // Holes are set whatever the file or the lookup gave, so this has to follow the lookup.
    if (shape.is(TShapeKind::Hole))
        shape.setPalletIndex(TPalletList::kStitchingHolePallet);
    // -1 stays "no entry"; anything else outside the 40 entries is brought inside.
    shape.setPalletIndex(std::clamp(shape.PalletIndex(), -1, TPalletList::kPalletCount - 1));
}

bool isLineOfNoLength(const TKV_Path& shape)
{
    // The tolerance is zero, so a very short line is still kept as a line.
    return shape.is(TShapeKind::Line) && isSamePoint(shape.StartPt(), shape.EndPt(), 0.0f);
}

bool isStretchedEllipse(const TKV_Path& shape)
{
    // An ellipse of circle size stays one shape and is not turned into curves.
    return shape.is(TShapeKind::Ellipse) && !shape.hasCircleSize();
}

// The four Bezier pieces of an ellipse whose width and height differ, with the ellipse's pen,
// layer, group and selection; their ids are given later.
std::vector<std::unique_ptr<TKV_Path>> ellipsePieces(const TKV_Path& ellipse)
{
    // The arc is given by its centre and the ends of its two half axes. For centre (100, 50),
    // width 40 and height 20 these are (100, 60) and (120, 50). The halves are added in double and
    // narrowed to float once.
    const TPointF centre = ellipse.storedCenter();
    const TPointF aPoint{centre.x, float(double(centre.y) + double(ellipse.Height()) / 2)};
    const TPointF bPoint{float(double(centre.x) + double(ellipse.Width()) / 2), centre.y};
    // The angles span a full turn. Each piece starts with id -1, which marks it for numbering at
    // the end of installShapes.
    auto pieces = createArcBeziers(centre, aPoint, bPoint, 0.0, 2 * std::numbers::pi, [&] {
        return std::make_unique<TKV_Path>(ellipse.PalletIndex(), ellipse.Color(),
                                          ellipse.Thickness(), ellipse.Dash(), -1);
    });
    // The constructor takes only the pen settings, so the rest is copied here. installShapes reads
    // the layer back from each piece, so without this the pieces would not follow the ellipse to
    // its layer.
    for (const auto& piece : pieces) {
        piece->setOpacity(ellipse.Opacity());
        piece->setLayerID(ellipse.LayerID());
        piece->setGroupID(ellipse.GroupID());
        piece->SetSelected(ellipse.Selected());
    }
    return pieces;
}

// Puts the shapes into the drawing with every repair of a shape, then gives fresh ids to those
// whose id was missing or taken, in reading order, above the largest id of the file. A stretched
// ellipse that would take the curves made of ellipses past kMaxEllipseCurvePieces is left out and
// named in `leftOut`.
void installShapes(TEditor& editor, TDocumentReplace& replace, TPrickingIronLibrary* irons,
                   std::vector<TProjectShapeRecord>& records, QStringList& leftOut)
{
    TShapeList& drawing = replace.drawing();
    std::unordered_set<int> seen;
    qsizetype ellipseCurvePieces = 0;
    for (TProjectShapeRecord& record : records) {
        // The shape is moved out, which leaves the record without one; the records cannot be
        // installed a second time.
        std::unique_ptr<TKV_Path> shape = std::move(record.Shape);
        if (record.Iron)
            shape->setPrickingIron(ironFor(irons, *record.Iron));
        // The repair comes before the ellipse is split, so that the pieces copy a palette index
        // that is already valid.
        repairPalletIndex(*shape, editor.PalletList());
        // These lines are dropped without an entry in leftOut, so they do not make the load
        // partial.
        if (isLineOfNoLength(*shape))
            continue;
        if (isStretchedEllipse(*shape)) {
            auto pieces = ellipsePieces(*shape);
            qsizetype count = 0;
            for (const auto& piece : pieces)
                count += piece->Data().Count();
            // The limit applies to the sum over the file. With 1,900,000 pieces used, an ellipse
            // of 150,000 is left out; since the sum is not raised for it, a later one of 80,000
            // still fits.
            if (ellipseCurvePieces + count > kMaxEllipseCurvePieces) {
                leftOut << leftOutLine(
                    "Shape", record.Position,
                    QStringLiteral("an ellipse too large to turn into curves (with the ellipses "
                                   "before it, over %1 pieces).")
                        .arg(kMaxEllipseCurvePieces));
                continue;
            }
            ellipseCurvePieces += count;
            // Numbered with the shapes whose id is missing.
            for (auto& piece : pieces) {
                // The layer is read before the move, because within one call the pointer could
                // already be empty when LayerID is asked for.
                const int layer = piece->LayerID();
                drawing.add(std::move(piece), layer);
            }
            continue;
        }
        // Not numbered until every id of the file is known.
        if (shape->ID() < 0 || !seen.insert(shape->ID()).second)
            shape->updateId(-1);
        const int layer = shape->LayerID();
        drawing.add(std::move(shape), layer);
    }
    // Every id that is kept is now known. For ids 5, 7, 5 and a missing one, the first 5 and the 7
    // stay, and the last two shapes get new ids above 7, in that order.
    replace.renumber();
}

void installLayers(TShapeList& drawing, const TProjectContents& contents)
{
    // HasIndependence runs parallel to Layers by index. Where the file says nothing about
    // independence, the layer keeps what addLayer gave it.
    for (size_t i = 0; i < contents.Layers.size(); ++i) {
        const TLayer& layer = contents.Layers[i];
        drawing.addLayer(layer.ID, layer.Name, layer.Visible);
        if (contents.HasIndependence[i])
            drawing.setIsIndependentLayer(layer.ID, layer.Independent);
    }
}

void installPrintPages(TShapeList& drawing, TProjectContents& contents)
{
    // No page information leaves the drawing as it is, whereas an empty list clears the pages. A
    // filled list is moved out of the contents.
    if (!contents.HasPrintPages)
        return;
    if (contents.PrintPages.empty())
        drawing.clearPrintPagesInfo();
    else
        drawing.setPrintPages(std::move(contents.PrintPages));
}

// `count` duplicates were found.
void askToDeleteDuplicates(TEditor& editor, int count)
{
    if (count <= 0)
        return;
    const QString question =
        editor.translate(QStringLiteral("num_duplicates"),
                         QStringLiteral("There exists duplicates at the same location on the same "
                                        "layer:")) +
        QLatin1Char(' ') + QString::number(count) + QStringLiteral("\r\n") +
        editor.translate(QStringLiteral("ask_duplicates_deleted"),
                         QStringLiteral("Do you want to delete them?"));
    if (editor.Host().messageDlg(question, TMsgDlgType::Confirmation,
                                 TMsgDlgBtn::Yes | TMsgDlgBtn::No) != TMsgDlgBtn::Yes)
        return;
    // Passing false deletes, while loadProject passed true just to count. The message reports what
    // this call deleted, not the number asked about.
    const int deleted = deleteDuplicates(editor, false);
    editor.Host().messageDlg(editor.translate(QStringLiteral("duplicates_deleted"),
                                              QStringLiteral("Number of deleted duplicates:")) +
                                 QLatin1Char(' ') + QString::number(deleted),
                             TMsgDlgType::Information, TMsgDlgBtn::OK);
}

void tellWhatWasLeftOut(TEditor& editor, const QString& path, const QStringList& leftOut)
{
    constexpr int kShown = 10;
    // At most ten lines are shown, which keeps the message box readable: with 13 entries the list
    // ends in "... and 3 more."
    QStringList lines = leftOut.mid(0, kShown);
    if (leftOut.size() > kShown)
        lines << editor
                     .translate(QStringLiteral("AndMoreLeftOut"),
                                QStringLiteral("... and %1 more."))
                     .arg(leftOut.size() - kShown);
    editor.Host().messageDlg(
        editor
            .translate(
                QStringLiteral("PartsLeftOut"),
                QStringLiteral("Some parts of %1 could not be read and were left out:\n%2\n\n"
                               "The drawing is opened without a name, so that saving it "
                               "does not overwrite the file."))
            .arg(path, lines.join(QLatin1Char('\n'))),
        TMsgDlgType::Warning, TMsgDlgBtn::OK);
}

} // namespace

// New, Clear all and loading share this, as each of them removes the shapes these references point
// to. The -1 stands for no first selection.
void forgetSelectionReferences(TEditor& editor)
{
    editor.Snap().clearSnapPoints();
    TRotationCentre& centre = editor.Selection().RotationCentre();
    centre.Specified = false;
    centre.ManuallySet = false;
    editor.Selection().resetGroupBoundaries();
    editor.Selection().setFirstSelection(-1);
}

// New and Clear all call this as well, since they replace the drawing without going through
// loadProject.
void TProjectLoader::endTools()
{
    FEditor.Tools().pressed().cancel();
}

void TProjectLoader::installBackdrops(const QString& path,
                                      std::vector<TProjectBackdropRecord>& records,
                                      QStringList& leftOut)
{
    for (size_t i = 0; i < records.size(); ++i) {
        TProjectBackdropRecord& record = records[i];
        if (record.Embedded) {
            FBackdrops.push_back(std::move(record.Embedded));
            continue;
        }
        // Without a reader the image is named in leftOut, counted from 1, and the load becomes
        // partial. A null from the reader adds nothing there, so an image file that was not found
        // does not by itself cost the drawing its name.
        if (!FReadBackdropFile) {
            leftOut << FEditor
                           .translate(QStringLiteral("TracingImageNotEmbedded"),
                                      QStringLiteral(
                                          "Tracing image %1: the image file %2 is not embedded."))
                           .arg(QString::number(i + 1), record.FilePath);
            continue;
        }
        // A file that is not found is told by the reader and skipped. The record places the
        // (last) backdrop read; it was checked when the file was read.
        if (TBackdrop* placed = FReadBackdropFile(path, record.FilePath))
            placed->loadJson(record.Record);
    }
}

TLoadOutcome TProjectLoader::loadProject(const QString& path)
{
    TDocument& document = FEditor.Document();
    IEditorHost& host = FEditor.Host();

    // This has to come before the replacement starts, while the shapes the pressed tool refers to
    // still exist.
    endTools();
    TDocumentReplace replace(document, TDocumentReplace::open());
    TShapeList& drawing = replace.drawing();
    // Layer 0 is removed so that it does not mix with the layers of the file. If none arrive, a
    // layer is added again further down.
    drawing.deleteLayer(0);
    FBackdrops.clear();
    // The canvas is shown empty while the file is read. From here on the old drawing is no longer
    // on screen, even if the file turns out to be unusable.
    FEditor.repaintCanvas();

    TLoadOutcome outcome = TLoadOutcome::Complete;
    QStringList leftOut;
    bool allIntersectionsFound = true;
    int duplicates = 0;
    {
        // This block limits the wait cursor and the progress display, so both are gone before the
        // questions after it.
        const TWaitCursor waitCursor(host);
        TLoadProgress progress(FEditor, path);
        QString readError;
        // No value means the file could not be read or exceeds the limit of 1,073,741,824 bytes;
        // readError then holds the text for the user.
        const std::optional<QByteArray> bytes = readFileLimited(path, kMaxProjectBytes, &readError);
        progress.show(0.05);
        TProjectContents contents;
        if (!bytes) {
            outcome = TLoadOutcome::Rejected;
            host.messageDlg(readError, TMsgDlgType::Error, TMsgDlgBtn::OK);
        } else if (readProjectFile(*bytes, FEditor.Pallets().pen(), contents,
                                   [&progress](double part) {
                                       // Reading takes the share from 0.05 to 0.65: a part of 0.5
                                       // shows as 0.35. The rest up to 0.7 is left for installing
                                       // the contents.
                                       progress.show(0.05 + 0.6 * part);
                                   }) == TProjectReadResult::NotProject) {
            outcome = TLoadOutcome::Rejected;
            host.messageDlg(FEditor.translate(QStringLiteral("NotKVDFile"),
                                              QStringLiteral("Not a Tandrel file or the file is "
                                                             "corrupted.")),
                            TMsgDlgType::Error, TMsgDlgBtn::OK);
        } else {
            // Layers go in first, because shapes are added by layer id and should meet the names
            // and visibility stored in the file.
            installLayers(drawing, contents);
            installShapes(FEditor, replace, FIrons, contents.Shapes, leftOut);
            installBackdrops(path, contents.Backdrops, leftOut);
            installPrintPages(drawing, contents);
            // What the reader itself left out joins the entries of the installers, so a single
            // test decides whether the load was partial.
            leftOut << contents.LeftOut;
            if (!leftOut.isEmpty())
                outcome = TLoadOutcome::Partial;
        }
        progress.show(0.7);
        // At least one layer must exist, since the first one is made active below. This covers
        // rejected files and files without layers.
        if (drawing.Layers().empty())
            drawing.addLayer(-1, QString(), true);
        // Linking waits until all shapes are in the drawing and renumbering is done, so that it
        // works on final ids.
        relinkNextStitchIDs(drawing);
        drawing.restoreLayers();
        // A false result means the search was incomplete. The load still goes on, and the user is
        // told once the drawing is finished.
        allIntersectionsFound = replace.findIntersections();
        progress.show(0.9);

        // Finish as after any load: a named or unnamed, unchanged drawing as the only undo
        // entry. View All shows the drawing's scale in the status line in place of the progress.
        document.setFilename(outcome == TLoadOutcome::Complete ? path : QString());
        FEditor.updateCaption(document.Filename());
        FEditor.actResetViewExecute();
        forgetSelectionReferences(FEditor);
        FEditor.Layers().setActiveLayer(drawing.Layers().front().ID);
        FEditor.updateLayerList();
        FEditor.repaintCanvas();
        // The repairs, the name and the active layer are all in place before this, so the undo
        // history begins with the repaired drawing.
        replace.finish();
        host.refreshControls();
        // This only counts. Deleting waits for the user's answer below and then works on the
        // finished drawing.
        duplicates = deleteDuplicates(FEditor, true);
    }

    if (outcome == TLoadOutcome::Partial)
        tellWhatWasLeftOut(FEditor, path, leftOut);
    if (!allIntersectionsFound)
        host.messageDlg(
            FEditor
                .translate(QStringLiteral("IntersectionsMissing"),
                           QStringLiteral("Not every intersection of %1 was found: its outlines "
                                          "are too long, or lie over one another too often, to "
                                          "search them all. Snapping and trimming may miss some "
                                          "crossings."))
                .arg(path),
            TMsgDlgType::Warning, TMsgDlgBtn::OK);
    askToDeleteDuplicates(FEditor, duplicates);
    return outcome;
}
