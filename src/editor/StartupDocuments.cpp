/*
 * Shows the release notes whenever the stored version differs from kAppVersion, be it older, newer
 * or empty.
 */
#include "editor/StartupDocuments.h"

#include "platform/Version.h"

bool showStartupDocuments(const QString& lastVersion, const QString& langId,
                          IDocumentsDialog* dialog)
{
    if (dialog && lastVersion != QLatin1String(kAppVersion))
        dialog->showReadMe(langId);
    return true;
}
