/*
 * Shows the template repository as a tree of folders and parts in a small tool window and turns
 * its buttons into calls to TRepositoryService and its edits. Tree items hold only the kind and
 * address of a model object, so a change of structure is followed by setRepositoryTree, which
 * builds the items anew and finds the current one again by address. Moving takes two steps: the
 * Move button stores the selection in FMoveList, and the next click in the tree names the
 * destination. showRepository supplies the service; without one the commands do nothing to the
 * repository.
 */
#include "exchange/ui/repository/RepositoryWindow.h"

#include "editor/Editor.h"
#include "editor/EditorHost.h"
#include "exchange/repository/RepositoryService.h"
#include "exchange/repository/TemplateRepository.h"
#include "model/shape/KV_Path.h"

#include <QApplication>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// Each tree item carries two values: whether it is a folder or a part, and the address of that
// object as a number. nodeOf needs the kind to cast the address back to the right type.
constexpr int kNodeKindRole = Qt::UserRole;
constexpr int kNodePointerRole = Qt::UserRole + 1;
constexpr int kFolderKind = 0;
constexpr int kPartKind = 1;

QPushButton* repositoryButton(QWidget* parent, const char* name, const char* caption)
{
    auto* button = new QPushButton(QString::fromLatin1(caption), parent);
    button->setObjectName(QString::fromLatin1(name));
    // In a dialog, a push button is otherwise an automatic default, and pressing Enter could set
    // it off.
    button->setAutoDefault(false);
    return button;
}

} // namespace

// Not modal, so the user can go on drawing while the window floats above the editor. The
// translator may be empty, and the English captions then stay.
TfrmPartsRepository::TfrmPartsRepository(TTranslate translate, QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::WindowStaysOnTopHint), FTranslate(std::move(translate))
{
    setObjectName(QStringLiteral("frmPartsRepository"));
    setModal(false);
    resize(254, 522);
    sbAddToCanvas = repositoryButton(this, "sbAddToCanvas", "Add To Canvas");
    btnClose = repositoryButton(this, "btnClose", "Close");
    sbRename = repositoryButton(this, "sbRename", "Rename");
    btnSortTemplate = repositoryButton(this, "btnSortTemplate", "Sort");
    sbDelete = repositoryButton(this, "sbDelete", "Delete");
    sbRT_NewFolder = repositoryButton(this, "sbRT_NewFolder", "New Folder");
    sbRT_Move = repositoryButton(this, "sbRT_Move", "Move");
    sbRT_Up = repositoryButton(this, "sbRT_Up", "Up");
    sbRT_Down = repositoryButton(this, "sbRT_Down", "Down");
    pnlMoveCaption = new QLabel(this);
    pnlMoveCaption->setObjectName(QStringLiteral("pnlMoveCaption"));
    pnlMoveCaption->setAlignment(Qt::AlignCenter);
    // At least as tall as one line of the move notice, taller where the words wrap.
    pnlMoveCaption->setMinimumHeight(33);
    pnlMoveCaption->setWordWrap(true);
    pnlMoveCaption->setStyleSheet(
        QStringLiteral("background-color: #FF0000; color: #FFFFFF; font-weight: bold;"));
    pnlMoveCaption->hide();
    tvRepository = new QTreeWidget(this);
    tvRepository->setObjectName(QStringLiteral("tvRepository"));
    tvRepository->setHeaderHidden(true);
    tvRepository->setSelectionMode(QAbstractItemView::ExtendedSelection);
    tvRepository->setDragEnabled(false);

    auto* rows = new QVBoxLayout(this);
    rows->setContentsMargins(4, 4, 4, 4);
    rows->setSpacing(3);
    auto* first = new QHBoxLayout;
    first->addWidget(sbAddToCanvas);
    first->addStretch();
    first->addWidget(btnClose);
    auto* second = new QHBoxLayout;
    for (QPushButton* button : {sbRename, btnSortTemplate, sbDelete})
        second->addWidget(button);
    auto* third = new QHBoxLayout;
    for (QPushButton* button : {sbRT_NewFolder, sbRT_Move, sbRT_Up, sbRT_Down})
        third->addWidget(button);
    rows->addLayout(first);
    rows->addLayout(second);
    rows->addLayout(third);
    rows->addWidget(pnlMoveCaption);
    rows->addWidget(tvRepository, 1);

    connect(sbAddToCanvas, &QPushButton::clicked, this, [this] { sbAddToCanvasClick(); });
    connect(btnClose, &QPushButton::clicked, this, [this] { hide(); });
    connect(sbRename, &QPushButton::clicked, this, [this] { sbRenameClick(); });
    connect(btnSortTemplate, &QPushButton::clicked, this, [this] { btnSortTemplateClick(); });
    connect(sbDelete, &QPushButton::clicked, this, [this] { sbDeleteClick(); });
    connect(sbRT_NewFolder, &QPushButton::clicked, this, [this] { sbRT_NewFolderClick(); });
    connect(sbRT_Move, &QPushButton::clicked, this, [this] { sbRT_MoveClick(); });
    connect(sbRT_Up, &QPushButton::clicked, this, [this] { sbRT_UpClick(); });
    connect(sbRT_Down, &QPushButton::clicked, this, [this] { sbRT_DownClick(); });
    connect(tvRepository, &QTreeWidget::itemClicked, this, [this] { tvRepositoryClick(); });
    connect(tvRepository, &QTreeWidget::itemDoubleClicked, this,
            [this] { tvRepositoryDblClick(); });
    // While a move is pending, a click picks the destination and changes the selection with it.
    // The buttons keep their state until the move is done or dropped.
    connect(tvRepository, &QTreeWidget::itemSelectionChanged, this, [this] {
        if (!FMoveMode)
            updateButtonStatus();
    });
    // The folders remember how the user left them.
    connect(tvRepository, &QTreeWidget::itemExpanded, this, [this](QTreeWidgetItem* item) {
        if (TRepositoryTreeItem* folder = nodeOf(item).folder)
            folder->FIsExpanded = true;
    });
    connect(tvRepository, &QTreeWidget::itemCollapsed, this, [this](QTreeWidgetItem* item) {
        if (TRepositoryTreeItem* folder = nodeOf(item).folder)
            folder->FIsExpanded = false;
    });
    // Follows the creation of all widgets, as it writes to the move notice and walks the controls.
    retranslate();
    updateButtonStatus();
}

