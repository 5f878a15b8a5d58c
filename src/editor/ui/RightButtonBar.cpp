/*
 * Builds a row of text buttons from a table of button and action names, then binds and sizes them
 * by looking them up by object name. Buttons start disabled and without captions; bindActions
 * gives them the caption and enabled state of their actions. Widths are measured from the
 * captions, so applyLanguage has to run again once actions are bound or their texts change.
 */
#include "editor/ui/RightButtonBar.h"

#include "editor/language/ButtonWidths.h"

#include <QAction>
#include <QHBoxLayout>
#include <QToolButton>
#include <algorithm>
#include <iterator>

namespace {

struct TBarButton {
    const char* name;
    const char* action;
};

const TBarButton kBarButtons[] = {
    {"btnUndo", "actUndo"},
    {"BtnRedo", "actRedo"},
    {"btnLineSymmetry", "actLineSymmetry"},
    {"btnDelete", "actDeleteSelectedShapes"},
    {"btnResetView", "actResetView"},
};

} // namespace

TRightButtonBar::TRightButtonBar(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("pnlRightButtonBar"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(2);
    // Same order as kBarButtons: the shared index i pairs a table row with the member it fills, so
    // an entry added or moved in one must be in the other.
    QToolButton** buttons[] = {&btnUndo, &BtnRedo, &btnLineSymmetry, &btnDelete, &btnResetView};
    for (std::size_t i = 0; i < std::size(kBarButtons); ++i) {
        auto* button = new QToolButton(this);
        button->setObjectName(QString::fromLatin1(kBarButtons[i].name));
        button->setToolButtonStyle(Qt::ToolButtonTextOnly);
        button->setEnabled(false);
        row->addWidget(button);
        *buttons[i] = button;
    }
    row->addStretch(1);
    applyLanguage(QStringLiteral("en"));
}

void TRightButtonBar::bindActions(const std::function<QAction*(const QString&)>& actionByName)
{
    for (const TBarButton& entry : kBarButtons) {
        auto* button = findChild<QToolButton*>(QString::fromLatin1(entry.name));
        if (QAction* action = actionByName(QString::fromLatin1(entry.action)))
            button->setDefaultAction(action);
    }
}

void TRightButtonBar::applyLanguage(const QString& langId)
{
    // The language's width, or more where the caption needs it: this platform's fonts can be
    // wider than the ones the widths were chosen for, and a clipped caption cannot be read.
    for (const auto& [name, width] : languageButtonWidths(langId)) {
        // A listed width of 60 with a caption needing 72 gives 72; names without a button here are
        // skipped.
        if (auto* button = findChild<QToolButton*>(name))
            button->setFixedWidth(std::max(width, button->sizeHint().width()));
    }
}
