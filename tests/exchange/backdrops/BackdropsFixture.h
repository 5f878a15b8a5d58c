#pragma once

#include "exchange/backdrops/BackdropsHookup.h"
#include "exchange/backdrops/TracingBackdrops.h"
#include "exchange/project/ProjectFixture.h"

#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <memory>

// How far apart two computed values may lie and still count as the same.
constexpr float kTolerance = 0.01f;

// A started editor with the project files and the tracing images connected as the program
// connects them, and helpers that write small image and PDF files into the test folder.
class BackdropsFixture : public ProjectFixture {
  protected:
    void SetUp() override
    {
        ProjectFixture::SetUp();
        start();
        backdrops = std::make_unique<TTracingBackdrops>(*editor, files->Backdrops());
        connectBackdrops(*editor, *backdrops);
        files->setBackdropHooks(
            [this](const QString& project, const QString& path) {
                return backdrops->addBackdropFromFile(project, path);
            },
            [this] { backdrops->backdropsReplaced(); });
    }

    void TearDown() override
    {
        files.reset();
        editor.reset();
        backdrops.reset();
    }

    // A one-colour image file of that size in pixels, in the format its suffix names.
    QString imageFile(const QString& name, QSize size = {300, 200}, QColor color = Qt::red)
    {
        QImage image(size, QImage::Format_RGB32);
        image.fill(color);
        const QString path = pathIn(name);
        EXPECT_TRUE(image.save(path)) << name.toStdString();
        return path;
    }

    // A PDF of `pages` A6 portrait pages, each with a black bar.
    QString pdfFile(const QString& name, int pages)
    {
        const QString path = pathIn(name);
        QPdfWriter writer(path);
        writer.setPageSize(QPageSize(QPageSize::A6));
        writer.setResolution(72);
        QPainter painter(&writer);
        for (int page = 0; page < pages; ++page) {
            if (page > 0)
                writer.newPage();
            painter.fillRect(QRect(20, 20, 100, 20), Qt::black);
        }
        painter.end();
        return path;
    }

    TBackdrop& backdrop(size_t i) { return *files->Backdrops().at(i); }
    size_t count() { return files->Backdrops().size(); }
    // Chooses the entry and types the four box texts.
    void typeBoxes(int index, const QString& x, const QString& y, const QString& angle,
                   const QString& dpi)
    {
        backdrops->cmbBackdropChange(index);
        backdrops->nbBackdropXChangeTracking({x, y, angle, dpi});
    }

    std::unique_ptr<TTracingBackdrops> backdrops;
};
