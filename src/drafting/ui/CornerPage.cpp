/*
 * Shows the corner tool's radius in a number box and writes edits back to the tool. bind looks the
 * tool up and connects the box, and refresh copies the tool's radius the other way. A flag keeps
 * the two directions from feeding each other.
 */
#include "drafting/ui/CornerPage.h"

#include "drafting/corners/CornerTool.h"
#include "editor/Editor.h"
#include "editor/ui/ExpressionNumberBox.h"
#include "editor/ui/GuardedCall.h"
#include "editor/ui/NamedWidgets.h"

#include <QFormLayout>
#include <QLabel>

namespace {

constexpr double kRadiusStep = 0.5;
constexpr int kRadiusDecimals = 2;

} // namespace

TCornerPage::TCornerPage(QWidget* parent) : TSidePanel(parent)
{
    setObjectName(QStringLiteral("tabTop_Mentori"));
    setWindowTitle(tr("Beveling"));
    auto* rows = new QFormLayout(this);
    auto* caption = newNamed<QLabel>(QStringLiteral("lblMentoriRadius"), tr("Bevel Radius:"), this);
    // The limits come from the tool's own constants, so the box offers the tool's range.
    nbR = new TExpressionNumberBox(QStringLiteral("nbR"), TCornerTool::kMinRadius,
                                   TCornerTool::kMaxRadius, kRadiusStep, kRadiusDecimals, this);
    nbR->selectAllOnClick();
    rows->addRow(caption, nbR);
}

void TCornerPage::bind(TEditor& editor)
{
    // The tool must be registered before bind runs; if it isn't found, FTool is null and the page
    // does nothing.
    FTool = dynamic_cast<TCornerTool*>(editor.Tools().find(TCornerTool::toolName()));
    connectGuarded(nbR, &QDoubleSpinBox::valueChanged, this, editor.Host(), [this](double value) {
        if (!FRefreshing && FTool)
            FTool->setNbR(value);
    });
    refresh();
}

void TCornerPage::refresh()
{
    if (!FTool)
        return;
    // setValue emits valueChanged at once. Without the flag a radius of 1.234 would be rounded to
    // 1.23 by the two-decimal box and written back to the tool.
    FRefreshing = true;
    nbR->setValue(FTool->nbR());
    FRefreshing = false;
}
