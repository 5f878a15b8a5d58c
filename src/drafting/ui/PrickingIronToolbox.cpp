/*
 * Lets the user pick, edit, add, delete and reorder the groups of a pricking-iron library.
 * Selecting a row loads its group's iron into the controls; edits there reach only the previews,
 * through a cloned iron, until they are applied to the group. An enabled Apply button is the mark
 * of unapplied edits, and OK asks about them. Applying, adding, deleting and moving change the
 * library at once, so cancelling does not take them back; FIsUpdated records that such a change
 * happened. The port at the end runs a new dialog for each request and collects its result.
 */
#include "drafting/ui/PrickingIronToolbox.h"

#include "drafting/irons/PrickingIronLibrary.h"
#include "drafting/ui/PrickingIronPreview.h"
#include "drafting/ui/PrickingIronToolboxBlades.h"
#include "editor/Editor.h"
#include "editor/EditorHost.h"
#include "editor/ui/ExpressionNumberBox.h"
#include "editor/ui/GuardedCall.h"
#include "model/irons/PrickingIron.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int kMagSize = 105;
constexpr int kStripSize = 60;

// Reads back the pointer that newItem() stored; a null item, as when no row is current, gives
// null.
TPrickingIronGroup* groupOf(const QListWidgetItem* item)
{
    return item ? static_cast<TPrickingIronGroup*>(item->data(Qt::UserRole).value<void*>())
                : nullptr;
}

// The item holds a bare pointer and does not own the group, so the group has to outlive it. The
// item is made without a list; the addItem() call that follows hands it over.
QListWidgetItem* newItem(TPrickingIronGroup& group)
{
    auto* item = new QListWidgetItem(group.PrickingIron().Name());
    item->setData(Qt::UserRole, QVariant::fromValue(static_cast<void*>(&group)));
    return item;
}

} // namespace

TfrmChangeStitchingHoleType::TfrmChangeStitchingHoleType(TEditor& editor,
                                                         TPrickingIronLibrary& library,
                                                         QWidget* parent)
    : TTranslatedDialog(parent), FEditor(editor), FLibrary(library)
{
    setTranslate(editorTranslate(editor));
    setObjectName(QStringLiteral("frmChangeStitchingHoleType"));
    setWindowTitle(phrase("frmChangeStitchingHoleType", "Change Stitching Hole Type"));
    buildControls();
}

TfrmChangeStitchingHoleType::~TfrmChangeStitchingHoleType() = default;

// The key goes to the editor's translation together with the English text.
QString TfrmChangeStitchingHoleType::phrase(const char* key, const char* english) const
{
    return FEditor.translate(QString::fromLatin1(key), QString::fromUtf8(english));
}

