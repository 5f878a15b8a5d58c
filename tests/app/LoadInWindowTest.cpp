#include "app/ProgramFixture.h"

#include "editor/document/Document.h"
#include "editor/ui/CanvasWidget.h"
#include "editor/view/ViewTransform.h"
#include "exchange/project/ProjectWriter.h"
#include "model/drawing/ShapeList.h"
#include "model/shape/KV_Path.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <algorithm>
#include <vector>

namespace {

// What the status line showed each time it was painted.
struct TStatusPaint {
    QString text;
    bool windowVisible = false;
    bool waitCursor = false;
};

// Records every paint of the status line while it lives.
class TStatusPaints : public QObject {
  public:
    TStatusPaints() { qApp->installEventFilter(this); }
    ~TStatusPaints() override { qApp->removeEventFilter(this); }

    // The paints that showed the progress of opening `fileName`.
    std::vector<TStatusPaint> progressOf(const QString& fileName) const
    {
        std::vector<TStatusPaint> found;
        for (const TStatusPaint& paint : FPaints)
            if (paint.text.startsWith(QStringLiteral("Opening ") + fileName + QLatin1Char(':')))
                found.push_back(paint);
        return found;
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* label = qobject_cast<QLabel*>(watched);
        if (event->type() == QEvent::Paint && label &&
            label->objectName() == QLatin1String("lblStatus")) {
            const QCursor* cursor = QApplication::overrideCursor();
            FPaints.push_back({label->text(), label->window()->isVisible(),
                               cursor && cursor->shape() == Qt::WaitCursor});
        }
        return false;
    }

  private:
    std::vector<TStatusPaint> FPaints;
};

// A window of a desktop's size whose Open dialog picks `path`.
class TOpeningWindow : public TfrmTandrel {
  public:
    explicit TOpeningWindow(TEditorEnvironment env) : TfrmTandrel(std::move(env))
    {
        resize(1600, 1000);
    }
    QString openFileName(const TFileDialogOptions&) override { return path; }
    QString path;
};

class LoadInWindow : public ProgramFixture {
  protected:
    // A project of `count` lines in a row, far from the origin where a fresh view looks.
    QString writeProject(const QString& name, int count)
    {
        TShapeList drawing;
        for (int i = 0; i < count; ++i) {
            auto line = std::make_unique<TKV_Path>(0, 0xFFFFFFFFu, 0.3f, TStrokeDash::Solid, i + 1);
            line->drawLinePath({2000.0f + float(i), 1000.0f}, {2000.0f + float(i), 1400.0f});
            drawing.add(std::move(line), 0);
        }
        TBackdropList backdrops;
        QByteArray bytes;
        EXPECT_TRUE(projectFileBytes(drawing, backdrops, bytes, nullptr));
        const QString path = QDir(m_dir.path()).filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
        return path;
    }

    void startWith(TEditorEnvironment env = {})
    {
        startProgram(std::move(env), [this](TEditorEnvironment env) {
            auto window = std::make_unique<TOpeningWindow>(std::move(env));
            opening = window.get();
            return window;
        });
    }

    // View All shows the drawing on the canvas: its corners lie within it, or just over its
    // edges (the scale is rounded up to a tenth).
    void expectDrawingInView(const TRectF& drawn)
    {
        const TViewTransform& view = editor().View();
        const float width = float(pbox().width()), height = float(pbox().height());
        ASSERT_GT(width, 100);
        EXPECT_EQ(editor().CanvasWidth(), pbox().width());
        const float over = 0.05f * std::max(width, height);
        for (const TPointF corner : {drawn.topLeft(), drawn.bottomRight()}) {
            const TPointF onScreen = view.realToScreen(corner);
            EXPECT_GE(onScreen.x, -over);
            EXPECT_GE(onScreen.y, -over);
            EXPECT_LE(onScreen.x, width + over);
            EXPECT_LE(onScreen.y, height + over);
        }
    }
    const QWidget& pbox() { return *window().canvas(); }

    TOpeningWindow* opening = nullptr;
};

// The project named on the command line loads in the window shown before it: the status line
// tells the progress under the wait cursor, and View All shows the drawing on the canvas the
// user sees.
TEST_F(LoadInWindow, TheFirstDocumentLoadsInTheShownWindow)
{
    const QString path = writeProject(QStringLiteral("first.kvd"), 300);
    TStatusPaints paints;
    TEditorEnvironment env;
    env.arguments = {path};
    startWith(env);

    const std::vector<TStatusPaint> progress = paints.progressOf(QStringLiteral("first.kvd"));
    ASSERT_FALSE(progress.empty());
    for (const TStatusPaint& paint : progress) {
        EXPECT_TRUE(paint.windowVisible) << paint.text.toStdString();
        EXPECT_TRUE(paint.waitCursor) << paint.text.toStdString();
    }
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(editor().Document().PathList().Count(), 300);
    EXPECT_EQ(editor().Document().Filename(), path);
    expectDrawingInView(TRectF(2000, 1000, 2299, 1400));
}

// Open shows the same progress in the window.
TEST_F(LoadInWindow, OpenShowsItsProgressInTheStatusLine)
{
    const QString path = writeProject(QStringLiteral("opened.kvd"), 300);
    startWith();
    opening->path = path;
    TStatusPaints paints;
    window().action(QStringLiteral("actLoadProject"))->trigger();

    const std::vector<TStatusPaint> progress = paints.progressOf(QStringLiteral("opened.kvd"));
    ASSERT_FALSE(progress.empty());
    for (const TStatusPaint& paint : progress)
        EXPECT_TRUE(paint.waitCursor) << paint.text.toStdString();
    EXPECT_EQ(editor().Document().PathList().Count(), 300);
    expectDrawingInView(TRectF(2000, 1000, 2299, 1400));
}

} // namespace
