/*
 * Runs the export, store export and store import commands and checks their exit status, what they
 * print and the files they leave. Expected text is made by calling the palette generators and
 * exchange writers directly: entries become an exchange palette, a writer turns that into text,
 * and the command must print or save the same bytes. Literal substrings and handwritten inputs
 * cover what such a comparison cannot see, a writer that is wrong on both sides. The tests work in
 * temporary folders of their own, where the keys a new store hands out, counted from 0, tie one
 * command to the next. Tests of refusals record the folder's names first and compare them after
 * the command.
 */
#include "core/exchange/exchange_format.h"
#include "core/exchange/exchange_palette.h"
#include "core/exchange/exchange_writer.h"
#include "core/palette/contrast_pairs.h"
#include "core/palette/high_fidelity_palette.h"
#include "core/palette/standard_palette.h"
#include "core/palette/stored_entries.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "cli_run.h"

#include <regex>
#include <set>
#include <string>
#include <sys/stat.h>

namespace huelark {
namespace {

using test::CliResult;
using test::fileText;
using test::runCli;
using testing::HasSubstr;

// The command lines go through a shell, so a path needs single quotes to stay one word. They
// protect spaces, $ and &, but a path that holds a single quote itself would end the quoting
// early.
std::string quoted(const std::filesystem::path &path)
{
    return "'" + path.string() + "'";
}

std::string formatName(ExchangeFormat format)
{
    return std::string(exchangeFormatName(format));
}

// Builds the expected text without the command, so a test that uses it shows that the command and
// the writer agree, not that the format itself is right.
std::string exported(ExchangeFormat format, const std::string &name, const EntryList &entries)
{
    return writeExchangeFile(format, exchangePaletteFromEntries(name, entries));
}

// Takes the bare names of one folder, without descending into subfolders. A set makes the
// comparison independent of the order in which the directory is read. The folder must exist, or
// the iterator throws.
std::set<std::string> namesIn(const std::filesystem::path &folder)
{
    std::set<std::string> names;
    for (const auto &entry : std::filesystem::directory_iterator(folder))
        names.insert(entry.path().filename().string());
    return names;
}

// This store lies in the source tree, so tests may only read it: a command that writes here would
// change the input of later runs.
const std::filesystem::path fixtureStore = HUELARK_TEST_DATA_DIR "/store/independent";

TEST(ExchangeCli, ExportWritesEachFormatToStandardOutputOrAFile)
{
    const EntryList blues = generateHighFidelityPalette(0xFF2196F3);
    for (const ExchangeFormat format : allExchangeFormats) {
        const std::string expected = exported(format, "New Palette", blues);
        const CliResult printed = runCli("export --format " + formatName(format) + " 2196F3");
        EXPECT_EQ(printed.status, 0) << formatName(format) << ": " << printed.err;
        EXPECT_EQ(printed.out, expected) << formatName(format);
        EXPECT_EQ(printed.err, "");

        // A new folder for each format, so that the check of its names below expects exactly one
        // file.
        const test::TempDir dir;
        const auto file = dir.path() / ("blues" + std::string(exchangeFileSuffix(format)));
        const CliResult written
            = runCli("export --format " + formatName(format) + " -o " + quoted(file) + " 2196F3");
        EXPECT_EQ(written.status, 0) << formatName(format) << ": " << written.err;
        EXPECT_EQ(written.out, "");
        EXPECT_EQ(fileText(file), expected) << formatName(format);
        // A temporary file that the command wrote beside its output and forgot would show up here
        // as a second name.
        EXPECT_EQ(namesIn(dir.path()), std::set<std::string> { file.filename().string() })
            << "nothing else left";
    }
}

TEST(ExchangeCli, ExportTakesThePaletteOptionsAndNamesThePalette)
{
    // One export command line and the palette it must produce: name and entries go through the
    // writer for the exact comparison.
    struct Case {
        ExchangeFormat format;
        std::string options;
        std::string name;
        EntryList entries;
        std::string shows; // in the output, as the format writes the name
    };
    const EntryList blues = generateHighFidelityPalette(0xFF2196F3);
    // --lang changes only the default name, and --name wins over it. Stylesheets and tokens turn
    // the name into an identifier: "Nuova Palette" becomes nuova-palette, and "Caffè 2" becomes
    // caff-2, as the è is dropped and the space turns into a dash. In the last case '#802196F3' is
    // quoted because a shell takes a word that starts with # as a comment. Its alpha comes first,
    // 0x80, while f44336 without alpha is read as the opaque 0xFFF44336.
    const Case cases[] = {
        { ExchangeFormat::Gpl, "2196F3", "New Palette", blues, "Name: New Palette\n" },
        { ExchangeFormat::Gpl, "--lang it 2196F3", "Nuova Palette", blues, "Name: Nuova Palette\n" },
        { ExchangeFormat::Gpl, "--lang it --name 'Brand Blues' 2196F3", "Brand Blues", blues,
            "Name: Brand Blues\n" },
        { ExchangeFormat::Css, "--lang it 2196F3", "Nuova Palette", blues, "--nuova-palette-" },
        { ExchangeFormat::Tailwind, "--name 'Caffè 2' 2196F3", "Caffè 2", blues, "--color-caff-2-" },
        { ExchangeFormat::Tokens, "--kind standard --lang it 1E88E5", "Nuova Palette",
            generateStandardPalette(0xFF1E88E5), "\"nuova-palette\"" },
        { ExchangeFormat::Scss, "--kind contrast-pairs --second f44336 '#802196F3'", "New Palette",
            generateContrastPairs(0x802196F3, 0xFFF44336, ""), "$new-palette-" },
    };
    for (const Case &c : cases) {
        const std::string arguments = "export --format " + formatName(c.format) + " " + c.options;
        const CliResult r = runCli(arguments);
        EXPECT_EQ(r.status, 0) << arguments << ": " << r.err;
        EXPECT_EQ(r.out, exported(c.format, c.name, c.entries)) << arguments;
        // The comparison above would still hold if the writer put the wrong name on both sides;
        // this literal would not.
        EXPECT_THAT(r.out, HasSubstr(c.shows)) << arguments;
    }
}

// The translation of text id in the program's .ts file for language.
std::string programText(const std::string &language, const std::string &id)
{
    // This string has to stay alive while match is used, because the match holds iterators into it
    // and no copy of the text.
    const std::string ts = fileText(HUELARK_I18N_DIR "/huelark_" + language + ".ts");
    std::smatch match;
    // In this regex dialect a dot does not match a line break, so [\s\S] is used to cross the
    // lines between the id and its translation. The lazy *? stops at the first translation after
    // the id. The id goes into the pattern as it is, so it must hold no regex characters.
    const std::regex message("<message id=\"" + id + "\">[\\s\\S]*?<translation>([^<]*)</translation>");
    // An id that is not found gives a text naming it and the language, which then appears in the
    // failed comparison instead of an empty string.
    return std::regex_search(ts, match, message) ? match[1].str() : "(" + id + " not in " + language + ")";
}

// The command line links no Qt, so it keeps its own copies of the texts
// palettes carry; they must say what the program says.
TEST(ExchangeCli, PaletteTextsAreTheProgramsOwn)
{
    for (const std::string language : { "en", "it" }) {
        const CliResult named = runCli("export --format gpl --lang " + language + " 2196F3");
        EXPECT_THAT(named.out, HasSubstr("Name: " + programText(language, "newPaletteName") + "\n"))
            << language;
        // A new store for each language, so that the palette added first has key 0, the key that
        // is duplicated next.
        const test::TempDir store;
        const std::string folder = "'" + store.path().string() + "'";
        runCli("store add --name Sea --palette-json '[]' " + folder);
        runCli(std::string("store duplicate --key 0 ").append(folder).append(" --lang ").append(language));
        std::string copyOf = programText(language, "copyOfName");
        // The translation must contain %1: without it find returns npos and replace throws. Two
        // characters are cut out and the name goes in their place, wherever the language puts it.
        copyOf.replace(copyOf.find("%1"), 2, "Sea");
        EXPECT_THAT(runCli("store list " + folder).out, HasSubstr("\"name\":\"" + copyOf + "\"")) << language;
        // Without --second this palette has nothing to pair the seed with. The palette command
        // then prints a single message entry in the chosen language, whereas export refuses the
        // same options with "--second is missing".
        const CliResult message = runCli("palette --kind contrast-pairs --lang " + language + " 2196F3");
        EXPECT_EQ(message.out,
            storedTextFromEntries({ messageEntry(programText(language, "chooseSecondColorMessage")) }) + "\n")
            << language;
    }
}

// The store is read as list reads it: the fixture (another encoder's file, in
// the source tree) is exported too, and left as it was.
TEST(ExchangeCli, StoreExportWritesAStoredPalette)
{
    // The numbers are ARGB in decimal: 4278190335 is 0xFF0000FF, opaque blue, 4294967295 is white
    // and 4278190080 is black. The header and the spacer carry no color, and the pair carries two.
    // The text holds no single quote, so it can stand inside the shell's quotes below.
    const std::string stored
        = R"([{"type":"header","text":"Blues"},{"name":"Deep","color":4278190335},)"
          R"({"type":"pair","name":"Ink","bg":4294967295,"fg":4278190080,"ratio":21.0},{"type":"spacer"}])";
    const test::TempDir dir;
    const auto store = dir.path() / "store";
    // The command prints the key of the new palette. The exports below rely on keys 0 and 1, so
    // the test stops here if they differ.
    ASSERT_EQ(
        runCli("store add " + quoted(store) + " --name 'Sea & Sky' --palette-json '" + stored + "'").out,
        "0\n");
    ASSERT_EQ(runCli("store add " + quoted(store) + " --name '' --palette-json '" + stored + "'").out, "1\n");

    for (const ExchangeFormat format : allExchangeFormats) {
        // The stored text is decoded here by the library, so the expected palette starts from the
        // same JSON that was handed to the store.
        const std::string expected
            = writeExchangeFile(format, exchangePaletteFromStored("Sea & Sky", decodeStoredEntries(stored)));
        const CliResult printed
            = runCli("store export --key 0 --format " + formatName(format) + " " + quoted(store));
        EXPECT_EQ(printed.status, 0) << formatName(format) << ": " << printed.err;
        EXPECT_EQ(printed.out, expected) << formatName(format);

        const auto file = dir.path() / ("sea" + std::string(exchangeFileSuffix(format)));
        // Here the store folder comes before the options, while the call above puts it last: both
        // orders must work.
        const CliResult written = runCli("store export " + quoted(store) + " --format " + formatName(format)
            + " --key 0 -o " + quoted(file));
        EXPECT_EQ(written.status, 0) << formatName(format) << ": " << written.err;
        EXPECT_EQ(written.out, "");
        EXPECT_EQ(fileText(file), expected) << formatName(format);
    }
    // Color columns in this format may be padded, hence " +" between the numbers. Deep,
    // 0xFF0000FF, must appear as 0 0 255, and the one pair named Ink as two colors, its background
    // 255 255 255 and its text 0 0 0.
    const std::string gpl = runCli("store export --key 0 --format gpl " + quoted(store)).out;
    EXPECT_THAT(gpl, HasSubstr("Name: Sea & Sky\n"));
    EXPECT_THAT(gpl, testing::ContainsRegex("0 +0 +255\tDeep\n"));
    EXPECT_THAT(gpl, testing::ContainsRegex("255 +255 +255\tInk background\n"));
    EXPECT_THAT(gpl, testing::ContainsRegex("0 +0 +0\tInk text\n"));
    EXPECT_THAT(
        runCli("store export --key 1 --format gpl " + quoted(store)).out, HasSubstr("Name: Palette\n"))
        << "a palette without a name";

    // The expected row is the color 0x2196F3 in decimal: 0x21 is 33, 0x96 is 150 and 0xF3 is 243.
    const CliResult fixture = runCli("store export --key 1 --format gpl " + quoted(fixtureStore));
    EXPECT_EQ(fixture.status, 0) << fixture.err;
    EXPECT_THAT(fixture.out, HasSubstr("Name: Renamed\n"));
    EXPECT_THAT(fixture.out, testing::ContainsRegex("33 +150 +243\tPrimary background\n"));
    EXPECT_FALSE(std::filesystem::exists(fixtureStore / "palette_items.lock")) << "export takes no lock";
}

// A record the store holds but whose entries lack what a color needs is a
// failure of the store's data, not of the command line.
TEST(ExchangeCli, StoreExportOfAnUnreadablePaletteFails)
{
    const test::TempDir dir;
    // The pair has neither bg nor fg. Adding it must succeed and print key 0, otherwise the export
    // below would fail for want of a record and not for its content.
    ASSERT_EQ(runCli("store add " + quoted(dir.path())
                  + R"( --name x --palette-json '[{"type":"pair","name":"Ink"}]')")
                  .out,
        "0\n");
    const CliResult r = runCli("store export --key 0 --format css " + quoted(dir.path()));
    // Status 1 is a failure while doing the work, 2 in the tests below stands for input that is
    // refused, and 3 for a folder without a store.
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "");
    EXPECT_THAT(r.err, HasSubstr("the palette under key 0 cannot be read: "));
}

TEST(ExchangeCli, StoreExportWithoutAStoreCreatesNothing)
{
    // The folder itself exists and is empty, so a store file or lock made merely by looking for
    // the store would be seen at the end.
    const test::TempDir dir;
    const CliResult r = runCli("store export --key 0 --format css " + quoted(dir.path()));
    EXPECT_EQ(r.status, 3);
    EXPECT_THAT(r.err, HasSubstr("no palette store in"));
    EXPECT_TRUE(std::filesystem::is_empty(dir.path()));
}

// Adobe Swatch Exchange 1.0 written byte by byte from its published layout:
// one group "Sea" holding "Deep" (1, 0.2, 0) and "Sky" (0, 0.6, 1), RGB floats.
std::string handWrittenAse()
{
    // Numbers are big-endian. A block is a two-byte type, a four-byte length and that many bytes,
    // and names are UTF-16 with a closing zero that counts as a unit. "Sea" takes 2 + 4 * 2 = 10
    // bytes. "Deep" takes 2 for the count, 10 for the name, 4 for the color model, 12 for three
    // floats and 2 for the color type, 30 in all; "Sky" is one letter shorter, 28. Any change to a
    // name must change both its count and its block's length.
    const unsigned char bytes[] = {
        'A', 'S', 'E', 'F', 0, 1, 0, 0, 0, 0, 0, 4, // magic, version 1.0, 4 blocks
        0xC0, 0x01, 0, 0, 0, 10, 0, 4, 0, 'S', 0, 'e', 0, 'a', 0, 0, // group start "Sea"
        0x00, 0x01, 0, 0, 0, 30, 0, 5, 0, 'D', 0, 'e', 0, 'e', 0, 'p', 0, 0, 'R', 'G', 'B', ' ', //
        0x3F, 0x80, 0x00, 0x00, 0x3E, 0x4C, 0xCC, 0xCD, 0x00, 0x00, 0x00, 0x00, 0, 2, // 1, 0.2, 0; normal
        0x00, 0x01, 0, 0, 0, 28, 0, 4, 0, 'S', 0, 'k', 0, 'y', 0, 0, 'R', 'G', 'B', ' ', //
        0x00, 0x00, 0x00, 0x00, 0x3F, 0x19, 0x99, 0x9A, 0x3F, 0x80, 0x00, 0x00, 0, 2, // 0, 0.6, 1; normal
        0xC0, 0x02, 0, 0, 0, 0, // group end
    };
    // The size is passed because the data is full of zero bytes: built from the pointer alone, the
    // string would end after "ASEF".
    return std::string(reinterpret_cast<const char *>(bytes), sizeof bytes);
}

// Each file is named as if it were another format: the content decides.
TEST(ExchangeCli, StoreImportReadsEachFormatByItsContent)
{
    struct Case {
        std::string file;
        std::string content;
        std::string name;
        // Compared as parsed JSON, so spacing and member order do not matter. In nested braces a
        // list of pairs that start with a string becomes an object, and the list around it an
        // array.
        nlohmann::json entries;
    };
    // Floats are scaled to 255 and rounded: 0.2 gives 51, 0x33, and 0.6 gives 153, 0x99, so Deep
    // is FF3300 and Sky 0099FF. An alpha of 0.5 gives 127.5 and rounds up to 0x80. The name comes
    // from the content where it has one, as "Autumn" and "Sea" show, and otherwise from the file
    // name without its suffix, as with "Leaves". The second stylesheet color belongs to no custom
    // property, so it is named by its position, "Color 2".
    const Case cases[] = {
        { "autumn.ase",
            "GIMP Palette\nName: Autumn\nColumns: 2\n# by hand\n255 128   0\tOrange\n 10  20  30\tNight "
            "sky\n",
            "Autumn",
            { { { "name", "Orange" }, { "color", 0xFFFF8000u } },
                { { "name", "Night sky" }, { "color", 0xFF0A141Eu } } } },
        { "Leaves.GPL", "GIMP Palette\n0 128 0 Green\n", "Leaves",
            { { { "name", "Green" }, { "color", 0xFF008000u } } } },
        { "swatches.gpl", handWrittenAse(), "Sea",
            { { { "name", "Deep" }, { "color", 0xFFFF3300u } },
                { { "name", "Sky" }, { "color", 0xFF0099FFu } } } },
        { "brand.txt",
            R"({"Brand": {"$type": "color",
                 "primary": {"$value": {"colorSpace": "srgb", "components": [0, 0.4, 0.8], "hex": "#0066cc"}},
                 "accent": {"$value": {"colorSpace": "srgb", "components": [1, 0.6, 0], "alpha": 0.5}}}})",
            "Brand",
            { { { "name", "primary" }, { "color", 0xFF0066CCu } },
                { { "name", "accent" }, { "color", 0x80FF9900u } } } },
        { "site.tokens.json", ":root {\n  --brand-primary: #2196f3;\n}\na { color: #F44336; }\n", "site",
            { { { "name", "brand-primary" }, { "color", 0xFF2196F3u } },
                { { "name", "Color 2" }, { "color", 0xFFF44336u } } } },
        // The longest suffix names the palette, not ".css" alone.
        { "brand.tailwind.css", "@theme {\n  --color-ink: #1b1b1f;\n}\n", "brand",
            { { { "name", "color-ink" }, { "color", 0xFF1B1B1Fu } } } },
    };
    const test::TempDir dir;
    const auto store = dir.path() / "store";
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case &c = cases[i];
        const auto file = dir.path() / c.file;
        // The stream is a temporary that is flushed and closed at the end of this statement,
        // before the command reads the file. Binary mode keeps the bytes as given.
        std::ofstream(file, std::ios::binary) << c.content;
        const CliResult r = runCli("store import " + quoted(file) + " " + quoted(store));
        EXPECT_EQ(r.status, 0) << c.file << ": " << r.err;
        // The first import creates the store, and keys then count up from 0, so the index of a
        // case is also its key.
        EXPECT_EQ(r.out, std::to_string(i) + "\n") << c.file << ": the new key";
    }
    const auto listed = nlohmann::json::parse(runCli("store list " + quoted(store)).out);
    ASSERT_EQ(listed.size(), std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(listed[i]["name"], cases[i].name) << cases[i].file;
        // jsonData is a string that itself holds JSON, so it is parsed a second time after the
        // list.
        EXPECT_EQ(nlohmann::json::parse(listed[i]["jsonData"].get<std::string>()), cases[i].entries)
            << cases[i].file;
        EXPECT_EQ(listed[i]["isUtc"], false);
        EXPECT_EQ(listed[i]["flagged"], false);
        // The shape of a random UUID, 36 characters: 14 for the first two groups with their
        // dashes, then the version digit 4, then 21 more.
        EXPECT_THAT(listed[i]["id"].get<std::string>(), testing::MatchesRegex("[0-9a-f-]{14}4[0-9a-f-]{21}"));
    }
    EXPECT_NE(listed[0]["id"], listed[1]["id"]);
}

