/*
 * Runs the built huelark-cli as a child process on stores in temporary folders and checks what a
 * script would see: exit status, stdout, stderr and the files left behind. Commands pass from
 * cli() through shell(), which returns a Run; the StoreCli fixture gives each test a folder of its
 * own, and tests that damage or change the sample store work on a copy. Status 2 stands for bad
 * input or a frame that cannot be interpreted, 3 for a store that is absent or that check could
 * not read. Keys count up from 0 in a new store, so several expected outputs are just the next
 * key.
 */
#include "store_harness.h"

#include "core/store/checksum.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <cstdio>
#include <fstream>
#include <sys/stat.h>
#include <sys/wait.h>

namespace huelark {
namespace {

using testing::HasSubstr;

// Status stays -1 when the shell did not exit normally, which equals no exit code the tests
// expect.
struct Run {
    int status = -1;
    std::string out; // stdout
    std::string err; // stderr
    // Comparing this with the expected stdout also proves that stderr was empty.
    std::string output; // stdout, then stderr
};

// Appends by the count fread() returns, so NUL bytes survive. A read error ends the loop just as
// the end of the file does, and closing the file is left to the caller.
std::string slurp(FILE *file)
{
    std::string text;
    char buffer[4096];
    for (std::size_t n; (n = fread(buffer, 1, sizeof buffer, file)) > 0;)
        text.append(buffer, n);
    return text;
}

// Runs a shell line with stderr captured apart; `redirect` may send stdout
// elsewhere (e.g. "> /dev/full").
Run shell(const std::string &line, const std::string &redirect = "")
{
    const test::TempDir scratch;
    const auto errFile = scratch.path() / "err";
    // The braces make both redirections cover the whole line, so in a line such as "cd x && y" the
    // stderr of both parts lands in the file.
    const std::string command = "{ " + line + "; } 2>'" + errFile.string() + "' " + redirect;
    Run run;
    FILE *pipe = popen(command.c_str(), "r");
    // Stdout is drained before pclose(): closing the pipe first would lose output and could end
    // the child with SIGPIPE.
    run.out = slurp(pipe);
    const int status = pclose(pipe);
    // WEXITSTATUS is meaningful only after a normal exit. A command killed by a signal inside the
    // shell is reported by the shell as 128 plus the signal number, for example 139 for SIGSEGV on
    // Linux.
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    // Opened only after pclose() has waited for the child, so the text is complete. The shell
    // creates the file at the redirection, so it exists even if nothing was written to stderr.
    FILE *err = fopen(errFile.c_str(), "r");
    run.err = slurp(err);
    fclose(err);
    run.output = run.out + run.err;
    return run;
}

// Runs huelark-cli with `arguments` in a fixed time zone (UTC+1, no tzdata needed).
Run cli(const std::string &arguments, const std::string &redirect = "")
{
    // POSIX gives the offset as what is added to local time to reach UTC, so CET-1 is one hour
    // ahead of UTC. The assignment holds for this one command.
    return shell("TZ=CET-1 '" HUELARK_CLI "' " + arguments, redirect);
}

// Wraps a path for the shell so that spaces and special characters pass unchanged. A path with a
// single quote in it would break the command.
std::string quoted(const std::filesystem::path &path)
{
    return "'" + path.string() + "'";
}

// Tests that only read use this folder directly; those that write go through copyFixture().
const std::filesystem::path fixtureFolder = HUELARK_TEST_DATA_DIR "/store/independent";

class StoreCli : public testing::Test {
protected:
    // A copy of the fixture store in a folder of its own.
    std::filesystem::path copyFixture()
    {
        // copy_file() throws if the target exists, so a test can call this only once.
        std::filesystem::copy_file(fixtureFolder / "palette_items.hls", dir.path() / "palette_items.hls");
        return dir.path();
    }

