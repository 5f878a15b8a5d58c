/*
 * Builds the preview's printer line by searching the resolution list in its given order.
 */
#include "exchange/print/PrinterInfoText.h"

#include "platform/NumberText.h"

QString printerInfoText(const QList<int>& resolutions, int wanted, int resolution, int pageWidth,
                        int pageHeight)
{
    const QString dpi = numbertext::fixed(resolution, 2);
    const QString page = QStringLiteral("; Printer=[%1, %2]").arg(pageWidth).arg(pageHeight);
    if (resolutions.isEmpty())
        return QStringLiteral("Active DPI=%1, %1").arg(dpi) + page;
    // Stays at the size when nothing matches. The "of" number is the last index, not the count:
    // 150, 300, 600 with 300 wanted reads "1 of 2".
    qsizetype active = resolutions.size();
    for (qsizetype i = 0; i < resolutions.size(); ++i) {
        if (resolutions[i] >= wanted) {
            active = i;
            break;
        }
    }
    return QStringLiteral("Active DPI[%1 of %2]=%3, %3")
               .arg(active)
               .arg(resolutions.size() - 1)
               .arg(dpi) +
           page;
}
