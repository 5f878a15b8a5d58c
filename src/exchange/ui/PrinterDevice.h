#pragma once

#include "exchange/print/PrintJob.h"

#include <QPainter>
#include <memory>

class QPagedPaintDevice;
class TPainterCanvas;

// A printer document on a Qt printer (or PDF writer): one painter over all sheets, a canvas
// over it that covers the whole paper in device pixels.
class TPrinterDevice final : public IPrintDevice {
  public:
    // The device must print full-page, so that the painter's origin is the paper's corner.
    explicit TPrinterDevice(QPagedPaintDevice& device);
    ~TPrinterDevice() override;

    bool begin() override;
    bool newSheet() override;
    TCanvas& canvas() override;
    TPointF pixelsPerMm() const override;
    bool end() override;

  private:
    QPagedPaintDevice& FDevice;
    QPainter FPainter;
    std::unique_ptr<TPainterCanvas> FCanvas;
};
