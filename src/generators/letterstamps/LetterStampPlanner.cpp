/*
 * Holds the working sets between the file, the dialog and the calculation. Names tell sets apart
 * when a file is merged in, so adding and renaming refuse an empty or taken one, while the other
 * calls address a set by index through the range check in set(). Loading the standard file also
 * decides whether it may be saved later: if it is damaged and could not be copied, its path is
 * remembered and saveAllFontSets refuses it.
 */
#include "generators/letterstamps/LetterStampPlanner.h"

#include "platform/AtomicFile.h"
#include "platform/DamagedCopy.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

namespace {

// A letter-stamp file is a few kilobytes; anything far larger is not one.
constexpr qint64 kMaxFileBytes = 16 * 1024 * 1024;

} // namespace

const QString TLetterStampPlanner::kFileName = QStringLiteral("vure_fontsets.kvls");

QString TLetterStampPlanner::getFilename(const QString& appDataPath)
{
    return QDir(appDataPath).filePath(kFileName);
}

// The pointer leads into the vector, so it holds only until a set is added or deleted or the list
// is cleared.
TLS_FontSet* TLetterStampPlanner::set(int index)
{
    return index >= 0 && index < int(FSets.size()) ? &FSets[size_t(index)] : nullptr;
}

int TLetterStampPlanner::indexOf(const QString& name) const
{
    for (size_t i = 0; i < FSets.size(); ++i)
        if (FSets[i].FName == name)
            return int(i);
    return -1;
}

bool TLetterStampPlanner::loadAllFontSets(const QString& path, QString* error,
                                          QString* unreadValues)
{
    if (!QFileInfo::exists(path)) {
        if (error)
            *error = QStringLiteral("It does not exist.");
        return false;
    }
    // The reader opens only regular files: a pipe would wait for ever, a device never end.
    const std::optional<QByteArray> bytes = readFileLimited(path, kMaxFileBytes, error);
    if (!bytes)
        return false;
    std::optional<TLetterStampFile> file = readLetterStampFile(*bytes, error);
    if (!file)
        return false;
    // Nothing can be refused from here on, so the heights and sets change only once the file has
    // been read as a whole.
    if (unreadValues)
        *unreadValues = file->unreadValues;
    FLetterHeight = file->letterHeight;
    FLineGap = file->gap;
    // The search also sees the sets just appended. A set already in the list keeps its stamps,
    // although the heights are taken from the new file.
    for (TLS_FontSet& set : file->sets)
        if (indexOf(set.FName) < 0)
            FSets.push_back(std::move(set));
    return true;
}

std::optional<TLetterStampPlanner::TDamagedFile> TLetterStampPlanner::loadStandardFile()
{
    const QString path = filename();
    // Decided anew at each load, so a file that was mended or removed since can be written again.
    FUnwritablePath.clear();
    TDamagedFile damaged;
    if (!QFileInfo::exists(path))
        return std::nullopt;
    QString unreadValues;
    if (loadAllFontSets(path, &damaged.reason, &unreadValues)) {
        if (unreadValues.isEmpty())
            return std::nullopt;
        damaged.reason = unreadValues;
        damaged.partlyRead = true;
    }
    // A partly read file is copied too: the next save would put defaults where its unread values
    // stood.
    if (const std::optional<QString> copy =
            keepDamagedCopy(path, kMaxDamagedCopyBytes, &damaged.copyError))
        damaged.copy = *copy;
    else
        FUnwritablePath = QFileInfo(path).absoluteFilePath();
    return damaged;
}

bool TLetterStampPlanner::saveAllFontSets(const QString& path, QString* error) const
{
    // Absolute paths are compared, so another spelling by relative path is caught too, while an
    // export to a different file still goes through.
    if (!FUnwritablePath.isEmpty() && QFileInfo(path).absoluteFilePath() == FUnwritablePath) {
        if (error)
            *error = QStringLiteral("The letter stamp file \"%1\" could not be read and no copy "
                                    "of it could be kept, so it is not written over.")
                         .arg(QDir::toNativeSeparators(path));
        return false;
    }
    TLetterStampFile file;
    file.letterHeight = FLetterHeight;
    file.gap = FLineGap;
    file.sets = FSets;
    return writeFileAtomically(path, writeLetterStampFile(file), error);
}

int TLetterStampPlanner::addFontSet(const QString& name)
{
    if (name.isEmpty() || indexOf(name) >= 0)
        return -1;
    TLS_FontSet set;
    set.FName = name;
    FSets.push_back(std::move(set));
    return int(FSets.size()) - 1;
}

bool TLetterStampPlanner::renameFontSet(int index, const QString& name)
{
    TLS_FontSet* target = set(index);
    if (!target || name.isEmpty())
        return false;
    // Finding the set itself is no clash, so giving it the name it already has succeeds.
    const int other = indexOf(name);
    if (other >= 0 && other != index)
        return false;
    target->FName = name;
    return true;
}

void TLetterStampPlanner::deleteFontSet(int index)
{
    if (set(index))
        FSets.erase(FSets.begin() + index);
}

bool TLetterStampPlanner::setStampsFromGrid(int index, const QString& fontFace,
                                            const std::vector<TStampGridRow>& rows, QString* error)
{
    TLS_FontSet* target = set(index);
    if (!target)
        return false;
    // Parsed into a list of its own first, so the font and stamps of the set change together or
    // not at all.
    std::optional<std::vector<TLetterStamp>> stamps = stampsFromGrid(rows, error);
    if (!stamps)
        return false;
    target->FFontFace = fontFace;
    target->FLetterStamps = std::move(*stamps);
    return true;
}

std::optional<TStampUsage> TLetterStampPlanner::calculate(int index, const QString& text)
{
    TLS_FontSet* target = set(index);
    if (!target)
        return std::nullopt;
    // Lines end at a line break of any platform; a final line break starts no line.
    QString normalized = text;
    // The pair must go first, or its CR would become a line break of its own. "AB\r\nC\r\n"
    // becomes "AB\nC\n", splits into "AB", "C" and "", and leaves two lines once the last is
    // dropped. An empty text leaves none.
    normalized.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    normalized.replace(u'\r', u'\n');
    QStringList lines = normalized.split(u'\n');
    if (!lines.isEmpty() && lines.back().isEmpty())
        lines.removeLast();
    TStampUsage usage = calculateStampUsage(*target, lines, FLetterHeight, FLineGap);
    FFrameWidth = usage.frameWidth;
    FFrameHeight = usage.frameHeight;
    // Set even when the size came out as 0 x 0; whoever adds the frame has to test the size.
    FCanCreateFrame = true;
    return usage;
}
