/*
 * Builds and reads zip archives in memory through libzip. zipSingleEntry writes an archive into a
 * growing buffer source, closes it and copies the bytes out; readZipEntries walks an archive entry
 * by entry and inflates each one under a shared byte budget. Smart pointers own the libzip handles
 * and let go of them at the point where libzip takes over or has freed them, so an early return
 * frees each handle once. Failures come back as an empty optional with a text in `error`, which
 * may be null.
 */
#include "platform/ZipArchive.h"

#include "platform/NumberText.h"

#include <array>
#include <memory>
#include <zip.h>

namespace {

void setError(QString* error, const QString& text)
{
    if (error)
        *error = text;
}

QString zipErrorText(zip_error_t* zipError)
{
    return QString::fromUtf8(zip_error_strerror(zipError));
}

struct ZipSourceFree {
    void operator()(zip_source_t* source) const { zip_source_free(source); }
};
using ZipSourcePtr = std::unique_ptr<zip_source_t, ZipSourceFree>;

// Drops the archive without writing it, which suits both a failed build and a read-only archive.
struct ZipDiscard {
    void operator()(zip_t* archive) const { zip_discard(archive); }
};
using ZipPtr = std::unique_ptr<zip_t, ZipDiscard>;

struct ZipFileClose {
    void operator()(zip_file_t* file) const { zip_fclose(file); }
};
using ZipFilePtr = std::unique_ptr<zip_file_t, ZipFileClose>;

// Not copyable, since a copied zip_error_t would be finalized twice.
struct ZipErrorScope {
    zip_error_t error;
    ZipErrorScope() { zip_error_init(&error); }
    ~ZipErrorScope() { zip_error_fini(&error); }
    ZipErrorScope(const ZipErrorScope&) = delete;
    ZipErrorScope& operator=(const ZipErrorScope&) = delete;
};

struct DosStamp {
    zip_uint16_t time = 0;
    zip_uint16_t date = 0;
};

// Packs a time into the two 16-bit DOS fields: hour, minute and half seconds in one, years since
// 1980, month and day in the other. 2024-03-05 14:30:11 gives time 14 << 11 | 30 << 5 | 5 = 29637
// and date 44 << 9 | 3 << 5 | 5 = 22629; the odd second is lost.
DosStamp toDos(const QDateTime& modified)
{
    const QDateTime local = modified.isValid() ? modified.toLocalTime() : QDateTime();
    // An invalid time takes the earliest stamp too; an earlier year would make the year field
    // negative.
    if (!local.isValid() || local.date().year() < 1980)
        return {0, (1 << 5) | 1}; // 1980-01-01 00:00:00
    // The year field has 7 bits, so 1980 + 127 = 2107 is the last year; later times become
    // 2107-12-31 23:59:58.
    if (local.date().year() > 2107)
        return {(23 << 11) | (59 << 5) | 29, (127 << 9) | (12 << 5) | 31};
    const QDate d = local.date();
    const QTime t = local.time();
    return {zip_uint16_t((t.hour() << 11) | (t.minute() << 5) | (t.second() / 2)),
            zip_uint16_t(((d.year() - 1980) << 9) | (d.month() << 5) | d.day())};
}

// Copies out the bytes a source holds once an archive written into it is closed.
std::optional<QByteArray> sourceBytes(zip_source_t* source, QString* error)
{
    zip_stat_t stat;
    zip_stat_init(&stat);
    // The order matters: the source is opened only once its size is known, so this failure path
    // has nothing to close.
    if (zip_source_stat(source, &stat) != 0 || !(stat.valid & ZIP_STAT_SIZE) ||
        zip_source_open(source) != 0) {
        setError(error, QStringLiteral("Cannot build the zip archive: %1.")
                            .arg(zipErrorText(zip_source_error(source))));
        return std::nullopt;
    }
    QByteArray bytes(qsizetype(stat.size), Qt::Uninitialized);
    const zip_int64_t read = zip_source_read(source, bytes.data(), stat.size);
    zip_source_close(source);
    // A short read counts as a failure too, because the rest of the buffer is uninitialized.
    if (read != zip_int64_t(stat.size)) {
        setError(error, QStringLiteral("Cannot build the zip archive: %1.")
                            .arg(zipErrorText(zip_source_error(source))));
        return std::nullopt;
    }
    return bytes;
}

} // namespace

