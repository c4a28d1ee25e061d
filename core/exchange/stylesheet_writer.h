#pragma once

#include "core/exchange/exchange_format.h"
#include "core/exchange/exchange_palette.h"

#include <string>

namespace huelark {

// A palette as stylesheet variables: CSS custom properties on :root, SCSS
// variables, or Tailwind CSS v4 theme colors (@theme). Each variable is
// "<palette>-<color>" in token names, followed by the color's own name in a
// comment, under a heading comment with the palette's name; the comments
// (stylesheet_comment.h) give both names back exactly. format must be Css,
// Scss or Tailwind.
std::string writeStylesheet(ExchangeFormat format, const ExchangePalette &palette);

} // namespace huelark
