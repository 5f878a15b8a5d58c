/*
 * Runs the two export actions through one shared routine that differs only in the format it is
 * given. Settings are copied into the kept choices, the options dialog edits them, and they go
 * back to the settings before a target file is asked for. Only then is the drawing turned into
 * bytes in memory and written to disk in one step. connect must come first, because everything
 * else works through the editor pointer it stores.
 */
#include "exchange/svg/ExportCommand.h"

#include "editor/Editor.h"
#include "editor/WaitCursor.h"
#include "editor/document/Document.h"
#include "editor/settings/KV_Options.h"
#include "exchange/svg/DrawingExport.h"
#include "platform/AtomicFile.h"

#include <QDir>
#include <QFileInfo>

namespace {

const QString kExportAsSVG = QStringLiteral("actExportAsSVG");
const QString kExportAsDXF = QStringLiteral("actExportAsDXF");

// The action, and its row in the File menu when it is new.
void addExportAction(TEditor& editor, const QString& name, const QString& caption,
                     std::function<void()> execute)
{
    if (editor.Actions().addOrBind(
            {.name = name, .caption = caption, .execute = std::move(execute)}))
        editor.Menus().addRow(QStringLiteral("miFile"), name, QStringLiteral("actOpenOptions"));
}

// The project's folder and name without extension, or nothing while the project has no name.
QString proposedPath(const QString& projectFile, const QString& extension)
{
    if (projectFile.isEmpty())
        return QString();
    const QFileInfo info(projectFile);
    // Only the last extension is dropped: a project called "bag.v2.abc" is proposed as
    // "bag.v2.svg", in the project's own folder.
    return info.dir().filePath(info.completeBaseName() + u'.' + extension);
}

} // namespace

void TExportCommand::connect(TEditor& editor)
{
    FEditor = &editor;
    // The stored actions capture this object, so it must stay alive for as long as they can be
    // triggered.
    addExportAction(editor, kExportAsSVG, QStringLiteral("Export As SVG..."),
                    [this] { actExportAsSVGExecute(); });
    addExportAction(editor, kExportAsDXF, QStringLiteral("Export As DXF..."),
                    [this] { actExportAsDXFExecute(); });
}

void TExportCommand::nothingToExport() const
{
    FEditor->Host().messageDlg(FEditor->translate(QStringLiteral("NothingToExport"),
                                                  QStringLiteral("There is nothing to export.")),
                               TMsgDlgType::Error, TMsgDlgBtn::Yes);
}

void TExportCommand::run(TExportFormat format)
{
    TEditor& editor = *FEditor;
    const bool isSVG = format == TExportFormat::SVG;
    const QString kind = isSVG ? QStringLiteral("SVG") : QStringLiteral("DXF");
    const QString extension = isSVG ? QStringLiteral("svg") : QStringLiteral("dxf");
    // An empty drawing is turned away before any dialog. A drawing whose shapes are all filtered
    // out is only noticed after the export, by a count of 0.
    if (editor.PathList().Count() == 0) {
        nothingToExport();
        return;
    }

    // The settings win over what the last run left in these five fields. The other three choices
    // have no setting and carry over from the previous export.
    TKV_Options& options = editor.Options();
    FChoices.withTextShapes = options.FSVG_with_text_shapes;
    FChoices.withTemplates = options.FSVG_with_templates;
    FChoices.holesAsDots = options.FSVG_as_dots;
    // The setting holds a radius but the dialog works with a diameter: 0.5 becomes 1.0 here and is
    // halved again when stored.
    FChoices.dotDiameter = 2 * options.FSVGDotRadius;
    FChoices.dxfInvertY = options.FDXFExportInvertY;
    auto* dialog = editor.Dialogs().find<IExportOptionsDialog>();
    if (!dialog || !dialog->execute(kind + QStringLiteral(" Export Options"), FChoices))
        return;
    // Stored before the save dialog, so cancelling that dialog still keeps the new settings.
    options.FSVG_with_text_shapes = FChoices.withTextShapes;
    options.FSVG_with_templates = FChoices.withTemplates;
    options.FSVG_as_dots = FChoices.holesAsDots;
    options.FSVGDotRadius = FChoices.dotDiameter / 2;
    options.FDXFExportInvertY = FChoices.dxfInvertY;

    TFileDialogOptions save;
    save.Title = kind + QStringLiteral(" Export");
    save.Filter = kind + QStringLiteral(" Format (*.") + extension + u')';
    save.DefaultSuffix = extension;
    save.InitialPath = proposedPath(editor.Document().Filename(), extension);
    const QString path = editor.Host().saveFileName(save);
    if (path.isEmpty())
        return;

    TExportResult result;
    QString error;
    bool written = false;
    {
        const TWaitCursor wait(editor.Host());
        result = exportSVGOrDXF(editor, FChoices, format);
        // With a count of 0 the write is skipped, so no file is created or replaced and the error
        // text stays empty.
        written = result.count > 0 && writeFileAtomically(path, result.bytes, &error);
    }
    // Repaints on every outcome, since the export works on the drawing's own shapes even when
    // nothing gets written.
    editor.repaintCanvas();
    if (result.count == 0) {
        nothingToExport();
        return;
    }
    if (!written) {
        editor.Host().messageDlg(error, TMsgDlgType::Error, TMsgDlgBtn::OK);
        return;
    }
    const QString key = QStringLiteral("ExportedAs") + kind;
    const QString english = QStringLiteral("Exported as %1 format:").arg(kind);
    editor.Host().messageDlg(editor.translate(key, english) + u'\r' +
                                 QFileInfo(path).absoluteFilePath(),
                             TMsgDlgType::Information, TMsgDlgBtn::Yes);
}