void TfrmChangeStitchingHoleType::buildControls()
{
    auto* title = new QLabel(QStringLiteral("Pricking Iron Toolbox"), this);
    title->setObjectName(QStringLiteral("lblPTB_Title"));
    QFont font = title->font();
    font.setPointSize(16);
    title->setFont(font);

    lbPrickingIronGroups = new QListWidget(this);
    lbPrickingIronGroups->setObjectName(QStringLiteral("lbPrickingIronGroups"));
    btnCreateNewGroup = new QPushButton(QStringLiteral("Add New"), this);
    btnCreateNewGroup->setObjectName(QStringLiteral("btnCreateNewGroup"));
    btnDeletePrickingIronGroup = new QPushButton(QStringLiteral("Delete"), this);
    btnDeletePrickingIronGroup->setObjectName(QStringLiteral("btnDeletePrickingIronGroup"));
    btnDeletePrickingIronGroup->setEnabled(false);
    btnUp = new QPushButton(QStringLiteral("△"), this);
    btnUp->setObjectName(QStringLiteral("btnUp"));
    btnDown = new QPushButton(QStringLiteral("▽"), this);
    btnDown->setObjectName(QStringLiteral("btnDown"));
    auto* listButtons = new QHBoxLayout;
    for (QPushButton* button : {btnCreateNewGroup, btnDeletePrickingIronGroup, btnUp, btnDown})
        listButtons->addWidget(button);
    auto* left = new QVBoxLayout;
    left->addWidget(lbPrickingIronGroups);
    left->addLayout(listButtons);

    pnlProperties = new QWidget(this);
    pnlProperties->setObjectName(QStringLiteral("pnlProperties"));
    // The properties, Delete and Apply start disabled because no group is selected yet;
    // lbPrickingIronGroupsChange() enables the first two on selection.
    pnlProperties->setEnabled(false);
    cmbStitchingHoleType = new QComboBox(pnlProperties);
    cmbStitchingHoleType->setObjectName(QStringLiteral("cmbStitchingHoleType"));
    // The order of these entries is part of the data mapping: their positions go through
    // bladeTypeToIndex() and indexToBladeType(), so an entry moved or inserted here must be
    // matched there.
    cmbStitchingHoleType->addItems({QStringLiteral("菱目 (Diamond Shape)"),
                                    QStringLiteral("ヨーロッパ目 (French Style)"),
                                    QStringLiteral("平目 (Flat)"), QStringLiteral("丸目 (Round)")});
    // Only the width may be 0. Height and pitch start at 0.1, so an edited iron keeps a size above
    // zero and a pitch that lets the preview rows advance.
    nbWidth = new TExpressionNumberBox(QStringLiteral("nbWidth"), 0, 10, 0.1, 2, pnlProperties);
    nbHeight = new TExpressionNumberBox(QStringLiteral("nbHeight"), 0.1, 10, 0.1, 2, pnlProperties);
    nbAngle = new TExpressionNumberBox(QStringLiteral("nbAngle"), -45, 45, 0.1, 1, pnlProperties);
    nbPitch = new TExpressionNumberBox(QStringLiteral("nbPitch"), 0.1, 100, 0.05, 2, pnlProperties);
    nbWidth->setValue(5.0);
    nbHeight->setValue(5.0);
    nbAngle->setValue(5.0);
    nbPitch->setValue(4.0);
    edPrickingIronName = new QLineEdit(pnlProperties);
    edPrickingIronName->setObjectName(QStringLiteral("edPrickingIronName"));
    edNumOfBlades = new QLineEdit(pnlProperties);
    edNumOfBlades->setObjectName(QStringLiteral("edNumOfBlades"));
    // Turns the input method off for this field, which takes plain numbers separated by spaces.
    edNumOfBlades->setAttribute(Qt::WA_InputMethodEnabled, false);
    auto* form = new QFormLayout(pnlProperties);
    const auto addRow = [form, this](const char* name, const char* english, QWidget* field) {
        auto* label = new QLabel(QString::fromLatin1(english), pnlProperties);
        label->setObjectName(QString::fromLatin1(name));
        label->setBuddy(field);
        form->addRow(label, field);
    };
    addRow("lblPTB_Kind", "Kind:", cmbStitchingHoleType);
    addRow("lblPTB_Width", "Width:", nbWidth);
    addRow("lblPTB_Height", "Height:", nbHeight);
    addRow("lblPTB_Rotation", "Rotation:", nbAngle);
    addRow("lblPTB_Pitch", "Pitch:", nbPitch);
    addRow("lblPTB_Name", "Name:", edPrickingIronName);
    addRow("lblPTB_NumBlades", "Blades:", edNumOfBlades);

    // The previews call this at each paint. Capturing the dialog works because they are its
    // children and do not outlive it.
    const auto source = [this] { return previewIron(); };
    pbMag = new TPrickingIronPreview(TPrickingIronPreview::TKind::Magnified, source, this);
    pbMag->setObjectName(QStringLiteral("pbMag"));
    pbMag->setFixedSize(kMagSize, kMagSize);
    pbHorizontal = new TPrickingIronPreview(TPrickingIronPreview::TKind::Horizontal, source, this);
    pbHorizontal->setObjectName(QStringLiteral("pbHorizontal"));
    pbHorizontal->setFixedHeight(kStripSize);
    pbVertical = new TPrickingIronPreview(TPrickingIronPreview::TKind::Vertical, source, this);
    pbVertical->setObjectName(QStringLiteral("pbVertical"));
    pbVertical->setFixedWidth(kStripSize);
    chkShow5mm = new QCheckBox(QStringLiteral("Show Axis"), this);
    chkShow5mm->setObjectName(QStringLiteral("chkShow5mm"));
    chkPTB_Invert = new QCheckBox(QStringLiteral("Reverse Blade"), this);
    chkPTB_Invert->setObjectName(QStringLiteral("chkPTB_Invert"));
    btnPTB_ApplyChange = new QPushButton(QStringLiteral("Apply Changes Made"), this);
    btnPTB_ApplyChange->setObjectName(QStringLiteral("btnPTB_ApplyChange"));
    btnPTB_ApplyChange->setEnabled(false);
    auto* magColumn = new QVBoxLayout;
    magColumn->addWidget(pbMag);
    magColumn->addWidget(chkShow5mm);
    magColumn->addWidget(chkPTB_Invert);
    magColumn->addWidget(btnPTB_ApplyChange);
    magColumn->addStretch();

    Button1 = new QPushButton(QStringLiteral("OK"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setDefault(true);
    Button2 = new QPushButton(phrase("Cancel", "Cancel"), this);
    Button2->setObjectName(QStringLiteral("Button2"));
    auto* closeButtons = new QHBoxLayout;
    closeButtons->addStretch();
    closeButtons->addWidget(Button1);
    closeButtons->addWidget(Button2);

    auto* grid = new QGridLayout(this);
    grid->addWidget(title, 0, 0, 1, 4);
    grid->addLayout(left, 1, 0);
    grid->addWidget(pnlProperties, 1, 1);
    grid->addLayout(magColumn, 1, 2);
    grid->addWidget(pbVertical, 1, 3);
    grid->addWidget(pbHorizontal, 2, 0, 1, 4);
    grid->addLayout(closeButtons, 3, 0, 1, 4);

    // The signals are connected last: the handlers use the previews and buttons made above, and
    // the starting values set earlier do not count as edits.
    IEditorHost& host = FEditor.Host();
    connectGuarded(lbPrickingIronGroups, &QListWidget::currentRowChanged, this, host,
                   [this] { lbPrickingIronGroupsChange(); });
    connectGuarded(cmbStitchingHoleType, &QComboBox::currentIndexChanged, this, host,
                   [this] { nbWidthChange(false); });
    for (TExpressionNumberBox* box : {nbWidth, nbHeight, nbAngle, nbPitch})
        connectGuarded(box, &QDoubleSpinBox::valueChanged, this, host,
                       [this] { nbWidthChange(false); });
    for (QLineEdit* edit : {edPrickingIronName, edNumOfBlades})
        connectGuarded(edit, &QLineEdit::textChanged, this, host, [this] { nbWidthChange(false); });
    // These boxes change only how the previews look, not the iron, so they pass true and do not
    // enable Apply.
    for (QCheckBox* box : {chkShow5mm, chkPTB_Invert})
        connectGuarded(box, &QCheckBox::toggled, this, host, [this] { nbWidthChange(true); });
    connectGuarded(btnPTB_ApplyChange, &QPushButton::clicked, this, host,
                   [this] { btnPTB_ApplyChangeClick(); });
    connectGuarded(btnCreateNewGroup, &QPushButton::clicked, this, host,
                   [this] { btnCreateNewGroupClick(); });
    connectGuarded(btnDeletePrickingIronGroup, &QPushButton::clicked, this, host,
                   [this] { btnDeletePrickingIronGroupClick(); });
    connectGuarded(btnUp, &QPushButton::clicked, this, host, [this] { btnUpClick(-1); });
    connectGuarded(btnDown, &QPushButton::clicked, this, host, [this] { btnUpClick(+1); });
    connectGuarded(Button1, &QPushButton::clicked, this, host, [this] { Button1Click(); });
    connect(Button2, &QPushButton::clicked, this, &QDialog::reject);
}

// Appends one row per group in library order without clearing the list first, so it is meant for a
// single call on a new dialog. Row numbers then equal library positions, which btnUpClick() relies
// on.
void TfrmChangeStitchingHoleType::fillList()
{
    for (const auto& group : FLibrary.groups())
        lbPrickingIronGroups->addItem(newItem(*group));
    // Nothing is selected at first: the properties stay disabled until the user picks a group.
    // A list that takes the focus makes its first item current, so the focus starts on OK.
    lbPrickingIronGroups->setCurrentRow(-1);
    Button1->setFocus();
}

TPrickingIronGroup* TfrmChangeStitchingHoleType::getSelectedGroup() const
{
    return groupOf(lbPrickingIronGroups->currentItem());
}

bool TfrmChangeStitchingHoleType::IsInverted() const
{
    return chkPTB_Invert->isChecked();
}

// Runs when the current row changes, and directly after a deletion. It records the selected group,
// which the previews and Apply work on, and loads the stored iron into the controls, replacing
// what they showed for the previous group.
void TfrmChangeStitchingHoleType::lbPrickingIronGroupsChange()
{
    TPrickingIronGroup* group = getSelectedGroup();
    FSelectedPrickingIronGroup = group;
    if (!group) {
        btnDeletePrickingIronGroup->setEnabled(false);
        pnlProperties->setEnabled(false);
        btnPTB_ApplyChange->setEnabled(false);
        repaintPreviews();
        return;
    }
    const TPrickingIron& iron = group->PrickingIron();
    // Each setter below can fire nbWidthChange(); the flag stops it from taking the loading for an
    // edit by the user and enabling Apply.
    FLoading = true;
    btnDeletePrickingIronGroup->setEnabled(!group->IsSystemGroup());
    edPrickingIronName->setText(iron.Name());
    nbWidth->setValue(double(iron.Width()));
    nbHeight->setValue(double(iron.Height()));
    nbAngle->setValue(double(iron.Angle()));
    nbPitch->setValue(double(iron.Pitch()));
    const quint8 kind = bladeTypeToIndex(iron.BladeType());
    // A blade type without an entry shows as an empty choice, index -1, which
    // applyControlsToIron() takes as leave the type alone.
    cmbStitchingHoleType->setCurrentIndex(kind == kNoBladeIndex ? -1 : int(kind));
    pnlProperties->setEnabled(true);
    edNumOfBlades->setText(bladeCountsText(*group));
    FLoading = false;
    btnPTB_ApplyChange->setEnabled(false);
    repaintPreviews();
}

// The common handler of the edit controls. With display true only the look of the previews
// changed; with false the iron's data did, and Apply is enabled, unless the controls are just
// being loaded or no group is selected.
void TfrmChangeStitchingHoleType::nbWidthChange(bool display)
{
    pbMag->setInverted(chkPTB_Invert->isChecked());
    pbMag->setShowAxis(chkShow5mm->isChecked());
    pbHorizontal->setInverted(chkPTB_Invert->isChecked());
    pbVertical->setInverted(chkPTB_Invert->isChecked());
    repaintPreviews();
    if (!display && !FLoading && FSelectedPrickingIronGroup)
        btnPTB_ApplyChange->setEnabled(true);
}

// Serves both the preview clone and the real iron, so the previews show what Apply will store. The
// values are those of the boxes after rounding: a pitch of 3.847 was loaded as 3.85, and 3.85 is
// written. The blade counts belong to the group and are handled in btnPTB_ApplyChangeClick().
void TfrmChangeStitchingHoleType::applyControlsToIron(TPrickingIron& iron) const
{
    iron.setName(edPrickingIronName->text());
    if (cmbStitchingHoleType->currentIndex() >= 0)
        iron.setBladeType(indexToBladeType(cmbStitchingHoleType->currentIndex()));
    iron.setWidth(float(nbWidth->value()));
    iron.setHeight(float(nbHeight->value()));
    iron.setAngle(float(nbAngle->value()));
    iron.setPitch(float(nbPitch->value()));
}

std::unique_ptr<TPrickingIron> TfrmChangeStitchingHoleType::previewIron() const
{
    if (!FSelectedPrickingIronGroup)
        return nullptr;
    // The edits go into a clone, so painting never changes the library's iron.
    std::unique_ptr<TPrickingIron> iron = FSelectedPrickingIronGroup->PrickingIron().Clone();
    applyControlsToIron(*iron);
    return iron;
}

void TfrmChangeStitchingHoleType::repaintPreviews()
{
    // update() only schedules a paint. Several calls during a load merge into one, which runs
    // after the controls have their final values.
    pbMag->update();
    pbHorizontal->update();
    pbVertical->update();
}

// Returns whether the edits were stored; Button1Click() keeps the dialog open on false. The blade
// counts are parsed before anything is changed, so a wrong entry leaves the group as it was.
bool TfrmChangeStitchingHoleType::btnPTB_ApplyChangeClick()
{
    TPrickingIronGroup* group = FSelectedPrickingIronGroup;
    if (!group)
        return false;
    const TBladeCounts counts = parseBladeCounts(edNumOfBlades->text());
    if (counts.Error != TBladeCountsError::None) {
        const QString text =
            counts.Error == TBladeCountsError::BelowOne
                ? phrase("bladeformaterror2", "Please put 1 or larger number(s) in the numbers "
                                              "of blades field separated by space.")
                : phrase("bladeformaterror", "Error in number of blades. Please put numbers "
                                             "separated by space.");
        FEditor.Host().messageDlg(text, TMsgDlgType::Error, TMsgDlgBtn::OK);
        return false;
    }
    // The old counts are cleared before the new set is built, so that none of them remain. For 2
    // and 4, the call with 1 comes first, then 2 and 4 are appended in the order parsed.
    group->clearAvailableBlades();
    group->addPrickingIron(1);
    for (const int count : counts.Counts)
        group->appendAvailableBlades(count);
    applyControlsToIron(group->PrickingIron());
    btnPTB_ApplyChange->setEnabled(false);
    // The list shows a copy of the name, so it has to be renamed along with the iron.
    if (QListWidgetItem* item = lbPrickingIronGroups->currentItem())
        item->setText(group->PrickingIron().Name());
    FIsUpdated = true;
    return true;
}

void TfrmChangeStitchingHoleType::btnCreateNewGroupClick()
{
    // The library takes ownership and returns the reference that the list item points to, so this
    // comes before the item is made.
    TPrickingIronGroup& group = FLibrary.append(std::make_unique<TPrickingIronGroup>(false));
    lbPrickingIronGroups->addItem(newItem(group));
    FIsUpdated = true;
    // Selecting the new last row comes after the append, as it runs lbPrickingIronGroupsChange(),
    // which loads the group into the controls.
    lbPrickingIronGroups->setCurrentRow(lbPrickingIronGroups->count() - 1);
}

void TfrmChangeStitchingHoleType::btnDeletePrickingIronGroupClick()
{
    TPrickingIronGroup* group = getSelectedGroup();
    if (!group)
        return;
    IEditorHost& host = FEditor.Host();
    // Delete is already disabled for system groups; the check here holds the rule for any other
    // way into this method.
    if (group->IsSystemGroup()) {
        host.messageDlg(phrase("CannotDeleteSystePrickingIrons",
                               "This pricking iron group is defined by system. Cannot be deleted."),
                        TMsgDlgType::Error, TMsgDlgBtn::OK);
        return;
    }
    const QString ask = phrase("OK2DeletePrickingIron", "Are you sure to delete ");
    const QString name = group->PrickingIron().Name();
    // In Japanese the name comes before the question; otherwise it follows, with a question mark
    // added.
    const QString text = FEditor.LangID() == QStringLiteral("ja")
                             ? name + ask
                             : ask + name + QStringLiteral("?");
    if (host.messageDlg(text, TMsgDlgType::Confirmation, TMsgDlgBtn::Yes | TMsgDlgBtn::Cancel) ==
        TMsgDlgBtn::Cancel)
        return;
    FLibrary.retire(*group);
    // takeItem() gives up the list's ownership, so the item must be deleted here.
    delete lbPrickingIronGroups->takeItem(lbPrickingIronGroups->currentRow());
    FIsUpdated = true;
    // Loads whichever row is current after the removal, or disables the controls if the list is
    // now empty.
    lbPrickingIronGroupsChange();
}

// A step of -1 moves the selected group up and +1 down. With no selection, or at the end of the
// list, nothing happens and FIsUpdated stays as it was.
void TfrmChangeStitchingHoleType::btnUpClick(int step)
{
    const int from = lbPrickingIronGroups->currentRow();
    const int to = from + step;
    if (from < 0 || to < 0 || to >= lbPrickingIronGroups->count())
        return;
    FIsUpdated = true;
    // Library and list make the same move, so their positions stay equal. Moving B down in A, B, C
    // goes from 1 to 2: taking it leaves A, C, and inserting at 2 gives A, C, B.
    FLibrary.move(from, to);
    QListWidgetItem* item = lbPrickingIronGroups->takeItem(from);
    lbPrickingIronGroups->insertItem(to, item);
    // Taking the item out made a neighbour current, so the moved row is selected again; repeated
    // clicks then carry the same group on.
    lbPrickingIronGroups->setCurrentRow(to);
}

// Closes at once when nothing is waiting to be applied. Otherwise Yes applies and then accepts, No
// closes as rejected without storing the edits, and Cancel leaves the dialog open.
void TfrmChangeStitchingHoleType::Button1Click()
{
    if (!btnPTB_ApplyChange->isEnabled()) {
        accept();
        return;
    }
    const TMsgDlgBtn answer = FEditor.Host().messageDlg(
        phrase("applychanges", "Do you want to apply changes before closing?"),
        TMsgDlgType::Confirmation, TMsgDlgBtn::Yes | TMsgDlgBtn::No | TMsgDlgBtn::Cancel);
    if (answer == TMsgDlgBtn::Yes) {
        // Changes that could not be applied keep the dialog open for the user to mend them.
        if (btnPTB_ApplyChangeClick())
            accept();
    } else if (answer == TMsgDlgBtn::No) {
        reject();
    }
}

// The parent owns the port and is also the parent widget of each dialog it opens.
TPrickingIronToolboxPort::TPrickingIronToolboxPort(TEditor& editor, QWidget* parent)
    : QObject(parent), FEditor(editor), FParent(parent)
{
}

// The dialog lives only for this call, so its state is read before it goes. Everything is filled
// in after a cancel as well: IsUpdated can be true while Accepted is false, since earlier changes
// to the library stand. SelectedGroup is null when no row is current.
TPrickingIronToolboxResult TPrickingIronToolboxPort::execute(TPrickingIronLibrary& library)
{
    TfrmChangeStitchingHoleType dialog(FEditor, library, FParent);
    dialog.fillList();
    TPrickingIronToolboxResult result;
    result.Accepted = dialog.exec() == QDialog::Accepted;
    result.Inverted = dialog.IsInverted();
    result.SelectedGroup = dialog.getSelectedGroup();
    result.IsUpdated = dialog.IsUpdated();
    return result;
}
