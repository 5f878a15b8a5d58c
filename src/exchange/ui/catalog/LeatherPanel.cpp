/*
 * Builds the leather page and keeps it in step with TLeatherPanelModel, which holds the choices
 * and does the work. Control runs in a circle: a widget signal calls a model method, the model's
 * changed listener calls showModel, and showModel writes the model's state back into the widgets.
 * FShowing breaks the circle, so the signals that showModel itself causes do not reach the model
 * as clicks. bind must come first, since it sets FEditor and creates the widgets. Thumbnails run
 * beside this: rows in view are asked for, and a done listener puts each finished image on its
 * rows.
 */
#include "exchange/ui/catalog/LeatherPanel.h"

#include "editor/Editor.h"
#include "editor/ui/GuardedCall.h"
#include "editor/ui/NamedWidgets.h"
#include "exchange/catalog/LeatherPanelModel.h"
#include "exchange/catalog/LeatherSimulator.h"
#include "exchange/catalog/LeatherTool.h"
#include "exchange/catalog/LeatherCatalog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDesktopServices>
#include <QEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QSplitter>
#include <QStackedWidget>
#include <QTabWidget>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>
#include <iterator>
#include <utility>

namespace {

// Used both for the images FThumbnails makes and for the icon size of the list, so a finished
// thumbnail fits its row without being scaled again.
constexpr int kThumbnailWidth = 120;
constexpr int kThumbnailHeight = 60;

// The rows of the leather list's popup menu, in order: the translation key and English caption.
constexpr std::pair<const char*, const char*> kLeatherListRows[] = {
    {"miLeather_MoveUp", "Move up"},
    {"miLeather_MoveDown", "Move down"},
    {"miLeather_Edit", "Edit leather information"},
    {"miLeather_Delete", "Delete leather"},
};

// Keeps the address as a dynamic property, which TLinkLabel reads back on a click, so text and
// target can differ. Caption and text are escaped because the labels show rich text: "Price: "
// with "<5" becomes "Price: &lt;5" and reads as typed. An empty address gives plain text, an arrow
// cursor and a label that ignores clicks.
void showLink(QLabel* label, const QString& caption, const QString& text, const QString& url)
{
    label->setProperty("url", url);
    const QString shown = (caption + text).toHtmlEscaped();
    label->setText(url.isEmpty() ? shown : QStringLiteral("<u>%1</u>").arg(shown));
    label->setCursor(url.isEmpty() ? Qt::ArrowCursor : Qt::PointingHandCursor);
}

// A label that opens the address it keeps when clicked.
class TLinkLabel : public QLabel {
  public:
    using QLabel::QLabel;

  protected:
    // fromUserInput also takes an address typed without a scheme, as users tend to enter them. The
    // base class still gets the event, whether or not a page was opened.
    void mousePressEvent(QMouseEvent* event) override
    {
        const QString url = property("url").toString();
        if (!url.isEmpty())
            QDesktopServices::openUrl(QUrl::fromUserInput(url));
        QLabel::mousePressEvent(event);
    }
};

} // namespace

// Creates no list, box or button yet; build does that once an editor is bound. The thumbnail maker
// is given the dictionary's textures here, so the catalog behind the model must outlive the panel.
TLeatherPanel::TLeatherPanel(TLeatherPanelModel& model, QWidget* parent)
    : TSidePanel(parent), FModel(model),
      FThumbnails(model.Catalog().Dict().textures(), QSize(kThumbnailWidth, kThumbnailHeight))
{
    setObjectName(QStringLiteral("tabTop_Leather"));
    setWindowTitle(QStringLiteral("Leather"));
    // Walks all rows instead of stopping at the first match, because several leathers may share
    // one texture. Before the first showModel there are no entries, so the loop does not touch the
    // list that is still missing.
    FThumbnails.setDoneListener([this](quint64 texture) {
        for (int row = 0; row < int(FShownEntries.size()); ++row)
            if (FShownEntries[size_t(row)].Texture == texture)
                showThumbnail(row);
    });
}

