/*
 * Shows the offset tool's distance and passes edits back to it. bind() looks the tool up and
 * connects the controls, and refresh() copies the tool's distance into the box; FRefreshing keeps
 * that copy from returning to the tool as an edit. The button does not use the tool but runs an
 * editor action by name.
 */
#include "drafting/ui/OffsetPage.h"

#include "drafting/offsets/OffsetTool.h"
#include "editor/Editor.h"
#include "editor/ui/ExpressionNumberBox.h"
#include "editor/ui/GuardedCall.h"
#include "editor/ui/NamedWidgets.h"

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
    auto* caption = newNamed<QLabel>(QStringLiteral("lblOffsetWidth"), tr("Offset Width:"), this);
    nbOffsetDist =
        new TExpressionNumberBox(QStringLiteral("nbOffsetDist"), TOffsetTool::kMinDistance,
                                 TOffsetTool::kMaxDistance, kDistanceStep, kOffsetDecimals, this);
    nbOffsetDist->selectAllOnClick();
    rows->addRow(caption, nbOffsetDist);
    btnDrawOuterOffsetEdge =
        newNamed<QPushButton>(QStringLiteral("btnDrawOuterOffsetEdge"), tr("Draw Boundary"), this);
    rows->addRow(btnDrawOuterOffsetEdge);
}

void TOffsetPage::bind(TEditor& editor)
{
    // FTool stays null if no tool of that name and type is found; the value handler and refresh()
    // then do nothing.
    FTool = dynamic_cast<TOffsetTool*>(editor.Tools().find(TOffsetTool::toolName()));
    connectGuarded(nbOffsetDist, &QDoubleSpinBox::valueChanged, this, editor.Host(),
                   [this](double value) {
                       if (!FRefreshing && FTool)
                           FTool->setNbOffsetDist(value);
                   });
    connectGuarded(btnDrawOuterOffsetEdge, &QPushButton::clicked, this, editor.Host(),
                   [&editor] { editor.Actions().execute(QStringLiteral("actDrawBoundary")); });
    refresh();
}

void TOffsetPage::refresh()
{
    if (!FTool)
        return;
    // setValue() emits valueChanged before it returns, so the flag must be set around the call.
    FRefreshing = true;
    nbOffsetDist->setValue(FTool->nbOffsetDist());
    FRefreshing = false;
}