    // GoogleTest builds a new fixture object for each test, so no test sees files of another.
    test::TempDir dir;
};

TEST_F(StoreCli, ListsAStoreWrittenByAnotherEncoder)
{
    const auto run = cli("store list " + quoted(fixtureFolder));
    ASSERT_EQ(run.status, 0) << run.output;
    // Parsing both streams together makes any text on stderr fail the test. ordered_json keeps the
    // members in the order printed, which the ElementsAre check below needs.
    const auto listed = nlohmann::ordered_json::parse(run.output);
    const auto expected = nlohmann::ordered_json::parse(
        std::ifstream(HUELARK_TEST_DATA_DIR "/store/independent.expected.json"));
    // Stops here on a mismatch, since the loop indexes the expected records with the same i.
    ASSERT_EQ(listed.size(), expected["records"].size());
    for (std::size_t i = 0; i < listed.size(); ++i) {
        std::vector<std::string> members;
        for (const auto &[member, value] : listed[i].items())
            members.push_back(member);
        EXPECT_THAT(members,
            testing::ElementsAre("key", "id", "creationDate", "isUtc", "flagged", "name", "jsonData"));
        // creationDate is left out because its text depends on the time zone; the first record's
        // date is checked below.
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
    // Three live records, two dead entries and the deletion frame at the end make the six frames:
    // the deletion frame counts neither as a record nor as a dead entry.
    EXPECT_EQ(clean.output, "frames: 6\nrecords: 3\ndead entries: 2\nclean\n");

    const auto folder = copyFixture();
    auto bytes = test::readBytes(folder / "palette_items.hls");
    // Keeps the unsigned subtraction below from wrapping if the file is too short.
    ASSERT_GT(bytes.size(), 13u);
    const std::size_t lastFrame = bytes.size() - 13; // the deletion frame
    // Cutting 3 of the deletion frame's 13 bytes leaves 10 that no longer form a frame. Without
    // the deletion its record is live again: frames go from 6 to 5, records from 3 to 4 and dead
    // entries from 2 to 1.
    bytes.erase(bytes.end() - 3, bytes.end());
    test::writeBytes(folder / "palette_items.hls", bytes);
    const auto damaged = cli("store check " + quoted(folder));
    EXPECT_EQ(damaged.status, 1);
    EXPECT_EQ(damaged.out,
        "frames: 5\nrecords: 4\ndead entries: 1\ndamaged tail at offset " + std::to_string(lastFrame)
            + " (10 bytes would be cut)\n");
    EXPECT_EQ(test::readBytes(folder / "palette_items.hls"), bytes);
    EXPECT_FALSE(std::filesystem::exists(folder / "palette_items.lock"));

    // An intact frame with a key kind nobody knows.
    std::vector<std::uint8_t> bad = { 14, 0, 0, 0, 7, 0, 0, 0, 0, 0 };
    // The checksum covers the bytes before it, the length field included: 10 bytes here, and its
    // own 4 bring the frame to the 14 that the first byte states.
    const auto crc = crc32(bad);
    // Lowest byte first: a checksum of 0x11223344 would be stored as 44 33 22 11.
    for (int i = 0; i < 4; ++i)
        bad.push_back(std::uint8_t(crc >> (8 * i)));
    // The rest of the cut deletion frame has to go, so that the new frame directly follows the
    // last intact one.
    bytes.erase(bytes.begin() + std::ptrdiff_t(lastFrame), bytes.end());
    bytes.insert(bytes.end(), bad.begin(), bad.end());
    test::writeBytes(folder / "palette_items.hls", bytes);
    const auto unreadable = cli("store check " + quoted(folder));
    // The checksum fits, so this is not a damaged tail (status 1) but a store the program cannot
    // interpret (status 2).
    EXPECT_EQ(unreadable.status, 2);
    EXPECT_THAT(unreadable.output, HasSubstr("unsupported key type 7"));
}

TEST_F(StoreCli, AddAppendsAsSavingDoes)
{
    // 4280391411 is 0xFF2196F3: an opaque #2196F3 with the alpha in the top byte.
    const std::string json = R"([{"name":"Primary","color":4280391411}])";
    EXPECT_EQ(
        cli("store add " + quoted(dir.path()) + " --name 'My Blues' --palette-json '" + json + "'").output,
        "0\n");
    EXPECT_EQ(cli("store add " + quoted(dir.path()) + " --name Second --palette-json '[]'").output, "1\n");
    // Valid JSON, but an object where an array is needed. The listing of two records below shows
    // that nothing was stored for it.
    const auto refused = cli("store add " + quoted(dir.path()) + " --name Bad --palette-json '{}'");
    EXPECT_EQ(refused.status, 2);

    const auto listed = nlohmann::ordered_json::parse(cli("store list " + quoted(dir.path())).output);
    ASSERT_EQ(listed.size(), 2u);
    EXPECT_EQ(listed[0]["name"], "My Blues");
    // Compared as text, so the stored JSON must match the argument byte for byte.
    EXPECT_EQ(listed[0]["jsonData"], json);
    EXPECT_EQ(listed[0]["isUtc"], false);
    EXPECT_EQ(listed[0]["flagged"], false);
    // 14 + 1 + 21 characters make the 36 of a UUID in text form. Index 14, after 8 digits, a dash,
    // 4 digits and a dash, holds the version, and version 4 means a random UUID.
    EXPECT_THAT(listed[0]["id"].get<std::string>(), testing::MatchesRegex("[0-9a-f-]{14}4[0-9a-f-]{21}"));
}

TEST_F(StoreCli, CompactCutsADamagedTailAndDropsDeadEntries)
{
    const auto folder = copyFixture();
    auto bytes = test::readBytes(folder / "palette_items.hls");
    // A lone byte is too short even for the four-byte length of a frame, so it reads as a damaged
    // tail.
    bytes.push_back(0x42);
    test::writeBytes(folder / "palette_items.hls", bytes);

    const auto compacted = cli("store compact " + quoted(folder));
    EXPECT_EQ(compacted.status, 0) << compacted.output;
    // Six frames become three: the two dead entries and the deletion frame are gone along with the
    // stray byte.
    EXPECT_EQ(cli("store check " + quoted(folder)).output, "frames: 3\nrecords: 3\ndead entries: 0\nclean\n");
}

// Every argument is checked before the store is opened: opening would cut
// this copy's damaged tail, so any change to the file means it was opened.
TEST_F(StoreCli, BadInputChangesNothing)
{
    const auto folder = copyFixture();
    auto bytes = test::readBytes(folder / "palette_items.hls");
    bytes.push_back(0x42);
    test::writeBytes(folder / "palette_items.hls", bytes);

    const std::string add = "store add " + quoted(folder);
    // The second member is text that stderr must contain, such as the option at fault, so that a
    // case cannot pass because it was refused for another reason.
    struct Case {
        std::string arguments;
        std::string named;
    };
    // In the first case printf turns \350 into the byte 0xE8; the later cases with a single
    // backslash in the C++ source put that byte straight into the command. Either way it is a lone
    // UTF-8 lead byte, hence invalid text. The \001 becomes a raw control character, which JSON
    // forbids inside strings. 4294967296 is 2^32, one past the largest 32-bit key, and #12345 has
    // a digit count that no CSS hex color has.
    const Case cases[] = {
        { add + " --name \"$(printf 'caff\\350')\" --palette-json '[]'", "caff\\xE8" },
        { add + " --name x --palette-json '{}'", "--palette-json" },
        { add + " --name x --palette-json '[3]'", "--palette-json" },
        { add + " --name x --palette-json \"$(printf '[{\"name\":\"a\\001\"}]')\"", "a\\x01" },
        { add + " --name x --palette-json '" + std::string(100000, '[') + "'", "nests deeper" },
        { add + " --name x --palette-json '[]' --wait -1", "--wait" },
        { add + " --name x --palette-json '[]' --wait nan", "--wait" },
        { add + " --name x --palette-json '[]' --wait ''", "--wait" },
        { add + " --name x --palette-json '[]' --wait 1e9", "--wait" },
        { "store add '' --name x --palette-json '[]'", "DIR is empty" },
        { "store compact " + quoted(folder) + " --wait x", "--wait" },
        { "store compact ''", "DIR is empty" },
        { "store list ''", "DIR is empty" },
        { "store check ''", "DIR is empty" },
        { "store salvage '' " + quoted(folder), "COPY" },
        { "store salvage " + quoted(folder / "missing") + " " + quoted(folder), "No such file" },
        { "store salvage " + quoted(folder) + " " + quoted(folder), "not a plain file" },
        { "store salvage " + quoted(folder / "palette_items.hls") + " " + quoted(folder) + " --wait x",
            "--wait" },
        { "store list " + quoted(folder) + " --color '#12345'", "--color" },
        { "store list " + quoted(folder) + " --color nope", "--color" },
        { "store list " + quoted(folder) + " --sort oldest-first", "--sort" },
        { "store list " + quoted(folder) + " --search \"$(printf 'caff\350')\"", "--search" },
        { "store flag " + quoted(folder) + " --key -1", "--key" },
        { "store flag " + quoted(folder) + " --key 4294967296", "--key" },
        { "store flag " + quoted(folder) + " --key 1x", "--key" },
        { "store flag " + quoted(folder), "--key" },
        { "store flag " + quoted(folder) + " --key 1 --wait x", "--wait" },
        { "store rename --key 1 '' " + quoted(folder), "NAME" },
        { "store rename --key 1", "NAME" },
        { "store rename --key 1 \"$(printf 'caff\350')\" " + quoted(folder), "NAME" },
        { "store delete " + quoted(folder) + " --key x", "--key" },
        { "store duplicate " + quoted(folder) + " --key 1 --lang fr", "--lang" },
        { "store duplicate '' --key 1", "DIR is empty" },
    };
    for (const Case &c : cases) {
        const auto run = cli(c.arguments);
        // The failure texts are cut to 100 characters because one case carries 100000 brackets.
        EXPECT_EQ(run.status, 2) << c.arguments.substr(0, 100);
        EXPECT_EQ(run.out, "") << c.arguments.substr(0, 100);
        EXPECT_THAT(run.err, HasSubstr(c.named)) << c.arguments.substr(0, 100);
        EXPECT_LT(run.err.size(), 600u) << "long input is cut";
        EXPECT_EQ(test::readBytes(folder / "palette_items.hls"), bytes) << c.arguments.substr(0, 100);
        EXPECT_FALSE(std::filesystem::exists(folder / "palette_items.lock")) << c.arguments.substr(0, 100);
    }
}

TEST_F(StoreCli, RelativeFoldersAreTakenFromTheCurrentOne)
{
    const test::TempDir home;
    // The cd happens in the child shell and the HOME assignment reaches only the command after it,
    // so the test process keeps its own folder and environment.
    const auto in = [&](const std::string &arguments) {
        return shell("cd " + quoted(dir.path()) + " && HOME=" + quoted(home.path()) + " '" HUELARK_CLI "' "
            + arguments);
    };
    // Here add makes the missing folder as well as the store file in it.
    EXPECT_EQ(in("store add sub --name x --palette-json '[]'").out, "0\n");
    EXPECT_TRUE(std::filesystem::exists(dir.path() / "sub" / "palette_items.hls"));
    // A relative folder must not be resolved against a place under HOME, so nothing may appear
    // there.
    EXPECT_FALSE(std::filesystem::exists(home.path() / "Documents"));
    // Key 1 shows that ./sub reached the store that sub had made; a second store would have
    // started again at 0.
    EXPECT_EQ(in("store add ./sub --name y --palette-json '[]'").out, "1\n");
    EXPECT_EQ(nlohmann::json::parse(in("store list sub").out).size(), 2u);
    EXPECT_EQ(in("store check sub").status, 0);
    EXPECT_EQ(in("store compact sub").status, 0);
}

// Removing the lock file after letting go would race with a process that
// has just opened it; the file stays and the lock is free.
TEST_F(StoreCli, TheLockFileStaysAfterACommandAndIsFree)
{
    ASSERT_EQ(cli("store add " + quoted(dir.path()) + " --name x --palette-json '[]'").status, 0);
    const auto lockFile = dir.path() / "palette_items.lock";
    EXPECT_TRUE(std::filesystem::exists(lockFile));
    // Succeeds only if the finished command released the lock: the mere presence of the file must
    // not count as holding it.
    EXPECT_TRUE(posixFileSystem()->tryLock(lockFile));
}

// A copy with a flipped bit in its second palette: the first is one the
// store holds under the same key, so only the third comes back.
TEST_F(StoreCli, SalvagePutsBackWhatACopyHoldsAndTheStoreLacks)
{
    const auto source = dir.path() / "source";
    const auto target = dir.path() / "target";
    // These get keys 0, 1 and 2. Names of one letter and equal JSON give frames of equal size, on
    // which the split into thirds below rests.
    for (const char *name : { "a", "b", "c" })
        ASSERT_EQ(cli("store add " + quoted(source) + " --name " + name + " --palette-json '[]'").status, 0);
    // Takes key 0 in the target, the key that "a" has in the source.
    ASSERT_EQ(cli("store add " + quoted(target) + " --name mine --palette-json '[]'").status, 0);
    auto bytes = test::readBytes(source / "palette_items.hls");
    const std::size_t second = bytes.size() / 3;
    // Byte 20 lies past the frame's length field, so the length stays intact while the changed
    // content no longer fits the checksum.
    bytes[second + 20] ^= 0x01;
    const auto copy = dir.path() / "palette_items.hls.damaged-20260101T000000Z";
    test::writeBytes(copy, bytes);

    const auto run = cli("store salvage " + quoted(copy) + " " + quoted(target));
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(run.out, "recovered: 1\n");
    const auto listed = nlohmann::json::parse(cli("store list " + quoted(target)).out);
    ASSERT_EQ(listed.size(), 2u);
    EXPECT_EQ(listed[0]["name"], "mine");
    // The record keeps its old key, so the target now holds keys 0 and 2 with a gap at 1.
    EXPECT_EQ(listed[1]["key"], 2);
    EXPECT_EQ(listed[1]["name"], "c");
    // A second run finds key 2 already held and adds nothing.
    EXPECT_EQ(cli("store salvage " + quoted(copy) + " " + quoted(target)).out, "recovered: 0\n");

    // Unlike add, salvage does not make a missing store: it ends with 3 and leaves no folder
    // behind.
    const auto none = cli("store salvage " + quoted(copy) + " " + quoted(source / "none"));
    EXPECT_EQ(none.status, 3);
    EXPECT_FALSE(std::filesystem::exists(source / "none"));
}

TEST_F(StoreCli, AFolderWithoutAStoreIsNotAnEmptyStore)
{
    for (const char *command : { "list", "check", "compact" }) {
        const auto run = cli("store " + std::string(command) + " " + quoted(dir.path()));
        EXPECT_EQ(run.status, 3) << command;
        EXPECT_EQ(run.out, "") << command;
        EXPECT_THAT(run.err, HasSubstr("no palette store in " + dir.path().string())) << command;
        // Being empty rules out a stray lock file as well as a new store file.
        EXPECT_TRUE(std::filesystem::is_empty(dir.path())) << command << " created something";
    }
    // An empty store is a store.
    test::writeBytes(dir.path() / "palette_items.hls", {});
    // No header has to be present, so a file of zero bytes is a valid store with no records.
    EXPECT_EQ(cli("store list " + quoted(dir.path())).output, "[]\n");
    EXPECT_EQ(cli("store check " + quoted(dir.path())).status, 0);
}

TEST_F(StoreCli, CheckTellsAFileItCouldNotReadFromDamage)
{
    // A folder where the file should be: it exists, but reading it fails.
    std::filesystem::create_directory(dir.path() / "palette_items.hls");
    const auto run = cli("store check " + quoted(dir.path()));
    // Status 3 and not 1: a failed read says nothing about the bytes themselves, so the report
    // must not speak of damage.
    EXPECT_EQ(run.status, 3) << run.output;
    EXPECT_THAT(run.err, HasSubstr("could not read"));
    EXPECT_THAT(run.out, testing::Not(HasSubstr("damaged")));
}

// A FIFO at the store name would block a reader until some writer came, and
// a link to a device would list as an empty store: neither is a store file.
TEST_F(StoreCli, NothingButAPlainFileIsReadOrWritten)
{
    const auto fifoFolder = dir.path() / "fifo";
    const auto deviceFolder = dir.path() / "device";
    std::filesystem::create_directory(fifoFolder);
    std::filesystem::create_directory(deviceFolder);
    // Making a FIFO does not block; opening it for reading does, until a writer opens it too.
    ASSERT_EQ(::mkfifo((fifoFolder / "palette_items.hls").c_str(), 0600), 0);
    std::filesystem::create_symlink("/dev/null", deviceFolder / "palette_items.hls");
    struct Case {
        const char *command;
        const char *options;
        int status;
    };
    // The same refusal gives 3 from check, which reserves 1 for damage, and 1 from the other
    // commands.
    const Case cases[] = { { "list", "", 1 }, { "check", "", 3 }, { "compact", "", 1 },
        { "add", " --name x --palette-json '[]'", 1 } };
    for (const auto &folder : { fifoFolder, deviceFolder }) {
        for (const Case &c : cases) {
            // A hang is the fault looked for; the bound only turns it into a failure.
            const auto run = shell("timeout 60 '" HUELARK_CLI "' store " + std::string(c.command) + " "
                + quoted(folder) + c.options);
            // timeout exits with 124 when the time is up, which matches neither expected status.
            EXPECT_EQ(run.status, c.status) << c.command << " " << folder << ": " << run.output;
            EXPECT_THAT(run.err, HasSubstr("is not a plain file")) << c.command << " " << folder;
            EXPECT_EQ(run.out, "") << c.command << " " << folder;
        }
    }
    // On a real store add leaves a lock file behind; here there must be none, even after compact
    // and add.
    EXPECT_FALSE(std::filesystem::exists(fifoFolder / "palette_items.lock"));
}

TEST_F(StoreCli, ListAndCheckTellOfADamagedTail)
{
    const auto folder = copyFixture();
    auto bytes = test::readBytes(folder / "palette_items.hls");
    // Two bytes cannot hold a frame's length, so both commands take them for a damaged tail.
    bytes.insert(bytes.end(), { 0x42, 0x43 });
    test::writeBytes(folder / "palette_items.hls", bytes);

    const auto listed = cli("store list " + quoted(folder));
    // list still succeeds with the three intact records and only warns. For check the damage is
    // the result, hence status 1.
    EXPECT_EQ(listed.status, 0);
    // Parses stdout alone, because the warning on stderr is not JSON.
    EXPECT_EQ(nlohmann::json::parse(listed.out).size(), 3u);
    const auto checked = cli("store check " + quoted(folder));
    EXPECT_EQ(checked.status, 1);
    for (const auto &run : { listed, checked }) {
        EXPECT_THAT(run.err, HasSubstr("damaged tail"));
        EXPECT_THAT(run.err, HasSubstr("the last 2 bytes"));
    }
    EXPECT_EQ(test::readBytes(folder / "palette_items.hls"), bytes);
}

TEST_F(StoreCli, AFailedOutputIsAFailure)
{
    const auto folder = copyFixture();
    struct Case {
        std::string arguments;
        std::string said;
    };
    // Writes to /dev/full fail with ENOSPC. For add the record is already stored by then, so the
    // message has to name its key, or a user might add the palette twice. That key is 4 although
    // three records are live, so it does not come from the record count. The palette case shows
    // that the rule is not bound to the store commands.
    const Case cases[] = {
        { "store list " + quoted(folder), "cannot write the output: No space left on device" },
        { "store check " + quoted(folder), "cannot write the output" },
        { "store add " + quoted(folder) + " --name x --palette-json '[]'", "stored under key 4, but" },
        { "palette 2196F3", "cannot write the output" },
    };
    for (const Case &c : cases) {
        const auto run = cli(c.arguments, ">/dev/full");
        EXPECT_EQ(run.status, 1) << c.arguments;
        EXPECT_THAT(run.err, HasSubstr(c.said)) << c.arguments;
    }
    // The add went through once.
    EXPECT_EQ(nlohmann::json::parse(cli("store list " + quoted(folder)).out).size(), 4u);
}

// Without --wait a held lock fails the command at once; with it, the command
// fails only when the time is up, or takes the lock when it is let go.
TEST_F(StoreCli, ALockedStoreFailsOrIsWaitedFor)
{
    // The holder lives in this process and the commands in others, so the lock has to work between
    // processes.
    test::StoreHarness holder;
    holder.manager->initStore(dir.path());
    holder.open();
    // Gives flag, rename, delete and duplicate a record under key 0, so that the lock is what
    // stops them and not a missing key.
    holder.store->appendRecord(test::StoreHarness::item("held"));
    holder.settle();
    // The entries leave out the folder, which is appended after them; for rename the new name y
    // thus comes before it.
    for (const std::string command : { "add --name x --palette-json '[]'", "flag --key 0", "rename --key 0 y",
             "delete --key 0", "duplicate --key 0" }) {
        // The holder keeps the lock through the whole loop, so the wait of 0.1 s has to run out.
        for (const char *wait : { "", " --wait 0.1" }) {
            const auto held = cli("store " + command + " " + quoted(dir.path()) + wait);
            EXPECT_EQ(held.status, 1) << command << wait;
            EXPECT_EQ(held.out, "") << command << wait;
            EXPECT_THAT(held.err, HasSubstr("Another Huelark is using")) << command << wait;
            EXPECT_THAT(held.err, HasSubstr(dir.path().string())) << command << wait;
        }
    }

    // The command says it waits; only then is the lock let go.
    const std::string command = "'" HUELARK_CLI "' store add " + quoted(dir.path())
        + " --name x --palette-json '[]' --wait 600 2>&1";
    // shell() would return only after the command had ended, but the lock must be released while
    // it still runs. The 2>&1 puts the waiting notice on this pipe.
    FILE *pipe = popen(command.c_str(), "r");
    char line[512] = {};
    // Blocks until the notice arrives, which proves that the command met the held lock. The line
    // must fit in 512 bytes, or its end would be left over for rest.
    ASSERT_NE(fgets(line, sizeof line, pipe), nullptr);
    EXPECT_THAT(line, HasSubstr("waiting up to 600 s"));
    holder.manager->closeStore(test::StoreHarness::storeName);
    // Reads on from the same FILE, so bytes that fgets() had already buffered are not lost.
    const std::string rest = slurp(pipe);
    const int status = pclose(pipe);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << rest;
    // The holder's record took key 0, so the waiting add stores its palette under 1.
    EXPECT_EQ(rest, "1\n");
}

// Turns a listing into entries such as 1:beach, so that one ElementsAre check covers both which
// records come and in what order.
std::vector<std::string> listedNames(const std::string &output)
{
    std::vector<std::string> names;
    for (const auto &record : nlohmann::json::parse(output))
        names.push_back(record["key"].dump() + ":" + record["name"].get<std::string>());
    return names;
}

// list takes the screen's filters and orders; the palettes are the ones the
// store folder gets from add.
TEST_F(StoreCli, ListFiltersAndOrdersAsTheScreenDoes)
{
    const std::string folder = quoted(dir.path());
    const struct {
        const char *name;
        const char *json;
    } palettes[] = {
        { "Città Blu", R"([{"name":"a","color":4280391411}])" }, // #2196F3
        { "beach", R"([{"type":"pair","bg":4294198070,"fg":4278190080}])" }, // #F44336 on black
        { "CITTA rossa", R"([{"name":"a","color":4294198070},{"name":"b","color":4280191205}])" }, // #1E88E5
    };
    // Added in array order, so the keys are 0, 1 and 2.
    for (const auto &p : palettes)
        ASSERT_EQ(
            cli("store add " + folder + " --name '" + p.name + "' --palette-json '" + p.json + "'").status,
            0);
    // Only key 1 ends up flagged, as key 2 is flagged and then cleared again.
    ASSERT_EQ(cli("store flag --key 1 " + folder).output, "");
    ASSERT_EQ(cli("store flag --key 2 " + folder).output, "");
    ASSERT_EQ(cli("store flag --key 2 --off " + folder).output, "");

    using testing::ElementsAre;
    EXPECT_THAT(
        listedNames(cli("store list " + folder).out), ElementsAre("0:Città Blu", "1:beach", "2:CITTA rossa"));
    EXPECT_THAT(listedNames(cli("store list --sort newest " + folder).out),
        ElementsAre("2:CITTA rossa", "1:beach", "0:Città Blu"));
    // Case and accents do not count: the two Città names sort by their second word, Blu before
    // rossa, and after beach. Plain byte order would put CITTA rossa first and beach last.
    EXPECT_THAT(listedNames(cli("store list --sort name " + folder).out),
        ElementsAre("1:beach", "0:Città Blu", "2:CITTA rossa"));
    EXPECT_THAT(listedNames(cli("store list --search citta --sort newest " + folder).out),
        ElementsAre("2:CITTA rossa", "0:Città Blu"));
    // The words may come in any order, but both must match: Città Blu lacks "rossa".
    EXPECT_THAT(
        listedNames(cli("store list --search 'ROSSA città' " + folder).out), ElementsAre("2:CITTA rossa"));
    EXPECT_THAT(listedNames(cli("store list --flagged " + folder).out), ElementsAre("1:beach"));
    // Key 2 holds #1E88E5 itself. The #2196F3 of key 0 differs by 3, 14 and 14 in red, green and
    // blue, near enough to come second; the red and black of beach are too far off.
    EXPECT_THAT(listedNames(cli("store list --color 1E88E5 " + folder).out),
        ElementsAre("2:CITTA rossa", "0:Città Blu"))
        << "nearest first";
    // 30, 136 and 229 are 1E, 88 and E5 in hex, so the result must equal the one before.
    EXPECT_THAT(listedNames(cli("store list --color 'rgb(30 136 229)' " + folder).out),
        ElementsAre("2:CITTA rossa", "0:Città Blu"))
        << "a CSS color function";
    // The short form #000 is the black that beach stores as its fg, 4278190080 or 0xFF000000.
    EXPECT_THAT(listedNames(cli("store list --color '#000' --flagged " + folder).out), ElementsAre("1:beach"))
        << "a pair's text color counts";
    EXPECT_EQ(cli("store list --search nothing " + folder).output, "[]\n");
}

TEST_F(StoreCli, FlagRenameDeleteAndDuplicateChangeOnePalette)
{
    const std::string folder = quoted(dir.path());
    const std::string json = R"([{"name":"Primary","color":4280391411}])";
    ASSERT_EQ(cli("store add " + folder + " --name 'My Blues' --palette-json '" + json + "'").output, "0\n");
    ASSERT_EQ(cli("store add " + folder + " --name Other --palette-json '[]'").output, "1\n");
    // Taken before the changes, to show that flag and rename keep the id and the creation date.
    const auto before = nlohmann::json::parse(cli("store list " + folder).out);

    EXPECT_EQ(cli("store flag --key 0 " + folder).output, "");
    EXPECT_EQ(cli("store rename --key 0 '  Sea  ' " + folder).output, "");
    // Runs after flag and rename, so the copies take the new name but must not take the flag.
    EXPECT_EQ(cli("store duplicate --key 0 " + folder).output, "2\n");
    EXPECT_EQ(cli("store duplicate --key 0 --lang it " + folder).output, "3\n");
    EXPECT_EQ(cli("store delete --key 1 " + folder).output, "");

    const auto after = nlohmann::json::parse(cli("store list " + folder).out);
    // Two added, two duplicated and one deleted leave three, under keys 0, 2 and 3.
    ASSERT_EQ(after.size(), 3u);
    EXPECT_EQ(after[0]["name"], "  Sea  ") << "as given, as the screen keeps it";
    EXPECT_EQ(after[0]["flagged"], true);
    EXPECT_EQ(after[0]["id"], before[0]["id"]);
    EXPECT_EQ(after[0]["creationDate"], before[0]["creationDate"]);
    EXPECT_EQ(after[1]["key"], 2);
    // The prefix ends in one space and the name starts with two, which gives the three in the
    // middle.
    EXPECT_EQ(after[1]["name"], "Copy of   Sea  ");
    EXPECT_EQ(after[1]["jsonData"], json);
    EXPECT_EQ(after[1]["flagged"], false) << "a copy is a new palette";
    EXPECT_NE(after[1]["id"], after[0]["id"]);
    EXPECT_EQ(after[2]["name"], "Copia di   Sea  ");

    // A key the store lacks is bad input and writes nothing.
    const auto file = dir.path() / "palette_items.hls";
    const auto bytes = test::readBytes(file);
    // Key 1 was deleted above and key 7 was never given out; both count as missing.
    for (const std::string command :
        { "flag --key 1", "rename --key 1 x", "delete --key 1", "duplicate --key 7" }) {
        const auto missing = cli("store " + command + " " + quoted(dir.path()));
        EXPECT_EQ(missing.status, 2) << command;
        EXPECT_EQ(missing.out, "") << command;
        EXPECT_THAT(missing.err, HasSubstr("no palette under key")) << command;
        EXPECT_EQ(test::readBytes(file), bytes) << command;
    }
    // Nor is a store made where there is none.
    const test::TempDir empty;
    for (const std::string command :
        { "flag --key 0", "rename --key 0 x", "delete --key 0", "duplicate --key 0" }) {
        // Without a store the answer is 3, not the 2 that a missing key gives.
        EXPECT_EQ(cli("store " + command + " " + quoted(empty.path())).status, 3) << command;
        EXPECT_TRUE(std::filesystem::is_empty(empty.path())) << command;
    }
}

} // namespace
} // namespace huelark
