# What each release brought, newest first; the newest names the product
# version being built. The AppStream metainfo and the Debian changelog are both
# made from these notes. A note is one quoted sentence or two, without ';'
# (CMake would split it there).
huelark_release(0.1.0+1 2026-12-16
  "First release."
  "Convert colors between HEX and RGB, and draw random colors."
  "Derive palettes from a seed color three ways: a tonal high-fidelity palette, a Material Design 3 tonal-spot scheme, and background and text pairs that reach 7:1 contrast."
  "Keep palettes in a local collection and share one as a one-page PDF."
  "Export a palette as CSS, SCSS, a Tailwind CSS v4 theme, design tokens, a GIMP palette or an Adobe Swatch Exchange file, and import palettes from those files or from any text with hex codes."
  "English and Italian, with a light, dark or system theme."
  "huelark-cli: the color engine and the palette collection for scripts."
)
