#pragma once

#include "exchange/repository/RepositoryEdits.h"
#include "exchange/repository/TemplateRepository.h"
#include "platform/PointF.h"

#include <memory>

class TEditor;
class TKV_Path;
class TPrickingIronLibrary;

// The template repository of the running program: unpacked and loaded at start, saved at the
// end, and its commands: open the window, import a folder, register the selection as a part and
// place a part on the canvas. The window itself comes through IRepositoryWindow.
class TRepositoryService {
  public:
    // The library may be null: parts then keep no iron. Made before the main window and gone after
    // it (the window's end saves the repository); attach it to the editor before the start.
    explicit TRepositoryService(TPrickingIronLibrary* irons);
    ~TRepositoryService();
    TRepositoryService(const TRepositoryService&) = delete;
    TRepositoryService& operator=(const TRepositoryService&) = delete;

    // Start-up: the built-in parts are unpacked into the repository folder (the demo projects
    // too at the first start of a new version), then the parts and the folder tree are loaded.
    // What was wrong with the files is told once.
    void attach(TEditor& editor) { FEditor = &editor; }
    void loadRepository();
    // Shut-down: the index and the folder tree.
    void saveRepository();

    // Null before loadRepository.
    TTemplateRepository* repository() { return FRepository.get(); }
    TRepositoryEdits* edits() { return FEdits.get(); }
    TEditor& editor() { return *FEditor; }

    // ---- commands ----
    // "Open Repository": shows the window; the index is rewritten when the window changed the
    // part list's order or content.
    void btnOpenRepositoryClick();
    // "Import Repository Template".
    void actImportRepositoryExecute();
    // "Register as a template to the repository": the selected shapes joined into one part.
    void miToPartsClick();
    // The window's "Add To Canvas".
    TKV_Path* addPartToCanvas(const TKV_Path& part, const TPointF& rp, const TPointF& vector);
    // The six built-in folders show their name in the interface language (stored with the tree).
    void translateFolders();
    // Writes the index when the window's commands changed it.
    void saveIndexIfChanged();

  private:
    void tellProblems(const QStringList& problems);
    void tellError(const QString& error);

    TEditor* FEditor = nullptr;
    TPrickingIronLibrary* FIrons;
    std::unique_ptr<TTemplateRepository> FRepository;
    std::unique_ptr<TRepositoryEdits> FEdits;
};
