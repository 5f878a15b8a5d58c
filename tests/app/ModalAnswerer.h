#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QStringList>
#include <QTimer>

// Answers every modal window that opens while it lives, keeping what each said: a message box
// with its escape button (else its first one), a file dialog with `chosen` when one is given,
// another dialog by closing it.
class TModalAnswerer {
  public:
    explicit TModalAnswerer(QString chosen = QString()) : FChosen(std::move(chosen))
    {
        QObject::connect(&FTimer, &QTimer::timeout, [this] { answer(); });
        FTimer.start(20);
    }
    QStringList said;

  private:
    void answer()
    {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            said << box->text();
            QAbstractButton* button = box->escapeButton();
            (button ? button : box->buttons().value(0))->click();
        } else if (auto* files = qobject_cast<QFileDialog*>(modal); files && !FChosen.isEmpty()) {
            // Typed as a whole path, as a user may: selectFile() leaves the name box alone while
            // it has the focus, and the dialog would then choose the folder it shows.
            auto* name = files->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            if (!name)
                return;
            name->setText(FChosen);
            static_cast<QDialog*>(files)->accept();
        } else if (auto* dialog = qobject_cast<QDialog*>(modal)) {
            said << dialog->windowTitle();
            dialog->reject();
        }
    }
    QString FChosen;
    QTimer FTimer;
};
