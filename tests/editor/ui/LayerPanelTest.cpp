/*
 * Operates the layer list and the number boxes with direct mouse, key and focus events and
 * compares the widgets with the editor's state. Each step checks both sides, so a widget that
 * changes without the editor, or the other way round, is noticed. The last test covers the status
 * text after a mouse move.
 */
#include "editor/EditorControls.h"
#include "editor/layers/LayerModes.h"
#include "editor/ui/ExpressionNumberBox.h"
#include "editor/ui/LayerPanel.h"
#include "editor/ui/MainWindowFixture.h"
#include "model/drawing/ShapeList.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>

namespace {

class LayerPanelTest : public MainWindowFixture {
  protected:
    LayerPanelTest() { m_window->show(); }
    static void click(QWidget* target, const QPoint& pos)
    {
        const QPointF local(pos);
        const QPointF global(target->mapToGlobal(pos));
        QMouseEvent press(QEvent::MouseButtonPress, local, global, Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QApplication::sendEvent(target, &press);
        // The release names the left button as its cause but lists no button as held, because by
        // then it is up.
        QMouseEvent release(QEvent::MouseButtonRelease, local, global, Qt::LeftButton, Qt::NoButton,
                            Qt::NoModifier);
        QApplication::sendEvent(target, &release);
    }
    static void pressKey(QWidget* target, Qt::Key key)
    {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(target, &press);
    }
};

TEST_F(LayerPanelTest, ACheckBoxClickChangesOnlyTheCheckAndARowClickTheActiveLayer)
{
    auto* lbLayers = widget<TLayerListBox>("lbLayers");
    ASSERT_NE(lbLayers, nullptr);
    widget<QPushButton>("btnAddLayer")->click();
    ASSERT_EQ(lbLayers->count(), 2);
    EXPECT_EQ(lbLayers->currentRow(), 0);

    const QRect row = lbLayers->visualItemRect(lbLayers->item(1));
    QPoint box;
    // The place of the check box depends on the widget style, so the row is searched from the left
    // along its middle line until the list reports a hit.
    for (int x = row.left(); x < row.right() && box.isNull(); ++x) {
        if (lbLayers->checkBoxItemAt({x, row.center().y()}))
            box = {x, row.center().y()};
    }
    ASSERT_FALSE(box.isNull()) << "no check box found in the row";
    // Item views get their mouse events through the viewport, and visualItemRect is given in its
    // coordinates too.
    click(lbLayers->viewport(), box);
    EXPECT_FALSE(editor().PathList().layerVisible(1));
    EXPECT_EQ(lbLayers->item(1)->checkState(), Qt::Unchecked);
    EXPECT_EQ(lbLayers->currentRow(), 0);
    EXPECT_EQ(editor().Layers().ActiveLayer(), 0);

    // Near the right end of the row, away from the check box, the click selects the layer and must
    // leave its visibility alone.
    click(lbLayers->viewport(), {row.right() - 5, box.y()});
    EXPECT_EQ(editor().Layers().ActiveLayer(), 1);
    EXPECT_FALSE(editor().PathList().layerVisible(1));

    // Undo brings the list back to the drawing.
    editor().actUndoExecute();
    // The first undo takes back the check, although the row click came later; the second removes
    // the added layer.
    EXPECT_EQ(lbLayers->item(1)->checkState(), Qt::Checked);
    editor().actUndoExecute();
    EXPECT_EQ(lbLayers->count(), 1);
    EXPECT_EQ(lbLayers->currentRow(), 0);
}

TEST_F(LayerPanelTest, NumberBoxesCommitOnEnterOrWhenLeftNotPerKey)
{
    auto* nbLineLength = widget<TExpressionNumberBox>("nbLineLength");
    auto* nbRectWidth = widget<TExpressionNumberBox>("nbRectWidth");
    ASSERT_TRUE(nbLineLength && nbRectWidth);
    nbLineLength->setFocus();
    nbLineLength->selectAll();
    type(nbLineLength, QStringLiteral("12*3"));
    // Still the old 10: the expression is worked out only on Enter, when 12*3 gives 36.
    EXPECT_EQ(editor().Controls().nbLineLength, 10);
    pressKey(nbLineLength, Qt::Key_Return);
    EXPECT_EQ(editor().Controls().nbLineLength, 36);
    EXPECT_EQ(nbLineLength->value(), 36);

    // Beyond the range: clamped by the editor, also when the box is left.
    nbRectWidth->setFocus();
    nbRectWidth->selectAll();
    type(nbRectWidth, QStringLiteral("5000"));
    EXPECT_EQ(editor().Controls().nbRectWidth, 30);
    // The event is sent by hand, so leaving the box is tested without a second widget taking the
    // focus. 5000 then becomes the upper limit of 1000, in the editor and in the box.
    QFocusEvent leave(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(nbRectWidth, &leave);
    EXPECT_EQ(editor().Controls().nbRectWidth, 1000);
    EXPECT_EQ(nbRectWidth->value(), 1000);
}

TEST_F(LayerPanelTest, TheStatusLabelsShowTheEditorsTexts)
{
    editor().pboxMouseMove({}, 125, 302.5f);
    auto* lblStatus = widget<QLabel>("lblStatus");
    ASSERT_NE(lblStatus, nullptr);
    // Only the start is compared, since the rest of the text holds the position.
    EXPECT_TRUE(lblStatus->text().startsWith(QStringLiteral("Scale 10, Pos: (")))
        << lblStatus->text().toStdString();
}

} // namespace
