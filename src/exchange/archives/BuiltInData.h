#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <optional>
#include <vector>

// The program's built-in data made from the committed tables in assets/repository: the template
// parts with their folder tree, and the demo projects. The assets tool writes the archives with
// these functions, and a test makes them again and compares, so the archives the program carries
// always match their tables.

struct TBuiltInFolderRow {
    QString id;
    QString parentId; // empty for the root
    QString name;
    bool expanded = true;
};

struct TBuiltInPartRow {
    QString guid;
    QString folderId;
    QString name;
    QString outline; // "rect", "ellipse" or "ring"
    float width = 0;
    float height = 0;
    float cornerRadius = 0;
    float holeDiameter = 0;
    QDateTime entryTime; // local time
    QString source;
};

struct TBuiltInTables {
    std::vector<TBuiltInFolderRow> folders;
    std::vector<TBuiltInPartRow> parts;
};

// Reads the two tables (tab-separated, '#' starts a comment line). Nothing, with the line at
// fault, when a row does not read.
std::optional<TBuiltInTables> readBuiltInTables(const QString& foldersText,
                                                const QString& partsText, QString* error);

// The repository archive: "repository/", its index, tree and one part file per row, the index and
// tree stamped with the latest entry time.
std::optional<QByteArray> buildRepositoryArchive(const TBuiltInTables& tables, QString* error);

// The demo archive: "demo/" and the English and Japanese demo projects.
std::optional<QByteArray> buildDemoArchive(const TBuiltInTables& tables, QString* error);

// The demo project of one language ("en" or "ja") as project file bytes.
QByteArray buildDemoProject(const TBuiltInTables& tables, const QString& language);
