#pragma once

#include "editor/ui/SidePanel.h"

#include <functional>
#include <vector>

class QAbstractButton;
class QButtonGroup;
class QCheckBox;
class QGridLayout;
class QLabel;
class QRadioButton;
class TExpressionNumberBox;
struct TDrawingToolControls;
struct TNumberRange;

// A page of the side panel's top tabs whose check boxes, radio buttons and number boxes stand
// for fields of the editor's control values: each control writes its field as the user changes
// it (and the canvas shows the tool's preview again), and shows it again on refresh. Controls are
// laid out in rows of a caption control and an optional number box.
class TControlPage : public TSidePanel {
    Q_OBJECT
  public:
    // `pageName` is the page's object name ("tabTop_Line"), `caption` its tab's text.
    TControlPage(const QString& pageName, const QString& caption, QWidget* parent = nullptr);

    TSidePanelPlace place() const override { return TSidePanelPlace::TopTabs; }
    void bind(TEditor& editor) override;
    void refresh() override;

  protected:
    using TBoolField = bool TDrawingToolControls::*;
    using TNumberField = double TDrawingToolControls::*;

    // Adds the page's rows; runs once the page is bound to the editor.
    virtual void buildRows() = 0;
    // After every refresh and change: states that follow others (enabled or not).
    virtual void updateDependentStates() {}

    TEditor& editor() const { return *FEditor; }
    QCheckBox* addCheckBox(int row, const QString& name, const QString& caption, TBoolField field);
    // A radio button of `group` (one of the group is checked at a time).
    QRadioButton* addRadioButton(int row, QButtonGroup* group, const QString& name,
                                 const QString& caption, TBoolField field);
    // A number box beside the row's caption control; typing into it checks `ticks`, when given.
    TExpressionNumberBox* addNumberBox(int row, const QString& name, const TNumberRange& range,
                                       TNumberField field, QAbstractButton* ticks = nullptr);
    // A caption of its own in the row's column (0: before the number box, 2: after it).
    QLabel* addLabel(int row, int column, const QString& name, const QString& caption);

  private:
    void changed();

    TEditor* FEditor = nullptr;
    QGridLayout* FRows = nullptr;
    std::vector<std::function<void()>> FRefreshers;
    bool FRefreshing = false;
};
