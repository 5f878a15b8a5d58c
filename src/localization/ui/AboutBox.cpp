/*
 * Builds a small modeless window once and reuses it each time it is asked for. The constructor
 * lays out the title, version, notice and link rows, with links opened through the host; showAbout
 * only fills in the version, places the box and brings it forward. OK hides the window, so its
 * widgets are still there for the next call.
 */
#include "localization/ui/AboutBox.h"

#include "editor/EditorHost.h"
#include "editor/ui/NamedWidgets.h"
#include "localization/WebAddresses.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TfrmAbout::TfrmAbout(IEditorHost& host, QWidget* parent) : QDialog(parent, Qt::Tool), FHost(host)
{
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(QStringLiteral("Tandrel"));
    setModal(false);
    auto* column = new QVBoxLayout(this);

    auto* title = new QLabel(QStringLiteral("Tandrel"), this);
    title->setObjectName(QStringLiteral("lblProductName"));
    QFont titleFont = title->font();
    titleFont.setPointSize(24);
    titleFont.setBold(true);
    title->setFont(titleFont);
    title->setAlignment(Qt::AlignCenter);
    column->addWidget(title);

    lblVersion = new QLabel(this);
    lblVersion->setObjectName(QStringLiteral("lblVersion"));
    lblVersion->setAlignment(Qt::AlignCenter);
    column->addWidget(lblVersion);

    auto* notice = new QLabel(
        QStringLiteral("A drawing program for leather goods patterns. Check the measurements of a "
                       "printed pattern before cutting."),
        this);
    notice->setObjectName(QStringLiteral("lblNotice"));
    notice->setWordWrap(true);
    column->addWidget(notice);

    auto* links = new QGridLayout;
    // The rows refer to the address constants, which outlive this local array.
    const struct {
        const char *name, *caption;
        const QString& address;
    } rows[] = {{"lblWebsite", "Website:", WebAddresses::kWebsite},
                {"lblTwitter", "X(Twitter):", WebAddresses::kSocialProfile},
                {"lblYouTube", "YouTube:", WebAddresses::kVideoChannel}};
    int line = 0;
    for (const auto& row : rows) {
        QLabel* caption =
            newNamed<QLabel>(QString::fromLatin1(row.name), QString::fromLatin1(row.caption), this);
        auto* address = new QLabel(this);
        address->setObjectName(QString::fromLatin1(row.name) + QStringLiteral("Address"));
        if (row.address.isEmpty()) {
            caption->setEnabled(false);
            address->setEnabled(false);
        } else {
            // Escaping keeps a quote or an ampersand in the address from breaking the link; one
            // arg call fills both places.
            address->setText(
                QStringLiteral("<a href=\"%1\">%1</a>").arg(row.address.toHtmlEscaped()));
            address->setTextInteractionFlags(Qt::LinksAccessibleByMouse |
                                             Qt::LinksAccessibleByKeyboard);
            // QLabel emits this signal because opening external links by itself is off by default.
            connect(address, &QLabel::linkActivated, this,
                    [this](const QString& link) { FHost.openURL(link); });
        }
        links->addWidget(caption, line, 0);
        links->addWidget(address, line, 1);
        ++line;
    }
    column->addLayout(links);

    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("Button1"));
    connect(ok, &QPushButton::clicked, this, &QDialog::hide);
    column->addWidget(ok, 0, Qt::AlignCenter);
}

void TfrmAbout::showAbout(const QString& versionText)
{
    lblVersion->setText(versionText);
    // The size has to follow the new text before the centring below uses it.
    adjustSize();
    if (QWidget* window = parentWidget()) {
        const QPoint centre = window->mapToGlobal(window->rect().center());
        // With the window's centre at (500, 400) and a box of 300 by 200, rect().center() is (149,
        // 99), so the box's corner goes to (351, 301).
        move(centre - rect().center());
    }
    show();
    // A box that is already open may lie behind other windows, and show alone would not bring it
    // up.
    raise();
    activateWindow();
}