void TLeatherPanel::retranslate(const TTranslate& translate)
{
    TSidePanel::retranslate(translate);
    // The menu exists only after bind. A call before that translates just what the base class
    // handles, and build then starts with the English captions.
    if (!pmLeatherItems)
        return;
    const QList<QAction*> rows = pmLeatherItems->actions();
    // Actions and table are matched by position, so row 2 of the menu takes its key from row 2 of
    // kLeatherListRows. The double bound keeps the index valid if one of them grows.
    for (qsizetype i = 0; i < rows.size() && i < qsizetype(std::size(kLeatherListRows)); ++i) {
        const auto& [name, caption] = kLeatherListRows[i];
        rows.at(i)->setText(
            mnemonicCaption(translate(QString::fromLatin1(name), QString::fromLatin1(caption))));
    }
}

QPixmap TLeatherPanel::noLeatherSwatch()
{
    QImage image(50, 50, QImage::Format_ARGB32);
    image.fill(QColor(0xFF808080));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0xFF000000), 1.5));
    painter.drawLine(QPointF(0, 0), QPointF(50, 50));
    painter.drawLine(QPointF(50, 0), QPointF(0, 50));
    painter.end();
    return QPixmap::fromImage(image);
}

// Takes the image FThumbnails has at this moment and clears the icon if there is none, so it can
// be called before and after the image is made. The row must be a valid index of FShownEntries.
// The "-" row has no leather and keeps its swatch.
void TLeatherPanel::showThumbnail(int row)
{
    const TKV_Catalog* leather = FShownEntries[size_t(row)].Leather;
    QListWidgetItem* item = lbLeatherItems->item(row);
    if (!leather || !item)
        return;
    // A texture that cannot be decoded shows no image, as a leather without one.
    const std::optional<QImage> made = FThumbnails.thumbnail(*leather);
    item->setIcon(made && !made->isNull() ? QIcon(QPixmap::fromImage(*made)) : QIcon());
}

// Collects the leathers of the rows that touch the viewport and hands them over as one request. A
// hidden list asks for nothing, as the Show event asks again later. With a "-" row of 70 pixels,
// leather rows of 96 and a view 220 high, the rows start at 0, 70, 166 and 262: the first three
// are asked for and the fourth ends the loop.
void TLeatherPanel::wantShownThumbnails()
{
    if (!lbLeatherItems || !lbLeatherItems->isVisible())
        return;
    const QRect view = lbLeatherItems->viewport()->rect();
    const QModelIndex top = lbLeatherItems->indexAt(view.topLeft());
    std::vector<const TKV_Catalog*> shown;
    // indexAt finds nothing when the corner lies over no row, and the search then starts at row 0.
    for (int row = top.isValid() ? top.row() : 0; row < lbLeatherItems->count(); ++row) {
        const QRect rect = lbLeatherItems->visualItemRect(lbLeatherItems->item(row));
        if (rect.top() > view.bottom())
            break;
        // The list can hold rows that FShownEntries does not have yet while it is being filled, so
        // the index is checked against the entries too.
        if (rect.intersects(view) && row < int(FShownEntries.size()))
            shown.push_back(FShownEntries[size_t(row)].Leather);
    }
    FThumbnails.want(shown);
}

// Only looks on: the event goes to the base class in every case, so the viewport still handles its
// own showing and resizing.
bool TLeatherPanel::eventFilter(QObject* watched, QEvent* event)
{
    if (lbLeatherItems && watched == lbLeatherItems->viewport() &&
        (event->type() == QEvent::Show || event->type() == QEvent::Resize))
        wantShownThumbnails();
    return TSidePanel::eventFilter(watched, event);
}

