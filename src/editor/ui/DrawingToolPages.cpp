/*
 * Supplies the side panel pages on which the drawing tools' settings are edited. Each page only
 * describes its rows: a control, its caption and the field it stands for; TControlPage does the
 * writing, refreshing and repainting. A number box shares the row number of the check box or radio
 * button it belongs to, and may be given that button so that typing checks it. Pages are handed to
 * the window without rows, which appear when a page is bound.
 */
#include "editor/ui/DrawingToolPages.h"

#include "editor/EditorControls.h"
#include "editor/tools/PanelRanges.h"
#include "editor/ui/ControlPage.h"
#include "editor/ui/ExpressionNumberBox.h"
#include "editor/ui/MainWindow.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QRadioButton>

namespace {

using TControls = TDrawingToolControls;

// The page of the select tool and of the tools that have no settings.
class THomePage : public TControlPage {
  public:
    THomePage() : TControlPage(QStringLiteral("tabTop_Home"), QStringLiteral("Home")) {}

  protected:
    // Has to exist because buildRows is pure virtual; with no rows there are no refreshers, so a
    // refresh of this page changes nothing.
    void buildRows() override {}
};

class TLinePage : public TControlPage {
  public:
    TLinePage() : TControlPage(QStringLiteral("tabTop_Line"), QStringLiteral("Line")) {}

  protected:
    void buildRows() override
    {
        // The group makes the three angle modes exclusive. The length below is a check box outside
        // it, so a fixed length combines with any angle mode.
        auto* lineAngle = new QButtonGroup(this);
        addRadioButton(0, lineAngle, QStringLiteral("rbLineAngleNone"), QStringLiteral("None"),
                       &TControls::rbLineAngleNone);
        // Kept to be passed to the angle box: typing 45 there checks this button, the group turns
        // its sibling off, and both fields are updated through their toggled signals.
        QAbstractButton* relative =
            addRadioButton(1, lineAngle, QStringLiteral("rbLineRelativeAngle"),
                           QStringLiteral("Relative:"), &TControls::rbLineRelativeAngle);
        addNumberBox(1, QStringLiteral("nbLineAngle"), panelrange::LineAngle,
                     &TControls::nbLineAngle, relative);
        addRadioButton(2, lineAngle, QStringLiteral("rbLineHorizontal"),
                       QStringLiteral("Horizontal or Vertical"), &TControls::rbLineHorizontal);
        QAbstractButton* length = addCheckBox(3, QStringLiteral("chkLineLength"),
                                              QStringLiteral("Length:"), &TControls::chkLineLength);
        // Typing a length checks chkLineLength but leaves the angle mode alone.
        addNumberBox(3, QStringLiteral("nbLineLength"), panelrange::LineLength,
                     &TControls::nbLineLength, length);
    }
};

class TRectPage : public TControlPage {
  public:
    TRectPage() : TControlPage(QStringLiteral("tabTop_Rect"), QStringLiteral("Rect")) {}

  protected:
    void buildRows() override
    {
        // Width and height are separate check boxes, so either side can be fixed alone; both
        // number boxes use the same range.
        QAbstractButton* width = addCheckBox(0, QStringLiteral("chkRectWidth"),
                                             QStringLiteral("Width:"), &TControls::chkRectWidth);
        addNumberBox(0, QStringLiteral("nbRectWidth"), panelrange::RectSide,
                     &TControls::nbRectWidth, width);
        QAbstractButton* height = addCheckBox(1, QStringLiteral("chkRectHeight"),
                                              QStringLiteral("Height:"), &TControls::chkRectHeight);
        addNumberBox(1, QStringLiteral("nbRectHeight"), panelrange::RectSide,
                     &TControls::nbRectHeight, height);
    }
};

class TEllipsePage : public TControlPage {
  public:
    TEllipsePage() : TControlPage(QStringLiteral("tabTop_Ellipse"), QStringLiteral("Ellipse")) {}

  protected:
    void buildRows() override
    {
        // These controls are kept as members because updateDependentStates needs them after the
        // rows are built; bind builds the rows before its first refresh, so the pointers are set
        // by then.
        chkEllipseXlen = addCheckBox(0, QStringLiteral("chkEllipseXlen"),
                                     QStringLiteral("Diameter:"), &TControls::chkEllipseXlen);
        addNumberBox(0, QStringLiteral("nbEllipseXlen"), panelrange::EllipseSize,
                     &TControls::nbEllipseXlen, chkEllipseXlen);
        chkEllipseYlen =
            addCheckBox(1, QStringLiteral("chkEllipseYlen"),
                        QStringLiteral("Height (Ellipse Only):"), &TControls::chkEllipseYlen);
        nbEllipseYlen = addNumberBox(1, QStringLiteral("nbEllipseYlen"), panelrange::EllipseSize,
                                     &TControls::nbEllipseYlen, chkEllipseYlen);
    }

    // A height of its own goes only with a fixed diameter.
    void updateDependentStates() override
    {
        // Only enables or disables: the height's check mark and field stay as they are. Clearing
        // the diameter greys out both height controls, and checking it again brings them back with
        // the earlier setting.
        chkEllipseYlen->setEnabled(chkEllipseXlen->isChecked());
        // Follows whether the check box is enabled, not whether it is checked. With a fixed
        // diameter the user can thus type a height at once, and the typing checks chkEllipseYlen.
        nbEllipseYlen->setEnabled(chkEllipseYlen->isEnabled());
    }

  private:
    QCheckBox* chkEllipseXlen = nullptr;
    QCheckBox* chkEllipseYlen = nullptr;
    TExpressionNumberBox* nbEllipseYlen = nullptr;
};

class TArcPage : public TControlPage {
  public:
    TArcPage() : TControlPage(QStringLiteral("tabTop_Arc"), QStringLiteral("Arc")) {}

  protected:
    void buildRows() override
    {
        auto* arcMode = new QButtonGroup(this);
        addRadioButton(0, arcMode, QStringLiteral("rbArc_R"), QStringLiteral("Arc Radius:"),
                       &TControls::rbArc_R);
        // No button is passed here or for the semicircle ratio, so typing a number on this page
        // leaves the chosen arc mode unchanged.
        addNumberBox(0, QStringLiteral("nbRforArc"), panelrange::RforArc, &TControls::nbRforArc);
        addRadioButton(1, arcMode, QStringLiteral("rbArc_HalfMoonRatio"),
                       QStringLiteral("Semicircle:"), &TControls::rbArc_HalfMoonRatio);
        addNumberBox(1, QStringLiteral("nbArc_HalfMoonRatio"), panelrange::ArcHalfMoonRatio,
                     &TControls::nbArc_HalfMoonRatio);
        // The row has no number box, as this mode has no numeric field on the page.
        addRadioButton(2, arcMode, QStringLiteral("rbArc_3_points"), QStringLiteral("3 Points"),
                       &TControls::rbArc_3_points);
    }
};

} // namespace

void addDrawingToolPages(TfrmTandrel& window)
{
    // The home page is added first, ahead of the pages with settings. Each page is created without
    // a parent or an editor, so its controls can't be used until bind has run.
    window.addSidePanel(new THomePage);
    window.addSidePanel(new TLinePage);
    window.addSidePanel(new TRectPage);
    window.addSidePanel(new TEllipsePage);
    window.addSidePanel(new TArcPage);
}
