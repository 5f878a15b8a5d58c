#pragma once

#include "drafting/dialogs/ShapeSizeDialog.h"

#include <QDialog>
#include <QString>
#include <functional>
#include <utility>
#include <vector>

class QLabel;
class QStackedWidget;
class TPlainNumberBox;

// "Edit shape size": a page per measure (line length, line angle, diameter, arc sweep and
// radius) without tab headers. Enter in the form or a box presses OK, Esc Cancel. Made once and
// shown again and again, so the boxes keep their values.
class TfrmChangeShapeSize : public QDialog, public IShapeSizeDialog {
    Q_OBJECT
  public:
    // (key, English) -> the phrase in the current language.
    using TTranslate = std::function<QString(const QString& key, const QString& english)>;
    explicit TfrmChangeShapeSize(TTranslate translate, QWidget* parent = nullptr);

    bool execute(TShapeSizeValues& values) override;

    TPlainNumberBox* box(TShapeSizePage page) const;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    // The captions in the current language (translateForm).
    void translateForm();
    QLabel* addLabel(QWidget* page, const char* name, const char* english);
    TPlainNumberBox* addBox(QWidget* page, const char* name, const TNumberBoxFormat& format);
    // Enter presses OK (taking the text of the box it came from), Esc Cancel; true when the key
    // was one of them.
    bool FormKeyDown(int key, QObject* source);

    TTranslate FTranslate;
    QStackedWidget* TabControl1 = nullptr;
    TPlainNumberBox* nbLineLength = nullptr;
    TPlainNumberBox* nbLineAngle = nullptr;
    TPlainNumberBox* nbEllipseXlen = nullptr;
    TPlainNumberBox* nbArcAngle = nullptr;
    TPlainNumberBox* nbArcRadius = nullptr;
    std::vector<std::pair<QLabel*, QString>> FLabels; // with their English text
};
