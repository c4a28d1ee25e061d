#include "store_harness.h"

#include "store/checksum.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <cstdio>
#include <fstream>
#include <sys/wait.h>

namespace huelark {
namespace {

using testing::HasSubstr;

struct Run {
    int status = -1;
    std::string output; // stdout and stderr
};

// Runs huelark-cli with `arguments` in a fixed time zone (UTC+1, no tzdata needed).
Run cli(const std::string &arguments)
{
    const std::string command = "TZ=CET-1 '" HUELARK_CLI "' " + arguments + " 2>&1";
    Run run;
    FILE *pipe = popen(command.c_str(), "r");
    char buffer[4096];
    for (std::size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;)
        run.output.append(buffer, n);
    const int status = pclose(pipe);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

std::string quoted(const std::filesystem::path &path)
{
    return "'" + path.string() + "'";
}

const std::filesystem::path fixtureFolder = HUELARK_TEST_DATA_DIR "/store/independent";

class StoreCli : public testing::Test {
protected:
    // A copy of the fixture store in a folder of its own.
    std::filesystem::path copyFixture()
    {
        std::filesystem::copy_file(fixtureFolder / "palette_items.hls", dir.path() / "palette_items.hls");
        return dir.path();
    }

    test::TempDir dir;
};

TEST_F(StoreCli, ListsAStoreWrittenByAnotherEncoder)
{
    const auto run = cli("store list " + quoted(fixtureFolder));
    ASSERT_EQ(run.status, 0) << run.output;
    const auto listed = nlohmann::ordered_json::parse(run.output);
    const auto expected
        = nlohmann::json::parse(std::ifstream(HUELARK_TEST_DATA_DIR "/store/independent.expected.json"));
    ASSERT_EQ(listed.size(), expected["records"].size());
    for (std::size_t i = 0; i < listed.size(); ++i) {
        std::vector<std::string> members;
        for (const auto &[member, value] : listed[i].items())
            members.push_back(member);
        EXPECT_THAT(members,
            testing::ElementsAre("key", "id", "creationDate", "isUtc", "flagged", "name", "jsonData"));
        for (const char *member : { "key", "id", "isUtc", "flagged", "name", "jsonData" })
            EXPECT_EQ(listed[i][member], expected["records"][i][member]) << member;
    }
    // 1765843200123 ms is 2025-12-16T00:00:00.123Z.
    EXPECT_EQ(listed[0]["creationDate"], "2025-12-16T01:00:00.123+01:00");
    EXPECT_FALSE(std::filesystem::exists(fixtureFolder / "palette_items.lock")) << "list takes no lock";
}

TEST_F(StoreCli, CheckTellsCleanDamagedAndUnreadableAndChangesNothing)
{
    const auto clean = cli("store check " + quoted(fixtureFolder));
    EXPECT_EQ(clean.status, 0);
    EXPECT_EQ(clean.output, "frames: 6\nrecords: 3\ndead entries: 2\nclean\n");

    const auto folder = copyFixture();
    auto bytes = test::readBytes(folder / "palette_items.hls");
    ASSERT_GT(bytes.size(), 13u);
    const std::size_t lastFrame = bytes.size() - 13; // the deletion frame
    bytes.erase(bytes.end() - 3, bytes.end());
    test::writeBytes(folder / "palette_items.hls", bytes);
    const auto damaged = cli("store check " + quoted(folder));
    EXPECT_EQ(damaged.status, 1);
    EXPECT_EQ(damaged.output,
        "frames: 5\nrecords: 4\ndead entries: 1\ndamaged tail at offset " + std::to_string(lastFrame)
            + " (10 bytes would be cut)\n");
    EXPECT_EQ(test::readBytes(folder / "palette_items.hls"), bytes);
    EXPECT_FALSE(std::filesystem::exists(folder / "palette_items.lock"));

    // An intact frame with a key kind nobody knows.
    std::vector<std::uint8_t> bad = { 14, 0, 0, 0, 7, 0, 0, 0, 0, 0 };
    const auto crc = crc32(bad);
    for (int i = 0; i < 4; ++i)
        bad.push_back(std::uint8_t(crc >> (8 * i)));
    bytes.erase(bytes.begin() + std::ptrdiff_t(lastFrame), bytes.end());
    bytes.insert(bytes.end(), bad.begin(), bad.end());
    test::writeBytes(folder / "palette_items.hls", bytes);
    const auto unreadable = cli("store check " + quoted(folder));
    EXPECT_EQ(unreadable.status, 2);
    EXPECT_THAT(unreadable.output, HasSubstr("unsupported key type 7"));
}

TEST_F(StoreCli, AddAppendsAsSavingDoesAndRespectsTheLock)
{
    const std::string json = R"([{"name":"Primary","color":4280391411}])";
    EXPECT_EQ(
        cli("store add " + quoted(dir.path()) + " --name 'My Blues' --palette-json '" + json + "'").output,
        "0\n");
    EXPECT_EQ(cli("store add " + quoted(dir.path()) + " --name Second --palette-json '[]'").output, "1\n");
    const auto refused = cli("store add " + quoted(dir.path()) + " --name Bad --palette-json '{}'");
    EXPECT_EQ(refused.status, 2);

    const auto listed = nlohmann::ordered_json::parse(cli("store list " + quoted(dir.path())).output);
    ASSERT_EQ(listed.size(), 2u);
    EXPECT_EQ(listed[0]["name"], "My Blues");
    EXPECT_EQ(listed[0]["jsonData"], json);
    EXPECT_EQ(listed[0]["isUtc"], false);
    EXPECT_EQ(listed[0]["flagged"], false);
    EXPECT_THAT(listed[0]["id"].get<std::string>(), testing::MatchesRegex("[0-9a-f-]{14}4[0-9a-f-]{21}"));

    test::StoreHarness holder;
    holder.manager->initStore(dir.path());
    holder.open();
    const auto locked = cli("store add " + quoted(dir.path()) + " --name Third --palette-json '[]'");
    EXPECT_EQ(locked.status, 1);
    EXPECT_THAT(locked.output, HasSubstr("Another Huelark is using"));
    EXPECT_THAT(locked.output, HasSubstr(dir.path().string()));
}

TEST_F(StoreCli, CompactCutsADamagedTailAndDropsDeadEntries)
{
    const auto folder = copyFixture();
    auto bytes = test::readBytes(folder / "palette_items.hls");
    bytes.push_back(0x42);
    test::writeBytes(folder / "palette_items.hls", bytes);

    const auto compacted = cli("store compact " + quoted(folder));
    EXPECT_EQ(compacted.status, 0) << compacted.output;
    EXPECT_EQ(cli("store check " + quoted(folder)).output, "frames: 3\nrecords: 3\ndead entries: 0\nclean\n");
    EXPECT_FALSE(std::filesystem::exists(folder / "palette_items.lock")) << "closed again";
}

} // namespace
} // namespace huelark
