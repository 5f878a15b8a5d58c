#pragma once

#include "editor/EditorServices.h"

class TDrafting;
class TEditor;
class TLeatherCatalog;
class TRepositoryService;

// The libraries of the per-user folder as the editor's start-up and shut-down see them. The
// pricking irons come from drafting, the template repository and the leather catalog from
// exchange. Made before the main window and gone after it, since the window's end saves the
// libraries.
class TLibraryStore : public ILibraryStore {
  public:
    explicit TLibraryStore(TDrafting& drafting) : FDrafting(drafting) {}

    // Becomes the editor's library service.
    void attach(TEditor& editor);
    // The template repository (not owned; made before the window like this store).
    void setRepository(TRepositoryService* repository) { FRepository = repository; }

    void loadPrickingIrons() override;
    // The leather catalog that loads at start and saves at the end; null for none.
    void setCatalog(TLeatherCatalog* catalog) { FCatalog = catalog; }

    void loadCatalog() override;
    void loadRepository() override;
    void saveCatalog() override;
    void saveRepository() override;
    void savePrickingIrons() override;

  private:
    TDrafting& FDrafting;
    TEditor* FEditor = nullptr;
    TRepositoryService* FRepository = nullptr;
    TLeatherCatalog* FCatalog = nullptr;
};
