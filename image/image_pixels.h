#pragma once

#include "core/color/argb.h"

#include <cstddef>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace huelark {

// Why an image was not decoded. what() is the reason alone; the caller
// names the file its own way.
class ImageError : public std::runtime_error {
public:
    enum class Kind {
        Unreadable, // the file could not be read (InputFileError's reasons)
        TooLarge, // the file or its pixel count over the limit
        NotAnImage, // no reader knows the format, or the data is damaged
    };
    ImageError(Kind kind, const std::string &what)
        : std::runtime_error(what)
        , m_kind(kind)
    { }
    Kind kind() const { return m_kind; }

private:
    Kind m_kind;
};

struct ImagePixels {
    int width = 0;
    int height = 0;
    // Row by row, not premultiplied.
    std::vector<Argb> pixels;
};

// The largest image file read (a 12-megapixel PNG is some 30 MiB).
inline constexpr std::size_t maxImageFileBytes = std::size_t(256) << 20;
// The most pixels decoded (about 256 MiB of colors).
inline constexpr long long maxImagePixels = 64LL * 1000 * 1000;

// Decodes an image file from outside (PNG, JPEG and what else Qt reads) by
// the untrusted-file rule: a regular file, bounded, opened without
// blocking, links followed (the user chose the name). The pixel count is
// checked from the header before anything is decoded. Throws ImageError.
ImagePixels readImagePixels(const std::filesystem::path &path);

// The same for bytes already in memory.
ImagePixels decodeImagePixels(const std::string &bytes);

} // namespace huelark
