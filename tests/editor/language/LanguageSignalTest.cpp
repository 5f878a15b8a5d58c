/*
 * Checks when and how often listeners hear of a language switch. The first two tests use a bare
 * TLanguage to cover call order, removal by id and removal from inside a call. The last one
 * switches through a started editor and reads every place that keeps the language from within the
 * listener.
 */
#include "editor/StartedEditor.h"
#include "editor/document/Document.h"
#include "editor/language/Language.h"
#include "editor/settings/KV_Options.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace {

TEST(LanguageSignal, EachSwitchTellsEveryListenerOnceInOrder)
{
    TLanguage language;
    QStringList told;
    language.addListener([&] { told << QStringLiteral("first:") + language.LangID(); });
    const int second =
        language.addListener([&] { told << QStringLiteral("second:") + language.LangID(); });

    language.setLangID(QStringLiteral("ja"));
    EXPECT_EQ(told, (QStringList{QStringLiteral("first:ja"), QStringLiteral("second:ja")}));

    told.clear();
    language.removeListener(second);
    language.setLangID(QStringLiteral("en"));
    EXPECT_EQ(told, QStringList{QStringLiteral("first:en")});
}

TEST(LanguageSignal, AListenerMayLeaveWhileBeingTold)
{
    TLanguage language;
    int calls = 0;
    int id = 0;
    // The lambda takes id by reference because addListener returns it only after the lambda
    // exists; it is read at the first switch.
    id = language.addListener([&] {
        ++calls;
        language.removeListener(id);
    });
    language.setLangID(QStringLiteral("ja"));
    language.setLangID(QStringLiteral("en"));
    EXPECT_EQ(calls, 1);
}

TEST(LanguageSignal, TheEditorTellsOnceTheNewLanguageIsEverywhere)
{
    TStartedEditor started;
    TEditor& editor = *started.editor;
    QStringList seen;
    // A second notification would leave six entries instead of three.
    editor.Language().addListener([&] {
        seen << editor.LangID() << editor.Options().FLangID
             << editor.Document().PathList().LangID();
    });
    editor.setLanguage(QStringLiteral("ja"));
    EXPECT_EQ(seen,
              (QStringList{QStringLiteral("ja"), QStringLiteral("ja"), QStringLiteral("ja")}));
}

} // namespace
