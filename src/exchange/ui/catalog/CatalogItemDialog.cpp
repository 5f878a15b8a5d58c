/*
 * Edits a catalog item's texts, price and texture, where the texture is the part of a larger image
 * that lies under a frame. execute() fills the fields and the image, runs the dialog, and writes
 * the caller's values after OK; Button1Click() decides whether OK may close it. Import replaces
 * the image through setImage(), and imageUnderFrame() does the cutting at the end. FImageLoaded
 * tells a real texture from the grey placeholder and must be kept in step with each setImage()
 * call.
 */
#include "exchange/ui/catalog/CatalogItemDialog.h"

#include "editor/EditorHost.h"
#include "exchange/ui/catalog/SelectionFrame.h"
#include "model/backdrop/ImageDecode.h"
#include "platform/AtomicFile.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <cmath>

namespace {

// The largest image file read for a texture.
constexpr qint64 kMaxTextureFileBytes = 256LL * 1024 * 1024;

} // namespace

TCatalogItemDialog::TCatalogItemDialog(IEditorHost& host, QWidget* parent)
    : TTranslatedDialog(parent), FHost(host)
{
    setObjectName(QStringLiteral("frmCatalogItem"));
    setWindowTitle(QStringLiteral("Catalog Item"));
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    edName = new QLineEdit(this);
    edName->setObjectName(QStringLiteral("edName"));
    edURL = new QLineEdit(this);
    edURL->setObjectName(QStringLiteral("edURL"));
    memoMemo = new QPlainTextEdit(this);
    memoMemo->setObjectName(QStringLiteral("memoMemo"));
    memoMemo->setMaximumHeight(80);
    cmbCatalogItemCategory = new QComboBox(this);
    cmbCatalogItemCategory->setObjectName(QStringLiteral("cmbCatalogItemCategory"));
    cmbCatalogItemCategory->addItem(QStringLiteral("Leather"));
    cmbCatalogItemCategory->setCurrentIndex(0);
    nbCatalogItemUnitPrice = new QDoubleSpinBox(this);
    nbCatalogItemUnitPrice->setObjectName(QStringLiteral("nbCatalogItemUnitPrice"));
    // A QDoubleSpinBox stops at 99.99 by default, so without a range of its own it would cut
    // higher prices down.
    nbCatalogItemUnitPrice->setRange(0, 100000000000.0);
    nbCatalogItemUnitPrice->setDecimals(2);
    edCatalogItemUnit = new QLineEdit(this);
    edCatalogItemUnit->setObjectName(QStringLiteral("edCatalogItemUnit"));
    edCatalogItemUnit->setPlaceholderText(QStringLiteral("Unit"));
    auto* priceRow = new QHBoxLayout;
    priceRow->addWidget(nbCatalogItemUnitPrice);
    priceRow->addWidget(edCatalogItemUnit);
    auto* importButton = new QPushButton(QStringLiteral("Import..."), this);
    importButton->setObjectName(QStringLiteral("btnCatalogItemImportImage"));
    form->addRow(QStringLiteral("Item Name:"), edName);
    form->addRow(QStringLiteral("URL:"), edURL);
    form->addRow(QStringLiteral("Memo:"), memoMemo);
    form->addRow(QStringLiteral("Category:"), cmbCatalogItemCategory);
    form->addRow(QStringLiteral("Unit Price:"), priceRow);
    form->addRow(QStringLiteral("Image:"), importButton);
    layout->addLayout(form);
    auto* buttons = new QHBoxLayout;
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("Button1"));
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
    cancel->setObjectName(QStringLiteral("Button2"));
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
    ScrollBox1 = new QScrollArea(this);
    ScrollBox1->setObjectName(QStringLiteral("ScrollBox1"));
    imgCatalogItem = new QLabel;
    imgCatalogItem->setObjectName(QStringLiteral("imgCatalogItem"));
    imgCatalogItem->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Mouse events on the picture go to the label, so the dialog watches them through
    // eventFilter() to scroll by dragging.
    imgCatalogItem->installEventFilter(this);
    // The label was made without a parent; the scroll area takes ownership of it here.
    ScrollBox1->setWidget(imgCatalogItem);
    Selection1 = new TSelectionFrame(imgCatalogItem);
    layout->addWidget(ScrollBox1, 1);
    // OK goes through Button1Click() instead of straight to accept(), so that missing input can
    // keep the dialog open.
    connect(ok, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(importButton, &QPushButton::clicked, this,
            [this] { btnCatalogItemImportImageClick(); });
    resize(975, 728);
}

// Does not touch FImageLoaded; the caller sets it, because the grey placeholder comes through here
// as well.
void TCatalogItemDialog::setImage(const QImage& image, bool frameAll)
{
    FImage = image;
    imgCatalogItem->setPixmap(QPixmap::fromImage(image));
    // The label is exactly as large as the image, so a position on it is also an image pixel,
    // which imageUnderFrame() relies on. A null image leaves a 1 x 1 label.
    imgCatalogItem->setFixedSize(image.isNull() ? QSize(1, 1) : image.size());
    // For a 1000 x 600 image the frame is set to 1000 x 600 with `frameAll`, and to 400 x 400 at
    // the top left corner without it.
    if (frameAll && !image.isNull())
        Selection1->setGeometry(QRect(QPoint(0, 0), image.size()));
    else
        Selection1->setGeometry(0, 0, 400, 400);
    Selection1->raise();
}

