#include "editor/ui/NamedWidgets.h"
#include "editor/ui/TranslatedDialog.h"

#include <QCheckBox>
#include <QHash>
#include <QLabel>
#include <QPushButton>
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

} // namespace
