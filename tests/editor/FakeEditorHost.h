#pragma once

#include "editor/EditorHost.h"

#include <QString>
#include <QStringList>
#include <deque>
#include <optional>
#include <vector>

// An editor host for tests: records what the editor asked of the screen and answers message
// dialogs from a script (OK, or the first button offered, when the script is empty).
class TFakeEditorHost : public IEditorHost {
  public:
    std::deque<TMsgDlgBtn> answers;
    QStringList messages;
    QString caption;
    int repaints = 0;
    int actionStateUpdates = 0;
    int controlRefreshes = 0;
    int palletPanelRepaints = 0;
    int waitCursorDepth = 0;
    // How often the wait cursor was turned on.
    int waitCursorShown = 0;
    bool closeRequested = false;
    QStringList popups;
    // Answers of the file dialogs, in order (empty: cancelled), and the dialogs shown.
    std::deque<QString> fileNames;
    std::vector<TFileDialogOptions> fileDialogs;
    bool busy = false;

    void repaintCanvas() override { ++repaints; }
    void setCaption(const QString& text) override { caption = text; }
    void setWaitCursor(bool wait) override
    {
        waitCursorDepth += wait ? 1 : -1;
        waitCursorShown += wait ? 1 : 0;
    }
    TMsgDlgBtn messageDlg(const QString& text, TMsgDlgType, TMsgDlgButtons buttons) override
    {
        messages << text;
        if (!answers.empty()) {
            const TMsgDlgBtn answer = answers.front();
            answers.pop_front();
            return answer;
        }
        return buttons.testFlag(TMsgDlgBtn::OK) ? TMsgDlgBtn::OK : TMsgDlgBtn::Cancel;
    }
    void updateActionStates() override { ++actionStateUpdates; }
    void repaintPalletPanels() override { ++palletPanelRepaints; }
    void refreshControls() override { ++controlRefreshes; }
    void closeMainWindow() override { closeRequested = true; }
    void popupMenu(const QString& menuName, const TPointF&) override { popups << menuName; }
    QString openFileName(const TFileDialogOptions& options) override
    {
        return nextFileName(options);
    }
    QString saveFileName(const TFileDialogOptions& options) override
    {
        return nextFileName(options);
    }
    bool isBusy() const override { return busy; }
    // The addresses the editor asked to open, in order.
    QStringList openedURLs;
    void openURL(const QString& url) override { openedURLs << url; }
    // Answers of input boxes, in order: a text confirms, nullopt cancels; empty script cancels.
    std::deque<std::optional<QString>> inputAnswers;
    QStringList inputPrompts;
    // The text each input box proposed.
    QStringList inputProposals;
    bool inputQuery(const QString&, const QString& prompt, QString& value) override
    {
        inputPrompts << prompt;
        inputProposals << value;
        if (inputAnswers.empty() || !inputAnswers.front()) {
            if (!inputAnswers.empty())
                inputAnswers.pop_front();
            return false;
        }
        value = *inputAnswers.front();
        inputAnswers.pop_front();
        return true;
    }

    // Answers of password boxes, in order (nullopt cancels; an empty script cancels).
    std::deque<std::optional<QString>> passwordAnswers;
    QStringList passwordPrompts;
    bool passwordQuery(const QString&, const QString& prompt, QString& value) override
    {
        passwordPrompts << prompt;
        if (passwordAnswers.empty())
            return false;
        const std::optional<QString> answer = passwordAnswers.front();
        passwordAnswers.pop_front();
        if (answer)
            value = *answer;
        return answer.has_value();
    }

  private:
    QString nextFileName(const TFileDialogOptions& options)
    {
        fileDialogs.push_back(options);
        if (fileNames.empty())
            return QString();
        const QString name = fileNames.front();
        fileNames.pop_front();
        return name;
    }
};
