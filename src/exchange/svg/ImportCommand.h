#pragma once

#include <QString>

class TEditor;

// "Import SVG File": brings the paths, lines, circles and ellipses of an SVG file into the
// drawing, the paths and lines taken apart into lines and Bezier curves or each kept as one
// template path, scaled to the width the user types (the file's own size is proposed), selected,
// on the active layer, in one undo step. A file without outlines says so before any question;
// drawn elements that are not read are counted and reported after the import. A file that cannot
// be read (too large, not well-formed, not UTF-8, entities, nesting too deep, numbers out of
// range, a malformed transform or path) is reported and adds nothing; the wait cursor goes away
// on every path out.
class TImportCommand {
  public:
    TImportCommand() = default;
    TImportCommand(const TImportCommand&) = delete;
    TImportCommand& operator=(const TImportCommand&) = delete;

    // Gives the editor's import action its command (adding it to the File menu).
    void connect(TEditor& editor);

    // Asks for the file and whether to take it apart, then imports it.
    void actImportSVGExecute();
    // Imports the file; false when nothing was added (cancelled, failed or empty).
    bool importSVG(const QString& path, bool explode);

  private:
    // Asks for the width in mm, proposing `width`; false on Cancel.
    bool askWidth(float width, float& answer) const;
    void fail(const QString& message) const;
    // Says that the file holds no outlines, and how many drawn elements it left out.
    void tellNothingToImport(int leftOut) const;
    QString leftOutText(int count) const;

    TEditor* FEditor = nullptr;
};