QToolButton* TLeatherPanel::button(const QString& name, const QString& text)
{
    auto* b = new QToolButton(this);
    b->setObjectName(name);
    b->setText(text);
    b->setAutoRaise(true);
    return b;
}

// Runs once, from bind, since a second run would create every widget again. FEditor must be set
// before it, because the connections below take the editor's host.
void TLeatherPanel::build()
{
    auto* layout = new QVBoxLayout(this);
    chkFillOn = newNamed<QCheckBox>(QStringLiteral("chkFillOn"),
                                    QStringLiteral("Show filled shapes"), this);
    chkSimulatorOn = newNamed<QCheckBox>(QStringLiteral("chkSimulatorOn"),
                                         QStringLiteral("Show leather simulation"), this);
    layout->addWidget(chkFillOn);
    layout->addWidget(chkSimulatorOn);

    // Adds one heading line: the caption at the left, the buttons pushed to the right edge in the
    // order given.
    const auto row = [this, layout](const QString& labelName, const QString& caption,
                                    std::initializer_list<QToolButton*> buttons) {
        auto* line = new QHBoxLayout;
        line->addWidget(newNamed<QLabel>(labelName, caption, this));
        line->addStretch();
        for (QToolButton* b : buttons)
            line->addWidget(b);
        layout->addLayout(line);
    };
    sbLeather_addShop = button(QStringLiteral("sbLeather_addShop"), QStringLiteral("+"));
    sbLeather_deleteShop = button(QStringLiteral("sbLeather_deleteShop"), QStringLiteral("-"));
    sbLeather_editShop = button(QStringLiteral("sbLeather_editShop"), QStringLiteral("..."));
    row(QStringLiteral("lblLeatherShop"), QStringLiteral("Shop:"),
        {sbLeather_addShop, sbLeather_deleteShop, sbLeather_editShop});
    cmbLeatherShop = new QComboBox(this);
    cmbLeatherShop->setObjectName(QStringLiteral("cmbLeatherShop"));
    layout->addWidget(cmbLeatherShop);

    sbLeather_editBrand = button(QStringLiteral("sbLeather_editBrand"), QStringLiteral("..."));
    sbLeather_addBrand = button(QStringLiteral("sbLeather_addBrand"), QStringLiteral("+"));
    sbLeather_deleteBrand = button(QStringLiteral("sbLeather_deleteBrand"), QStringLiteral("-"));
    row(QStringLiteral("lblLeatherBrand"), QStringLiteral("Brand:"),
        {sbLeather_addBrand, sbLeather_deleteBrand, sbLeather_editBrand});
    cmbLeatherBrand = new QComboBox(this);
    cmbLeatherBrand->setObjectName(QStringLiteral("cmbLeatherBrand"));
    layout->addWidget(cmbLeatherBrand);

    sbLeather_editLeather = button(QStringLiteral("sbLeather_editLeather"), QStringLiteral("..."));
    sbLeather_addLeather = button(QStringLiteral("sbLeather_addLeather"), QStringLiteral("+"));
    sbLeather_deleteLeather =
        button(QStringLiteral("sbLeather_deleteLeather"), QStringLiteral("-"));
    row(QStringLiteral("lblLeatherItem"), QStringLiteral("Leather:"),
        {sbLeather_addLeather, sbLeather_deleteLeather, sbLeather_editLeather});

    auto* splitter = new QSplitter(Qt::Vertical, this);
    lbLeatherItems = new QListWidget(splitter);
    lbLeatherItems->setObjectName(QStringLiteral("lbLeatherItems"));
    lbLeatherItems->setIconSize(QSize(kThumbnailWidth, kThumbnailHeight));
    lbLeatherItems->setContextMenuPolicy(Qt::CustomContextMenu);
    lbLeatherItems->setMinimumHeight(220);
    // The filter sits on the viewport and not on the list, as the viewport's size decides which
    // rows can be seen.
    lbLeatherItems->viewport()->installEventFilter(this);
    // Scrolling brings rows into view without a Show or Resize event, so the event filter alone
    // would leave them without thumbnails.
    connect(lbLeatherItems->verticalScrollBar(), &QScrollBar::valueChanged, this,
            [this] { wantShownThumbnails(); });
    auto* details = new QWidget(splitter);
    auto* detailsLayout = new QVBoxLayout(details);
    detailsLayout->setContentsMargins(0, 0, 0, 0);
    lblShopURL = new TLinkLabel(details);
    lblShopURL->setObjectName(QStringLiteral("lblShopURL"));
    lblBrandURL = new TLinkLabel(details);
    lblBrandURL->setObjectName(QStringLiteral("lblBrandURL"));
    lblLeatherPrice = new TLinkLabel(details);
    lblLeatherPrice->setObjectName(QStringLiteral("lblLeatherPrice"));
    for (QLabel* label : {lblShopURL, lblBrandURL, lblLeatherPrice}) {
        // Set outright because showLink hands over escaped text, which may hold no tag by which Qt
        // could tell that it is rich text.
        label->setTextFormat(Qt::RichText);
        label->setWordWrap(true);
        detailsLayout->addWidget(label);
    }
    memoLeatherDescription = new QPlainTextEdit(details);
    memoLeatherDescription->setObjectName(QStringLiteral("memoLeatherDescription"));
    memoLeatherDescription->setReadOnly(true);
    detailsLayout->addWidget(memoLeatherDescription);
    // Spare height is shared three to one between the list and the details, and the user can drag
    // the border.
    splitter->setStretchFactor(0, 3);
    splitter->setStretchFactor(1, 1);
    layout->addWidget(splitter, 1);

    pmLeatherItems = new QMenu(this);
    pmLeatherItems->setObjectName(QStringLiteral("pmLeatherItems"));
    for (const auto& [name, caption] : kLeatherListRows)
        pmLeatherItems->addAction(QString::fromLatin1(caption))
            ->setObjectName(QString::fromLatin1(name));
    // These positions follow kLeatherListRows. Reordering the table without changing the numbers
    // would tie a caption to the wrong command.
    const QList<QAction*> rows = pmLeatherItems->actions();
    QAction* moveUp = rows.at(0);
    QAction* moveDown = rows.at(1);
    QAction* edit = rows.at(2);
    QAction* remove = rows.at(3);

    // Names the model itself and not a copy, so the handlers may capture it by reference and still
    // use it after build has returned.
    TLeatherPanelModel& m = FModel;
    // Connects a signal through connectGuarded with the editor's host and drops it while showModel
    // is writing. Without the FShowing test, filling a combo box would reach the model as a choice
    // made by the user. The handler is copied into the connection.
    const auto on = [this](auto* sender, auto signal, auto&& handler) {
        connectGuarded(sender, signal, this, FEditor->Host(), [this, handler] {
            if (!FShowing)
                handler();
        });
    };
    on(chkFillOn, &QCheckBox::toggled, [this, &m] { m.chkFillOnChange(chkFillOn->isChecked()); });
    on(chkSimulatorOn, &QCheckBox::toggled,
       [this, &m] { m.chkSimulatorOnChange(chkSimulatorOn->isChecked()); });
    on(cmbLeatherShop, &QComboBox::currentIndexChanged,
       [this, &m] { m.selectShop(cmbLeatherShop->currentIndex()); });
    on(cmbLeatherBrand, &QComboBox::currentIndexChanged,
       [this, &m] { m.selectBrand(cmbLeatherBrand->currentIndex()); });
    on(lbLeatherItems, &QListWidget::currentRowChanged,
       [this, &m] { m.selectEntry(lbLeatherItems->currentRow()); });
    // A click on the row that is already current does not change the row, so only this signal
    // reports it. A click on another row sends both, first the change of row and then the click.
    on(lbLeatherItems, &QListWidget::itemClicked,
       [this, &m] { m.listItemLeatherClick(lbLeatherItems->currentRow()); });
    on(sbLeather_addShop, &QToolButton::clicked, [&m] { m.sbLeather_addShopClick(); });
    on(sbLeather_editShop, &QToolButton::clicked, [&m] { m.sbLeather_editShopClick(); });
    on(sbLeather_deleteShop, &QToolButton::clicked, [&m] { m.sbLeather_deleteShopClick(); });
    on(sbLeather_addBrand, &QToolButton::clicked, [&m] { m.sbLeather_addBrandClick(); });
    on(sbLeather_editBrand, &QToolButton::clicked, [&m] { m.sbLeather_editBrandClick(); });
    on(sbLeather_deleteBrand, &QToolButton::clicked, [&m] { m.sbLeather_deleteBrandClick(); });
    on(sbLeather_addLeather, &QToolButton::clicked, [&m] { m.sbLeather_addLeatherClick(); });
    on(sbLeather_editLeather, &QToolButton::clicked, [&m] { m.sbLeather_editLeatherClick(); });
    on(sbLeather_deleteLeather, &QToolButton::clicked,
       [&m] { m.sbLeather_deleteLeatherClick(); });
    on(moveUp, &QAction::triggered, [&m] { m.miLeather_MoveUpClick(); });
    on(moveDown, &QAction::triggered, [&m] { m.miLeather_MoveDownClick(); });
    on(edit, &QAction::triggered, [&m] { m.sbLeather_editLeatherClick(); });
    on(remove, &QAction::triggered, [&m] { m.sbLeather_deleteLeatherClick(); });
    // The menu rows are enabled just before the menu opens, as showModel does not touch them. The
    // point comes in viewport coordinates, so the viewport maps it to the screen.
    connect(lbLeatherItems, &QListWidget::customContextMenuRequested, this,
            [this, moveUp, moveDown, edit, remove](const QPoint& at) {
                moveUp->setEnabled(FModel.canMoveUp());
                moveDown->setEnabled(FModel.canMoveDown());
                edit->setEnabled(FModel.canEditLeather());
                remove->setEnabled(FModel.canEditLeather());
                pmLeatherItems->popup(lbLeatherItems->viewport()->mapToGlobal(at));
            });
    // Comes last because showModel writes to nearly every widget made above.
    FModel.setChangedListener([this] { showModel(); });
}

