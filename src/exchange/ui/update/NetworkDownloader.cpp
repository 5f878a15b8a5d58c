/*
 * Fetches a web address and returns only when the request has ended, by running a local event loop
 * around an asynchronous Qt request. download() keeps the reply and the loop in members so that
 * abort(), called from an event handled meanwhile, can reach both. Handlers on the reply judge
 * redirects and size; whatever stops the transfer, the code after the loop chooses between a body
 * and an error text.
 */
#include "exchange/ui/update/NetworkDownloader.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QRegularExpression>
#include <QTimer>
#include <QUrl>

namespace {

bool isWebAddress(const QUrl& url)
{
    const QString scheme = url.scheme().toLower();
    return url.isValid() && !url.host().isEmpty() &&
           (scheme == QLatin1String("http") || scheme == QLatin1String("https"));
}

void setDownloadError(QString* error, const QString& text)
{
    if (error)
        *error = text;
}

QString declaredCharset(const QNetworkReply& reply)
{
    // For text/html; charset="utf-8" the capture is utf-8: it leaves out the opening quote and
    // stops at a quote, semicolon or blank.
    static const QRegularExpression kCharset(QStringLiteral("charset\\s*=\\s*\"?([^\";\\s]+)"),
                                             QRegularExpression::CaseInsensitiveOption);
    const QString type = reply.header(QNetworkRequest::ContentTypeHeader).toString();
    const QRegularExpressionMatch match = kCharset.match(type);
    return match.hasMatch() ? match.captured(1) : QString();
}

} // namespace

TNetworkDownloader::TNetworkDownloader() : FManager(std::make_unique<QNetworkAccessManager>()) {}

TNetworkDownloader::~TNetworkDownloader()
{
    abort();
}

void TNetworkDownloader::setProxy(const QNetworkProxy& proxy)
{
    FManager->setProxy(proxy);
}

void TNetworkDownloader::abort()
{
    FAborted = true;
    if (FReply)
        FReply->abort();
    if (FLoop)
        FLoop->quit();
}

std::optional<TDownload> TNetworkDownloader::download(const QString& address, qint64 maxBytes,
                                                      QString* error)
{
    const QUrl url(address, QUrl::StrictMode);
    if (!isWebAddress(url)) {
        setDownloadError(error, QStringLiteral("Only http and https addresses are fetched."));
        return std::nullopt;
    }
    // Events still run while a download waits, so a second call can arrive here. It is refused
    // before FAborted is reset, which would hide a cancellation of the first.
    if (FReply) {
        setDownloadError(error, QStringLiteral("Another download is under way."));
        return std::nullopt;
    }
    FAborted = false;
    QNetworkRequest request(url);
    request.setTransferTimeout(FTimeoutMs);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::UserVerifiedRedirectPolicy);
    request.setMaximumRedirectsAllowed(5);
    QNetworkReply* reply = FManager->get(request);
    FReply = reply;
    QEventLoop loop;
    FLoop = &loop;
    bool tooLarge = false;
    // Under this policy Qt follows a redirect only after redirectAllowed(), so each target passes
    // the same test as the first address.
    QObject::connect(reply, &QNetworkReply::redirected, reply, [reply](const QUrl& target) {
        if (isWebAddress(target))
            Q_EMIT reply->redirectAllowed();
        else
            reply->abort();
    });
    QObject::connect(reply, &QNetworkReply::downloadProgress, reply,
                     [reply, maxBytes, &tooLarge](qint64 received, qint64 total) {
                         // The total is -1 while the length is unknown; then only the received
                         // count can pass the limit.
                         if (received > maxBytes || total > maxBytes) {
                             tooLarge = true;
                             reply->abort();
                         }
                     });
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    // A second guard beside the transfer timeout, for a server that trickles bytes forever.
    QTimer deadline;
    deadline.setSingleShot(true);
    QObject::connect(&deadline, &QTimer::timeout, reply, [reply] { reply->abort(); });
    // With the default timeout of 30000 ms this is 120000 ms, two minutes for the whole transfer.
    deadline.start(FTimeoutMs * 4);
    // A reply that has already finished will not signal again, so nothing would end the loop.
    if (!reply->isFinished())
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    FLoop = nullptr;
    if (!reply->isFinished())
        reply->abort();

    std::optional<TDownload> result;
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // The two flags are tested first because both cases also abort the reply and would otherwise
    // be reported as a network error. A status of 0 means that no HTTP status was received, so the
    // reply's own error text is used.
    if (FAborted) {
        setDownloadError(error, QStringLiteral("The download was cancelled."));
    } else if (tooLarge) {
        setDownloadError(error, QStringLiteral("The answer is too large."));
    } else if (status != 200 && status > 0) {
        setDownloadError(error,
                         QStringLiteral("Failed to retrieve content. Status code: %1").arg(status));
    } else if (reply->error() != QNetworkReply::NoError || status != 200) {
        setDownloadError(error, reply->errorString());
    } else {
        const QByteArray body = reply->readAll();
        if (body.size() > maxBytes) {
            setDownloadError(error, QStringLiteral("The answer is too large."));
        } else {
            TDownload download;
            download.Body = body;
            download.Charset = declaredCharset(*reply);
            result = std::move(download);
        }
    }
    FReply = nullptr;
    reply->deleteLater();
    return result;
}
