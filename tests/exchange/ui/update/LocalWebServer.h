/*
 * Plays a small HTTP server inside the test's own event loop, without a thread, so it answers only
 * while the code under test lets events run. Bytes are gathered per socket until the request's
 * header is complete; then the path is looked up, the reply written and the connection closed.
 */
#pragma once

#include <QHostAddress>
#include <QMap>
#include <QStringList>
#include <QTcpServer>
#include <QTcpSocket>

// A web server on 127.0.0.1 (a free port) for the update check's tests: answers GET requests
// from a table of paths; a path marked silent gets no answer at all. Records the paths asked.
class TLocalWebServer : public QTcpServer {
  public:
    struct TAnswer {
        int Status = 200;
        QByteArray Body;
        QByteArray ContentType = "text/plain; charset=utf-8";
        bool Silent = false;
    };
    QMap<QString, TAnswer> answers;
    QStringList asked;

    TLocalWebServer()
    {
        listen(QHostAddress::LocalHost, 0);
        connect(this, &QTcpServer::newConnection, this, [this] {
            // One signal may stand for several waiting connections, so they are taken until none
            // is left.
            while (QTcpSocket* socket = nextPendingConnection()) {
                socket->setParent(this);
                connect(socket, &QTcpSocket::readyRead, socket, [this, socket] { serve(socket); });
            }
        });
    }

    QString address(const QString& path) const
    {
        return QStringLiteral("http://127.0.0.1:%1%2").arg(serverPort()).arg(path);
    }

  private:
    void serve(QTcpSocket* socket)
    {
        QByteArray& request = FRequests[socket];
        request += socket->readAll();
        // A request may arrive in pieces; until the blank line that ends the header is there, wait
        // for the next readyRead.
        if (!request.contains("\r\n\r\n"))
            return;
        // "GET /version HTTP/1.1" splits into three words, the second being the path.
        const QList<QByteArray> words = request.left(request.indexOf("\r\n")).split(' ');
        const QString path = words.size() > 1 ? QString::fromLatin1(words[1]) : QString();
        asked << path;
        // The reference request is invalid from here on; path has its own copy.
        FRequests.remove(socket);
        const auto it = answers.constFind(path);
        const TAnswer answer = it == answers.constEnd() ? TAnswer{404, "not here"} : it.value();
        // The socket stays open without a reply, so the client runs into its own timeout.
        if (answer.Silent)
            return;
        QByteArray reply = "HTTP/1.1 " + QByteArray::number(answer.Status) +
                           (answer.Status == 200 ? " OK" : " Error") +
                           "\r\nContent-Type: " + answer.ContentType +
                           "\r\nContent-Length: " + QByteArray::number(answer.Body.size()) +
                           "\r\nConnection: close\r\n\r\n" + answer.Body;
        socket->write(reply);
        // Data still waiting is sent before the connection closes.
        socket->disconnectFromHost();
    }

    QMap<QTcpSocket*, QByteArray> FRequests;
};
