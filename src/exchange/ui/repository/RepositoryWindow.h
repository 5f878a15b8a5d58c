#pragma once

#include "editor/ui/Captions.h"
#include "exchange/repository/RepositoryEdits.h"
#include "exchange/repository/RepositoryWindowPort.h"

#include <QDialog>
#include <vector>

class QLabel;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

// The modeless "Template Repository" window: the folder tree of the repository with its parts,
// and the commands on it (add to canvas, rename, sort, delete, new folder, move, up, down). The
// tree items only show the model (TRepositoryTreeItem and the parts); every command changes the
// model through TRepositoryEdits and the view is rebuilt from it.
class TfrmPartsRepository : public QDialog, public IRepositoryWindow {
  public:
    TfrmPartsRepository(TTranslate translate, QWidget* parent);

    // IRepositoryWindow
    void showRepository(TRepositoryService& service) override;
    void hideRepository() override;
    QString selectFolder(const QString& title) override;

    // The interface language changed: captions and the built-in folders' names follow.
    void languageChanged();

    // ---- commands (the buttons and the tree) ----
    void sbAddToCanvasClick();
    void sbRenameClick();
    void btnSortTemplateClick();
    void sbDeleteClick();
    void sbRT_NewFolderClick();
    void sbRT_MoveClick();
    void sbRT_UpClick();
    void sbRT_DownClick();
    void tvRepositoryClick();
    void tvRepositoryDblClick();
    void clearMoveStatus();
    void updateButtonStatus();

    // For tests: the tree and the item showing a node.
    QTreeWidget* tree() const { return tvRepository; }
    QTreeWidgetItem* itemOf(const TRepositoryNode& node) const;
    bool isMoveMode() const { return FMoveMode; }

  protected:
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void retranslate();
    // Rebuilds the tree from the model; `current` becomes the current item when shown.
    void setRepositoryTree(const TRepositoryNode& current = {});
    void addFolderItems(QTreeWidgetItem* parent, const TRepositoryTreeItem& folder);
    TRepositoryNode nodeOf(const QTreeWidgetItem* item) const;
    TRepositoryNode currentNode() const;
    std::vector<TRepositoryNode> selectedNodes() const;
    QString caption(const char* key, const char* english) const;

    TTranslate FTranslate;
    TRepositoryService* FService = nullptr;
    bool FMoveMode = false;
    std::vector<TRepositoryNode> FMoveList;

    QPushButton* sbAddToCanvas;
    QPushButton* btnClose;
    QPushButton* sbRename;
    QPushButton* btnSortTemplate;
    QPushButton* sbDelete;
    QPushButton* sbRT_NewFolder;
    QPushButton* sbRT_Move;
    QPushButton* sbRT_Up;
    QPushButton* sbRT_Down;
    QLabel* pnlMoveCaption;
    QTreeWidget* tvRepository;
};
