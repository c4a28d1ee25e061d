#include "temp_dir.h"

#include "core/models/palette_item.h"
#include "core/models/palette_item_adapter.h"
#include "core/store/file_system.h"
#include "core/store/queue_executor.h"
#include "core/store/store.h"
#include "core/store/store_manager.h"

#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <thread>

#include <csignal>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

namespace huelark {
namespace {

using State = std::optional<std::string>; // the name under a key, or nothing

// Starts the child on `folder`, lets it report `completions` finished writes,
// waits `delay` more and kills it with SIGKILL; returns everything it
// reported (and logged: stderr goes to the same pipe, one write per line).
// Counting completions instead of waiting a fixed time keeps the amount of
// work the same on slow machines and under sanitizers.
std::string runAndKill(
    const std::filesystem::path &folder, unsigned seed, int completions, std::chrono::microseconds delay)
{
    int out[2];
    if (pipe(out) != 0)
        throw std::runtime_error("pipe");
    const pid_t child = fork();
    if (child == 0) {
        dup2(out[1], STDOUT_FILENO);
        dup2(out[1], STDERR_FILENO);
        close(out[0]);
        close(out[1]);
        const std::string seedText = std::to_string(seed);
        execl(
            HUELARK_STORE_CRASH_CHILD, HUELARK_STORE_CRASH_CHILD, folder.c_str(), seedText.c_str(), nullptr);
        _exit(127);
    }
    close(out[1]);
    std::string output;
    char buffer[4096];
    std::size_t counted = 0;
    for (int seen = 0; seen < completions;) {
        pollfd ready { out[0], POLLIN, 0 };
        if (poll(&ready, 1, 20000) != 1)
            break; // a stuck child: killed below, and the missing writes show
        const ssize_t n = read(out[0], buffer, sizeof buffer);
        if (n <= 0)
            break;
        output.append(buffer, std::size_t(n));
        for (std::size_t at; (at = output.find("\nC ", counted)) != std::string::npos; counted = at + 1)
            ++seen;
    }
    std::this_thread::sleep_for(delay);
    kill(child, SIGKILL);
    for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;)
        output.append(buffer, std::size_t(n));
    close(out[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (WIFEXITED(status))
        throw std::runtime_error(
            "the child ended by itself with status " + std::to_string(WEXITSTATUS(status)));
    return output;
}

// A child process appends, saves, deletes and compacts on real files and is
// killed at random moments. Every reopen must succeed and hold each write the
// child saw complete; a key touched by an unfinished write may hold the state
// before it or the state of any unfinished write.
TEST(CrashSafety, EveryReportedWriteSurvivesSigkill)
{
    test::TempDir dir;
    std::map<std::uint32_t, State> known; // the file's content as last verified
    std::mt19937 random(20261215);
    constexpr int runs = 220;
    int reportedWrites = 0;
    int compactions = 0;

    for (int run = 0; run < runs; ++run) {
        // A quarter of the children die while starting or opening; the others
        // after up to 60 finished writes, at a random moment after the last.
        const int completions = run % 4 == 0 ? 0 : 1 + int(random() % 60);
        const auto delay = std::chrono::microseconds(random() % (completions == 0 ? 20000 : 3000));
        const std::string output = runAndKill(dir.path(), unsigned(random()), completions, delay);

        struct Issued {
            std::uint32_t key;
            State state;
        };
        std::map<std::uint64_t, Issued> unfinished;
        std::map<std::uint32_t, State> expected = known;
        std::istringstream lines(output);
        for (std::string line; std::getline(lines, line);) {
            if (lines.eof())
                break; // a line cut by the kill
            std::istringstream fields(line);
            char kind = 0;
            std::uint64_t seq = 0;
            fields >> kind >> seq;
            if (line.find("compacted") != std::string::npos) {
                ++compactions;
            } else if (kind == 'I') {
                char op = 0;
                std::uint32_t key = 0;
                std::string name;
                fields >> op >> key >> name;
                unfinished[seq] = { key, op == 'P' ? State(name) : std::nullopt };
            } else if (kind == 'C') {
                const auto issued = unfinished.at(seq);
                expected[issued.key] = issued.state;
                unfinished.erase(seq);
                ++reportedWrites;
            }
        }

        QueueExecutor owner;
        QueueExecutor writer;
        StoreManager manager(owner, writer, posixFileSystem());
        manager.initStore(dir.path());
        manager.registerRecordCodec(PaletteItemAdapter::typeId, std::make_shared<PaletteItemAdapter>());
        std::shared_ptr<Store> store;
        ASSERT_NO_THROW(store = manager.openStore("palette_items")) << "run " << run;

        std::map<std::uint32_t, State> actual;
        for (std::size_t i = 0; i < store->recordCount(); ++i)
            actual[std::get<std::uint32_t>(store->keyAt(i))] = store->recordAt<PaletteItem>(i)->name();

        std::set<std::uint32_t> keys;
        for (const auto *map : { &expected, &actual })
            for (const auto &[key, state] : *map)
                keys.insert(key);
        for (const auto key : keys) {
            const State now = actual.contains(key) ? actual[key] : std::nullopt;
            std::set<State> allowed = { expected.contains(key) ? expected[key] : std::nullopt };
            for (const auto &[seq, issued] : unfinished) {
                if (issued.key == key)
                    allowed.insert(issued.state);
            }
            ASSERT_TRUE(allowed.contains(now))
                << "run " << run << ", key " << key << " holds " << now.value_or("nothing");
        }
        known = actual;
        manager.closeStore("palette_items");
    }
    RecordProperty("reportedWrites", reportedWrites);
    RecordProperty("compactions", compactions);
    // Three quarters of the runs average some 30 finished writes and one
    // compaction in ten runs shows; the bounds keep well below both.
    EXPECT_GT(reportedWrites, runs * 9 / 2) << "the children must get real work done";
    EXPECT_GT(compactions, runs / 11) << "kills must also fall among compactions";
}

} // namespace
} // namespace huelark
