#include "app/ProgramFixture.h"
#include "editor/document/Document.h"
#include "editor/view/ViewBoundary.h"
#include "editor/view/ViewTransform.h"

#include <QApplication>
#include <QDialog>
#include <QTimer>

namespace {

using FirstStartTest = ProgramFixture;

// The first start opens the demo project after the release notes and shows the whole drawing,
// exactly as Help > Open demo project shows it.
TEST_F(FirstStartTest, DemoOpensWholeAsTheHelpCommandOpensIt)
{
    ranBefore = false;
    // The release notes open modally during the start; the user closes them.
    QStringList closed;
    QTimer closer;
    closer.setInterval(20);
    QObject::connect(&closer, &QTimer::timeout, [&closed] {
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            closed << dialog->objectName();
            dialog->reject();
        }
    });
    closer.start();
    // The window as it opens on a screen of 1280 x 800 (the offscreen screen is smaller than
    // the side panels need).
    startProgram();
    QApplication::processEvents();
    closer.stop();
    EXPECT_EQ(closed, QStringList{QStringLiteral("frmDocuments")});

    const TDocument& document = editor().Document();
    ASSERT_TRUE(document.Filename().endsWith(QLatin1String("demo_2.0.8_en.kvd")))
        << document.Filename().toStdString();
    ASSERT_GT(document.PathList().Count(), 0);
    const TRectF drawing = getBoundaryOfShapes(document.PathList());
    const TPointF topLeft = editor().View().realToScreen(drawing.topLeft());
    const TPointF bottomRight = editor().View().realToScreen(drawing.bottomRight());
    const TRectF canvas(0, 0, float(editor().CanvasWidth()), float(editor().CanvasHeight()));
    ASSERT_FALSE(canvas.isEmpty());
    EXPECT_TRUE(canvas.contains(topLeft) && canvas.contains(bottomRight))
        << "drawing on screen " << topLeft.x << ", " << topLeft.y << " .. " << bottomRight.x
        << ", " << bottomRight.y << " in a canvas of " << canvas.Right << " x " << canvas.Bottom;

    const TPointF scale = editor().View().Scale();
    const TPointF offset = editor().View().Offset();
    ASSERT_TRUE(editor().Actions().execute(QStringLiteral("actOpenDemoProject")));
    EXPECT_EQ(editor().View().Scale(), scale);
    EXPECT_EQ(editor().View().Offset(), offset);
}

} // namespace
