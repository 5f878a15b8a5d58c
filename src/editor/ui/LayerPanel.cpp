/*
 * Shows the document's layers as a checkable list and passes the user's actions on to the editor.
 * The editor's layer data is the source: its change listener calls showLayers, which matches the
 * rows to it. Clicks go the other way, through guarded signal handlers. Both raise the same Qt
 * signals, so FShowing is set while the code fills the controls, and the handlers for row, check
 * and highlight changes ignore them. bind has to run before refresh, since it sets the editor and
 * creates the controls.
 */
#include "editor/ui/LayerPanel.h"

#include "editor/Editor.h"
#include "editor/EditorControls.h"
#include "editor/EditorHost.h"
#include "editor/document/Document.h"
#include "editor/layers/LayerListItems.h"
#include "editor/layers/LayerModes.h"
#include "editor/ui/GuardedCall.h"
#include "editor/ui/NamedWidgets.h"

#include <QAction>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QVBoxLayout>

// ---- the list box ----

QListWidgetItem* TLayerListBox::checkBoxItemAt(const QPoint& pos)
{
    // Finds the row under the point, then asks the style where that row's check box is drawn, so
    // the test fits any style and scroll position. A point below the last row gives no row.
    const QModelIndex index = indexAt(pos);
    QListWidgetItem* row = itemFromIndex(index);
    if (!row || !(row->flags() & Qt::ItemIsUserCheckable))
        return nullptr;
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    option.rect = visualRect(index);
    // The style reserves room for the indicator only when this feature is set.
    option.features |= QStyleOptionViewItem::HasCheckIndicator;
    const QRect box = style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, this);
    return box.contains(pos) ? row : nullptr;
}

bool TLayerListBox::toggleCheckBoxAt(QMouseEvent* event)
{
    QListWidgetItem* row = checkBoxItemAt(event->position().toPoint());
    if (!row)
        return false;
    // Other buttons are swallowed over the check box without toggling it. A toggle raises
    // itemChanged, through which the editor learns of it.
    if (event->button() == Qt::LeftButton)
        row->setCheckState(row->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
    event->accept();
    return true;
}

void TLayerListBox::mousePressEvent(QMouseEvent* event)
{
    // The check box toggles here, before the view would make its row the current one.
    if (!toggleCheckBoxAt(event))
        QListWidget::mousePressEvent(event);
}

void TLayerListBox::mouseReleaseEvent(QMouseEvent* event)
{
    // Qt's item delegate toggles check boxes on release as well, so a release over the box is kept
    // from the view; otherwise one click could toggle twice.
    if (checkBoxItemAt(event->position().toPoint())) {
        event->accept();
        return;
    }
    QListWidget::mouseReleaseEvent(event);
}

void TLayerListBox::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The second click of a quick pair toggles the box again, like the first.
    if (!toggleCheckBoxAt(event))
        QListWidget::mouseDoubleClickEvent(event);
}

// ---- the panel ----

TLayerPanel::~TLayerPanel()
{
    // The editor is already gone at this point, and taking the list apart can change its current
    // row, which would call a handler that uses FEditor. The test covers a panel that was never
    // bound.
    if (lbLayers)
        lbLayers->blockSignals(true);
}

