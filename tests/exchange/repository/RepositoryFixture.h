/*
 * Gives repository tests a real folder on disk to work in. Tests put files there with the write
 * helpers, build a repository over the folder with open(), and compare what was loaded. The disk
 * is the only thing two repositories from open() share, so opening a second one shows what the
 * first really saved.
 */
#pragma once

#include "common/TestSupport.h"
#include "exchange/repository/PartFile.h"
#include "exchange/repository/TemplateRepository.h"
#include "model/shape/KV_Path.h"
#include "platform/Guid.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

// A repository over a temporary folder, with helpers that write part, index and tree files.
class RepositoryFixture : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }

    static TTemplateRepository::TShapeDefaults defaults()
    {
        return {[] {
                    return std::make_unique<TKV_Path>(-1, 0xFF000000u, 0.1f, TStrokeDash::Solid,
                                                      -1);
                },
                {}};
    }
    // Parts are loaded before the tree, because the tree refers to parts by id and the folders
    // point at parts already loaded.
    std::unique_ptr<TTemplateRepository> open()
    {
        auto repository = std::make_unique<TTemplateRepository>(dir.path(), nullptr, defaults());
        repository->loadRepository();
        repository->loadRepositoryTree();
        return repository;
    }

    // The outline is a closed rectangle from the origin: the defaults give "M0,0 L10,0 L10,20
    // L0,20 Z".
    static std::unique_ptr<TKV_Path> makePart(const QString& name, float w = 10, float h = 20)
    {
        auto part = defaults().newShape();
        TPathData data;
        data.SetData(QStringLiteral("M0,0 L%1,0 L%1,%2 L0,%2 Z").arg(w).arg(h));
        part->setData(data);
        part->setName(name);
        return part;
    }
    // Writes a part file under `fileName` (its GUID's name when empty); returns the GUID text.
    QString writePart(const QString& name, const QString& fileName = {})
    {
        const auto part = makePart(name);
        const QString guid = guidtext::toText(part->GUID());
        write(fileName.isEmpty() ? guid + QStringLiteral(".kvdr") : fileName,
              partfile::bytesOf(*part, QStringLiteral("2.0.8")));
        return guid;
    }
    void write(const QString& name, const QByteArray& bytes)
    {
        QFile file(path(name));
        // A failed assertion leaves only this helper; the calling test is marked failed but runs
        // on.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    QString path(const QString& name) const { return QDir(dir.path()).filePath(name); }
    bool exists(const QString& name) const { return QFile::exists(path(name)); }

    static QStringList names(const TRepositoryTreeItem& folder)
    {
        QStringList out;
        for (const TKV_Path* part : folder.FShapes)
            out << part->Name();
        return out;
    }

    // Removed with its contents when the fixture is destroyed. Each test gets its own fixture and
    // so starts with an empty folder.
    QTemporaryDir dir;
};
