#include "editor/ui/NamedWidgets.h"
#include "editor/ui/TranslatedDialog.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

// A lookup over a few phrases, switched between German and none (English).
struct TPhrases {
    bool german = true;
    TTranslate translate() const
    {
        return [this](const QString& key, const QString& english) {
            static const QHash<QString, QString> de = {
                {QStringLiteral("lblWidth"), QStringLiteral("Breite:")},
                {QStringLiteral("chkKeep"), QStringLiteral("Behalten")},
                {QStringLiteral("lblValue"), QStringLiteral("Wert")},
            };
            return german ? de.value(key, english) : english;
        };
    }
};

// A dialog with two captions, a value label that shows a number, and a caption with no phrase.
struct TSampleDialog : TTranslatedDialog {
    QLabel* width = newNamed<QLabel>(QStringLiteral("lblWidth"), QStringLiteral("Width:"));
    QCheckBox* keep = newNamed<QCheckBox>(QStringLiteral("chkKeep"), QStringLiteral("Keep"));
    QLabel* value = newNamed<QLabel>(QStringLiteral("lblValue"), QString());
    QLabel* plain = newNamed<QLabel>(QStringLiteral("lblPlain"), QStringLiteral("Plain"));

    TSampleDialog()
    {
        auto* column = new QVBoxLayout(this);
        for (QWidget* w : std::initializer_list<QWidget*>{width, keep, value, plain})
            column->addWidget(w);
        value->setText(QStringLiteral("12.5"));
    }
    QStringList shown() const
    {
        return {width->text(), keep->text(), value->text(), plain->text()};
    }
};

TEST(TranslatedDialog, TranslatesItsCaptionsRightBeforeItShowsAndLeavesValuesAlone)
{
    TPhrases phrases;
    TSampleDialog dialog;
    dialog.setTranslate(phrases.translate());
    const QStringList built = {QStringLiteral("Width:"), QStringLiteral("Keep"),
                               QStringLiteral("12.5"), QStringLiteral("Plain")};
    EXPECT_EQ(dialog.shown(), built) << "nothing is translated before the dialog shows";

    dialog.show();
    EXPECT_EQ(dialog.shown(), (QStringList{QStringLiteral("Breite:"), QStringLiteral("Behalten"),
                                           QStringLiteral("12.5"), QStringLiteral("Plain")}));

    dialog.hide();
    phrases.german = false;
    dialog.show();
    EXPECT_EQ(dialog.shown(), built) << "back in English";
}

// Controls made without a mark are translated by their names too; a switch back shows the text
// they were made with, and a control that shows values keeps it although its name has a phrase.
TEST(TranslatedDialog, TranslatesEveryNamedControlByItsNameAndLeavesValuesAlone)
{
    bool german = true;
    const TTranslate translate = [&german](const QString& key, const QString& english) {
        static const QHash<QString, QString> de = {
            {QStringLiteral("gbSpeed"), QStringLiteral("Tempo")},
            {QStringLiteral("rbFast"), QStringLiteral("Schnell")},
            {QStringLiteral("lblCount"), QStringLiteral("Anzahl")},
        };
        return german ? de.value(key, english) : english;
    };
    TTranslatedDialog dialog;
    dialog.setTranslate(translate);
    auto* column = new QVBoxLayout(&dialog);
    auto* speed = new QGroupBox(QStringLiteral("Speed"));
    speed->setObjectName(QStringLiteral("gbSpeed"));
    auto* fast = new QRadioButton(QStringLiteral("Fast"));
    fast->setObjectName(QStringLiteral("rbFast"));
    auto* count = new QLabel(QStringLiteral("12"));
    count->setObjectName(QStringLiteral("lblCount"));
    markShowsValues(count);
    auto* other = new QLabel(QStringLiteral("Other"));
    other->setObjectName(QStringLiteral("lblOther"));
    for (QWidget* w : std::initializer_list<QWidget*>{speed, fast, count, other})
        column->addWidget(w);
    const auto shown = [&] {
        return QStringList{speed->title(), fast->text(), count->text(), other->text()};
    };

    dialog.show();
    EXPECT_EQ(shown(), (QStringList{"Tempo", "Schnell", "12", "Other"}));
    dialog.hide();
    german = false;
    other->setText(QStringLiteral("Changed"));
    dialog.show();
    EXPECT_EQ(shown(), (QStringList{"Speed", "Fast", "12", "Changed"}));
}

// A dialog opened at a size too small for its translated texts grows until a wrapped note shows
// whole and a caption that cannot wrap fits in its width.
TEST(TranslatedDialog, GrowsRightBeforeItShowsUntilItsTextsFit)
{
    const TTranslate translate = [](const QString& key, const QString& english) {
        if (key == QStringLiteral("lblNote"))
            return QStringLiteral("Ein langer Hinweis, der in einem schmalen Fenster auf viele "
                                  "Zeilen umbricht und dennoch ganz zu lesen sein muss.");
        if (key == QStringLiteral("chkLong"))
            return QStringLiteral("Eine lange Beschriftung, die nicht umbrechen kann");
        return english;
    };
    TTranslatedDialog dialog;
    dialog.setTranslate(translate);
    auto* column = new QVBoxLayout(&dialog);
    auto* note = newNamed<QLabel>(QStringLiteral("lblNote"), QStringLiteral("A note."));
    note->setWordWrap(true);
    auto* check = newNamed<QCheckBox>(QStringLiteral("chkLong"), QStringLiteral("Short"));
    column->addWidget(note);
    column->addWidget(check);
    dialog.resize(120, 40);

    dialog.show();
    EXPECT_GE(note->height(), note->heightForWidth(note->width()));
    EXPECT_GE(check->width(), check->sizeHint().width());
}