QString TfrmPartsRepository::caption(const char* key, const char* english) const
{
    const QString fallback = QString::fromUtf8(english);
    return FTranslate ? FTranslate(QString::fromLatin1(key), fallback) : fallback;
}

void TfrmPartsRepository::retranslate()
{
    setWindowTitle(caption("frmPartsRepository", "Template Repository"));
    if (FTranslate)
        translateControls(*this, FTranslate);
    // Set after translateControls, so the notice has this text whatever that call did to the
    // label.
    pnlMoveCaption->setText(
        caption("RT_SelectMoveDestination", "Click the destination (Press ESC to cancel)"));
}

// The service is kept as a plain pointer and must live as long as the window may use it. A move
// left pending is dropped first, since its nodes may belong to an earlier tree.
void TfrmPartsRepository::showRepository(TRepositoryService& service)
{
    FService = &service;
    retranslate();
    clearMoveStatus();
    setRepositoryTree();
    show();
    raise();
    activateWindow();
}

// A hidden window gets its captions only; its tree is filled again by the next showRepository. A
// visible one is rebuilt, as its items hold copies of the folder names.
void TfrmPartsRepository::languageChanged()
{
    retranslate();
    if (!FService || !isVisible())
        return;
    FService->translateFolders();
    setRepositoryTree(currentNode());
}

void TfrmPartsRepository::hideRepository()
{
    hide();
}

// Gives an empty string when the user cancels.
QString TfrmPartsRepository::selectFolder(const QString& title)
{
    return QFileDialog::getExistingDirectory(parentWidget(), title);
}

// Adds the content of one folder, subfolders first and then parts, and calls itself for each
// subfolder. A null parent puts the items at the top level, so the root folder itself has no item
// in the tree.
void TfrmPartsRepository::addFolderItems(QTreeWidgetItem* parent, const TRepositoryTreeItem& folder)
{
    const QIcon folderIcon = style()->standardIcon(QStyle::SP_DirIcon);
    const auto newItem = [this, parent] {
        return parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(tvRepository);
    };
    for (const auto& sub : folder.FTreeItems) {
        QTreeWidgetItem* item = newItem();
        item->setText(0, sub->FName);
        item->setIcon(0, folderIcon);
        item->setData(0, kNodeKindRole, kFolderKind);
        item->setData(0, kNodePointerRole, QVariant::fromValue(quintptr(sub.get())));
        addFolderItems(item, *sub);
        // The item is already part of the tree here, which expanding it requires.
        item->setExpanded(sub->FIsExpanded);
    }
    for (TKV_Path* part : folder.FShapes) {
        QTreeWidgetItem* item = newItem();
        item->setText(0, part->Name());
        item->setData(0, kNodeKindRole, kPartKind);
        item->setData(0, kNodePointerRole, QVariant::fromValue(quintptr(part)));
    }
}

