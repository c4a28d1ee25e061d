/*
 * Reads a design tokens JSON file into a palette. readTokens parses the text into nodes that know
 * their lines, chooses the palette's name and the group to start from, and lets TokenCollector
 * walk down from there. The collector hands each color it accepts to the ImportedPaletteBuilder,
 * whose finish gives the result. The type travels down the recursion as a parameter, which is how
 * a token gets the $type of a group above it. Malformed colors stop the import with an error
 * naming their place, while tokens of other types are passed over.
 */
#include "core/exchange/css_hex.h"
#include "core/exchange/exchange_reader.h"
#include "core/exchange/imported_palette_builder.h"
#include "core/exchange/located_json.h"
#include "core/exchange/text_lines.h"
#include "core/exchange/tokens_writer.h"
#include "core/text/quoted_input.h"

#include <cmath>

namespace huelark {
namespace {

using Kind = LocatedJson::Kind;

// A token's place for messages: line and path ("line 7: token brand.blue").
std::string tokenLocation(const LocatedJson &node, const std::string &path)
{
    return lineLocation(node.line) + ": token " + quoteInput(path);
}

// The name a palette or color gave itself under $extensions, or nothing.
const LocatedJson *ownName(const LocatedJson &node)
{
    // Each step gives null when the one before found nothing, and a name that is not text counts
    // as none; callers then fall back to the path or key. The result points into the parsed tree
    // and is valid only as long as that is.
    const LocatedJson *extensions = node.find("$extensions");
    const LocatedJson *ours = extensions ? extensions->find(tokensNameExtension) : nullptr;
    const LocatedJson *name = ours ? ours->find("name") : nullptr;
    return name && name->kind == Kind::String ? name : nullptr;
}

// 0 to 1 (or "none", which counts as 0) as a byte.
int unitByte(const LocatedJson &value, const std::string &where, std::string_view what)
{
    if (value.kind == Kind::String && value.text == "none")
        return 0;
    // Written as a negated range so that NaN is refused too, which a test for below 0 or above 1
    // would let through.
    if (value.kind != Kind::Number || !(value.number >= 0 && value.number <= 1))
        throwImportError(where, std::string(what) + " must be a number from 0 to 1");
    // Rounds to the nearest byte, halves upward: 0.5 is 127.5 and becomes 128.
    return int(std::lround(value.number * 255));
}

Argb hexColor(const LocatedJson &value, const std::string &where)
{
    // The "#" is required and cut off before the digits are read, so "336699" alone is refused.
    const std::optional<Argb> color = value.text.starts_with('#')
        ? argbFromCssHexDigits(std::string_view(value.text).substr(1))
        : std::nullopt;
    if (!color)
        throwImportError(where, quoteInput(value.text) + " is not a hex color");
    return *color;
}

// A color value: an sRGB object with components (the hex as a fallback for
// other color spaces), or the older "#rrggbb" text.
Argb colorValue(const LocatedJson &value, const std::string &where)
{
    if (value.kind == Kind::String) {
        if (value.text.starts_with('{'))
            throwImportError(where, "refers to another token; references are not imported");
        return hexColor(value, where);
    }
    if (value.kind != Kind::Object)
        throwImportError(where, "a color value must be an object or a hex code");
    const LocatedJson *space = value.find("colorSpace");
    const LocatedJson *components = value.find("components");
    const LocatedJson *hex = value.find("hex");
    const LocatedJson *alpha = value.find("alpha");
    // Read before the form of the color is chosen, so a bad alpha stops the import in either form.
    // A missing one means opaque.
    const int alphaByte = alpha ? unitByte(*alpha, where, "alpha") : 0xFF;
    if (hex && hex->kind != Kind::String)
        throwImportError(where, "\"hex\" must be text");
    // sRGB components win over a "hex" beside them, whose digits are then not looked at. Without
    // components an sRGB color falls through to its hex.
    if (space && space->kind == Kind::String && space->text == "srgb" && components) {
        if (components->kind != Kind::Array || components->children.size() != 3)
            throwImportError(where, "\"components\" must be an array of three numbers");
        const int red = unitByte(components->children[0], where, "a component");
        const int green = unitByte(components->children[1], where, "a component");
        const int blue = unitByte(components->children[2], where, "a component");
        return argbFromChannels(alphaByte, red, green, blue);
    }
    if (hex) {
        const Argb color = hexColor(*hex, where);
        // The separate alpha replaces whatever the hex gave: "#336699" with alpha 0.5 becomes
        // 0x80336699.
        return (color & 0x00FFFFFF) | Argb(alphaByte) << 24;
    }
    if (space && space->kind == Kind::String)
        throwImportError(
            where, "the color space " + quoteInput(space->text) + " is read only with a \"hex\" beside it");
    throwImportError(where, "a color needs \"colorSpace\" and \"components\", or \"hex\"");
}

// Whether an untyped value looks like a color, as older files write them.
bool looksLikeColor(const LocatedJson &value)
{
    return (value.kind == Kind::String && value.text.starts_with('#'))
        || (value.kind == Kind::Object && (value.find("colorSpace") || value.find("hex")));
}

// The $type of a token or group, else the one it inherits.
std::string typeOf(const LocatedJson &node, const std::string &inherited)
{
    // A node's own type wins over the inherited one; an empty inherited text stands for no type so
    // far.
    const LocatedJson *type = node.find("$type");
    if (!type)
        return inherited;
    if (type->kind != Kind::String)
        throwImportError(lineLocation(type->line), "$type must be text");
    return type->text;
}

// Walks groups recursively and passes their colors to the builder as it meets them. It keeps only
// a reference, so the builder has to outlive it.
class TokenCollector {
public:
    explicit TokenCollector(ImportedPaletteBuilder &palette)
        : m_palette(palette)
    { }