QImage TCatalogItemDialog::imageUnderFrame() const
{
    if (FImage.isNull())
        return QImage();
    const QRect frame = Selection1->geometry();
    const QRect part(int(std::nearbyint(double(frame.left()))),
                     int(std::nearbyint(double(frame.top()))), frame.width(), frame.height());
    // A frame at (50, 20) of 400 x 400 takes columns 50 to 449 and rows 20 to 419. The result has
    // the frame's size even where the frame reaches past the image; QImage::copy() fills those
    // pixels with zero.
    return FImage.copy(part);
}

// The caller's values change only after OK; on Cancel the fields keep what was typed, but `values`
// stays as it was.
bool TCatalogItemDialog::execute(bool adding, TCatalogItemValues& values)
{
    FAdding = adding;
    if (adding) {
        // A fresh name and a grey image; the other texts stay as last typed.
        edName->clear();
        // The placeholder takes the size of the image shown last, or 400 x 400 the first time.
        QImage grey(FImage.isNull() ? QSize(400, 400) : FImage.size(), QImage::Format_ARGB32);
        grey.fill(QColor(0xFF808080));
        setImage(grey, false);
        // The placeholder is a non-null image, so imageUnderFrame() would return grey for it; this
        // flag keeps it from being accepted or stored.
        FImageLoaded = false;
    } else {
        edName->setText(values.Name);
        edURL->setText(values.URL);
        memoMemo->setPlainText(values.Memo);
        nbCatalogItemUnitPrice->setValue(values.UnitPrice);
        edCatalogItemUnit->setText(values.Unit);
        // findText() gives -1 for a category that is not in the list, which clears the selection;
        // the check after exec() looks for that.
        cmbCatalogItemCategory->setCurrentIndex(cmbCatalogItemCategory->findText(values.Category));
        // The frame covers the whole texture, so an edit of the texts keeps all of it.
        setImage(values.Image, true);
        // An item without a texture can still be edited, and its image then stays null unless one
        // is imported.
        FImageLoaded = !values.Image.isNull();
    }
    edName->setFocus();
    if (exec() != QDialog::Accepted)
        return false;
    values.Name = edName->text();
    values.URL = edURL->text();
    values.Memo = memoMemo->toPlainText();
    // A category the dialog does not offer stays as it was.
    if (cmbCatalogItemCategory->currentIndex() >= 0)
        values.Category = cmbCatalogItemCategory->currentText();
    values.UnitPrice = nbCatalogItemUnitPrice->value();
    values.Unit = edCatalogItemUnit->text();
    // Editing without moving the frame or importing gives back the whole texture, since the frame
    // was set over all of it.
    if (FImageLoaded)
        values.Image = imageUnderFrame();
    return true;
}

void TCatalogItemDialog::Button1Click()
{
    // Trimming serves the test alone: a name of blanks is refused, while " Tan " passes and is
    // stored with its blanks.
    if (edName->text().trimmed().isEmpty()) {
        FHost.messageDlg(QStringLiteral("Please input the name."), TMsgDlgType::Information,
                         TMsgDlgBtn::OK);
        return;
    }
    // Applies to new items only; an existing item may be saved without an image.
    if (FAdding && !FImageLoaded) {
        FHost.messageDlg(QStringLiteral("Leather image is not loaded yet."),
                         TMsgDlgType::Information, TMsgDlgBtn::OK);
        return;
    }
    accept();
}

// Cancelling, or failing to read or decode the file, returns before setImage(), so the image and
// frame shown so far stay.
void TCatalogItemDialog::btnCatalogItemImportImageClick()
{
    TFileDialogOptions options;
    options.Filter = QStringLiteral("Image files (*.png *.jpg *.jpeg)");
    const QString path = FHost.openFileName(options);
    if (path.isEmpty())
        return;
    QString error;
    const std::optional<QByteArray> bytes = readFileLimited(path, kMaxTextureFileBytes, &error);
    // Stays empty if either reading or decoding fails; both report into the same `error`, so one
    // message below serves both.
    std::optional<QImage> image;
    if (bytes)
        image = decodeUserImage(*bytes, &error);
    if (!image) {
        FHost.messageDlg(error, TMsgDlgType::Error, TMsgDlgBtn::OK);
        return;
    }
    // The frame starts at 400 x 400 at the top left, also when editing, so an imported image is
    // cropped to that unless the user changes the frame.
    setImage(*image, false);
    FImageLoaded = true;
}

bool TCatalogItemDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != imgCatalogItem)
        return TTranslatedDialog::eventFilter(watched, event);
    // The cast is valid only for mouse events, so it waits in a lambda that just the press and
    // move cases call.
    const auto mouse = [event] { return static_cast<QMouseEvent*>(event); };
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        // Global coordinates are needed because scrolling moves the label under the cursor;
        // positions relative to the label would shift with each scroll step.
        FMouseDownPos = mouse()->globalPosition().toPoint();
        FIsMouseDown = true;
        return true;
    case QEvent::MouseMove:
        if (FIsMouseDown) {
            // The image follows the mouse: the view scrolls the other way.
            const QPoint now = mouse()->globalPosition().toPoint();
            const QPoint delta = now - FMouseDownPos;
            // Moving the mouse from x 300 to 310 takes a scroll bar at 120 to 110, so the picture
            // moves 10 pixels right. The scroll bar itself stops at its ends.
            ScrollBox1->horizontalScrollBar()->setValue(
                ScrollBox1->horizontalScrollBar()->value() - delta.x());
            ScrollBox1->verticalScrollBar()->setValue(ScrollBox1->verticalScrollBar()->value() -
                                                      delta.y());
            // Each move is measured from the previous one; keeping the press position would add
            // the same distance again on every event.
            FMouseDownPos = now;
        }
        return true;
    case QEvent::MouseButtonRelease:
        FIsMouseDown = false;
        return true;
    default:
        return TTranslatedDialog::eventFilter(watched, event);
    }
}
