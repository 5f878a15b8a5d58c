#pragma once

#include <QLabel>
#include <QPointer>

class QAction;

// A label that stands for an action as a link: it shows the action's caption (without the mark of
// its access key), is enabled exactly when the action is, and runs the action when clicked.
class TActionLinkLabel : public QLabel {
    Q_OBJECT
  public:
    explicit TActionLinkLabel(const QString& name, QWidget* parent = nullptr);

    // Follows the action from now on: its caption, its enabled state and its command. Without an
    // action the label stays empty and disabled.
    void setAction(QAction* action);

  protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    void showAction();

    QPointer<QAction> FAction;
};
