#pragma once

#include "drafting/dialogs/ShapeSizeDialog.h"
#include "editor/ui/TranslatedDialog.h"

#include <QString>

class QLabel;
class QStackedWidget;
class TPlainNumberBox;

// "Edit shape size": a page per measure (line length, line angle, diameter, arc sweep and
// radius) without tab headers. Enter in the form or a box presses OK, Esc Cancel. Made once and
// shown again and again, so the boxes keep their values; its captions follow the language each
// time it shows.
class TfrmChangeShapeSize : public TTranslatedDialog, public IShapeSizeDialog {
    Q_OBJECT
  public:
    explicit TfrmChangeShapeSize(TTranslate translate, QWidget* parent = nullptr);

    bool execute(TShapeSizeValues& values) override;

    TPlainNumberBox* box(TShapeSizePage page) const;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    QLabel* addLabel(QWidget* page, const char* name, const char* english);
    TPlainNumberBox* addBox(QWidget* page, const char* name, const TNumberBoxFormat& format);
    // Enter presses OK (taking the text of the box it came from), Esc Cancel; true when the key
    // was one of them.
    bool FormKeyDown(int key, QObject* source);

    QStackedWidget* TabControl1 = nullptr;
    TPlainNumberBox* nbLineLength = nullptr;
    TPlainNumberBox* nbLineAngle = nullptr;
    TPlainNumberBox* nbEllipseXlen = nullptr;
    TPlainNumberBox* nbArcAngle = nullptr;
    TPlainNumberBox* nbArcRadius = nullptr;
};
