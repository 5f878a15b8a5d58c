#include "editor/StartedEditor.h"
#include "editor/document/Document.h"
#include "exchange/print/PrintJob.h"
#include "exchange/print/PrintLayout.h"
#include "platform/PainterCanvas.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

constexpr double kDotsPerMm = 300 / 25.4;

// Sheets printed at 300 dpi into images, one per sheet.
class TImageSheets : public IPrintDevice {
  public:
    bool begin() override { return startSheet(); }
    bool newSheet() override { return startSheet(); }
    TCanvas& canvas() override { return *m_canvas; }
    TPointF pixelsPerMm() const override { return {float(kDotsPerMm), float(kDotsPerMm)}; }
    bool end() override
    {
        finishSheet();
        return true;
    }
    const std::vector<QImage>& sheets() const { return m_sheets; }

  private:
    bool startSheet()
    {
        finishSheet();
        m_image = QImage(int(210 * kDotsPerMm), int(297 * kDotsPerMm), QImage::Format_RGB32);
        m_image.fill(Qt::white);
        m_painter = std::make_unique<QPainter>(&m_image);
        m_canvas = std::make_unique<TPainterCanvas>(*m_painter);
        return true;
    }
    void finishSheet()
    {
        if (!m_painter)
            return;
        m_canvas.reset();
        m_painter.reset();
        m_sheets.push_back(m_image);
    }

    QImage m_image;
    std::unique_ptr<QPainter> m_painter;
    std::unique_ptr<TPainterCanvas> m_canvas;
    std::vector<QImage> m_sheets;
};

// The middle of the dark pixels of the row, in mm from the sheet's left edge; -1 when none.
double darkColumnMm(const QImage& sheet, double yMm)
{
    const int y = int(yMm * kDotsPerMm);
    double sum = 0;
    int count = 0;
    for (int x = 0; x < sheet.width(); ++x) {
        if (qGray(sheet.pixel(x, y)) < 128) {
            sum += x + 0.5;
            ++count;
        }
    }
    return count > 0 ? sum / count / kDotsPerMm : -1;
}

TEST(TileOverlap, TwoTilesOverlapOnPaperByTheSetLength)
{
    TStartedEditor started;
    TEditor& editor = *started.editor;
    // A 240 mm wide panel with a mark at x = 178, inside the overlap of two A4 tiles.
    auto mark = newTestShape(0xFF000000u);
    mark->drawLinePath({178, 10}, {178, 90});
    addThroughEdit(editor, std::move(mark));

    for (const double overlap : {10.0, 4.5, 20.0}) {
        SCOPED_TRACE(overlap);
        TPrintLayout layout;
        layout.setProject(&editor.Document());
        layout.setBoundary({0, 0, 240, 100});
        layout.setPaper({210, 297, 15, 15, 15, 15});
        layout.Options().chkTilePrint = true;
        layout.Options().nbPreview_TileX = 2;
        layout.Options().nbTileOverlapLen = overlap;
        while (layout.pageCount() < 2)
            layout.addPage();
        // A preview of an odd size, so that its pixels do not divide the millimetres evenly.
        ASSERT_TRUE(layout.layout(733, 517));

        TImageSheets device;
        ASSERT_EQ(printPages(editor, layout, device).Sheets, 2);
        ASSERT_EQ(device.sheets().size(), 2u);
        const double first = darkColumnMm(device.sheets()[0], 65);
        const double second = darkColumnMm(device.sheets()[1], 65);
        ASSERT_GT(first, 0);
        ASSERT_GT(second, 0);
        // The second tile starts the printable width less the overlap further on.
        EXPECT_NEAR(first - second, 180 - overlap, 0.1);
        EXPECT_NEAR(first, 15 + 178, 0.1);
    }
}

} // namespace
