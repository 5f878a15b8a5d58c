#pragma once

#include <QString>
#include <functional>

class TEditor;

// The about box: the version, a notice and the program's links; shown without waiting.
class IAboutBox {
  public:
    virtual ~IAboutBox() = default;
    virtual void showAbout(const QString& versionText) = 0;
};

// The language menu's commands and the Help menu: importing a translation file, choosing a
// language, the program's web pages, its documents (release notes, licence terms, donations) and
// the about box. The language items themselves are built by the window from languageMenuItems().
class TLocalization {
  public:
    // Registers the menus, their rows and the commands. Call before the window starts.
    void connect(TEditor& editor);

    // Told after an import that replaced the lookup's phrases: its languages may have changed, so
    // the language menu is built again. A failed import leaves the phrases, and so the menu with
    // its check mark, as they were.
    void setLanguagesChangedListener(std::function<void()> listener)
    {
        FLanguagesChanged = std::move(listener);
    }

    // A language item was chosen: its code becomes the language; an item without a code does
    // nothing.
    void miSelectLangClick(const QString& code);
    // Asks for a translation file and replaces the lookup's phrases by its phrases. The language
    // stays as it is and nothing is translated again: the user picks a language from the rebuilt
    // menu. A file that cannot be read changes nothing and its error is shown.
    void actImportTranslationFileExecute();
    // Opens the page of a help command ("actVisitFAQ") for the current language.
    void openHelpPage(const QString& actionName);

  private:
    TEditor* FEditor = nullptr;
    std::function<void()> FLanguagesChanged;
};
