/*
 * Shows one of several number pages in a modal dialog and hands the entered sizes back to the
 * caller. The constructor builds the pages in a stacked widget, and execute loads the boxes, picks
 * the page, runs the dialog and copies the numbers out on OK. Key presses reach FormKeyDown by two
 * routes, through the event filter on each box and through the dialog's own handler, so Enter and
 * Esc act alike wherever the focus is.
 */
#include "drafting/ui/ChangeShapeSizeDialog.h"

#include "drafting/ui/PlainNumberBox.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

const QString kCaptionKey = QStringLiteral("frmChangeShapeSize");
const QString kCaption = QStringLiteral("Edit shape size");

// The enum value is used directly as the stack index, so pages must be added in enum order; a page
// added out of turn would show the wrong box.
int pageIndex(TShapeSizePage page)
{
    return int(page);
}

} // namespace

TfrmChangeShapeSize::TfrmChangeShapeSize(TTranslate translate, QWidget* parent)
    : TTranslatedDialog(parent)
{
    setTranslate(std::move(translate));
    setObjectName(kCaptionKey);
    setWindowTitle(kCaption);
    translateTitle();
    auto* layout = new QVBoxLayout(this);
    TabControl1 = new QStackedWidget(this);
    TabControl1->setObjectName(QStringLiteral("TabControl1"));
    layout->addWidget(TabControl1);

    // In the order of TShapeSizePage.
    const auto addPage = [this](const char* name) {
        auto* page = new QWidget(TabControl1);
        page->setObjectName(QString::fromLatin1(name));
        // Constructing the layout with the page as parent installs it there. addLabel and addBox
        // rely on this when they cast page->layout() to QFormLayout.
        new QFormLayout(page);
        TabControl1->addWidget(page);
        return page;
    };
    QWidget* lengthPage = addPage("LineLength");
    addLabel(lengthPage, "chkLineLength", "Length:");
    nbLineLength = addBox(lengthPage, "nbLineLength", shapesize::kLineLength);
    QWidget* anglePage = addPage("LineAngle");
    addLabel(anglePage, "lblLineAngle", "Set Angle:");
    nbLineAngle = addBox(anglePage, "nbLineAngle", shapesize::kLineAngle);
    QWidget* ellipsePage = addPage("ellipse");
    addLabel(ellipsePage, "chkEllipseXlen", "Diameter:");
    nbEllipseXlen = addBox(ellipsePage, "nbEllipseXlen", shapesize::kEllipseXlen);
    QWidget* arcPage = addPage("arc");
    addLabel(arcPage, "lblMandala_rotation", "Angle:");
    nbArcAngle = addBox(arcPage, "nbArcAngle", shapesize::kArcAngle);
    addLabel(arcPage, "lblTextRadius", "Radius:");
    nbArcRadius = addBox(arcPage, "nbArcRadius", shapesize::kArcRadius);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    // A default-constructed TShapeSizeValues supplies the first numbers, so the boxes hold
    // sensible contents even before execute is called.
    const TShapeSizeValues defaults;
    nbLineLength->setValue(defaults.nbLineLength);
    nbLineAngle->setValue(defaults.nbLineAngle);
    nbEllipseXlen->setValue(defaults.nbEllipseXlen);
    nbArcAngle->setValue(defaults.nbArcAngle);
    nbArcRadius->setValue(defaults.nbArcRadius);
}

QLabel* TfrmChangeShapeSize::addLabel(QWidget* page, const char* name, const char* english)
{
    auto* label = new QLabel(QString::fromLatin1(english), page);
    label->setObjectName(QString::fromLatin1(name));
    // A row with a single widget spans both columns, so the label stands above its box and not
    // beside it.
    static_cast<QFormLayout*>(page->layout())->addRow(label);
    return label;
}