// A stylesheet the command wrote comes back under the palette's name with
// its colors' own names, as the other formats do.
TEST(ExchangeCli, ExportedStylesheetsImportWithTheirNames)
{
    const ExchangePalette palette
        = exchangePaletteFromEntries("my-blues */ è", generateHighFidelityPalette(0xFF2196F3));
    const test::TempDir dir;
    const auto store = dir.path() / "store";
    for (const ExchangeFormat format :
        { ExchangeFormat::Css, ExchangeFormat::Scss, ExchangeFormat::Tailwind }) {
        // The file is called blues-css.css and the like, which differs from the palette's name, so
        // a name taken from the file would fail below.
        const auto file = dir.path() / ("blues-" + formatName(format) + ".css");
        ASSERT_EQ(runCli("export --format " + formatName(format) + " --name 'my-blues */ è' -o "
                      + quoted(file) + " 2196F3")
                      .status,
            0);
        const CliResult r = runCli("store import " + quoted(file) + " " + quoted(store));
        EXPECT_EQ(r.status, 0) << formatName(format) << ": " << r.err;
    }
    const auto listed = nlohmann::json::parse(runCli("store list " + quoted(store)).out);
    ASSERT_EQ(listed.size(), 3u);
    for (const auto &imported : listed) {
        EXPECT_EQ(imported["name"], palette.name);
        // The expected entries pass through the exchange palette as well, because that is the form
        // an import starts from. Stored text is compared here, so member order counts too.
        EXPECT_EQ(imported["jsonData"].get<std::string>(),
            storedTextFromEntries(entriesFromExchangePalette(palette)));
    }
}

