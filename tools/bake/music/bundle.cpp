/*
 * Builds a zip archive in memory and reads one back, through libzip. MakeBundle adds entries to an
 * archive over a growing buffer source, closes it, which is when the data is compressed and
 * written, and then reads the finished bytes from that source. BundleComment and ReadBundle open
 * given bytes read-only and discard the archive afterwards. Data is lent to libzip, not copied, so
 * the caller's vectors have to stay alive and unchanged until the archive is closed or discarded.
 */
#include "bake/music/bundle.h"

#include <zip.h>

#include <memory>

namespace bake::music {
namespace {

constexpr time_t kFixedTime = 1577836800;  // 2020-01-01: no bake date inside the archive

// The text belongs to the error object, so it is copied before that is released.
std::string ZipError(zip_error_t* error) {
    std::string text = zip_error_strerror(error);
    zip_error_fini(error);
    return text;
}

// Opens an archive over a copy of `bytes` for reading; null on failure.
zip_t* OpenForReading(const std::vector<std::uint8_t>& bytes) {
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &error);
    if (!source) {
        zip_error_fini(&error);
        return nullptr;
    }
    zip_t* archive = zip_open_from_source(source, ZIP_RDONLY, &error);
    // An opened archive owns its source; after a failure it is still ours to free.
    if (!archive) zip_source_free(source);
    zip_error_fini(&error);
    return archive;
}

}  // namespace

std::vector<std::uint8_t> MakeBundle(const std::vector<BundleEntry>& entries, const std::string& comment,
                                     std::string& error) {
    zip_error_t zipError;
    zip_error_init(&zipError);
    zip_source_t* target = zip_source_buffer_create(nullptr, 0, 0, &zipError);
    if (!target) {
        error = ZipError(&zipError);
        return {};
    }
    zip_source_keep(target);  // the archive's bytes are read from it after closing
    // The archive releases one reference when it closes or is discarded; this pointer releases the
    // extra one on the way out.
    std::unique_ptr<zip_source_t, decltype(&zip_source_free)> keep(target, zip_source_free);
    zip_t* archive = zip_open_from_source(target, ZIP_TRUNCATE, &zipError);
    if (!archive) {
        error = ZipError(&zipError);
        return {};
    }
    zip_error_fini(&zipError);
    for (const BundleEntry& entry : entries) {
        zip_source_t* data = zip_source_buffer(archive, entry.bytes.data(), entry.bytes.size(), 0);
        const zip_int64_t index =
            data ? zip_file_add(archive, entry.name.c_str(), data, ZIP_FL_ENC_UTF_8) : -1;
        if (index < 0) {
            // zip_file_add takes over the source on success alone, so it is freed here after a
            // failure. The message is copied before zip_discard, which frees the archive holding
            // it.
            if (data) zip_source_free(data);
            error = zip_strerror(archive);
            zip_discard(archive);
            return {};
        }
        zip_set_file_compression(archive, static_cast<zip_uint64_t>(index),
                                 entry.compress ? ZIP_CM_DEFLATE : ZIP_CM_STORE, 9);
        zip_file_set_mtime(archive, static_cast<zip_uint64_t>(index), kFixedTime, 0);
    }
    if (!comment.empty())
        zip_set_archive_comment(archive, comment.data(), static_cast<zip_uint16_t>(comment.size()));
    if (zip_close(archive) != 0) {
        error = zip_strerror(archive);
        // A failed zip_close leaves the archive open, so it still has to be discarded.
        zip_discard(archive);
        return {};
    }
    zip_stat_t stat;
    if (zip_source_stat(target, &stat) != 0 || zip_source_open(target) != 0) {
        error = "cannot read the archive back";
        return {};
    }
    std::vector<std::uint8_t> bytes(static_cast<size_t>(stat.size));
    const zip_int64_t read = zip_source_read(target, bytes.data(), bytes.size());
    zip_source_close(target);
    if (read != static_cast<zip_int64_t>(bytes.size())) {
        error = "cannot read the archive back";
        return {};
    }
    return bytes;
}

std::optional<std::string> BundleComment(const std::vector<std::uint8_t>& bytes) {
    zip_t* archive = OpenForReading(bytes);
    if (!archive) return std::nullopt;
    int length = 0;
    const char* comment = zip_get_archive_comment(archive, &length, ZIP_FL_ENC_RAW);
    // No comment gives an empty string, so nullopt means that the archive could not be opened.
    std::string text = comment ? std::string(comment, static_cast<size_t>(length)) : std::string();
    zip_discard(archive);
    return text;
}

std::optional<std::vector<BundleEntry>> ReadBundle(const std::vector<std::uint8_t>& bytes) {
    zip_t* archive = OpenForReading(bytes);
    if (!archive) return std::nullopt;
    std::vector<BundleEntry> entries;
    const zip_int64_t count = zip_get_num_entries(archive, 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        zip_stat_t stat;
        zip_file_t* file = zip_stat_index(archive, static_cast<zip_uint64_t>(i), 0, &stat) == 0
                               ? zip_fopen_index(archive, static_cast<zip_uint64_t>(i), 0)
                               : nullptr;
        if (!file) {
            zip_discard(archive);
            return std::nullopt;
        }
        // `stat.name` belongs to the archive, so the entry takes its own copy. `stat.size` is the
        // uncompressed size, which is what zip_fread delivers.
        BundleEntry entry{stat.name, std::vector<std::uint8_t>(static_cast<size_t>(stat.size)),
                          stat.comp_method != ZIP_CM_STORE};
        const zip_int64_t read = zip_fread(file, entry.bytes.data(), entry.bytes.size());
        zip_fclose(file);
        // A short read or an error (-1) drops the whole result, not just this entry.
        if (read != static_cast<zip_int64_t>(entry.bytes.size())) {
            zip_discard(archive);
            return std::nullopt;
        }
        entries.push_back(std::move(entry));
    }
    zip_discard(archive);
    return entries;
}

}  // namespace bake::music
