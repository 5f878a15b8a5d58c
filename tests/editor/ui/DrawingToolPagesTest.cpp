#include "editor/ui/ExpressionNumberBox.h"
#include "editor/ui/MainWindow.h"

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

class DrawingToolPagesTest : public ::testing::Test {
  protected:
    DrawingToolPagesTest()
    {
        TEditorEnvironment env;
        env.dataLocation = m_dir.path();
        env.systemLangID = QStringLiteral("en");
        env.installedFonts = [] { return QStringList{QStringLiteral("DejaVu Sans")}; };
        m_window = std::make_unique<TfrmTandrel>(env);
        m_window->start();
    }
    template <class T> T* widget(const char* name)
    {
        T* found = m_window->findChild<T*>(QLatin1String(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    TEditorControls& controls() { return m_window->editor().Controls(); }
    static void type(QWidget* target, const QString& text)
    {
        target->setFocus();
        for (const QChar c : text) {
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
            QApplication::sendEvent(target, &press);
        }
    }

    QTemporaryDir m_dir;
    std::unique_ptr<TfrmTandrel> m_window;
};

TEST_F(DrawingToolPagesTest, EachToolShowsItsPage)
{
    auto* tabs = widget<QTabWidget>("tabConTop");
    ASSERT_NE(tabs, nullptr);
    EXPECT_EQ(tabs->currentWidget()->objectName(), QStringLiteral("tabTop_Home"));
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
    type(nbLineLength, QStringLiteral("25"));
    EXPECT_TRUE(chkLineLength->isChecked());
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
    controls().rbArc_R = false;
    controls().rbArc_HalfMoonRatio = true;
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
    chkEllipseXlen->click();
    EXPECT_FALSE(chkEllipseYlen->isEnabled());
    EXPECT_FALSE(nbEllipseYlen->isEnabled());
}

} // namespace