// Whatever is wrong, the command says what and changes nothing: no output,
// no file at -o, an existing one left as it was, the store untouched.
TEST(ExchangeCli, BadInputWritesNothing)
{
    const test::TempDir dir;
    const auto store = dir.path() / "store";
    ASSERT_EQ(runCli("store add " + quoted(store)
                  + R"( --name Blue --palette-json '[{"name":"A","color":4278190335}]')")
                  .out,
        "0\n");
    // Key 1 exists but has no colors, which must be refused with another message than key 7, which
    // does not exist.
    ASSERT_EQ(runCli("store add " + quoted(store) + " --name Empty --palette-json '[]'").out, "1\n");
    const auto storeBytes = fileText(store / "palette_items.hls");
    const auto kept = dir.path() / "kept.css";
    std::ofstream(kept) << "old\n";
    // Only the path is made. No file may ever appear here, whereas kept.css must keep its old
    // content.
    const auto fresh = dir.path() / "fresh.css";
    // Writes the file at once and returns its quoted path, so it can be called inside the table of
    // cases below.
    const auto in = [&dir](const std::string &name, const std::string &content) {
        std::ofstream(dir.path() / name, std::ios::binary) << content;
        return quoted(dir.path() / name);
    };
    std::string ase = handWrittenAse();
    // Ten bytes less take away the six of the group end and the last four of "Sky", so the data
    // stops in the middle of a color. The copy has to be taken before the next line spoils the
    // magic.
    const std::string truncatedAse = in("truncated.ase", ase.substr(0, ase.size() - 10));
    ase[3] = 'X';
    const std::string wrongMagic = in("magic.ase", ase);

    // The spaces at both ends let these stand between other arguments without more separators.
    const std::string toKept = " -o " + quoted(kept) + " ";
    const std::string toFresh = " -o " + quoted(fresh) + " ";
    const std::string storeExport = "store export " + quoted(store) + toKept;
    const auto import
        = [&store](const std::string &file) { return "store import " + file + " " + quoted(store); };
    struct Case {
        std::string arguments;
        std::string named;
    };
    // Several cases sit just past a limit: a name of 257 characters, key 4294967296, one more than
    // 32 bits hold, and a file of 4194305 bytes. The shell runs printf to get a real line break
    // into --name, and the message must show it escaped to remain one line. The file with the
    // wrong magic falls through to the text readers, where its 0xC0 byte can never be valid UTF-8.
    // The last case has a good file, so only --wait can be at fault.
    const Case cases[] = {
        { "export --format pdf" + toFresh + "2196F3", "--format" },
        { "export" + toFresh + "2196F3", "--format" },
        { "export --format css" + toKept + "2196F", "SEED" },
        { "export --format css" + toFresh, "SEED is missing" },
        { "export --format css --name ''" + toKept + "2196F3", "--name" },
        { "export --format css --name \"$(printf 'a\\nb')\"" + toKept + "2196F3", "--name: \"a\\nb\"" },
        { "export --format css --name " + std::string(257, 'n') + toKept + "2196F3", "--name" },
        { "export --format css -o '' 2196F3", "-o is empty" },
        { "export --format ase --kind contrast-pairs" + toKept + "2196F3", "--second is missing" },
        { "export --format ase --kind contrast-pairs --second GG0000" + toKept + "2196F3", "--second" },
        { storeExport + "--format css --key x", "--key" },
        { storeExport + "--format css --key -1", "--key" },
        { storeExport + "--format css --key 4294967296", "--key" },
        { storeExport + "--format css", "--key" },
        { storeExport + "--format css --key 7", "no palette under key 7" },
        { storeExport + "--format css --key 1", "the palette under key 1 has no colors" },
        { import(quoted(dir.path() / "missing.gpl")), "No such file" },
        { import(quoted(store)), "a folder" },
        { import("''"), "FILE is missing" },
        { import(in("bad.gpl", "GIMP Palette\nName: Bad\n300 0 0 Red\n")), "line 3: 300 is more than 255" },
        { import(truncatedAse), "byte " },
        // Without its magic an .ase file is no longer told apart from text.
        { import(wrongMagic), "line 1: the text is not UTF-8" },
        { import(in("count.css", "a { color: #12345; }\n")), "line 1" },
        { import(in("tokens.json", "{\"a\": {\"$type\": \"color\", \"$value\": \"#zz0000\"}}")), "line 1" },
        { import(in("empty.txt", "")), "holds no colors" },
        { import(in("large.txt", std::string(4 * 1024 * 1024 + 1, ' '))), "larger than 4194304 bytes" },
        { import(in("import.txt", "#2196F3\n")) + " --wait -1", "--wait" },
    };
    // Has to follow the table, because building it writes the input files; taken earlier, the list
    // would lack them and the checks below would fail.
    const auto before = namesIn(dir.path());
    for (const Case &c : cases) {
        // Shortens the label of a failed check, as one case carries a name of 257 letters. A
        // shorter command is kept whole.
        const std::string shown = c.arguments.substr(0, 160);
        const CliResult r = runCli(c.arguments);
        EXPECT_EQ(r.status, 2) << shown << ": " << r.err;
        EXPECT_EQ(r.out, "") << shown;
        EXPECT_THAT(r.err, HasSubstr(c.named)) << shown;
        // One line break means one line of explanation: no usage text after it, and no break let
        // through from the input.
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << shown << ": " << r.err;
        EXPECT_EQ(fileText(kept), "old\n") << shown;
        EXPECT_FALSE(std::filesystem::exists(fresh)) << shown;
        EXPECT_EQ(fileText(store / "palette_items.hls"), storeBytes) << shown;
        EXPECT_EQ(namesIn(dir.path()), before) << shown << ": no file made, none left behind";
    }
}

