/*
 * Compares the printer information line with the expected text for a printer that has the wanted
 * 300 dpi, one that stops short of it and one that lists no resolutions.
 */
#include "exchange/print/PrinterInfoText.h"

#include <gtest/gtest.h>

namespace {

TEST(PrinterInfoText, ShowsThePlaceInTheListOnlyWhenThePrinterListsResolutions)
{
    // The place counts from 0 and the number after it is the last place: 300 is at place 1 of
    // three, the last being 2.
    const struct {
        QList<int> resolutions;
        int resolution;
        const char* expected;
    } cases[] = {
        {{150, 300, 600}, 300, "Active DPI[1 of 2]=300.00, 300.00; Printer=[2480, 3508]"},
        // None reaches the wanted 300: one past the last.
        {{72, 150}, 150, "Active DPI[2 of 1]=150.00, 150.00; Printer=[2480, 3508]"},
        // A PDF file lists none.
        {{}, 300, "Active DPI=300.00, 300.00; Printer=[2480, 3508]"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(printerInfoText(c.resolutions, 300, c.resolution, 2480, 3508),
                  QString::fromLatin1(c.expected));
}

} // namespace
