/*
 * Runs the preference store against real files in a folder of its own for each test. A test puts
 * content or an odd file system object at m_file, loads the store, and checks what it reads, what
 * it writes back and what else lies in the folder. Damage does not stop the store: the object is
 * kept aside under a new name, reported through damage(), and the store starts empty and writable.
 * Valid JSON that is not an object reads as an empty store.
 */
#include "core/prefs/preference_store.h"

#include "temp_dir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <regex>
#include <sstream>

#include <sys/stat.h>

namespace huelark {
namespace {

std::string textOf(const std::vector<std::uint8_t> &bytes)
{
    return { bytes.begin(), bytes.end() };
}

class PreferenceStoreTest : public testing::Test {
protected:
    void SetUp() override
    {
        // The process id and the test name keep parallel runs apart, and remove_all clears what an
        // earlier process with the same id may have left.
        m_folder = std::filesystem::temp_directory_path()
            / ("huelark-prefs-" + std::to_string(::getpid()) + "-"
                + testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(m_folder);
        std::filesystem::create_directories(m_folder);
        m_file = m_folder / std::string(PreferenceStore::fileName);
    }
    void TearDown() override { std::filesystem::remove_all(m_folder); }

    // The temporary stream closes at the end of the statement, so the bytes are in the file before
    // the next load.
    void writeFile(const std::string &text) { std::ofstream(m_file, std::ios::binary) << text; }
    std::string readFile() const
    {
        std::ifstream in(m_file, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    // A default-constructed directory_iterator is the end, so the distance is the number of
    // entries of any type, folders and links included.
    std::size_t filesInFolder() const
    {
        return std::size_t(std::distance(std::filesystem::directory_iterator(m_folder), {}));
    }

    std::filesystem::path m_folder;
    std::filesystem::path m_file;
    // Holds link targets outside m_folder, so they outlast the clearing between cases and do not
    // turn up among the folder's entries.
    test::TempDir m_elsewhere;
};

TEST_F(PreferenceStoreTest, MissingEmptyAndNonObjectFilesAreEmptyStores)
{
    for (const char *content : { "", "[1,2]", "42", "\"text\"" }) {
        std::filesystem::remove(m_file);
        // The empty string stands for no file at all, not for a file of zero bytes.
        if (*content)
            writeFile(content);
        const auto store = PreferenceStore::load(m_file);
        EXPECT_EQ(store.readInt("themeMode"), std::nullopt) << content;
    }
    std::filesystem::remove(m_file);
    PreferenceStore::load(m_file);
    EXPECT_FALSE(std::filesystem::exists(m_file)) << "loading must not create the file";
}

TEST_F(PreferenceStoreTest, ReadsOnlyPrefixedMembersAndKeepsOthersOnRewrite)
{
    writeFile(
        R"({"other.key":[1,{"a":true}],"themeMode":1,"huelark.themeMode":2,"huelark.languageCode":"it"})");
    auto store = PreferenceStore::load(m_file);
    EXPECT_EQ(store.readInt("themeMode"), 2);
    EXPECT_EQ(store.readString("languageCode"), "it");

    ASSERT_TRUE(store.remove("languageCode"));
    ASSERT_TRUE(store.writeInt("themeMode", 1));
    // The whole text is compared because foreign members must keep their values and order. The
    // unprefixed "themeMode" is foreign too: it was 1 before and does not come from the write.
    EXPECT_EQ(readFile(), R"({"other.key":[1,{"a":true}],"themeMode":1,"huelark.themeMode":1})");
    EXPECT_EQ(filesInFolder(), 1u) << "no temporary file may be left behind";
}

TEST_F(PreferenceStoreTest, WrongTypeFailsTheReadButNotTheStore)
{
    writeFile(R"({"huelark.themeMode":"dark","huelark.languageCode":7})");
    const auto store = PreferenceStore::load(m_file);
    // A value of the wrong type throws, which keeps it apart from a missing key, where the read
    // gives nullopt.
    EXPECT_THROW(store.readInt("themeMode"), PreferenceTypeError);
    EXPECT_THROW(store.readString("languageCode"), PreferenceTypeError);
}

TEST_F(PreferenceStoreTest, DamagedFileIsMovedAsideAndStoreStartsEmpty)
{
    const std::string damaged = R"({"huelark.themeMode":2,)";
    writeFile(damaged);
    auto store = PreferenceStore::load(m_file);
    EXPECT_EQ(store.readInt("themeMode"), std::nullopt);
    EXPECT_FALSE(std::filesystem::exists(m_file));
    ASSERT_TRUE(store.damage());

    std::filesystem::path aside;
    for (const auto &entry : std::filesystem::directory_iterator(m_folder))
        aside = entry.path();
    ASSERT_FALSE(aside.empty());
    // The stamp is UTC, as the store's damaged copies carry it.
    EXPECT_TRUE(
        std::regex_match(aside.filename().string(), std::regex(R"(preferences\.json\.damaged-\d{8}T\d{6}Z)")))
        << aside;
    std::ifstream in(aside, std::ios::binary);
    std::stringstream kept;
    kept << in.rdbuf();
    EXPECT_EQ(kept.str(), damaged) << "the damaged bytes must be kept";

    ASSERT_TRUE(store.writeInt("themeMode", 1));
    EXPECT_EQ(readFile(), R"({"huelark.themeMode":1})");
}

TEST_F(PreferenceStoreTest, EveryKindOfDamageIsKeptAsideReportedAndWritable)
{
    struct Case {
        const char *name;
        std::function<void(const std::filesystem::path &)> damage;
        std::filesystem::file_type keptAs;
        std::string keptBytes = {}; // checked when not empty
    };
    // The oversized file is valid JSON, 23 bytes followed by 65536 spaces, so only its size can
    // make it count as damaged. The link to a file also leads to valid JSON, yet the link itself
    // is reported.
    const Case cases[] = {
        { "not JSON", [this](const auto &) { writeFile("{\"huelark.themeMode\":"); },
            std::filesystem::file_type::regular },
        { "a folder",
            [](const auto &file) {
                std::filesystem::create_directory(file);
                std::ofstream(file / "inside") << "kept";
            },
            std::filesystem::file_type::directory },
        { "unreadable (a link to itself)",
            [](const auto &file) { std::filesystem::create_symlink(file.filename(), file); },
            std::filesystem::file_type::symlink },
        // Opening must neither block on a FIFO nor read a device without end.
        { "a FIFO", [](const auto &file) { ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0); },
            std::filesystem::file_type::fifo },
        { "a link to /dev/zero", [](const auto &file) { std::filesystem::create_symlink("/dev/zero", file); },
            std::filesystem::file_type::symlink },
        { "larger than 64 KiB",
            [this](const auto &) { writeFile(R"({"huelark.themeMode":2})" + std::string(64 * 1024, ' ')); },
            std::filesystem::file_type::regular },
        // What a link led to is copied, so the copy stays what was read.
        { "a link to a file",
            [this](const auto &file) {
                std::ofstream(m_elsewhere.path() / "theirs.json") << R"({"huelark.themeMode":2})";
                std::filesystem::create_symlink(m_elsewhere.path() / "theirs.json", file);
            },
            std::filesystem::file_type::regular, R"({"huelark.themeMode":2})" },
    };
    for (const Case &c : cases) {
        // Each case starts from an empty folder; remove_all deletes a link itself and leaves its
        // target alone.
        std::filesystem::remove_all(m_folder);
        std::filesystem::create_directories(m_folder);
        c.damage(m_file);

        auto store = PreferenceStore::load(m_file);
        ASSERT_TRUE(store.damage()) << c.name;
        EXPECT_FALSE(store.damage()->reason.empty()) << c.name;
        const std::filesystem::path aside = store.damage()->keptAside;
        EXPECT_EQ(aside.parent_path(), m_folder) << c.name;
        // symlink_status does not follow links, so a link kept as a link shows as symlink, while
        // the copy of a link's target shows as regular.
        EXPECT_EQ(std::filesystem::symlink_status(aside).type(), c.keptAs) << c.name;
        if (!c.keptBytes.empty()) {
            EXPECT_EQ(textOf(test::readBytes(aside)), c.keptBytes) << c.name;
        }
        EXPECT_EQ(store.readInt("themeMode"), std::nullopt) << c.name;

        ASSERT_TRUE(store.writeInt("themeMode", 2)) << c.name;
        EXPECT_EQ(readFile(), R"({"huelark.themeMode":2})") << c.name;
        // A fresh load shows that the write left a plain, readable file where the damaged object
        // was.
        EXPECT_FALSE(PreferenceStore::load(m_file).damage()) << c.name;
    }
    // The file a link led to belongs to someone else: it stays as it was.
    EXPECT_EQ(textOf(test::readBytes(m_elsewhere.path() / "theirs.json")), R"({"huelark.themeMode":2})");
}

TEST_F(PreferenceStoreTest, UnsavedStoreKeepsChangesInMemoryOnly)
{
    auto store = PreferenceStore::unsaved();
    // The result false means that nothing was saved, not that the value was dropped: the read
    // after it sees 2.
    EXPECT_FALSE(store.writeInt("themeMode", 2));
    EXPECT_EQ(store.readInt("themeMode"), 2);
    EXPECT_EQ(filesInFolder(), 0u);
}

TEST_F(PreferenceStoreTest, DamagedNamesNeverOverwriteEarlierOnes)
{
    writeFile("x");
    const auto first = PreferenceStore::damagedFileName(m_file, "20261215T100000Z");
    // The first name must exist on disk before the second call, since an existing file is what
    // makes damagedFileName move on to the "-2" ending.
    std::ofstream(first) << "earlier";
    const auto second = PreferenceStore::damagedFileName(m_file, "20261215T100000Z");
    EXPECT_NE(first, second);
    EXPECT_EQ(second.filename(), "preferences.json.damaged-20261215T100000Z-2");
    EXPECT_EQ(second.parent_path(), m_folder);
}

TEST_F(PreferenceStoreTest, FailedRewriteKeepsMemoryAndReportsFailure)
{
    // The parent folder does not exist, so loading gives a usable store but the write cannot reach
    // the disk. The new value must still be readable from memory.
    auto store = PreferenceStore::load(m_folder / "missing-folder" / "preferences.json");
    EXPECT_FALSE(store.writeString("languageCode", "en"));
    EXPECT_EQ(store.readString("languageCode"), "en");
}

} // namespace
} // namespace huelark
