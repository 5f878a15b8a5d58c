#include "drafting/ui/OffsetPage.h"

#include "drafting/offsets/OffsetTool.h"
#include "editor/Editor.h"
#include "editor/ui/ExpressionNumberBox.h"
#include "editor/ui/GuardedCall.h"

#include <QFormLayout>
#include <QLabel>
#include <QPushButton>

namespace {

constexpr double kDistanceStep = 0.5;
constexpr int kOffsetDecimals = 2;

} // namespace

TOffsetPage::TOffsetPage(QWidget* parent) : TSidePanel(parent)
{
    setObjectName(QStringLiteral("tabTop_Offset"));
    setWindowTitle(tr("Offset"));
    auto* rows = new QFormLayout(this);
    auto* caption = new QLabel(tr("Offset Width:"), this);
    caption->setObjectName(QStringLiteral("lblOffsetWidth"));
    nbOffsetDist =
        new TExpressionNumberBox(QStringLiteral("nbOffsetDist"), TOffsetTool::kMinDistance,
                                 TOffsetTool::kMaxDistance, kDistanceStep, kOffsetDecimals, this);
    nbOffsetDist->selectAllOnClick();
    rows->addRow(caption, nbOffsetDist);
    btnDrawOuterOffsetEdge = new QPushButton(tr("Draw Boundary"), this);
    btnDrawOuterOffsetEdge->setObjectName(QStringLiteral("btnDrawOuterOffsetEdge"));
    rows->addRow(btnDrawOuterOffsetEdge);
}

void TOffsetPage::bind(TEditor& editor)
{
    FTool = dynamic_cast<TOffsetTool*>(editor.Tools().find(TOffsetTool::toolName()));
    connect(nbOffsetDist, &QDoubleSpinBox::valueChanged, this, [this, &editor](double value) {
        if (!FRefreshing && FTool)
            runGuarded(editor.Host(), [&] { FTool->setNbOffsetDist(value); });
    });
    connect(btnDrawOuterOffsetEdge, &QPushButton::clicked, this, [&editor] {
        runGuarded(editor.Host(),
                   [&editor] { editor.Actions().execute(QStringLiteral("actDrawBoundary")); });
    });
    refresh();
}

void TOffsetPage::refresh()
{
    if (!FTool)
        return;
    FRefreshing = true;
    nbOffsetDist->setValue(FTool->nbOffsetDist());
    FRefreshing = false;
}