TEST(TranslatedDialog, WithoutALookupShowsWhatItWasBuiltWith)
{
    TSampleDialog dialog;
    dialog.show();
    EXPECT_EQ(dialog.shown(), (QStringList{QStringLiteral("Width:"), QStringLiteral("Keep"),
                                           QStringLiteral("12.5"), QStringLiteral("Plain")}));
}

// translateForm: the form's title from the phrase of its name, a button that runs an action by
// the action's key, and a caption without a phrase left as it stands.
TEST(TranslateForm, TitleCaptionsAndActionButtonsTakeTheirPhrases)
{
    const TTranslate translate = [](const QString& key, const QString& english) {
        static const QHash<QString, QString> de = {
            {QStringLiteral("frmSample"), QStringLiteral("Beispiel")},
            {QStringLiteral("lblWidth"), QStringLiteral("Breite:")},
            {QStringLiteral("actUndo"), QStringLiteral("Rückgängig")},
            {QStringLiteral("btnUndo"), QStringLiteral("(the button's own key)")},
        };
        return de.value(key, english);
    };
    TSampleDialog dialog;
    dialog.setObjectName(QStringLiteral("frmSample"));
    dialog.setWindowTitle(QStringLiteral("Sample"));
    auto* undo = new QPushButton(QStringLiteral("Undo"), &dialog);
    undo->setObjectName(QStringLiteral("btnUndo"));
    markActionCaption(undo, QStringLiteral("actUndo"));

    translateForm(dialog, translate);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Beispiel"));
    EXPECT_EQ(undo->text(), QStringLiteral("Rückgängig"));
    EXPECT_EQ(dialog.shown(), (QStringList{QStringLiteral("Breite:"), QStringLiteral("Keep"),
                                           QStringLiteral("12.5"), QStringLiteral("Plain")}));

    // A form whose name has no phrase keeps its title.
    QDialog other;
    other.setObjectName(QStringLiteral("frmOther"));
    other.setWindowTitle(QStringLiteral("Other"));
    translateForm(other, translate);
    EXPECT_EQ(other.windowTitle(), QStringLiteral("Other"));
}

// A caption's '&' before a letter or digit marks the access key and stays; "&&" stays; every
// other '&' is doubled, so that the widget draws it.
TEST(MnemonicCaption, KeepsAccessKeysAndDoublesEveryOtherAmpersand)
{
    const struct {
        const char* caption;
        const char* text;
    } cases[] = {
        {"Hot Keys & Shortcut Keys", "Hot Keys && Shortcut Keys"},
        {"&File", "&File"},
        {"ファイル(&F)", "ファイル(&F)"},
        {"&Файл", "&Файл"},
        {"À &propos de Tandrel...", "À &propos de Tandrel..."},
        {"Bold && Italic", "Bold && Italic"},
        {"Save &2", "Save &2"},
        {"Fish &", "Fish &&"},
        {"&", "&&"},
        {"A &&& B", "A &&&& B"},
        {"A &(", "A &&("},
        {"", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(mnemonicCaption(QString::fromUtf8(c.caption)), QString::fromUtf8(c.text))
            << c.caption;
        // Applying it twice changes nothing more.
        EXPECT_EQ(mnemonicCaption(QString::fromUtf8(c.text)), QString::fromUtf8(c.text)) << c.text;
    }
}

// A phrase with a lone '&' shows it on a check box, a button and a group box; a label, which draws
// its text as it stands, takes the phrase unchanged.
TEST(TranslatedDialog, ButtonsAndGroupBoxesShowALoneAmpersandAsWritten)
{
    const TTranslate translate = [](const QString&, const QString&) {
        return QStringLiteral("Salt & Pepper");
    };
    QDialog dialog;
    auto* label = newNamed<QLabel>(QStringLiteral("lblA"), QStringLiteral("A"), &dialog);
    auto* check = newNamed<QCheckBox>(QStringLiteral("chkB"), QStringLiteral("B"), &dialog);
    auto* button = newNamed<QPushButton>(QStringLiteral("btnC"), QStringLiteral("C"), &dialog);
    auto* group = new QGroupBox(QStringLiteral("D"), &dialog);
    group->setObjectName(QStringLiteral("gbD"));
    markCaption(group);

    retranslateCaptions(dialog, translate);
    EXPECT_EQ(label->text(), QStringLiteral("Salt & Pepper"));
    EXPECT_EQ(check->text(), QStringLiteral("Salt && Pepper"));
    EXPECT_EQ(button->text(), QStringLiteral("Salt && Pepper"));
    EXPECT_EQ(group->title(), QStringLiteral("Salt && Pepper"));
}

} // namespace
