/*
 * Holds the preferences as a JSON object in memory and rewrites the whole file on every change.
 * load() either fills that object from the file or hands over to damaged(), which gets the file
 * out of the way through setAside() and returns an empty store with the reason attached. Reads and
 * changes then go through the same key prefix, and each change ends in rewrite(). An empty path
 * marks a store that cannot be saved.
 */
#include "core/prefs/preference_store.h"

#include "core/io/bounded_file.h"
#include "core/io/damaged_copy_name.h"
#include "core/io/replace_file.h"
#include "core/io/unique_fd.h"
#include "core/io/write_all.h"
#include "core/log/log.h"

#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <unistd.h>

namespace huelark {
namespace {

constexpr std::string_view logCategory = "huelark.prefs";

std::string prefixed(std::string_view key)
{
    return std::string(PreferenceStore::keyPrefix) + std::string(key);
}

// A new file at `path` holding bytes, never through a link; false when it
// cannot be made whole, and the caller moves the link aside instead.
bool writeNewFile(const std::filesystem::path &path, const std::string &bytes)
{
    // O_EXCL refuses any name already taken, a link included, so nothing existing is overwritten.
    // A failed open returns before the unlink below, which must only remove a file created here.
    UniqueFd fd(::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
    if (!fd.valid())
        return false;
    try {
        writeAll(fd.get(), { reinterpret_cast<const std::uint8_t *>(bytes.data()), bytes.size() }, 0, path);
        // The caller deletes the link once this returns true, so the bytes must have reached the
        // disk and the close must have succeeded first.
        if (::fdatasync(fd.get()) == 0 && fd.close() == 0)
            return true;
    } catch (const IoError &) {
        // Reported by the result, as every other failure here.
    }
    ::unlink(path.c_str());
    return false;
}

// Moves a damaged file out of the way, to `aside`. A link is not what it led
// to, which may change or go: when that is a regular file of a size we read,
// its bytes become the copy and the link goes; otherwise the link itself is
// moved.
std::error_code setAside(const std::filesystem::path &file, const std::filesystem::path &aside)
{
    std::error_code ec;
    // symlink_status() looks at the link itself. If it fails, the file does not count as a link
    // and the plain rename below is tried.
    if (std::filesystem::is_symlink(std::filesystem::symlink_status(file, ec))) {
        try {
            const std::string bytes
                = readBoundedRegularFile(file, PreferenceStore::maxFileBytes, FollowLinks::Yes);
            if (writeNewFile(aside, bytes)) {
                // The link goes only after its copy is complete. If it cannot be removed, the copy
                // is deleted again, so a failure leaves just the original.
                if (::unlink(file.c_str()) == 0)
                    return {};
                // Taken before the second unlink, which could overwrite errno.
                ec.assign(errno, std::generic_category());
                ::unlink(aside.c_str());
                return ec;
            }
        } catch (const InputFileError &) {
            // Not a file to copy: the link itself is kept.
        }
    }
    // Renames a link itself, not its target. This also handles a link whose bytes could not be
    // copied, and it replaces whatever error code was left in ec.
    std::filesystem::rename(file, aside, ec);
    return ec;
}

} // namespace

PreferenceStore::PreferenceStore(std::filesystem::path file, nlohmann::ordered_json members)
    : m_file(std::move(file))
    , m_members(std::move(members))
{ }

std::filesystem::path PreferenceStore::damagedFileName(
    const std::filesystem::path &file, std::string_view stamp)
{
    std::filesystem::path candidate = damagedCopyPath(file, stamp, 1);
    for (int attempt = 2; std::filesystem::exists(candidate); ++attempt)
        candidate = damagedCopyPath(file, stamp, attempt);
    return candidate;
}

PreferenceStore PreferenceStore::damaged(const std::filesystem::path &file, const std::string &reason)
{
    const std::filesystem::path aside
        = damagedFileName(file, damagedCopyStamp(std::chrono::system_clock::now()));
    const std::error_code ec = setAside(file, aside);
    // The store keeps the original path, so the next change writes a fresh file there.
    PreferenceStore store(file, nlohmann::ordered_json::object());
    store.m_damage = PreferenceDamage { reason, ec ? std::filesystem::path() : aside };
    if (ec) {
        log::error(logCategory,
            "Preference file " + file.string() + " " + reason + " and cannot be moved aside (" + ec.message()
                + "); started with defaults");
    } else {
        log::warning(logCategory,
            "Preference file " + file.string() + " " + reason + "; moved it to " + aside.string()
                + " and started with defaults");
    }
    return store;
}

PreferenceStore PreferenceStore::unsaved()
{
    // The empty path is what makes rewrite() return false.
    return PreferenceStore({}, nlohmann::ordered_json::object());
}

PreferenceStore PreferenceStore::load(std::filesystem::path file)
{
    std::string content;
    try {
        content = readBoundedRegularFile(file, maxFileBytes, FollowLinks::No);
    } catch (const InputFileError &error) {
        // A file that does not exist yet is a normal first start. Other read errors, such as
        // denied permission, count as damage.
        if (error.kind() == InputFileError::Kind::Unreadable && error.code() == ENOENT)
            return PreferenceStore(std::move(file), nlohmann::ordered_json::object());
        // The reason continues a log sentence that starts with "Preference file" and the path,
        // hence the two different openings.
        const std::string prefix
            = error.kind() == InputFileError::Kind::Unreadable ? "cannot be read: " : "is ";
        return damaged(file, prefix + error.what());
    }
    // The parser throws on empty text, which would otherwise be treated as damage.
    if (content.empty())
        return PreferenceStore(std::move(file), nlohmann::ordered_json::object());

    nlohmann::ordered_json parsed;
    try {
        parsed = nlohmann::ordered_json::parse(content);
    } catch (const nlohmann::json::exception &error) {
        return damaged(file, std::string("is not valid JSON (") + error.what() + ")");
    }
    // Valid JSON such as [1, 2] is dropped without being set aside, which keeps m_members an
    // object as the keyed access below requires.
    if (!parsed.is_object())
        parsed = nlohmann::ordered_json::object();
    return PreferenceStore(std::move(file), std::move(parsed));
}

const nlohmann::ordered_json *PreferenceStore::find(std::string_view key) const
{
    // The returned pointer leads into m_members and may dangle after the next write or removal.
    const auto it = m_members.find(prefixed(key));
    return it == m_members.end() ? nullptr : &*it;
}

std::optional<std::int64_t> PreferenceStore::readInt(std::string_view key) const
{
    const auto *value = find(key);
    if (!value)
        return std::nullopt;
    // A number stored as 3.0 parses as floating point, so it throws instead of being converted.
    if (value->is_number_integer())
        return value->get<std::int64_t>();
    throw PreferenceTypeError("Preference " + std::string(key) + " is not an integer: " + value->dump());
}

std::optional<std::string> PreferenceStore::readString(std::string_view key) const
{
    const auto *value = find(key);
    if (!value)
        return std::nullopt;
    if (value->is_string())
        return value->get<std::string>();
    throw PreferenceTypeError("Preference " + std::string(key) + " is not a string: " + value->dump());
}

bool PreferenceStore::writeInt(std::string_view key, std::int64_t value)
{
    m_members[prefixed(key)] = value;
    return rewrite();
}

bool PreferenceStore::writeString(std::string_view key, std::string_view value)
{
    m_members[prefixed(key)] = std::string(value);
    return rewrite();
}

bool PreferenceStore::remove(std::string_view key)
{
    // Erasing an absent key does nothing, but the file is still rewritten.
    m_members.erase(prefixed(key));
    return rewrite();
}

bool PreferenceStore::rewrite() const
{
    if (m_file.empty())
        return false;
    // Invalid UTF-8 in a string is written as the replacement character. The default handler would
    // throw a JSON exception, which the catch below does not take.
    const std::string bytes = m_members.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    try {
        replaceFile(m_file, bytes, ReplacementMode::OwnerOnly);
        return true;
    } catch (const IoError &error) {
        log::error(logCategory, "Cannot write the preference file " + m_file.string() + ": " + error.what());
        return false;
    }
}

} // namespace huelark
