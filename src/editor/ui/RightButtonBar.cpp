#include "editor/ui/RightButtonBar.h"

#include <QAction>
#include <QHBoxLayout>
#include <QToolButton>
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
    // Japanese captions are wider; undo and redo keep their width there.
    if (langId == QLatin1String("ja")) {
        btnLineSymmetry->setFixedWidth(80);
        btnDelete->setFixedWidth(65);
        btnResetView->setFixedWidth(105);
        return;
    }
    btnUndo->setFixedWidth(65);
    BtnRedo->setFixedWidth(65);
    btnLineSymmetry->setFixedWidth(57);
    btnDelete->setFixedWidth(50);
    btnResetView->setFixedWidth(91);
}