// Only regular files are read or replaced: a FIFO would block for ever, a
// device would be read without end, and replacing one swaps the node itself
// for a file. Links are followed, to what they lead to.
TEST(ExchangeCli, NonRegularFilesAreRefusedAndKept)
{
    const test::TempDir dir;
    const auto store = dir.path() / "store";
    const auto fifo = dir.path() / "fifo";
    // Nobody opens the other end of this FIFO, so a command that opened it in the ordinary way
    // would hang the test instead of failing it.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const auto zero = dir.path() / "zero";
    // Creating device nodes needs privileges, so the devices are reached through links, which also
    // shows that the check looks at what a link leads to.
    std::filesystem::create_symlink("/dev/zero", zero);
    const auto null = dir.path() / "null";
    std::filesystem::create_symlink("/dev/null", null);
    const auto folder = dir.path() / "folder";
    std::filesystem::create_directory(folder);
    // There is no store yet, so an import that created one before it looked at its file would add
    // a name to this list.
    const auto before = namesIn(dir.path());

    struct Case {
        std::string arguments;
        std::string named;
    };
    const auto import = [&store](const std::filesystem::path &file) {
        return "store import " + quoted(file) + " " + quoted(store);
    };
    const auto exportTo = [](const std::filesystem::path &file) {
        return "export --format css -o " + quoted(file) + " 2196F3";
    };
    const Case cases[] = {
        { import(fifo), "FILE \"" + fifo.string() + "\": a FIFO, not a regular file" },
        { import(zero), "FILE \"" + zero.string() + "\": a device, not a regular file" },
        { import(folder), "a folder, not a regular file" },
        { exportTo(fifo), "-o \"" + fifo.string() + "\": a FIFO, not a regular file" },
        { exportTo(null), "-o \"" + null.string() + "\": a device, not a regular file" },
        { exportTo(folder), "a folder, not a regular file" },
    };
    for (const Case &c : cases) {
        const CliResult r = runCli(c.arguments);
        EXPECT_EQ(r.status, 2) << c.arguments << ": " << r.err;
        EXPECT_EQ(r.out, "") << c.arguments;
        EXPECT_THAT(r.err, HasSubstr(c.named)) << c.arguments;
        EXPECT_EQ(namesIn(dir.path()), before) << c.arguments;
        // symlink_status does not follow links, so it reports the node itself. Had the export
        // renamed a file over the FIFO, the type would now be that of a regular file; the next
        // line checks the link to /dev/null in the same way.
        EXPECT_EQ(std::filesystem::symlink_status(fifo).type(), std::filesystem::file_type::fifo);
        EXPECT_EQ(std::filesystem::read_symlink(null), "/dev/null");
        EXPECT_TRUE(std::filesystem::is_empty(folder));
    }
}