std::optional<QByteArray> zipSingleEntry(const QString& entryName, const QByteArray& bytes,
                                         const QDateTime& modified, QString* error)
{
    ZipErrorScope zipError;
    // The archive is written into this in-memory source; our reference keeps it (and the bytes
    // written into it) alive after zip_close.
    ZipSourcePtr target(zip_source_buffer_create(nullptr, 0, 0, &zipError.error));
    if (!target) {
        setError(
            error,
            QStringLiteral("Cannot build the zip archive: %1.").arg(zipErrorText(&zipError.error)));
        return std::nullopt;
    }
    zip_t* archive = zip_open_from_source(target.get(), ZIP_TRUNCATE, &zipError.error);
    if (!archive) {
        setError(
            error,
            QStringLiteral("Cannot build the zip archive: %1.").arg(zipErrorText(&zipError.error)));
        return std::nullopt;
    }
    zip_source_keep(target.get()); // the archive now holds a reference of its own
    ZipPtr open(archive);

    // Usable only while `archive` is alive, that is until zip_close succeeds; it reads the error
    // from the archive before `open` discards it.
    const auto fail = [&](const char* what) {
        setError(error, QStringLiteral("Cannot build the zip archive (%1): %2.")
                            .arg(QLatin1String(what), zipErrorText(zip_get_error(archive))));
        return std::nullopt;
    };
    // The entry reads `bytes` in place (libzip does not free them) until zip_close below.
    ZipSourcePtr content(
        zip_source_buffer(archive, bytes.constData(), zip_uint64_t(bytes.size()), 0));
    if (!content)
        return fail("entry data");
    const QByteArray name = entryName.toUtf8();
    const zip_int64_t index =
        zip_file_add(archive, name.constData(), content.get(), ZIP_FL_ENC_UTF_8);
    // A failed add leaves the source with the caller, so `content` still frees it.
    if (index < 0)
        return fail("entry");
    content.release(); // the archive owns the entry's source once added
    const DosStamp stamp = toDos(modified);
    if (zip_set_file_compression(archive, zip_uint64_t(index), ZIP_CM_DEFLATE, 0) != 0 ||
        zip_file_set_dostime(archive, zip_uint64_t(index), stamp.time, stamp.date, 0) != 0)
        return fail("entry settings");
    // The entry is compressed and written here. On failure libzip keeps the archive open, and
    // `open` discards it.
    if (zip_close(archive) != 0)
        return fail("writing");
    open.release(); // zip_close freed the archive
    return sourceBytes(target.get(), error);
}

std::optional<std::vector<TZipEntry>> readZipEntries(const QByteArray& zipBytes,
                                                     qint64 maxInflatedTotal, QString* error)
{
    const auto damaged = [&](const QString& why) {
        setError(error, QStringLiteral("The data is not a readable zip archive: %1.").arg(why));
        return std::nullopt;
    };
    if (zipBytes.isEmpty())
        return damaged(QStringLiteral("it is empty"));

    ZipErrorScope zipError;
    // The archive reads `zipBytes` in place, so entries are copied out before it is closed on
    // return.
    ZipSourcePtr source(zip_source_buffer_create(
        zipBytes.constData(), zip_uint64_t(zipBytes.size()), 0, &zipError.error));
    if (!source)
        return damaged(zipErrorText(&zipError.error));
    zip_t* archive = zip_open_from_source(source.get(), ZIP_RDONLY, &zipError.error);
    if (!archive)
        return damaged(zipErrorText(&zipError.error));
    source.release(); // the archive owns its source once opened
    ZipPtr open(archive);

    const zip_int64_t count = zip_get_num_entries(archive, 0);
    if (count < 0)
        return damaged(zipErrorText(zip_get_error(archive)));
    std::vector<TZipEntry> entries;
    qint64 remaining = maxInflatedTotal;
    for (zip_int64_t i = 0; i < count; ++i) {
        zip_stat_t stat;
        zip_stat_init(&stat);
        // Raw names: the bytes are read as UTF-8 whatever the entry's flags claim.
        if (zip_stat_index(archive, zip_uint64_t(i), ZIP_FL_ENC_RAW, &stat) != 0 ||
            !(stat.valid & ZIP_STAT_NAME) || !(stat.valid & ZIP_STAT_SIZE))
            return damaged(zipErrorText(zip_get_error(archive)));
        // Checked before the buffer is allocated. With a limit of 100, entries of 60 and 50 bytes
        // leave 40 after the first, and the second is refused. A negative limit counts as 0; cast
        // directly it would become a huge unsigned number.
        if (stat.size > zip_uint64_t(std::max<qint64>(remaining, 0))) {
            setError(error, QStringLiteral("The zip archive would inflate to more than %1 bytes; "
                                           "it is not read.")
                                .arg(numbertext::general15(double(maxInflatedTotal))));
            return std::nullopt;
        }
        TZipEntry entry;
        entry.name = QString::fromUtf8(stat.name);
        if (stat.valid & ZIP_STAT_MTIME)
            entry.modified = QDateTime::fromSecsSinceEpoch(qint64(stat.mtime));
        entry.bytes.resize(qsizetype(stat.size));
        ZipFilePtr file(zip_fopen_index(archive, zip_uint64_t(i), 0));
        if (!file)
            return damaged(zipErrorText(zip_get_error(archive)));
        zip_uint64_t done = 0;
        // One zip_fread may deliver less than asked, so reading goes on until the stated size is
        // reached. An entry of size 0 skips the loop.
        while (done < stat.size) {
            const zip_int64_t n =
                zip_fread(file.get(), entry.bytes.data() + done, stat.size - done);
            if (n < 0)
                return damaged(zipErrorText(zip_file_get_error(file.get())));
            if (n == 0)
                return damaged(QStringLiteral("an entry is shorter than its stated size"));
            done += zip_uint64_t(n);
        }
        // Data beyond the stated size means the stated size lied; it is not inflated further.
        std::array<char, 1> probe{};
        // A result of 0 is the expected end of the data; a negative one is a read error.
        const zip_int64_t extra = zip_fread(file.get(), probe.data(), probe.size());
        if (extra != 0)
            return damaged(extra < 0 ? zipErrorText(zip_file_get_error(file.get()))
                                     : QStringLiteral("an entry is longer than its stated size"));
        remaining -= qint64(stat.size);
        entries.push_back(std::move(entry));
    }
    return entries;
}