// Fills the tree from the repository and makes the given node current if it is still there. The
// old selection is lost in the process, so callers pass the node they want to keep.
void TfrmPartsRepository::setRepositoryTree(const TRepositoryNode& current)
{
    // Clearing and expanding would otherwise send signals into the handlers, which update the
    // buttons and write FIsExpanded while the tree is half built. As the selection signal is
    // blocked too, the buttons are updated by hand at the end.
    const QSignalBlocker block(tvRepository);
    tvRepository->setUpdatesEnabled(false);
    tvRepository->clear();
    if (FService && FService->repository())
        addFolderItems(nullptr, FService->repository()->root());
    if (QTreeWidgetItem* item = current.isValid() ? itemOf(current) : nullptr) {
        tvRepository->setCurrentItem(item);
        tvRepository->scrollToItem(item);
    }
    tvRepository->setUpdatesEnabled(true);
    updateButtonStatus();
}

// Turns the stored address back into a pointer, with no check that the object still exists. After
// the model removes something, the tree must be rebuilt before items are read. A null item gives
// an invalid node.
TRepositoryNode TfrmPartsRepository::nodeOf(const QTreeWidgetItem* item) const
{
    if (!item)
        return {};
    const auto pointer = item->data(0, kNodePointerRole).value<quintptr>();
    if (item->data(0, kNodeKindRole).toInt() == kPartKind)
        return {.part = reinterpret_cast<TKV_Path*>(pointer)};
    return {.folder = reinterpret_cast<TRepositoryTreeItem*>(pointer)};
}

// Searches the whole tree by address, which still matches after a node was renamed, sorted or
// moved. An empty node has address 0, which no item holds, and gives null.
QTreeWidgetItem* TfrmPartsRepository::itemOf(const TRepositoryNode& node) const
{
    const quintptr pointer = node.part ? quintptr(node.part) : quintptr(node.folder);
    for (QTreeWidgetItemIterator it(tvRepository); *it; ++it) {
        if ((*it)->data(0, kNodePointerRole).value<quintptr>() == pointer)
            return *it;
    }
    return nullptr;
}

// The current item is not the same as the selection. Commands for one node use this, while Delete
// and Move take all of selectedNodes.
TRepositoryNode TfrmPartsRepository::currentNode() const
{
    return nodeOf(tvRepository->currentItem());
}

std::vector<TRepositoryNode> TfrmPartsRepository::selectedNodes() const
{
    // In tree order, as the user sees them.
    std::vector<TRepositoryNode> nodes;
    for (QTreeWidgetItemIterator it(tvRepository, QTreeWidgetItemIterator::Selected); *it; ++it)
        nodes.push_back(nodeOf(*it));
    return nodes;
}

// Two selected parts leave only Delete and Move enabled of the buttons set here; one part also
// allows Rename, Sort and Add To Canvas. Up and Down ask the edits as well, so they stay off
// without a service.
void TfrmPartsRepository::updateButtonStatus()
{
    const std::vector<TRepositoryNode> selected = selectedNodes();
    const size_t n = selected.size();
    TRepositoryEdits* edits = FService ? FService->edits() : nullptr;
    const TRepositoryNode one = n == 1 ? selected.front() : TRepositoryNode{};
    btnSortTemplate->setEnabled(n == 1);
    sbRename->setEnabled(n == 1);
    sbAddToCanvas->setEnabled(n == 1 && one.isPart());
    sbRT_Up->setEnabled(n == 1 && edits && edits->canMoveUp(one));
    sbRT_Down->setEnabled(n == 1 && edits && edits->canMoveDown(one));
    sbDelete->setEnabled(n > 0);
    sbRT_Move->setEnabled(n > 0);
}

void TfrmPartsRepository::sbAddToCanvasClick()
{
    const TRepositoryNode node = currentNode();
    // A folder has no part pointer, so a call with a folder current does nothing.
    if (FService && node.part)
        FService->addPartToCanvas(*node.part, {-1, -1}, {1, 0});
}

void TfrmPartsRepository::sbRenameClick()
{
    const TRepositoryNode node = currentNode();
    if (!FService || !node.isValid())
        return;
    QString text = tvRepository->currentItem()->text(0);
    IEditorHost& host = FService->editor().Host();
    // The current name is offered for editing, and the query changes text in place. Cancelling
    // leaves both the repository and the tree as they were.
    if (!host.inputQuery(caption("renametemplate", "Rename template"),
                         caption("renametemplatebody", "Rename as:"), text))
        return;
    QString error;
    if (!FService->edits()->rename(node, text, &error))
        host.messageDlg(error, TMsgDlgType::Error, TMsgDlgBtn::OK);
    tvRepository->currentItem()->setText(0, text);
    updateButtonStatus();
}

