#pragma once

#include "exchange/update/Downloader.h"

#include <QNetworkProxy>
#include <QPointer>
#include <memory>

class QEventLoop;
class QNetworkAccessManager;
class QNetworkReply;

// Downloads over HTTP(S) with Qt Network. The wait runs a local event loop that lets no user
// input through, and ends at the transfer timeout, at the size limit, or when abort() is called.
// Only http and https addresses are fetched, redirects included.
class TNetworkDownloader : public IDownloader {
  public:
    static constexpr int kDefaultTimeoutMs = 30000;

    TNetworkDownloader();
    ~TNetworkDownloader() override;

    // Time without progress after which a download fails.
    void setTimeoutMs(int ms) { FTimeoutMs = ms; }
    void setProxy(const QNetworkProxy& proxy);

    std::optional<TDownload> download(const QString& address, qint64 maxBytes,
                                      QString* error) override;
    void abort() override;

  private:
    std::unique_ptr<QNetworkAccessManager> FManager;
    QPointer<QNetworkReply> FReply;
    QPointer<QEventLoop> FLoop;
    int FTimeoutMs = kDefaultTimeoutMs;
    bool FAborted = false;
};
