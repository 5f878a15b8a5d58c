/*
 * Maps the error numbers a file write is likely to meet to fixed sentences, and completes the
 * system's own message for the others.
 */
#include "platform/FileErrorText.h"

#include <cerrno>
#include <system_error>

QString plainFileError(int errnoValue)
{
    switch (errnoValue) {
    case ENOSPC:
        return QStringLiteral("There is no space left on the disk.");
    case EDQUOT:
        return QStringLiteral("Your disk quota is used up.");
    case EFBIG:
        return QStringLiteral("The file is too large for the disk or for your file size limit.");
    case EROFS:
        return QStringLiteral("The disk is read-only.");
    case EACCES:
    case EPERM:
        return QStringLiteral("Access is denied.");
    // The wording suits writing, where the file itself need not exist yet, so what is missing is
    // its folder.
    case ENOENT:
        return QStringLiteral("The folder of the file does not exist.");
    case ENOTDIR:
        return QStringLiteral("A part of the file's path is not a folder.");
    case EISDIR:
        return QStringLiteral("There is a folder of that name.");
    case ENAMETOOLONG:
        return QStringLiteral("The file name is too long.");
    case EIO:
        return QStringLiteral("The disk reported an error while the file was written.");
    // One limit is the process's and the other the whole system's; the user is told the same.
    case EMFILE:
    case ENFILE:
        return QStringLiteral("Too many files are open.");
    case ENOMEM:
        return QStringLiteral("There was not enough memory.");
    case EBUSY:
    case ETXTBSY:
        return QStringLiteral("The file is in use.");
    default:
        break;
    }
    // The message of std::generic_category is safe to ask for from any thread.
    QString text = QString::fromLocal8Bit(std::generic_category().message(errnoValue));
    // Makes the system's text a sentence like the others: "Broken pipe" becomes "Broken pipe.",
    // and an empty message stays empty.
    if (!text.isEmpty() && !text.endsWith(QLatin1Char('.')))
        text += QLatin1Char('.');
    return text;
}
