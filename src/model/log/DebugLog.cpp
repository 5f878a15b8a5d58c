/*
 * Keeps the log's file name and discards the messages it is given; only printPt does real work,
 * turning a point into readable text.
 */
#include "model/log/DebugLog.h"

#include "platform/NumberText.h"

TKV_Debug::TKV_Debug(const QString& AFilename) : FFilename(AFilename)
{
    init1Debug();
}

void TKV_Debug::init1Debug() {}

void TKV_Debug::debugOut(const QString& msg)
{
    Q_UNUSED(msg);
}

void TKV_Debug::print(const QString& msg)
{
    Q_UNUSED(msg);
}

QString TKV_Debug::printPt(const TPointF& pt)
{
    return QStringLiteral("(") + numbertext::shortest(pt.x) + QStringLiteral(", ") +
           numbertext::shortest(pt.y) + QStringLiteral(")");
}
