/*
 * Calls a handler and turns an exception from it into an error message shown by the host, after
 * which the caller carries on normally.
 */
#include "editor/ui/GuardedCall.h"

#include "editor/EditorHost.h"

#include <QString>
#include <exception>

void runGuarded(IEditorHost& host, const std::function<void()>& handler)
{
    try {
        handler();
    } catch (const std::exception& e) {
        host.messageDlg(QString::fromLocal8Bit(e.what()), TMsgDlgType::Error, TMsgDlgBtn::OK);
    } catch (...) {
        host.messageDlg(QStringLiteral("An unexpected error occurred."), TMsgDlgType::Error,
                        TMsgDlgBtn::OK);
    }
}
