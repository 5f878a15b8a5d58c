#include "app/ProgramFixture.h"

#include "editor/document/Document.h"
#include "editor/layers/LayerModes.h"
#include "editor/ui/CanvasWidget.h"
#include "editor/view/ViewTransform.h"
#include "exchange/project/ProjectWriter.h"
#include "model/drawing/ShapeList.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <functional>
#include <string>

namespace {

// The program as the user runs it, opened on a drawing from the command line: a grid of 7 lines
// across and 7 down on the first of two layers, crossing one another.
class RecordedCopiesTest : public ProgramFixture {
  protected:
    static constexpr int kGridLines = 14;

    void SetUp() override
    {
        ranBefore = false; // the settings below stand for a run of this version
        writeSettings(QByteArray("[Version]\nAppVersion=") + kAppVersion +
                      "\n[Demo]\nLoadAtStartup=0\n");
        TShapeList grid;
        grid.addLayer(-1, {}, true);
        for (int k = 0; k < kGridLines / 2; ++k) {
            const float at = float(10 * k);
            grid.add(line(2 * k + 1, {0, at}, {70, at}), 0);
            grid.add(line(2 * k + 2, {at + 5, -5}, {at + 5, 65}), 0);
        }
        TBackdropList noBackdrops;
        QByteArray bytes;
        ASSERT_TRUE(projectFileBytes(grid, noBackdrops, bytes, nullptr));
        const QString path = QDir(m_dir.path()).filePath(QStringLiteral("grid.kvd"));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        file.close();

        TEditorEnvironment env;
        env.arguments = {path};
        startProgram(std::move(env));
        window().show();
        ASSERT_EQ(editor().PathList().Count(), kGridLines);
    }

    static std::unique_ptr<TKV_Path> line(int id, TPointF from, TPointF to)
    {
        auto shape = std::make_unique<TKV_Path>(0, 0xFFFFFFFFu, 0.3f, TStrokeDash::Solid, id);
        shape->drawLinePath(from, to);
        return shape;
    }

    // ---- the user's hands, on the canvas ----
    void key(int key, const QString& text = {}, Qt::KeyboardModifiers modifiers = {})
    {
        QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
        QApplication::sendEvent(window().canvas(), &press);
        QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
        QApplication::sendEvent(window().canvas(), &release);
    }
    void mouse(QEvent::Type type, TPointF mm, Qt::MouseButtons held)
    {
        const TPointF p = editor().View().realToScreen(mm);
        const QPointF pos(p.x, p.y);
        QMouseEvent event(type, pos, window().canvas()->mapToGlobal(pos),
                          type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, held,
                          Qt::NoModifier);
        QApplication::sendEvent(window().canvas(), &event);
    }
    void click(TPointF mm)
    {
        mouse(QEvent::MouseMove, mm, Qt::NoButton);
        mouse(QEvent::MouseButtonPress, mm, Qt::LeftButton);
        mouse(QEvent::MouseButtonRelease, mm, Qt::NoButton);
    }
    void drag(TPointF from, TPointF to)
    {
        mouse(QEvent::MouseMove, from, Qt::NoButton);
        mouse(QEvent::MouseButtonPress, from, Qt::LeftButton);
        for (int step = 1; step <= 4; ++step)
            mouse(QEvent::MouseMove, from + (to - from) * (float(step) / 4), Qt::LeftButton);
        mouse(QEvent::MouseButtonRelease, to, Qt::NoButton);
    }
    void run(const char* action) { window().action(QString::fromLatin1(action))->trigger(); }

    void drawLine(TPointF from, TPointF to)
    {
        key(Qt::Key_L, QStringLiteral("l"));
        click(from);
        click(to);
        key(Qt::Key_Escape);
        key(Qt::Key_Escape); // back to the select tool
    }
    // A point of the first horizontal line of the grid, wherever it has moved to: between two
    // crossings, away from its middle (which snaps).
    TPointF onFirstLine()
    {
        const TKV_Path* first = editor().Document().findShapeByID(1);
        return first ? first->StartPt() + (first->EndPt() - first->StartPt()) * 0.43f : TPointF();
    }
};

// Each step through the window records copies of the shapes it changed and no others: selecting
// and undoing cost none, and the edit after them copies what it changes, not the drawing.
TEST_F(RecordedCopiesTest, EachEditRecordsCopiesOfTheShapesItChangedOnly)
{
    const struct {
        const char* what;
        std::function<void()> act;
        int undoSteps; // how the undo history grows
        int copies;    // shapes the step changed
    } steps[] = {
        {"select all and nudge them with Ctrl+Right",
         [&] {
             run("actSelectAll");
             key(Qt::Key_Right, {}, Qt::ControlModifier);
         },
         1, kGridLines},
        {"click into empty space", [&] { click({120, 120}); }, 0, 0},
        {"draw a line with the Line tool", [&] { drawLine({-20, 3}, {90, 47}); }, 1, 1},
        {"select a line by clicking it", [&] { click(onFirstLine()); }, 0, 0},
        {"nudge it with Ctrl+Right", [&] { key(Qt::Key_Right, {}, Qt::ControlModifier); }, 1, 1},
        {"drag it", [&] { drag(onFirstLine(), onFirstLine() + TPointF{0, 2}); }, 1, 1},
        {"move it to the layer below",
         [&] { run("actLayer_MoveSelectedShapesToTheLayerBelow"); }, 1, 1},
        {"undo", [&] { run("actUndo"); }, -1, 0},
        {"draw a line right after the undo", [&] { drawLine({-20, 53}, {90, 13}); }, 1, 1},
        {"undo and redo",
         [&] {
             run("actUndo");
             run("actRedo");
         },
         0, 0},
        {"draw a line right after the redo", [&] { drawLine({-20, 23}, {90, 33}); }, 1, 1},
        {"select the new line and delete it",
         [&] {
             click({-9, 24});
             key(Qt::Key_Delete);
         },
         1, 0},
    };
    const TDocument& document = editor().Document();
    for (const auto& step : steps) {
        SCOPED_TRACE(step.what);
        const int undoCount = document.undoCount();
        const quint64 copies = document.PathList().RecordedCopiesMade();
        step.act();
        ASSERT_EQ(document.undoCount() - undoCount, step.undoSteps);
        EXPECT_EQ(document.PathList().RecordedCopiesMade() - copies, quint64(step.copies));
    }
}

} // namespace
