/*
 * Runs one painter over a paged device, from begin() through newSheet() to end(). canvas() may be
 * called only after a successful begin() and before end(), because the canvas exists just for that
 * span.
 */
#include "exchange/ui/PrinterDevice.h"

#include "platform/PainterCanvas.h"

#include <QPagedPaintDevice>

TPrinterDevice::TPrinterDevice(QPagedPaintDevice& device) : FDevice(device) {}

TPrinterDevice::~TPrinterDevice()
{
    if (FPainter.isActive())
        FPainter.end();
}

bool TPrinterDevice::begin()
{
    if (!FPainter.begin(&FDevice))
        return false;
    FCanvas = std::make_unique<TPainterCanvas>(FPainter);
    return true;
}

bool TPrinterDevice::newSheet()
{
    return FPainter.isActive() && FDevice.newPage();
}

TCanvas& TPrinterDevice::canvas()
{
    return *FCanvas;
}

TPointF TPrinterDevice::pixelsPerMm() const
{
    constexpr double kMmPerInch = 25.4;
    // Dots per inch divided by millimetres per inch: 300 dpi gives about 11.81 pixels per
    // millimetre.
    return {float(FDevice.logicalDpiX() / kMmPerInch), float(FDevice.logicalDpiY() / kMmPerInch)};
}

bool TPrinterDevice::end()
{
    // The canvas is built on the painter, so it goes before the painter ends.
    FCanvas.reset();
    return FPainter.isActive() && FPainter.end();
}