TPlainNumberBox* TfrmChangeShapeSize::addBox(QWidget* page, const char* name,
                                             const TNumberBoxFormat& format)
{
    auto* box = new TPlainNumberBox(QString::fromLatin1(name), format.min, format.max,
                                    format.decimals, page);
    static_cast<QFormLayout*>(page->layout())->addRow(box);
    // The filter sees the box's key presses before the box does, so Enter and Esc can be taken
    // over there.
    box->installEventFilter(this);
    return box;
}

// Gives the box that receives the focus. The arc page has two, and its angle box is chosen; it's
// also the answer for a value outside the enum.
TPlainNumberBox* TfrmChangeShapeSize::box(TShapeSizePage page) const
{
    switch (page) {
    case TShapeSizePage::LineLength:
        return nbLineLength;
    case TShapeSizePage::LineAngle:
        return nbLineAngle;
    case TShapeSizePage::Ellipse:
        return nbEllipseXlen;
    case TShapeSizePage::Arc:
        break;
    }
    return nbArcAngle;
}

bool TfrmChangeShapeSize::execute(TShapeSizeValues& values)
{
    // All the boxes are loaded, not just those on the visible page, because all of them are read
    // back on OK; a hidden one would otherwise return a number left from an earlier showing.
    nbLineLength->setValue(values.nbLineLength);
    nbLineAngle->setValue(values.nbLineAngle);
    nbEllipseXlen->setValue(values.nbEllipseXlen);
    nbArcAngle->setValue(values.nbArcAngle);
    nbArcRadius->setValue(values.nbArcRadius);
    TabControl1->setCurrentIndex(pageIndex(values.page));
    TPlainNumberBox* focused = box(values.page);
    focused->setFocus();
    // With the text selected, the first digit typed replaces the old number.
    focused->selectAll();
    // Puts the dialog's centre on the parent's. With the parent centred at (500,400) and a 200 by
    // 100 dialog, rect().center() is (99,49), so the top left corner goes to (401,351). Without a
    // parent the position is left alone.
    if (parentWidget())
        move(parentWidget()->geometry().center() - rect().center());
    // On Cancel or Esc the caller's values stay as they were passed in.
    if (exec() != QDialog::Accepted)
        return false;
    values.nbLineLength = nbLineLength->value();
    values.nbLineAngle = nbLineAngle->value();
    values.nbEllipseXlen = nbEllipseXlen->value();
    values.nbArcAngle = nbArcAngle->value();
    values.nbArcRadius = nbArcRadius->value();
    return true;
}

// Takes the key code and the object it came from, which may be null. True tells both callers that
// the key has been used up and must not be passed on.
bool TfrmChangeShapeSize::FormKeyDown(int key, QObject* source)
{
    if (key == Qt::Key_Escape) {
        reject();
        return true;
    }
    if (key != Qt::Key_Return && key != Qt::Key_Enter)
        return false;
    // The typed text becomes the box's value before the dialog closes.
    auto* box = qobject_cast<QDoubleSpinBox*>(source);
    // The source is null when the key came through keyPressEvent, and it may be something other
    // than a number box; the focused widget is tried then. If that isn't one either, Enter simply
    // accepts.
    if (!box)
        box = qobject_cast<QDoubleSpinBox*>(focusWidget());
    if (box)
        box->interpretText();
    accept();
    return true;
}

bool TfrmChangeShapeSize::eventFilter(QObject* watched, QEvent* event)
{
    // The event type is tested first, as the cast to QKeyEvent is valid only for key events.
    // Returning true keeps the key from the box.
    if (event->type() == QEvent::KeyPress &&
        FormKeyDown(static_cast<QKeyEvent*>(event)->key(), watched))
        return true;
    return QDialog::eventFilter(watched, event);
}

void TfrmChangeShapeSize::keyPressEvent(QKeyEvent* event)
{
    // Handles keys that reach the dialog itself; the null source makes FormKeyDown look at the
    // focused widget.
    if (!FormKeyDown(event->key(), nullptr))
        QDialog::keyPressEvent(event);
}
