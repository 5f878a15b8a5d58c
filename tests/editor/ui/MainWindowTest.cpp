#include "editor/ui/CanvasWidget.h"
#include "editor/ui/MainWindow.h"

#include <QImage>
#include <QMenuBar>
#include <gtest/gtest.h>

TEST(MainWindow, OpensWithCaptionMenusAndBlackCanvas)
{
    TfrmTandrel window;
    window.show();
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Tandrel ver2.4.2"));
    EXPECT_FALSE(window.menuBar()->actions().isEmpty());
    ASSERT_NE(window.canvas(), nullptr);
    const QImage shot = window.canvas()->grab().toImage();
    ASSERT_FALSE(shot.isNull());
    EXPECT_EQ(shot.pixelColor(shot.width() / 2, shot.height() / 2), QColor(Qt::black));
    window.close();
}
