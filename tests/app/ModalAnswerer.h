#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QStringList>
#include <QTimer>

// Answers every modal window that opens while it lives, keeping what each said: a message box
// with its escape button (else its first one), another dialog by closing it.
class TModalAnswerer {
  public:
    TModalAnswerer()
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
        } else if (auto* dialog = qobject_cast<QDialog*>(modal)) {
            said << dialog->windowTitle();
            dialog->reject();
        }
    }
    QTimer FTimer;
};
