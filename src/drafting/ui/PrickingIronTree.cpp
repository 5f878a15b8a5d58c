/*
 * Shows the library's iron groups and their blade counts as a two-level tree and passes clicks on
 * to the current choice. A refresh refills the tree if the library's revision has moved, then
 * selects the item that matches the choice, then may raise the page. Each item carries its group's
 * address and blade count, and both the click handler and the selection code work from these
 * rather than from the item's text.
 */
#include "drafting/ui/PrickingIronTree.h"

#include "drafting/irons/PrickingIrons.h"
#include "drafting/pricking/StitchTool.h"
#include "editor/Editor.h"
#include "editor/ui/GuardedCall.h"
#include "editor/ui/KeyForwarding.h"

#include <QStackedWidget>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// Item data: the group and the blade count (0 on a group item).
constexpr int kGroupRole = Qt::UserRole;
constexpr int kTagRole = Qt::UserRole + 1;

} // namespace

TPrickingIronTree::TPrickingIronTree(TPrickingIrons& irons, QWidget* parent)
    : TSidePanel(parent), FIrons(irons)
{
    setObjectName(QStringLiteral("TabPrickingIrons"));
    setWindowTitle(tr("Pricking Irons"));
    tvPrickingIrons = new QTreeWidget(this);
    tvPrickingIrons->setObjectName(QStringLiteral("tvPrickingIrons"));
    tvPrickingIrons->setHeaderHidden(true);
    tvPrickingIrons->setColumnCount(1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(tvPrickingIrons);
}

void TPrickingIronTree::bind(TEditor& editor)
{
    FEditor = &editor;
    // itemClicked comes from the mouse only, so the selection that showChoice makes in code does
    // not come back here as a new choice.
    connectGuarded(tvPrickingIrons, &QTreeWidget::itemClicked, this, editor.Host(),
                   [this](QTreeWidgetItem* item, int) { ClickedPrickingIron(item); });
    // The editor's keys work while the tree has the focus.
    forwardKeysToEditor(tvPrickingIrons, editor);
    refresh();
}

void TPrickingIronTree::refresh()
{
    // FFilled forces the first fill even if the library's revision equals the initial 0. Later
    // fills wait for a change, because clearing the tree also closes the branches the user has
    // opened.
    if (!FFilled || FFilledRevision != FIrons.library().revision())
        fillPrickingIronTree();
    // Must follow the fill, which deletes the items and with them the selection.
    showChoice();
    comeToFrontWithTheStitchingTool();
}

void TPrickingIronTree::comeToFrontWithTheStitchingTool()
{
    // Only when the tool is pressed, so that a page the user picks afterwards stays in front.
    const bool pressed = FEditor && FEditor->Tools().isPressed(TStitchTool::toolName());
    const bool justPressed = pressed && !FStitchToolWasPressed;
    FStitchToolWasPressed = pressed;
    // A page inside a QTabWidget has the tab widget's internal stack as parent, hence the two
    // steps up. Placed anywhere else, a cast gives null and nothing is raised.
    auto* stack = qobject_cast<QStackedWidget*>(parentWidget());
    auto* tabs = stack ? qobject_cast<QTabWidget*>(stack->parentWidget()) : nullptr;
    if (justPressed && tabs)
        tabs->setCurrentWidget(this);
}

void TPrickingIronTree::fillPrickingIronTree()
{
    tvPrickingIrons->clear();
    for (const auto& group : FIrons.library().groups()) {
        const QString name = group->PrickingIron().Name();
        auto* groupItem = new QTreeWidgetItem(tvPrickingIrons, QStringList(name));
        // A bare address without ownership: the group has to outlive this item, that is, last
        // until the next fill.
        groupItem->setData(0, kGroupRole, QVariant::fromValue<quintptr>(quintptr(group.get())));
        groupItem->setData(0, kTagRole, 0);
        for (const int blades : group->AvailableBlades()) {
            auto* bladeItem = new QTreeWidgetItem(
                groupItem,
                QStringList(name + QLatin1Char('(') + QString::number(blades) + QLatin1Char(')')));
            bladeItem->setData(0, kGroupRole, QVariant::fromValue<quintptr>(quintptr(group.get())));
            bladeItem->setData(0, kTagRole, blades);
        }
    }
    FFilledRevision = FIrons.library().revision();
    FFilled = true;
}

void TPrickingIronTree::showChoice()
{
    // With no group chosen, or no item matching group and count, the tree keeps the selection it
    // has.
    const TPrickingIronGroup* chosen = FIrons.choice().group();
    if (!chosen)
        return;
    for (int i = 0; i < tvPrickingIrons->topLevelItemCount(); ++i) {
        QTreeWidgetItem* groupItem = tvPrickingIrons->topLevelItem(i);
        for (int j = 0; j < groupItem->childCount(); ++j) {
            QTreeWidgetItem* bladeItem = groupItem->child(j);
            if (groupOf(bladeItem) == chosen && tagOf(bladeItem) == FIrons.choice().numOfBlades()) {
                groupItem->setExpanded(true);
                if (tvPrickingIrons->currentItem() != bladeItem)
                    tvPrickingIrons->setCurrentItem(bladeItem);
                return;
            }
        }
    }
}

void TPrickingIronTree::ClickedPrickingIron(QTreeWidgetItem* item)
{
    if (!item)
        return;
    TPrickingIronGroup* group = groupOf(item);
    if (!group)
        return;
    // A tag of 0 marks a group item. For a closed group with blades 1, 2 and 5, the others close,
    // this one opens, and `item` moves to its first child, so the last line selects 1. A group
    // already open leaves the choice as it was.
    if (tagOf(item) <= 0) {
        if (item->isExpanded())
            return;
        tvPrickingIrons->collapseAll();
        item->setExpanded(true);
        // A group without blade counts opens but chooses nothing.
        if (item->childCount() == 0)
            return;
        item = item->child(0);
        tvPrickingIrons->setCurrentItem(item);
    }
    FIrons.choice().selectBlade(*group, tagOf(item));
}

TPrickingIronGroup* TPrickingIronTree::groupOf(const QTreeWidgetItem* item)
{
    // An item without this data reads as 0, hence a null group, which the click handler ignores.
    return reinterpret_cast<TPrickingIronGroup*>(item->data(0, kGroupRole).value<quintptr>());
}

int TPrickingIronTree::tagOf(const QTreeWidgetItem* item)
{
    return item->data(0, kTagRole).toInt();
}