    // The tokens of a group in the order of the text; $type is inherited
    // from the nearest group that has one.
    void collectGroup(const LocatedJson &group, const std::string &path, const std::string &type)
    {
        const std::string ownType = typeOf(group, type);
        // keys and children run in parallel, so one index gives a key and its node.
        for (std::size_t i = 0; i < group.keys.size(); ++i) {
            const std::string &key = group.keys[i];
            const LocatedJson &child = group.children[i];
            // "$root" is the one "$" key that is not skipped. It stands for the group itself and
            // so takes the group's path with nothing added.
            const bool root = key == "$root";
            if (key.starts_with('$') && !root)
                continue;
            const std::string childPath = root ? path
                : path.empty()                 ? key
                                               : std::string(path).append(1, '.').append(key);
            // A flat map of names to hex codes, as many tools write one.
            if (child.kind == Kind::String && child.text.starts_with('#')) {
                // Such an entry has no object to carry a $type, and the type of the groups above
                // is not consulted.
                const std::string where = tokenLocation(child, childPath);
                m_palette.addColor(childPath, hexColor(child, where), where);
                continue;
            }
            if (child.kind != Kind::Object)
                throwImportError(
                    lineLocation(child.line), quoteInput(childPath) + " is neither a token nor a group");
            // "$value" alone decides that an object is a token; nothing else inside it is then
            // searched for tokens.
            if (child.find("$value"))
                collectToken(child, childPath, ownType);
            else
                collectGroup(child, childPath, ownType);
        }
    }

private:
    void collectToken(const LocatedJson &token, const std::string &path, const std::string &inherited)
    {
        const std::string type = typeOf(token, inherited);
        const LocatedJson &value = *token.find("$value");
        // With no type at all the look of the value decides: "#336699" is taken and a number is
        // passed over. Once the type is "color", a value of the wrong form is an error in
        // colorValue instead.
        if (type.empty() ? !looksLikeColor(value) : type != "color")
            return;
        const std::string where = tokenLocation(value, path);
        const LocatedJson *name = ownName(token);
        m_palette.addColor(name ? name->text : path, colorValue(value, where), where);
    }

    ImportedPaletteBuilder &m_palette;
};

} // namespace

ExchangePalette readTokens(std::string_view bytes, std::string_view fallbackName)
{
    // Comes before the parse, so that input refused for its size is never parsed.
    requireImportSize(bytes);
    const LocatedJson root = parseLocatedJson(withoutByteOrderMark(bytes));
    if (root.kind != Kind::Object)
        throwImportError(lineLocation(root.line), "a tokens file is a JSON object");

    ImportedPaletteBuilder palette(fallbackName);
    TokenCollector collector(palette);
    // A file of one group is one palette, named after the group.
    const LocatedJson *group = nullptr;
    // Points into root, as group does, so root has to stay unchanged while they are used.
    const std::string *groupKey = nullptr;
    // Counts loose colors and tokens as well as groups, so one group with a token beside it makes
    // two and the file is read from its root.
    std::size_t members = 0;
    for (std::size_t i = 0; i < root.keys.size(); ++i) {
        if (root.keys[i].starts_with('$'))
            continue;
        ++members;
        const LocatedJson &child = root.children[i];
        if (child.kind == Kind::Object && !child.find("$value")) {
            group = &child;
            groupKey = &root.keys[i];
        }
    }
    if (members == 1 && group) {
        // The name the group gives itself comes before its key.
        palette.setName(ownName(*group) ? ownName(*group)->text : *groupKey, lineLocation(group->line));
        // The empty path keeps the group's key out of the color names: "blue" in a lone "brand" is
        // just "blue". The walk starts below the root, so the root's $type has to be passed in
        // here.
        collector.collectGroup(*group, "", typeOf(root, ""));
    } else {
        // Here the group keys stay in the names, as in "brand.blue", and collectGroup reads the
        // root's $type itself.
        collector.collectGroup(root, "", "");
    }
    return palette.finish();
}

} // namespace huelark
