#include "prefs/preference_store.h"

#include "io/bounded_file.h"
#include "io/unique_fd.h"
#include "log/log.h"

#include <cerrno>
#include <chrono>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace huelark {
namespace {

constexpr std::string_view logCategory = "huelark.prefs";

std::string prefixed(std::string_view key)
{
    return std::string(PreferenceStore::keyPrefix) + std::string(key);
}

std::string currentStamp()
{
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local {};
    localtime_r(&now, &local);
    char buffer[32];
    std::strftime(buffer, sizeof buffer, "%Y%m%d-%H%M%S", &local);
    return buffer;
}

bool writeAll(int fd, const std::string &bytes)
{
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += std::size_t(n);
    }
    return true;
}

// A new file at `path` holding bytes, never through a link; false when it
// cannot be made whole.
bool writeNewFile(const std::filesystem::path &path, const std::string &bytes)
{
    UniqueFd fd(::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
    if (!fd.valid())
        return false;
    if (writeAll(fd.get(), bytes) && ::fdatasync(fd.get()) == 0 && fd.close() == 0)
        return true;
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
    if (std::filesystem::is_symlink(std::filesystem::symlink_status(file, ec))) {
        try {
            const std::string bytes
                = readBoundedRegularFile(file, PreferenceStore::maxFileBytes, FollowLinks::Yes);
            if (writeNewFile(aside, bytes)) {
                if (::unlink(file.c_str()) == 0)
                    return {};
                ec.assign(errno, std::generic_category());
                ::unlink(aside.c_str());
                return ec;
            }
        } catch (const InputFileError &) {
            // Not a file to copy: the link itself is kept.
        }
    }
    std::filesystem::rename(file, aside, ec);
    return ec;
}

void syncFolder(const std::filesystem::path &folder)
{
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

} // namespace

PreferenceStore::PreferenceStore(std::filesystem::path file, nlohmann::ordered_json members)
    : m_file(std::move(file))
    , m_members(std::move(members))
{ }

std::filesystem::path PreferenceStore::damagedFileName(
    const std::filesystem::path &file, std::string_view stamp)
{
    const std::string base = file.filename().string() + ".damaged-" + std::string(stamp);
    std::filesystem::path candidate = file.parent_path() / base;
    for (int counter = 2; std::filesystem::exists(candidate); ++counter)
        candidate = file.parent_path() / (base + "-" + std::to_string(counter));
    return candidate;
}

PreferenceStore PreferenceStore::damaged(std::filesystem::path file, const std::string &reason)
{
    const std::filesystem::path aside = damagedFileName(file, currentStamp());
    const std::error_code ec = setAside(file, aside);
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
    return PreferenceStore({}, nlohmann::ordered_json::object());
}

PreferenceStore PreferenceStore::load(std::filesystem::path file)
{
    std::string content;
    try {
        content = readBoundedRegularFile(file, maxFileBytes, FollowLinks::No);
    } catch (const InputFileError &error) {
        if (error.kind() == InputFileError::Kind::Unreadable && error.code() == ENOENT)
            return PreferenceStore(std::move(file), nlohmann::ordered_json::object());
        const std::string prefix
            = error.kind() == InputFileError::Kind::Unreadable ? "cannot be read: " : "is ";
        return damaged(std::move(file), prefix + error.what());
    }
    if (content.empty())
        return PreferenceStore(std::move(file), nlohmann::ordered_json::object());

    nlohmann::ordered_json parsed;
    try {
        parsed = nlohmann::ordered_json::parse(content);
    } catch (const nlohmann::json::exception &error) {
        return damaged(std::move(file), std::string("is not valid JSON (") + error.what() + ")");
    }
    if (!parsed.is_object())
        parsed = nlohmann::ordered_json::object();
    return PreferenceStore(std::move(file), std::move(parsed));
}

const nlohmann::ordered_json *PreferenceStore::find(std::string_view key) const
{
    const auto it = m_members.find(prefixed(key));
    return it == m_members.end() ? nullptr : &*it;
}

std::optional<std::int64_t> PreferenceStore::readInt(std::string_view key) const
{
    const auto *value = find(key);
    if (!value)
        return std::nullopt;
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
    m_members.erase(prefixed(key));
    return rewrite();
}

bool PreferenceStore::rewrite() const
{
    if (m_file.empty())
        return false;
    const std::string bytes = m_members.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    const std::filesystem::path folder = m_file.parent_path();
    std::string pattern = (folder / (m_file.filename().string() + ".XXXXXX")).string();

    auto fail = [&](const std::string &what) {
        log::error(logCategory, "Cannot write the preference file " + m_file.string() + ": " + what);
        return false;
    };

    const int fd = ::mkostemp(pattern.data(), O_CLOEXEC);
    if (fd < 0)
        return fail(std::strerror(errno));
    const bool written = ::fchmod(fd, 0600) == 0 && writeAll(fd, bytes) && ::fdatasync(fd) == 0;
    const int savedErrno = errno;
    ::close(fd);
    if (!written) {
        ::unlink(pattern.c_str());
        return fail(std::strerror(savedErrno));
    }
    if (::rename(pattern.c_str(), m_file.c_str()) != 0) {
        const int renameErrno = errno;
        ::unlink(pattern.c_str());
        return fail(std::strerror(renameErrno));
    }
    syncFolder(folder);
    return true;
}

} // namespace huelark