// Call once per panel: it creates the layout and the controls and connects them.
void TLayerPanel::bind(TEditor& editor)
{
    FEditor = &editor;
    IEditorHost& host = editor.Host();
    setObjectName(QStringLiteral("pnlLayers"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);

    auto* buttons = new QHBoxLayout;
    auto* add = new QPushButton(QStringLiteral("+"), this);
    add->setObjectName(QStringLiteral("btnAddLayer"));
    add->setToolTip(QStringLiteral("Add a new layer"));
    auto* remove = new QPushButton(QStringLiteral("-"), this);
    remove->setObjectName(QStringLiteral("btnDeleteLayer"));
    remove->setToolTip(QStringLiteral("Delete layer"));
    connectGuarded(add, &QPushButton::clicked, this, host,
                   [this] { runAction(QStringLiteral("actLayer_AddNewLayer")); });
    connectGuarded(remove, &QPushButton::clicked, this, host,
                   [this] { runAction(QStringLiteral("actLayer_DeleteLayer")); });
    buttons->addWidget(add);
    buttons->addWidget(remove);
    buttons->addStretch(1);
    column->addLayout(buttons);

    lbLayers = new TLayerListBox(this);
    lbLayers->setObjectName(QStringLiteral("lbLayers"));
    lbLayers->setSelectionMode(QAbstractItemView::SingleSelection);
    lbLayers->setContextMenuPolicy(Qt::CustomContextMenu);
    lbLayers->setMinimumHeight(90);
    column->addWidget(lbLayers);
    // Row -1 means that no row is current, which is no choice of a layer.
    connectGuarded(lbLayers, &QListWidget::currentRowChanged, this, host, [this](int row) {
        if (!FShowing && row >= 0)
            FEditor->lbLayersChange(row);
    });
    // Qt raises itemChanged for text, data and colour as well as for the check state. Without the
    // FShowing test, filling the rows would report each one back to the editor as a click on its
    // check box.
    connectGuarded(lbLayers, &QListWidget::itemChanged, this, host, [this](QListWidgetItem* item) {
        if (!FShowing)
            FEditor->lbLayersChangeCheck(lbLayers->row(item), item->checkState() == Qt::Checked);
    });
    connectGuarded(
        lbLayers, &QListWidget::itemDoubleClicked, this, host,
        [this](QListWidgetItem* item) { FEditor->lbLayersDblClick(lbLayers->row(item)); });
    connectGuarded(lbLayers, &QWidget::customContextMenuRequested, this, host,
                   [this](const QPoint& pos) { showPopupMenu(pos); });

    chkHighlightActiveLayer = newNamed<QCheckBox>(QStringLiteral("chkHighlightActiveLayer"),
                                                  QStringLiteral("No layer highlight"), this);
    connectGuarded(chkHighlightActiveLayer, &QCheckBox::toggled, this, host, [this](bool on) {
        if (FShowing)
            return;
        // The click method takes no argument, so the new state is stored in the editor's controls
        // before the call.
        FEditor->Controls().chkHighlightActiveLayer = on;
        FEditor->chkHighlightActiveLayerClick();
    });
    column->addWidget(chkHighlightActiveLayer);

    // The window frees the editor before its panels, so the listener never outlives the panel.
    editor.Layers().setListChangedListener([this] { showLayers(); });
}

void TLayerPanel::refresh()
{
    // Keeps setChecked from running the toggled handler, which would treat the editor's own state
    // as a click.
    FShowing = true;
    chkHighlightActiveLayer->setChecked(FEditor->Controls().chkHighlightActiveLayer);
    FShowing = false;
    showLayers();
}

void TLayerPanel::showLayers()
{
    // Until the editor has been created, the rows stay as they are.
    if (!FEditor->IsCreated())
        return;
    const std::vector<TLayerListItem> items = layerListItems(FEditor->Document().PathList());
    FShowing = true;
    // Existing rows are reused and only the difference is removed or added at the end: with 5 rows
    // and 3 layers, rows 4 and 3 go. takeItem hands the row over to the caller, hence the delete.
    while (lbLayers->count() > int(items.size()))
        delete lbLayers->takeItem(lbLayers->count() - 1);
    while (lbLayers->count() < int(items.size())) {
        // Constructing the item with the list as its parent also appends it.
        auto* row = new QListWidgetItem(lbLayers);
        row->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
    }
    int activeRow = -1;
    for (int i = 0; i < int(items.size()); ++i) {
        const TLayerListItem& item = items[std::size_t(i)];
        QListWidgetItem* row = lbLayers->item(i);
        row->setText(item.Text);
        row->setData(Qt::UserRole, item.LayerID);
        row->setCheckState(item.Checked ? Qt::Checked : Qt::Unchecked);
        // The empty brush brings back the normal text colour, which a reused row needs if it last
        // showed an independent layer.
        row->setForeground(item.Independent ? QBrush(QColor::fromRgba(kIndependentLayerColor))
                                            : QBrush());
        if (item.LayerID == FEditor->Layers().ActiveLayer())
            activeRow = i;
    }
    // If the active layer is not in the list, the row is -1 and nothing is current.
    lbLayers->setCurrentRow(activeRow);
    FShowing = false;
}

void TLayerPanel::runAction(const QString& name)
{
    // Guarded on its own, although the button's connection is guarded too, so that the action
    // states are updated even when the action throws.
    runGuarded(FEditor->Host(), [&] { FEditor->Actions().execute(name); });
    FEditor->Host().updateActionStates();
}

void TLayerPanel::showPopupMenu(const QPoint& pos)
{
    const TMenu* rows = FEditor->Menus().find(QStringLiteral("pmLayers"));
    if (!rows)
        return;
    // Brought up to date first, so the menu opens with the right entries enabled.
    FEditor->Host().updateActionStates();
    QMenu menu(this);
    for (const QString& name : rows->rows) {
        // An empty name stands for a separator, and a name without a matching action in the window
        // is skipped. The actions still belong to the window and outlive this menu.
        if (name.isEmpty())
            menu.addSeparator();
        else if (auto* action = window()->findChild<QAction*>(name))
            menu.addAction(action);
    }
    // A scroll area reports the position relative to its viewport, so it is mapped from there.
    menu.exec(lbLayers->viewport()->mapToGlobal(pos));
}