// The order matters: build needs FEditor, and showModel needs both the editor and the widgets.
void TLeatherPanel::bind(TEditor& editor)
{
    FEditor = &editor;
    build();
    showModel();
}

void TLeatherPanel::refresh()
{
    if (!FEditor)
        return;
    // In front of the other right-hand pages while the leather tool is pressed.
    auto* stack = qobject_cast<QStackedWidget*>(parentWidget());
    auto* tabs = stack ? qobject_cast<QTabWidget*>(stack->parentWidget()) : nullptr;
    if (tabs && FEditor->Tools().isPressed(TLeatherTool::toolName()))
        tabs->setCurrentWidget(this);
}

// Writes the whole state of the model into the widgets. Each list is filled before its current
// index is set, since an index means nothing to a list that still has the old rows.
void TLeatherPanel::showModel()
{
    if (!FEditor)
        return;
    // Stays set until the last line. A return added in between would have to clear it, or the page
    // would ignore the user from then on.
    FShowing = true;
    chkFillOn->setChecked(FModel.FillOn());
    chkSimulatorOn->setChecked(FModel.SimulatorOn());
    chkSimulatorOn->setEnabled(FModel.simulatorEnabled());

    // The lists are filled anew whenever what they show changed, so that no entry outlives its
    // object; a change of the choice alone only moves the selection.
    const auto& shops = FModel.Catalog().Dict().shops();
    QStringList shopNames;
    for (const auto& shop : shops)
        shopNames << shop->FName;
    if (shopNames != FShownShops) {
        cmbLeatherShop->clear();
        cmbLeatherShop->addItems(shopNames);
        FShownShops = shopNames;
    }
    cmbLeatherShop->setCurrentIndex(FModel.ShopIndex());
    QStringList brandNames;
    if (const TKV_CatalogShop* shop = FModel.selectedShop())
        for (const auto& brand : shop->Items)
            brandNames << brand->FName;
    // Two shops may carry brands of the same names, so the shop is compared as well. FShownShop
    // serves only for this comparison and is not followed.
    if (brandNames != FShownBrands || FModel.selectedShop() != FShownShop) {
        cmbLeatherBrand->clear();
        cmbLeatherBrand->addItems(brandNames);
        FShownBrands = brandNames;
        FShownShop = FModel.selectedShop();
    }
    cmbLeatherBrand->setCurrentIndex(FModel.BrandIndex());

    // Name and texture are copied beside the pointer so that an edit of the same leather is
    // noticed: if its texture goes from 4 to 7, the pointer is equal but the entries differ, and
    // the list is filled anew.
    std::vector<TShownEntry> entries;
    for (int entry = 0; entry < FModel.entryCount(); ++entry) {
        const TKV_Catalog* leather = FModel.leatherOfEntry(entry);
        entries.push_back(
            {leather, leather ? leather->FName : QString(), leather ? leather->textureId() : 0});
    }
    if (entries != FShownEntries) {
        lbLeatherItems->clear();
        for (const TShownEntry& entry : entries) {
            auto* item = new QListWidgetItem(lbLeatherItems);
            if (entry.Leather) {
                item->setText(entry.Leather->FName);
                // The hint fixes the height of the row. A width of 0 asks for no room of its own.
                item->setSizeHint(QSize(0, 96));
            } else {
                item->setText(QStringLiteral("-"));
                item->setIcon(QIcon(noLeatherSwatch()));
                item->setSizeHint(QSize(0, 70));
            }
        }
        // Must come before the loop below, because showThumbnail looks up the leather of a row in
        // FShownEntries.
        FShownEntries = std::move(entries);
        // Thumbnails made before show at once; those of the rows in view are asked for.
        for (int row = 0; row < int(FShownEntries.size()); ++row)
            showThumbnail(row);
    }
    lbLeatherItems->setCurrentRow(FModel.EntryIndex());
    // Needed even if nothing scrolled: new rows can stand in view without any scroll, show or
    // resize to announce them. It follows setCurrentRow, which may scroll the list.
    wantShownThumbnails();

    const TLeatherDetails details = FModel.details();
    showLink(lblShopURL, QStringLiteral("Shop URL: "), details.ShopURL, details.ShopURL);
    showLink(lblBrandURL, QStringLiteral("Brand URL: "), details.BrandURL, details.BrandURL);
    // Here text and address differ: the label shows the price and opens the leather's page. A
    // price without an address is shown as plain text.
    showLink(lblLeatherPrice, QStringLiteral("Price: "), details.PriceText, details.LeatherURL);
    lblShopURL->setToolTip(details.ShopHint);
    lblBrandURL->setToolTip(details.BrandHint);
    memoLeatherDescription->setPlainText(details.Description);

    // Editing and deleting share one condition at each level. The button that adds a shop is not
    // set here and stays enabled.
    sbLeather_editShop->setEnabled(FModel.canEditShop());
    sbLeather_deleteShop->setEnabled(FModel.canEditShop());
    sbLeather_addBrand->setEnabled(FModel.canAddBrand());
    sbLeather_editBrand->setEnabled(FModel.canEditBrand());
    sbLeather_deleteBrand->setEnabled(FModel.canEditBrand());
    sbLeather_addLeather->setEnabled(FModel.canAddLeather());
    sbLeather_editLeather->setEnabled(FModel.canEditLeather());
    sbLeather_deleteLeather->setEnabled(FModel.canEditLeather());
    FShowing = false;
}