void TfrmPartsRepository::btnSortTemplateClick()
{
    const TRepositoryNode node = currentNode();
    if (!FService || !node.isValid())
        return;
    FService->edits()->sort(node);
    // The tree still has the old order after the edit. The rebuild shows the new one and keeps the
    // same node current.
    setRepositoryTree(node);
}

void TfrmPartsRepository::sbRT_UpClick()
{
    const TRepositoryNode node = currentNode();
    if (!FService || !node.isValid())
        return;
    FService->edits()->moveUp(node);
    // Keeps the moved node current, so repeated clicks carry the same node further.
    setRepositoryTree(node);
}

void TfrmPartsRepository::sbRT_DownClick()
{
    const TRepositoryNode node = currentNode();
    if (!FService || !node.isValid())
        return;
    FService->edits()->moveDown(node);
    setRepositoryTree(node);
}

void TfrmPartsRepository::sbRT_NewFolderClick()
{
    if (!FService || !FService->edits())
        return;
    const TRepositoryNode current = currentNode();
    TRepositoryTreeItem* folder = FService->edits()->newFolder(current);
    // With a node current, that node stays current and the new folder is only scrolled into view.
    // With none, the new folder becomes the current node.
    setRepositoryTree(current.isValid() ? current : TRepositoryNode{.folder = folder});
    if (QTreeWidgetItem* item = itemOf({.folder = folder}))
        tvRepository->scrollToItem(item);
}

void TfrmPartsRepository::sbDeleteClick()
{
    // Tests the current node although the selection is what gets deleted, so without a current
    // item nothing is removed.
    if (!FService || !currentNode().isValid()) {
        updateButtonStatus();
        return;
    }
    // A delete ends a pending move: its list may name what goes now.
    clearMoveStatus();
    const TMsgDlgBtn answer = FService->editor().Host().messageDlg(
        caption("ok2delete?", "Is it okay to delete?"), TMsgDlgType::Confirmation,
        TMsgDlgBtn::Yes | TMsgDlgBtn::No);
    if (answer == TMsgDlgBtn::Yes) {
        const QStringList problems = FService->edits()->remove(selectedNodes());
        // Comes before the message, so that the tree holds no addresses of removed objects while
        // the message box is open. The problems are shown together, one to a line.
        setRepositoryTree();
        if (!problems.isEmpty())
            FService->editor().Host().messageDlg(problems.join(u'\n'), TMsgDlgType::Error,
                                                 TMsgDlgBtn::OK);
    }
    updateButtonStatus();
}

void TfrmPartsRepository::sbRT_MoveClick()
{
    // Only remembers the nodes and shows the notice; nothing moves until tvRepositoryClick gets a
    // destination. An empty selection leaves a pending move as it is.
    std::vector<TRepositoryNode> nodes = selectedNodes();
    if (nodes.empty())
        return;
    FMoveList = std::move(nodes);
    FMoveMode = true;
    pnlMoveCaption->show();
}

// Ends the move mode whichever way it came to a close: done, cancelled with Escape, overtaken by a
// delete, or the window shown anew. Mode, list and notice change together.
void TfrmPartsRepository::clearMoveStatus()
{
    FMoveMode = false;
    FMoveList.clear();
    pnlMoveCaption->hide();
}

// Outside the move mode a click merely selects. Within it, the clicked node is turned into a
// destination folder by the edits, so a part may be clicked as well.
void TfrmPartsRepository::tvRepositoryClick()
{
    if (!FMoveMode || !FService)
        return;
    const TRepositoryNode clicked = currentNode();
    if (!clicked.isValid())
        return;
    TRepositoryEdits& edits = *FService->edits();
    TRepositoryTreeItem* destination = edits.destinationOf(clicked);
    if (!edits.move(FMoveList, destination)) {
        // A refused move keeps the mode and the list, and the user can click another destination
        // or press Escape.
        QApplication::beep();
        return;
    }
    clearMoveStatus();
    // The root has no item in the tree, so it cannot be made current; an empty node is passed in
    // its place. Any other destination becomes current.
    setRepositoryTree(FService->repository() && destination == &FService->repository()->root()
                          ? TRepositoryNode{}
                          : TRepositoryNode{.folder = destination});
}

void TfrmPartsRepository::tvRepositoryDblClick()
{
    const TRepositoryNode node = currentNode();
    if (node.part)
        sbAddToCanvasClick();
    // A folder toggles on its own; itemExpanded/itemCollapsed keep the model in step.
}

// Escape works in two stages: the first press drops a pending move and leaves the window open, the
// next hides it. Both return before QDialog sees the key, as its own handling would reject the
// dialog.
void TfrmPartsRepository::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && FMoveMode) {
        clearMoveStatus();
        return;
    }
    if (event->key() == Qt::Key_Escape) {
        hide();
        return;
    }
    QDialog::keyPressEvent(event);
}
