#pragma once

#include "platform/PointF.h"

#include <QString>

// A developer's text log. Its output is switched off: it never creates, writes or deletes a
// file; owners keep one and pass it texts so that the calls stay in place.
class TKV_Debug {
  public:
    explicit TKV_Debug(const QString& AFilename);

    // The file the log would write to.
    const QString& Filename() const { return FFilename; }

    // Would start the file with a header line; does nothing.
    void init1Debug();
    // Would append `msg` as one line; both do nothing.
    void debugOut(const QString& msg);
    void print(const QString& msg);

    // "(x, y)" with each coordinate in its shortest float text, for instance "(1.5, -2)".
    static QString printPt(const TPointF& pt);

  private:
    QString FFilename;
};
