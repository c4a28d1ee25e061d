#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace huelark {

class PreferenceError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A stored value exists but has another type than the one asked for.
class PreferenceTypeError : public PreferenceError {
public:
    using PreferenceError::PreferenceError;
};

// A preference file that could not be used: why, and where it was kept.
struct PreferenceDamage {
    std::string reason;
    // Empty when it could not be moved aside; it was then left in place.
    std::filesystem::path keptAside;
};

// The user's small key/value preferences, kept as one compact JSON object in
// one file. Our members carry a fixed key prefix; members without it belong to
// someone else and are kept untouched on every rewrite.
//
// The file is read once, by load(); afterwards reads come from memory and every
// change rewrites the whole file through a synced temporary file and a rename,
// so a crash leaves either the old or the new file, never a truncated one.
class PreferenceStore {
public:
    static constexpr std::string_view keyPrefix = "huelark.";
    static constexpr std::string_view fileName = "preferences.json";
    // Two small values need far less; a larger file is damaged, not read.
    static constexpr std::size_t maxFileBytes = 64 * 1024;

    // Reads the file as every file from outside is read (io/bounded_file.h),
    // never through a link. A missing or empty file, or one whose JSON is not
    // an object, is an empty store. A file that cannot be used (not valid
    // JSON, unreadable, over maxFileBytes, a link, a folder, FIFO or device in
    // its place) is damaged: it is moved aside where possible (same folder,
    // name from damagedFileName()) so nothing is lost, the fact is logged,
    // damage() tells what happened, and the store starts empty. What a link
    // led to is copied aside when it is a regular file within maxFileBytes,
    // else the link itself is moved. Never throws for the file's content or
    // access.
    static PreferenceStore load(std::filesystem::path file);

    // An empty store with no file behind it, for when there is no folder to
    // keep one in: writes change memory only and report failure.
    static PreferenceStore unsaved();

    // The name a damaged file is moved to: the first damagedCopyPath()
    // (io/damaged_copy_name.h) that nothing holds yet.
    static std::filesystem::path damagedFileName(const std::filesystem::path &file, std::string_view stamp);

    // Absent key: nullopt. Present with another type: PreferenceTypeError.
    std::optional<std::int64_t> readInt(std::string_view key) const;
    std::optional<std::string> readString(std::string_view key) const;

    // Change memory at once, then rewrite the file. Return false (and log) when
    // the file could not be written; the in-memory change stays.
    bool writeInt(std::string_view key, std::int64_t value);
    bool writeString(std::string_view key, std::string_view value);
    bool remove(std::string_view key);

    const std::filesystem::path &file() const { return m_file; }
    // Set when load() found the file damaged.
    const std::optional<PreferenceDamage> &damage() const { return m_damage; }

private:
    explicit PreferenceStore(std::filesystem::path file, nlohmann::ordered_json members);
    static PreferenceStore damaged(const std::filesystem::path &file, const std::string &reason);
    const nlohmann::ordered_json *find(std::string_view key) const;
    bool rewrite() const;

    std::filesystem::path m_file;
    nlohmann::ordered_json m_members; // always an object
    std::optional<PreferenceDamage> m_damage;
};

} // namespace huelark
