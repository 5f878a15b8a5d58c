/*
 * Checks that the tool pages of the top tab control and the editor's control values stay in step
 * in both directions. Widgets are found by object name and operated as a user would, then the
 * values behind them are read. The other way round, values are written directly and the window is
 * told to refresh.
 */
#include "editor/EditorControls.h"
#include "editor/ui/ExpressionNumberBox.h"
#include "editor/ui/MainWindowFixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>

namespace {

class DrawingToolPagesTest : public MainWindowFixture {
  protected:
    TEditorControls& controls() { return editor().Controls(); }
};

TEST_F(DrawingToolPagesTest, EachToolShowsItsPage)
{
    auto* tabs = widget<QTabWidget>("tabConTop");
    ASSERT_NE(tabs, nullptr);
    EXPECT_EQ(tabs->currentWidget()->objectName(), QStringLiteral("tabTop_Home"));
    // The cases run in this order on one window. The last tool has no page of its own, and because
    // the arc page is showing just before it, the home page there proves a real switch back.
    const struct {
        const char* button;
        const char* page;
    } cases[] = {{"sbLine", "tabTop_Line"},
                 {"sbRect", "tabTop_Rect"},
                 {"sbCircle", "tabTop_Ellipse"},
                 {"sbArc", "tabTop_Arc"},
                 {"sbBezier", "tabTop_Home"}};
    for (const auto& c : cases) {
        auto* button = widget<QToolButton>(c.button);
        ASSERT_NE(button, nullptr);
        button->click();
        EXPECT_EQ(tabs->currentWidget()->objectName(), QLatin1String(c.page)) << c.button;
    }
}

TEST_F(DrawingToolPagesTest, ControlsWriteTheirValuesAndShowThemAgain)
{
    auto* nbLineLength = widget<TExpressionNumberBox>("nbLineLength");
    auto* chkLineLength = widget<QCheckBox>("chkLineLength");
    ASSERT_TRUE(nbLineLength && chkLineLength);
    EXPECT_EQ(nbLineLength->value(), 10);
    EXPECT_FALSE(chkLineLength->isChecked());
    // Typing a length checks its box; Enter commits it.
    nbLineLength->selectAll();
    nbLineLength->setFocus();
    type(nbLineLength, QStringLiteral("25"));
    EXPECT_TRUE(chkLineLength->isChecked());
    // Enter is sent straight to the box as an event, so committing 25 does not depend on which
    // window is active.
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(nbLineLength, &enter);
    EXPECT_EQ(controls().nbLineLength, 25);
    EXPECT_TRUE(controls().chkLineLength);

    auto* rbArc_R = widget<QRadioButton>("rbArc_R");
    ASSERT_NE(rbArc_R, nullptr);
    EXPECT_TRUE(widget<QRadioButton>("rbArc_3_points")->isChecked());
    rbArc_R->click();
    EXPECT_TRUE(controls().rbArc_R);
    EXPECT_FALSE(controls().rbArc_3_points);

    // What changed elsewhere (Alt + wheel) is shown again.
    controls().nbRforArc = 33.5;
    // These are separate flags, so the old choice has to be cleared by hand when another is set; a
    // click on a radio button did both above.
    controls().rbArc_R = false;
    controls().rbArc_HalfMoonRatio = true;
    // Writing the values alone does not touch the widgets; this call carries them over.
    m_window->refreshControls();
    EXPECT_EQ(widget<TExpressionNumberBox>("nbRforArc")->value(), 33.5);
    EXPECT_TRUE(widget<QRadioButton>("rbArc_HalfMoonRatio")->isChecked());
    EXPECT_FALSE(rbArc_R->isChecked());
}

TEST_F(DrawingToolPagesTest, TheEllipseHeightGoesOnlyWithAFixedDiameter)
{
    auto* chkEllipseXlen = widget<QCheckBox>("chkEllipseXlen");
    auto* chkEllipseYlen = widget<QCheckBox>("chkEllipseYlen");
    auto* nbEllipseYlen = widget<TExpressionNumberBox>("nbEllipseYlen");
    ASSERT_TRUE(chkEllipseXlen && chkEllipseYlen && nbEllipseYlen);
    EXPECT_FALSE(chkEllipseYlen->isEnabled());
    EXPECT_FALSE(nbEllipseYlen->isEnabled());
    chkEllipseXlen->click();
    EXPECT_TRUE(controls().chkEllipseXlen);
    EXPECT_TRUE(chkEllipseYlen->isEnabled());
    EXPECT_TRUE(nbEllipseYlen->isEnabled());
    // The second click unchecks the box again, so the height controls must be disabled as they
    // were at the start.
    chkEllipseXlen->click();
    EXPECT_FALSE(chkEllipseYlen->isEnabled());
    EXPECT_FALSE(nbEllipseYlen->isEnabled());
}

} // namespace