TEST(ExchangeCli, OutputDashIsStandardOutput)
{
    const test::TempDir dir;
    // The command is started from inside the temporary folder, because a file wrongly named "-"
    // would be made in the current directory and would be found there.
    const CliResult r = test::runShell(
        "cd '" + dir.path().string() + "' && '" HUELARK_CLI_PATH "' export --format css -o - 2196F3");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, exported(ExchangeFormat::Css, "New Palette", generateHighFidelityPalette(0xFF2196F3)));
    EXPECT_TRUE(std::filesystem::is_empty(dir.path())) << "no file named -";
}

// Imported names keep what they say but nothing that moves the cursor, ends
// the line or turns the text around them: those become U+FFFD.
TEST(ExchangeCli, ImportedNamesLoseControlCharacters)
{
    const test::TempDir dir;
    const auto store = dir.path() / "store";
    const auto file = dir.path() / "names.gpl";
    // The literal is split before "evil" because the e would otherwise be read as one more digit
    // of \xAE. C2 9B is the single control character U+009B, E2 80 AE is the right-to-left
    // override U+202E and E2 81 A6 the isolate U+2066.
    std::ofstream(file, std::ios::binary)
        << "GIMP Palette\nName: Bad\x1B[31mName\n0 0 0 nul\x01\x7F\xC2\x9B\n1 1 1 \xE2\x80\xAE"
           "evil\xE2\x81\xA6\n";
    const CliResult r = runCli("store import " + quoted(file) + " " + quoted(store));
    ASSERT_EQ(r.status, 0) << r.err;
    const auto listed = nlohmann::json::parse(runCli("store list " + quoted(store)).out);
    ASSERT_EQ(listed.size(), 1u);
    // U+FFFD in UTF-8. It stands in once per character, not per byte: the four bytes after "nul"
    // are three characters and give three marks. After the escape character only that one is
    // replaced, and the printable "[31m" stays.
    const std::string replaced = "\xEF\xBF\xBD";
    EXPECT_EQ(listed[0]["name"], "Bad" + replaced + "[31mName");
    const auto entries = nlohmann::json::parse(listed[0]["jsonData"].get<std::string>());
    EXPECT_EQ(entries[0]["name"], "nul" + replaced + replaced + replaced);
    EXPECT_EQ(entries[1]["name"], replaced + "evil" + replaced);
}

