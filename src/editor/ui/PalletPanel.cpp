/*
 * Lays out one row for each palette entry, a number and a swatch, and passes the swatches' signals
 * on as its own. The ordinary entries fill two columns side by side and the special ones a grid
 * below. Rows are created in index order, so the position in m_swatches equals the palette index,
 * which swatch() relies on.
 */
#include "editor/ui/PalletPanel.h"

#include "editor/pallets/PalletList.h"
#include "editor/ui/PalletSwatch.h"
#include "platform/NumberText.h"

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

// Two columns of 18 hold exactly the 36 ordinary entries, so these constants change together. With
// a length of 12, entries 12 and 24 would both land on row 0 of the right column.
constexpr int kColumnLength = 18;
constexpr int kOrdinaryPallets = 36;

// Pads to two digits: 7 gives "07" and 12 gives "12".
QString twoDigits(int number)
{
    return (number < 10 ? QStringLiteral("0") : QString()) +
           numbertext::general(double(number), 15);
}

} // namespace

TPalletPanel::TPalletPanel(const TPalletList& pallets, QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("pnlPallet"));
    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(2, 2, 2, 2);
    page->setSpacing(2);
    auto* columns = new QHBoxLayout;
    columns->setSpacing(4);
    page->addLayout(columns);

    // Labels count from 1 while indexes count from 0. The signals are connected to the panel's own
    // signals, so the swatch's arguments pass through unchanged.
    auto addRow = [&](QGridLayout* grid, int row, int index) {
        auto* label = new QLabel(numbertext::general(double(index + 1), 15));
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        auto* swatch = new TPalletSwatch(pallets, index);
        swatch->setToolTip(swatchHint(index));
        connect(swatch, &TPalletSwatch::pressed, this, &TPalletPanel::swatchPressed);
        connect(swatch, &TPalletSwatch::doubleClicked, this, &TPalletPanel::swatchDoubleClicked);
        grid->addWidget(label, row, 0);
        grid->addWidget(swatch, row, 1);
        m_swatches.push_back(swatch);
    };
    auto newColumn = [&](QBoxLayout* parentLayout, const QString& name) {
        auto* column = new QWidget;
        column->setObjectName(name);
        auto* grid = new QGridLayout(column);
        grid->setContentsMargins(0, 0, 0, 0);
        grid->setSpacing(2);
        // Spare width goes to the swatches, and the number labels stay narrow.
        grid->setColumnStretch(1, 1);
        parentLayout->addWidget(column);
        return grid;
    };

    QGridLayout* left = newColumn(columns, QStringLiteral("pnlPalletLeft"));
    QGridLayout* right = newColumn(columns, QStringLiteral("pnlPalletRight"));
    // Entry 17 ends the left column at row 17, entry 18 starts the right one at row 0, and entry
    // 35 ends it at row 17.
    for (int i = 0; i < kOrdinaryPallets; ++i)
        addRow(i < kColumnLength ? left : right, i % kColumnLength, i);
    QGridLayout* special = newColumn(page, QStringLiteral("pnlPalletSpecial"));
    for (int i = kOrdinaryPallets; i < TPalletList::kPalletCount; ++i)
        addRow(special, i - kOrdinaryPallets, i);
}

// Gives null for an index outside the palette, so callers have to test the result.
TPalletSwatch* TPalletPanel::swatch(int index) const
{
    if (index < 0 || std::size_t(index) >= m_swatches.size())
        return nullptr;
    return m_swatches[std::size_t(index)];
}

// update() only schedules a repaint; the swatches are drawn later, from the event loop.
void TPalletPanel::repaintPalletPanels()
{
    for (TPalletSwatch* s : m_swatches)
        s->update();
}

void TPalletPanel::setLineFactor(float factor)
{
    for (TPalletSwatch* s : m_swatches)
        s->setLineFactor(factor);
}

// The special entries have their one-based numbers written into the text, so moving their
// constants means editing these strings too. Other entries derive theirs: index 6 gives "#07".
QString TPalletPanel::swatchHint(int index)
{
    switch (index) {
    case TPalletList::kStitchingHolePallet:
        return QStringLiteral("#37 Stitching Hole");
    case TPalletList::kBoundaryPallet:
        return QStringLiteral("#38 Boundary");
    case TPalletList::kScalePallet:
        return QStringLiteral("#39 Scale");
    case TPalletList::kOffsetPreviewPallet:
        return QStringLiteral("#40 Offset Preview");
    default:
        return QStringLiteral("#") + twoDigits(index + 1);
    }
}
