#pragma once

#include <QWidget>

class QLabel;
class TEditor;

// The status line and the information labels of the selection in one row under the canvas:
// lblStatus, lblID, lblRange, lblLength, lblTotalLength and lblNumOfStitches. They show the
// editor's texts whenever these change.
class TStatusLabelsBar : public QWidget {
    Q_OBJECT
  public:
    TStatusLabelsBar(TEditor& editor, QWidget* parent = nullptr);

    // Shows the editor's texts again.
    void showLabels();

  private:
    TEditor& FEditor;
    QLabel* lblStatus = nullptr;
    QLabel* lblID = nullptr;
    QLabel* lblRange = nullptr;
    QLabel* lblLength = nullptr;
    QLabel* lblTotalLength = nullptr;
    QLabel* lblNumOfStitches = nullptr;
};