// The mask drops the file type and keeps the permission bits with setuid, setgid and sticky. A
// failed stat gives 0, which equals none of the modes expected below. Links are followed.
mode_t modeOf(const std::filesystem::path &file)
{
    struct stat status { };
    return ::stat(file.c_str(), &status) == 0 ? status.st_mode & 07777 : 0;
}

// -o writes a new file beside FILE and renames it over FILE: a reader sees
// the old file or the new one, never a part, and a failure leaves no trace.
TEST(ExchangeCli, OutputFileIsReplacedInOneStep)
{
    const test::TempDir dir;
    const std::string expected
        = exported(ExchangeFormat::Css, "New Palette", generateHighFidelityPalette(0xFF2196F3));
    // A new file gets the usual permissions, not those of a private temporary.
    const auto fresh = dir.path() / "fresh.css";
    // The umask must be set in the same shell that starts the command. From the usual 0666 it
    // takes away 027, which leaves 0640.
    EXPECT_EQ(test::runShell(
                  "umask 027; '" HUELARK_CLI_PATH "' export --format css -o " + quoted(fresh) + " 2196F3")
                  .status,
        0);
    EXPECT_EQ(fileText(fresh), expected);
    EXPECT_EQ(modeOf(fresh), 0640u);

    // One that exists keeps its own.
    const auto kept = dir.path() / "kept.css";
    std::ofstream(kept) << "old\n";
    // An unusual mode, so that it can only come from the old file: neither a private 0600 nor 0666
    // less a common umask gives 0604.
    std::filesystem::permissions(kept, std::filesystem::perms(0604));
    EXPECT_EQ(runCli("export --format css -o " + quoted(kept) + " 2196F3").status, 0);
    EXPECT_EQ(fileText(kept), expected);
    EXPECT_EQ(modeOf(kept), 0604u);

    // A link is followed: the file it leads to is replaced, the link stays.
    const auto target = dir.path() / "target.css";
    const auto link = dir.path() / "link.css";
    std::ofstream(target) << "old\n";
    std::filesystem::create_symlink(target, link);
    EXPECT_EQ(runCli("export --format css -o " + quoted(link) + " 2196F3").status, 0);
    // A rename over the link's own name would have left a regular file here and target.css with
    // its old content.
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_EQ(fileText(target), expected);

    // A folder that does not exist: status 1, the reason, nothing left. (A
    // folder in the way is refused before anything is written, above.)
    const auto before = namesIn(dir.path());
    const auto missing = dir.path() / "missing" / "out.css";
    const CliResult r = runCli("export --format css -o " + quoted(missing) + " 2196F3");
    // The arguments are well formed and only the writing fails, hence 1 and not the 2 of refused
    // input.
    EXPECT_EQ(r.status, 1);
    EXPECT_THAT(r.err, HasSubstr("cannot write " + missing.string() + ": No such file or directory"));
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(namesIn(dir.path()), before);
}

} // namespace
} // namespace huelark
