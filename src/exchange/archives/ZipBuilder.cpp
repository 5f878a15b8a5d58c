/*
 * Builds a zip archive in memory with libzip and returns its bytes. Entries are added in the given
 * order with fixed compression settings and their own time stamps, closing the archive writes them
 * into a memory source, and that source is then read back. Unique pointers hold the libzip objects
 * until libzip takes them over, so that an early return frees what is still held here.
 */
#include "exchange/archives/ZipBuilder.h"

#include <memory>
#include <zip.h>

namespace {

struct ZipBuilderSourceFree {
    void operator()(zip_source_t* source) const { zip_source_free(source); }
};
using ZipBuilderSource = std::unique_ptr<zip_source_t, ZipBuilderSourceFree>;

struct ZipBuilderDiscard {
    void operator()(zip_t* archive) const { zip_discard(archive); }
};

QString zipBuilderFailure(zip_error_t* error)
{
    return QStringLiteral("Cannot build the zip archive: %1.")
        .arg(QString::fromUtf8(zip_error_strerror(error)));
}

// Packs local time into the two DOS words, with seconds halved and years counted from 1980. For
// 2024-03-15 10:30:20 the time is 10*2048 + 30*32 + 10 = 21450 and the date 44*512 + 3*32 + 15 =
// 22639. Invalid dates and years that do not fit become midnight on 1 January 1980.
void dosStampOf(const QDateTime& modified, zip_uint16_t& time, zip_uint16_t& date)
{
    const QDateTime local = modified.toLocalTime();
    const QDate d = local.date();
    const QTime t = local.time();
    if (!local.isValid() || d.year() < 1980 || d.year() > 2107) {
        time = 0;
        date = (1 << 5) | 1;
        return;
    }
    time = zip_uint16_t((t.hour() << 11) | (t.minute() << 5) | (t.second() / 2));
    date = zip_uint16_t(((d.year() - 1980) << 9) | (d.month() << 5) | d.day());
}

} // namespace

std::optional<QByteArray> buildZipArchive(const std::vector<TZipBuildEntry>& entries,
                                          QString* error)
{
    zip_error_t zipError;
    zip_error_init(&zipError);
    ZipBuilderSource target(zip_source_buffer_create(nullptr, 0, 0, &zipError));
    zip_t* archive = target ? zip_open_from_source(target.get(), ZIP_TRUNCATE, &zipError) : nullptr;
    if (!archive) {
        if (error)
            *error = zipBuilderFailure(&zipError);
        zip_error_fini(&zipError);
        return std::nullopt;
    }
    zip_error_fini(&zipError);
    // The opened archive owns the source and drops its reference on closing; this extra one keeps
    // the buffer alive for the reading below.
    zip_source_keep(target.get());
    std::unique_ptr<zip_t, ZipBuilderDiscard> open(archive);
    const auto fail = [&] {
        if (error)
            *error = zipBuilderFailure(zip_get_error(archive));
        return std::nullopt;
    };
    for (const TZipBuildEntry& entry : entries) {
        const QByteArray name = entry.name.toUtf8();
        zip_int64_t index = -1;
        const bool folder = entry.name.endsWith(u'/');
        if (folder) {
            index = zip_dir_add(archive, name.constData(), ZIP_FL_ENC_UTF_8);
        } else {
            // The source points at the entry's bytes without copying them, so the entries must
            // stay unchanged until zip_close has read them.
            ZipBuilderSource content(zip_source_buffer(archive, entry.bytes.constData(),
                                                       zip_uint64_t(entry.bytes.size()), 0));
            if (!content)
                return fail();
            index = zip_file_add(archive, name.constData(), content.get(), ZIP_FL_ENC_UTF_8);
            // On success the archive owns the source; freeing it here too would release it twice.
            if (index >= 0)
                content.release();
        }
        if (index < 0)
            return fail();
        zip_uint16_t time = 0;
        zip_uint16_t date = 0;
        dosStampOf(entry.modified, time, date);
        if (zip_set_file_compression(archive, zip_uint64_t(index),
                                     folder ? ZIP_CM_STORE : ZIP_CM_DEFLATE, 9) != 0 ||
            zip_file_set_dostime(archive, zip_uint64_t(index), time, date, 0) != 0)
            return fail();
    }
    if (zip_close(archive) != 0)
        return fail();
    // A successful close has freed the archive; after a failed one the guard still discards it.
    open.release();

    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_source_stat(target.get(), &stat) != 0 || zip_source_open(target.get()) != 0) {
        if (error)
            *error = zipBuilderFailure(zip_source_error(target.get()));
        return std::nullopt;
    }
    QByteArray bytes(qsizetype(stat.size), Qt::Uninitialized);
    const zip_int64_t read = zip_source_read(target.get(), bytes.data(), stat.size);
    zip_source_close(target.get());
    if (read != zip_int64_t(stat.size)) {
        if (error)
            *error = zipBuilderFailure(zip_source_error(target.get()));
        return std::nullopt;
    }
    return bytes;
}
