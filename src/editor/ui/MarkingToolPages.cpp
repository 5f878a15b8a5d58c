/*
 * Defines two side panel pages and gives the main window a new one of each. A page is a plain list
 * of rows: buildRows() passes object names, captions, ranges and pointers to TDrawingToolControls
 * fields to the helpers of TControlPage, and holds no values itself.
 */
#include "editor/ui/MarkingToolPages.h"

#include "editor/EditorControls.h"
#include "editor/tools/PanelRanges.h"
#include "editor/ui/ControlPage.h"
#include "editor/ui/ExpressionNumberBox.h"
#include "editor/ui/MainWindow.h"

namespace {

using TControls = TDrawingToolControls;

class TCenterLinePage : public TControlPage {
  public:
    TCenterLinePage()
        : TControlPage(QStringLiteral("tabTop_CenterLine"), QStringLiteral("Center Line"))
    {
    }

  protected:
    // The first number is the row; for labels the second is the column, with the number boxes
    // beside column 0.
    void buildRows() override
    {
        addLabel(0, 0, QStringLiteral("lblCenterLineLen"), QStringLiteral("Line Length："));
        addNumberBox(0, QStringLiteral("nbCenterLineLength"), panelrange::CenterLineLength,
                     &TControls::nbCenterLineLength);
        addLabel(1, 0, QStringLiteral("lblCenterLineDivisions"), QStringLiteral("Divisions:"));
        // The divisions are a count, so the box that addNumberBox() returns is switched to whole
        // numbers.
        addNumberBox(1, QStringLiteral("nbNumDividingCenter"), panelrange::NumDividingCenter,
                     &TControls::nbNumDividingCenter)
            ->setDecimals(0);
        addCheckBox(2, QStringLiteral("chkDrawEdges"), QStringLiteral("Draw lines to edges too"),
                    &TControls::chkDrawEdges);
    }
};

class TDistMarkingPage : public TControlPage {
  public:
    TDistMarkingPage()
        : TControlPage(QStringLiteral("tabTop_DistMarking"), QStringLiteral("Marking"))
    {
    }

  protected:
    // The first caption, the box and the caption under it read as one sentence spread over rows 0
    // and 1, so the mark length starts at row 2. A row put in between would split the sentence.
    void buildRows() override
    {
        addLabel(0, 0, QStringLiteral("lblMarkingPos1"), QStringLiteral("Put a mark at"));
        addNumberBox(0, QStringLiteral("nbMarkingDistance"), panelrange::MarkingDistance,
                     &TControls::nbMarkingDistance);
        // Under the box, so that the long phrase does not widen the side panel.
        addLabel(1, 1, QStringLiteral("lblMarkingPos2"),
                 QStringLiteral("mm from the clicked Point"));
        addLabel(2, 0, QStringLiteral("lblMarkingLineLen"), QStringLiteral("  Length:"));
        addNumberBox(2, QStringLiteral("nbMarkLen"), panelrange::MarkLen, &TControls::nbMarkLen);
        addCheckBox(3, QStringLiteral("chkDrawFirstPos"), QStringLiteral("Mark origins too"),
                    &TControls::chkDrawFirstPos);
        addCheckBox(4, QStringLiteral("chkContinuousDistanceMarking"),
                    QStringLiteral("Continuous Marking"), &TControls::chkContinuousDistanceMarking);
    }
};

} // namespace

// The pages are made without a parent and no pointer is kept here, so the window receives the only
// pointer to each.
void addMarkingToolPages(TfrmTandrel& window)
{
    window.addSidePanel(new TCenterLinePage);
    window.addSidePanel(new TDistMarkingPage);
}
