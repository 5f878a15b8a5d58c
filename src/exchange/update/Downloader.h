#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

// An answer of the web server: its body and the character set the answer declares (empty when
// it declares none).
struct TDownload {
    QByteArray Body;
    QString Charset;
};

// Fetches web pages for the update check. The program's implementation speaks HTTP; tests use
// a local server or a script.
class IDownloader {
  public:
    virtual ~IDownloader() = default;
    // HTTP GET of the address. Nothing (and why, in plain words) when the address is not http
    // or https, the answer does not come in time, its status is not 200, its body is longer than
    // `maxBytes`, or the wait was aborted.
    virtual std::optional<TDownload> download(const QString& address, qint64 maxBytes,
                                              QString* error) = 0;
    // Ends a download under way (the window is closing); it fails at once.
    virtual void abort() {}
};

// The body as text, decoded by the declared character set (UTF-8 when none or an unknown one).
QString downloadText(const TDownload& download);
