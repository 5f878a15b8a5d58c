#include "editor/ui/MainWindow.h"

#include "editor/ui/CanvasWidget.h"

#include <QMenuBar>

TfrmTandrel::TfrmTandrel(QWidget* parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("frmTandrel"));
    setWindowTitle(appCaption());
    menuBar()->addMenu(tr("&File"));
    menuBar()->addMenu(tr("&Edit"));
    menuBar()->addMenu(tr("&View"));
    menuBar()->addMenu(tr("&Help"));
    pbox = new TCanvasWidget(this);
    setCentralWidget(pbox);
    resize(1280, 800);
}

QString TfrmTandrel::appCaption()
{
    return QStringLiteral("Tandrel ver2.4.2");
}
