#pragma once

#include "editor/EditorControls.h"
#include "editor/ui/SidePanel.h"

#include <utility>
#include <vector>

class QComboBox;
class QLineEdit;
class QPushButton;
class TExpressionNumberBox;

// The Text tab ("tabTop_Text"): the box a text is typed into (committed on Enter or when it
// loses the focus), its Cancel button, and the font, size, rotation, stretch and radius, whose
// changes lay the edited text out again at once. Number boxes take their value on Enter or
// when they lose the focus, not at every keystroke.
class TTextPage : public TSidePanel {
    Q_OBJECT
  public:
    explicit TTextPage(QWidget* parent = nullptr);

    TSidePanelPlace place() const override { return TSidePanelPlace::TopTabs; }
    void bind(TEditor& editor) override;
    void refresh() override;

    QLineEdit* textBox() const { return edText; }
    // Gives the focus to the text box.
    void focusTextBox();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void commitText(bool always);
    void layoutChanged();
    TExpressionNumberBox* addNumberBox(const QString& name, const QString& caption, double min,
                                       double max, double step, int decimals,
                                       double TEditorControls::*field);

    TEditor* FEditor = nullptr;
    QLineEdit* edText = nullptr;
    QPushButton* btnCancelTextEditing = nullptr;
    QComboBox* cmbFontNames = nullptr;
    std::vector<std::pair<TExpressionNumberBox*, double TEditorControls::*>> FNumberBoxes;
    bool FCommitting = false;
};
