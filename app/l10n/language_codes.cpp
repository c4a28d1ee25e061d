/*
 * Maps deprecated language codes to their preferred ones through a sorted constant table.
 * canonicalLanguageCode() searches it by halving, so the order of the rows is a condition for
 * correct results and is checked at compile time. The comparison is byte by byte, so case matters:
 * "IW" comes back unchanged.
 */
#include "l10n/language_codes.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace huelark {
namespace {

// The views point at string literals, which live as long as the program, so the table owns no
// text.
struct Replacement {
    std::string_view deprecated;
    std::string_view preferred;
};

// Language subtags marked Deprecated with a Preferred-Value in the IANA
// Language Subtag Registry. Sorted by the deprecated code.
constexpr std::array<Replacement, 78> replacements { {
    { "aam", "aas" },
    { "adp", "dz" },
    { "aue", "ktz" },
    { "ayx", "nun" },
    { "bgm", "bcg" },
    { "bjd", "drl" },
    { "ccq", "rki" },
    { "cjr", "mom" },
    { "cka", "cmr" },
    { "cmk", "xch" },
    { "coy", "pij" },
    { "cqu", "quh" },
    { "drh", "khk" },
    { "drw", "prs" },
    { "gav", "dev" },
    { "gfx", "vaj" },
    { "ggn", "gvr" },
    { "gti", "nyc" },
    { "guv", "duz" },
    { "hrr", "jal" },
    { "ibi", "opa" },
    { "ilw", "gal" },
    { "in", "id" },
    { "iw", "he" },
    { "jeg", "oyb" },
    { "ji", "yi" },
    { "jw", "jv" },
    { "kgc", "tdf" },
    { "kgh", "kml" },
    { "koj", "kwv" },
    { "krm", "bmf" },
    { "ktr", "dtp" },
    { "kvs", "gdj" },
    { "kwq", "yam" },
    { "kxe", "tvd" },
    { "kzj", "dtp" },
    { "kzt", "dtp" },
    { "lii", "raq" },
    { "lmm", "rmx" },
    { "meg", "cir" },
    { "mo", "ro" },
    { "mst", "mry" },
    { "mwj", "vaj" },
    { "myt", "mry" },
    { "nad", "xny" },
    { "ncp", "kdz" },
    { "nnx", "ngv" },
    { "nts", "pij" },
    { "oun", "vaj" },
    { "pcr", "adx" },
    { "pmc", "huw" },
    { "pmu", "phr" },
    { "ppa", "bfy" },
    { "ppr", "lcq" },
    { "pry", "prt" },
    { "puz", "pub" },
    { "sca", "hle" },
    { "skk", "oyb" },
    { "tdu", "dtp" },
    { "thc", "tpo" },
    { "thx", "oyb" },
    { "tie", "ras" },
    { "tkk", "twm" },
    { "tlw", "weo" },
    { "tmp", "tyj" },
    { "tne", "kak" },
    { "tnf", "prs" },
    { "tsf", "taj" },
    { "uok", "ema" },
    { "xba", "cax" },
    { "xia", "acn" },
    { "xkh", "waw" },
    { "xsj", "suj" },
    { "ybd", "rki" },
    { "yma", "lrr" },
    { "ymt", "mtm" },
    { "yos", "zom" },
    { "yuu", "yug" },
} };

// A row out of order could make the search miss codes that are in the table, so it fails the
// build. An array size set too large fails as well: the unfilled rows at the end hold empty codes,
// which sort before "yuu".
static_assert(std::is_sorted(replacements.begin(), replacements.end(),
    [](const Replacement &a, const Replacement &b) { return a.deprecated < b.deprecated; }));

} // namespace

QString canonicalLanguageCode(const QString &code)
{
    const QByteArray utf8 = code.toUtf8();
    // The view borrows the bytes of utf8, which therefore has to stay a named local until the
    // search is over.
    const std::string_view key(utf8.constData(), std::size_t(utf8.size()));
    const auto it = std::lower_bound(replacements.begin(), replacements.end(), key,
        [](const Replacement &r, std::string_view k) { return r.deprecated < k; });
    // The search stops at the first row not less than the key, which need not be equal. "it" stops
    // at the row for "iw" and is returned as it came, while "iw" stops at the same row and becomes
    // "he".
    if (it != replacements.end() && it->deprecated == key)
        return QString::fromLatin1(it->preferred.data(), qsizetype(it->preferred.size()));
    return code;
}

} // namespace huelark
