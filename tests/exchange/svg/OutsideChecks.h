#pragma once

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

// Exported files as other programs read them: an SVG renderer, an XML parser and a DXF reader
// with its audit. Each check gives an empty text when the program took the file, else what it
// said.
namespace outsidechecks {

inline QString run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000))
        return program + QStringLiteral(" did not run: ") + process.errorString();
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return program + QStringLiteral(": ") +
               QString::fromUtf8(process.readAllStandardError() + process.readAllStandardOutput());
    return QString();
}

inline QString writeTemporary(const QTemporaryDir& dir, const QString& name,
                              const QByteArray& bytes)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return QString();
    return path;
}

// rsvg-convert renders it and xmllint parses it.
inline QString svgProblems(const QByteArray& svg)
{
    QTemporaryDir dir;
    const QString path = writeTemporary(dir, QStringLiteral("export.svg"), svg);
    const QString rendered =
        run(QStringLiteral("rsvg-convert"), {QStringLiteral("-o"), dir.filePath("export.png"), path});
    if (!rendered.isEmpty())
        return rendered;
    return run(QStringLiteral("xmllint"), {QStringLiteral("--noout"), path});
}

// ezdxf's recover reader reads it and its audit finds no error.
inline QString dxfProblems(const QByteArray& dxf)
{
    QTemporaryDir dir;
    const QString path = writeTemporary(dir, QStringLiteral("export.dxf"), dxf);
    const QString script = QStringLiteral(
        "import sys\n"
        "from ezdxf import recover\n"
        "doc, auditor = recover.readfile(sys.argv[1])\n"
        "audit = doc.audit()\n"
        "errors = list(auditor.errors) + list(audit.errors)\n"
        "if errors:\n"
        "    print([e.message for e in errors])\n"
        "    sys.exit(1)\n");
    return run(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), script, path});
}

} // namespace outsidechecks
