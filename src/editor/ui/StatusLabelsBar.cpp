/*
 * Lays out six labels and copies the editor's status texts into them, once at construction and
 * then each time the status calls the listener.
 */
#include "editor/ui/StatusLabelsBar.h"

#include "editor/Editor.h"
#include "editor/status/StatusInfo.h"

#include <QHBoxLayout>
#include <QLabel>

TStatusLabelsBar::TStatusLabelsBar(TEditor& editor, QWidget* parent)
    : QWidget(parent), FEditor(editor)
{
    setObjectName(QStringLiteral("pnlStatus"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(4, 0, 4, 0);
    // Spare width is shared by stretch: of nine parts in total, lblStatus, lblRange and lblLength
    // get two and the others one.
    auto makeLabel = [&](const char* name, int stretch) {
        auto* label = new QLabel(this);
        label->setObjectName(QString::fromLatin1(name));
        // Otherwise QLabel would guess the format, and a text that looks like markup would be
        // rendered instead of shown as it is.
        label->setTextFormat(Qt::PlainText);
        row->addWidget(label, stretch);
        return label;
    };
    lblStatus = makeLabel("lblStatus", 2);
    lblID = makeLabel("lblID", 1);
    lblRange = makeLabel("lblRange", 2);
    lblLength = makeLabel("lblLength", 2);
    lblTotalLength = makeLabel("lblTotalLength", 1);
    lblNumOfStitches = makeLabel("lblNumOfStitches", 1);
    // The window frees the editor before its widgets, so the listener never outlives the bar.
    editor.Status().setChangedListener([this] { showLabels(); });
    // The listener reports later changes, so the present texts are fetched here.
    showLabels();
}

void TStatusLabelsBar::showLabels()
{
    const TStatusLabels& labels = FEditor.Status().labels();
    lblStatus->setText(labels.lblStatus);
    lblID->setText(labels.lblID);
    lblRange->setText(labels.lblRange);
    lblLength->setText(labels.lblLength);
    lblTotalLength->setText(labels.lblTotalLength);
    lblNumOfStitches->setText(labels.lblNumOfStitches);
}
