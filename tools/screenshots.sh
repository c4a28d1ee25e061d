#!/usr/bin/env bash
# Starts Huelark under Xvfb and saves screenshots into the given folder
# (default: screenshots/):
#   - each home tab, light and dark, English and Italian, at the first size;
#   - each tab at the smallest window size, scrolled to the bottom;
#   - keyboard focus moving with Tab through the Random tab's controls;
#   - the palette generator in each kind, and its color picker with each
#     read-out, light and dark, English and Italian;
#   - "From image...": the file dialog, an image's seeds, the seed chosen,
#     light and dark, English and Italian;
#   - the Material scheme (its variants and contrast levels, a role copied),
#     "From image..." on it, the saved scheme's detail (its "More options"
#     menu in the narrow window) and its theme export
#     (each theme format at the first size, the files kept beside the
#     shots), at the smallest, the first and a large window size, light and
#     dark, English and Italian;
#   - the drawer, settings, about, the about box and the licences, light and
#     dark, English and Italian;
#   - importing a palette file, exporting it, sharing it and its
#     accessibility view, light and dark, English and Italian;
#   - the contrast page, light and dark, English and Italian;
#   - the color formats page with a wide color, a copy, the OKLCH editor and
#     a bad text, light and dark, English and Italian;
#   - every screen at the smallest, the first and a large window size
#     (360 x 560, 440 x 860, 1600 x 1000), light and dark, English and Italian;
#   - My Palettes with twenty palettes: searching by name and by color, no
#     match, favourites only, at 440 x 860 and 1600 x 1000, light and dark,
#     English and Italian.
#   tools/screenshots.sh [OUT_DIR] [BINARY] [DRIVER...]
# With drivers named (functions below: tabs, material_small, formats, ...),
# only their shots are taken.
# Set QT_QUICK_BACKEND=software to check the software renderer.
set -euo pipefail
# Runs the program with the given theme (1 light, 2 dark) and language, and
# the driver (a function of this script) against its window.
run() { # theme language driver name
  if ((${#only[@]} > 0)) && [[ " ${only[*]} " != *" $3 "* ]]; then return; fi
  local home
  home=$(mktemp -d)
  mkdir -p "$home/.local/share/Huelark" "$home/Pictures"
  cp "$root/tests/data/images/photo_like.png" "$home/Pictures/"
  printf '{"huelark.themeMode":%s,"huelark.languageCode":"%s"}' "$1" "$2" >"$home/.local/share/Huelark/preferences.json"
  HOME=$home XDG_DATA_HOME=$home/.local/share xvfb-run -a -s "-screen 0 1600x1000x24" \
    "${BASH_SOURCE[0]}" --drive "$3" "$binary" "$out/$4"
  rm -rf "$home"
}

# Clicks the tab at the given index. The strip is the window's width, at
# most 632 (the pages' column and its margins), centred.
select_tab() { # window width index
  local strip=$(($2 < 632 ? $2 : 632))
  xdotool mousemove --window "$1" $((($2 - strip) / 2 + strip * (2 * $3 + 1) / 6)) 100 click 1
  xdotool mousemove 1270 890 # no hover highlight in the shot
  sleep 1
}

tabs() { # window prefix
  local width
  width=$(xdotool getwindowgeometry "$1" | sed -n "s/.*Geometry: \([0-9]*\)x.*/\1/p")
  for tab in 0 1 2; do
    select_tab "$1" "$width" "$tab"
    import -window "$1" "$2-tab$tab.png"
  done
}

smallest() { # window prefix
  xdotool windowsize --sync "$1" 360 560
  sleep 1
  for tab in 0 1 2; do
    select_tab "$1" 360 "$tab"
    xdotool mousemove --window "$1" 180 400
    for _ in $(seq 12); do xdotool click 5; sleep 0.05; done
    xdotool mousemove 1270 890
    sleep 1
    import -window "$1" "$2-tab$tab-bottom.png"
  done
}

focus() { # window prefix
  xdotool windowsize --sync "$1" 360 560
  xdotool windowfocus --sync "$1"
  sleep 1
  select_tab "$1" 360 2
  # From the Random tab on: the copy chip, then the two buttons.
  for step in 1 2 3 4; do
    xdotool key Tab
    sleep 0.5
    import -window "$1" "$2-tab-$step.png"
  done
}

shot() { # window file
  xdotool mousemove 1270 890 # no hover highlight in the shot
  sleep 1
  import -window "$1" "$2"
}

# The generator from the HEX tab with 1E88E5 typed, at the first size
# (440 x 860).
open_generator() { # window
  xdotool windowfocus --sync "$1"
  xdotool mousemove --window "$1" 220 212 click 1
  xdotool key ctrl+a
  xdotool type --delay 50 "1E88E5"
  xdotool mousemove --window "$1" 220 818 click 1 # Create a Palette from this Color
}

generator() { # window prefix
  open_generator "$1"
  shot "$1" "$2-high-fidelity.png"
  xdotool mousemove --window "$1" 220 117 click 1 # the seed: the picker opens
  shot "$1" "$2-picker-rgb.png"
  xdotool mousemove --window "$1" 182 556 click 1
  shot "$1" "$2-picker-hsv.png"
  xdotool mousemove --window "$1" 257 556 click 1
  shot "$1" "$2-picker-hsl.png"
  xdotool mousemove --window "$1" 332 556 click 1
  shot "$1" "$2-picker-oklch.png"
  # A press outside closes it (in this flow Escape left it open).
  xdotool mousemove --window "$1" 8 850 click 1
  sleep 0.5
  # The kind drop-down, opened by a click, then from the keyboard.
  xdotool mousemove --window "$1" 220 181 click 1
  sleep 0.5
  xdotool key Down Return
  shot "$1" "$2-standard.png"
  xdotool key space # the drop-down keeps the focus
  sleep 0.5
  xdotool key Down Return
  shot "$1" "$2-contrast-pairs-message.png"
  # The second color: a drag across the picker's area, then Done.
  xdotool mousemove --window "$1" 220 187 click 1
  sleep 1
  xdotool mousemove --window "$1" 120 330 mousedown 1 mousemove --window "$1" 200 250 mousemove --window "$1" 330 220 mouseup 1
  shot "$1" "$2-picker-second-color.png"
  xdotool mousemove --window "$1" 8 850 click 1 # a press outside: no keyboard ring on the row
  shot "$1" "$2-contrast-pairs.png"
}

# The generator's Material scheme at the given window size, opened from the
# drawer: the scheme, the variant's and the contrast level's choices, vibrant
# at high contrast, the roles' end, a role copied; "From image...": the file
# dialog on the Pictures folder, the image with its seeds, the seed chosen;
# the scheme saved and its detail page in My Palettes with the export
# formats, the theme formats among them. At the first size each theme format
# is exported to Documents (its file dialog, the notice) and the files are
# kept beside the shots.
material() { # window prefix width height
  local width=$3 height=$4
  mkdir -p "$HOME/Documents"
  xdotool windowsize --sync "$1" "$width" "$height"
  xdotool windowfocus --sync "$1"
  sleep 1
  open_entry "$1" 213 # Generate Palette
  xdotool mousemove --window "$1" $((width / 2)) 181 click 1 # the kind drop-down
  sleep 0.5
  xdotool key Down Down Down Return # Material Scheme
  shot "$1" "$2-scheme.png"
  xdotool key Tab space # the variant
  shot "$1" "$2-scheme-variants.png"
  xdotool key Down Down Return # vibrant
  xdotool key Tab space # the contrast level
  shot "$1" "$2-scheme-contrasts.png"
  xdotool key Down Down Return # high
  shot "$1" "$2-scheme-vibrant-high.png"
  xdotool mousemove --window "$1" $((width / 2 - 60)) $((height - 130))
  for _ in $(seq 40); do xdotool click 5; sleep 0.02; done
  shot "$1" "$2-scheme-end.png"
  xdotool mousemove --window "$1" $((width / 2 - 60)) $((height - 150)) click 1 # a light role
  sleep 0.3
  shot "$1" "$2-scheme-copied.png"
  sleep 4 # the notice leaves
  xdotool mousemove --window "$1" $((width - 28)) 32 click 1 # From image...
  shot "$1" "$2-image-file-dialog.png"
  xdotool key Return # the first row, the image, has the focus
  sleep 1
  shot "$1" "$2-image-seeds.png"
  xdotool mousemove --window "$1" $((width / 2 - 32)) $((height / 2 + 128)) click 1 # the second seed
  shot "$1" "$2-image-seed-chosen.png"
  xdotool mousemove --window "$1" $((width / 2)) $((height - 41)) click 1 # Save Palette
  sleep 4 # the notice leaves
  back "$1"
  open_entry "$1" 325 # My Palettes
  xdotool mousemove --window "$1" $((width / 2)) 230 click 1 # the scheme, under the search
  sleep 1
  shot "$1" "$2-scheme-detail.png"
  if ((width < 420)); then
    xdotool mousemove --window "$1" $((width - 28)) 32 click 1 # More options
    shot "$1" "$2-scheme-detail-menu.png"
    xdotool key Escape
    sleep 0.5
  fi
  detail_action "$1" "$width" export
  shot "$1" "$2-scheme-export.png"
  xdotool key Tab Tab Tab Tab Tab Tab # the first theme format
  shot "$1" "$2-scheme-export-themes.png"
  xdotool key Escape
  sleep 0.5
  ((width == 440)) || return 0
  local -a formats=(android compose flutter css tokens)
  local i
  for i in "${!formats[@]}"; do
    detail_action "$1" "$width" export
    sleep 0.5
    for _ in $(seq $((6 + i))); do xdotool key Tab; done
    xdotool key space
    shot "$1" "$2-theme-${formats[$i]}-dialog.png"
    xdotool key Return # saved under the name it suggests
    shot "$1" "$2-theme-${formats[$i]}-notice.png"
    sleep 4 # the notice leaves
  done
  mkdir -p "$2-theme-files"
  cp "$HOME/Documents/"* "$2-theme-files/"
}
material_small() { material "$1" "$2" 360 560; }
material_first() { material "$1" "$2" 440 860; }
material_large() { material "$1" "$2" 1600 1000; }

# "From image..." from the HEX tab's generator at the first size: the file
# dialog on the Pictures folder, the image with its seeds, the seed chosen.
from_image() { # window prefix
  open_generator "$1"
  sleep 1
  xdotool mousemove --window "$1" 412 32 click 1 # From image...
  shot "$1" "$2-file-dialog.png"
  xdotool mousemove --window "$1" 120 247 click --repeat 2 1 # the image
  sleep 1
  shot "$1" "$2-image-seeds.png"
  xdotool mousemove --window "$1" 188 558 click 1 # the second seed
  shot "$1" "$2-image-seed-chosen.png"
}

# The drawer, then each screen it opens that this session built: settings
# with its open theme drop-down, about, the about box, the licence page and
# one licence. At the first size (440 x 860).
shell() { # window prefix
  xdotool windowfocus --sync "$1"
  xdotool mousemove --window "$1" 24 32 click 1 # the menu button
  shot "$1" "$2-drawer.png"
  xdotool mousemove --window "$1" 120 438 click 1 # Settings
  shot "$1" "$2-settings.png"
  xdotool key space # the theme drop-down has the focus
  shot "$1" "$2-settings-theme.png"
  xdotool key Escape
  xdotool mousemove --window "$1" 24 32 click 1 # back
  sleep 0.5
  xdotool mousemove --window "$1" 24 32 click 1
  xdotool mousemove --window "$1" 120 494 click 1 # About
  shot "$1" "$2-about.png"
  xdotool key Return # the licences row has the focus
  shot "$1" "$2-about-box.png"
  xdotool key Return # View licenses
  shot "$1" "$2-licenses.png"
  xdotool key Return # the first component
  shot "$1" "$2-license-text.png"
}

# The contrast page from the drawer: its top, the picker on the text, CSS
# color texts typed (a good one for the text, a bad one for the background),
# then scrolled to the APCA uses and to the color-vision samples. At the
# first size (440 x 860).
contrast() { # window prefix
  xdotool windowfocus --sync "$1"
  xdotool mousemove --window "$1" 24 32 click 1 # the menu button
  sleep 0.5
  xdotool mousemove --window "$1" 120 381 click 1 # Contrast
  shot "$1" "$2-contrast.png"
  xdotool mousemove --window "$1" 180 100 click 1 # the text color: the picker opens
  shot "$1" "$2-contrast-picker.png"
  xdotool key Escape
  sleep 0.5
  xdotool mousemove --window "$1" 220 180 click 1 # the text's CSS field
  xdotool key ctrl+a
  xdotool type --delay 50 "oklch(0.45 0.12 250)"
  xdotool mousemove --window "$1" 220 316 click 1 # the background's
  xdotool key ctrl+a
  xdotool type --delay 50 "rgb(250, 250 240)"
  shot "$1" "$2-contrast-css.png"
  # Wheel steps in the margin: over the target drop-down they would stop.
  xdotool mousemove --window "$1" 8 450
  for _ in $(seq 6); do xdotool click 5; sleep 0.1; done
  shot "$1" "$2-contrast-apca.png"
  for _ in $(seq 12); do xdotool click 5; sleep 0.1; done
  shot "$1" "$2-contrast-vision.png"
}

# The saved palettes: importing a GIMP palette from Documents (the file
# dialog, then the notice), then its detail screen exporting it (the
# formats, the file dialog, the notice) and sharing it (the share sheet).
# At the first size (440 x 860).
palettes() { # window prefix
  mkdir -p "$HOME/Documents"
  printf 'GIMP Palette\nName: Sunset\n#\n255  94  77\tCoral\n255 183   3\tAmber\n 42 157 143\tTeal\n 38  70  83\tDeep Sea\n231 111  81\tClay\n' \
    >"$HOME/Documents/sunset.gpl"
  xdotool windowfocus --sync "$1"
  xdotool mousemove --window "$1" 24 32 click 1 # the menu button
  sleep 0.5
  xdotool mousemove --window "$1" 120 325 click 1 # My Palettes
  sleep 0.5
  xdotool mousemove --window "$1" 412 32 click 1 # Import…
  shot "$1" "$2-import-dialog.png"
  xdotool mousemove --window "$1" 220 300 click 1 # sunset.gpl
  xdotool key Return
  shot "$1" "$2-import-notice.png"
  xdotool mousemove --window "$1" 220 230 click 1 # the imported palette
  sleep 2 # the push
  xdotool mousemove --window "$1" 336 32 click 1 # Export… (Accessibility, Rename, Export, Duplicate, Share, 40 apart)
  shot "$1" "$2-export-formats.png"
  xdotool mousemove --window "$1" 220 537 click 1 # GIMP palette
  shot "$1" "$2-export-dialog.png"
  xdotool key Return # sunset.gpl is there: the question
  shot "$1" "$2-export-replace.png"
  xdotool key Tab Return # Replace
  shot "$1" "$2-export-notice.png"
  sleep 4 # the notice leaves
  xdotool mousemove --window "$1" 412 32 click 1 # Share
  sleep 1.5 # the PDF is written
  shot "$1" "$2-share-sheet.png"
  xdotool key Escape
  sleep 0.5
  xdotool mousemove --window "$1" 256 32 click 1 # Accessibility
  shot "$1" "$2-audit.png"
  xdotool mousemove --window "$1" 220 500
  for _ in $(seq 10); do xdotool click 5; sleep 0.05; done
  shot "$1" "$2-audit-collisions.png"
}

# The color formats: a Display P3 color typed (mapped into sRGB, with its
# unmapped texts), a copy, the OKLCH editor, a text that is not a color, the
# format chooser. At the first size (440 x 860).
formats() { # window prefix
  xdotool windowfocus --sync "$1"
  xdotool mousemove --window "$1" 24 32 click 1 # the menu button
  sleep 0.5
  xdotool mousemove --window "$1" 120 269 click 1 # Color Formats
  sleep 1
  xdotool type --delay 20 "color(display-p3 1 0.2 0.1)"
  shot "$1" "$2-formats-wide.png"
  xdotool key Tab Tab Tab space # copy the first format
  shot "$1" "$2-formats-copied.png"
  xdotool mousemove --window "$1" 220 600
  for _ in $(seq 30); do xdotool click 5; sleep 0.02; done
  shot "$1" "$2-formats-editor.png"
  xdotool mousemove --window "$1" 24 32 click 1 # back, and the page again
  sleep 1
  xdotool mousemove --window "$1" 24 32 click 1
  sleep 0.5
  xdotool mousemove --window "$1" 120 269 click 1
  sleep 1
  xdotool type --delay 20 "rgb(30, 136 229)"
  shot "$1" "$2-formats-error.png"
}

# Twenty palettes added with huelark-cli before the program starts (it
# holds the store's lock while it runs), two of them favourites.
fill_library() {
  local cli folder
  cli=$(dirname "$binary")/../cli/huelark-cli
  folder=$XDG_DATA_HOME/Huelark
  local -a names=("Città di mare" Sunset Forest "Brand Blues" Pairs)
  local -a json=(
    '[{"name":"Primary","color":4280391411},{"name":"On Primary","color":4294967295},{"name":"Container","color":4291356927},{"name":"Secondary","color":4284636017},{"name":"Tertiary","color":4285879929},{"name":"Error","color":4289724448}]'
    '[{"name":"Coral","color":4294925901},{"name":"Amber","color":4294948611},{"name":"Teal","color":4280983951},{"name":"Deep Sea","color":4280698451},{"name":"Clay","color":4293357393}]'
    '[{"name":"Moss","color":4283215696},{"name":"Pine","color":4279983648},{"name":"Fern","color":4287349578}]'
    '[{"name":"Blue","color":4280191205},{"name":"Navy","color":4279837321},{"name":"Sky","color":4288071900},{"name":"Ice","color":4292998654},{"name":"Ink","color":4279242768},{"name":"Steel","color":4284513675},{"name":"Cloud","color":4293454582},{"name":"Slate","color":4282549344},{"name":"Extra","color":4294198070}]'
    '[{"type":"header","text":"Pairs"},{"type":"pair","bg":4294198070,"fg":4278190080,"ratio":7.1}]')
  for i in "${!names[@]}"; do "$cli" store add --name "${names[$i]}" --palette-json "${json[$i]}" "$folder" >/dev/null; done
  for _ in $(seq 15); do
    "$cli" store add --name "New Palette" --palette-json '[{"name":"Primary","color":4284831119},{"name":"On","color":4294967295}]' "$folder" >/dev/null
  done
  "$cli" store flag --key 1 "$folder"
  "$cli" store flag --key 3 "$folder"
}

# My Palettes: the list, a name search, a color search, no match and the
# favourites filter, at the given window size.
library() { # window prefix width height
  xdotool windowsize --sync "$1" "$3" "$4"
  xdotool windowfocus --sync "$1"
  sleep 1
  xdotool mousemove --window "$1" 24 32 click 1 # the menu button
  sleep 0.5
  xdotool mousemove --window "$1" 120 325 click 1 # My Palettes
  shot "$1" "$2-list.png"
  xdotool mousemove --window "$1" $(($3 / 2)) 92 click 1 # the search field
  xdotool type --delay 50 citta
  shot "$1" "$2-search-name.png"
  xdotool key ctrl+a BackSpace
  xdotool type --delay 50 '#2196f3'
  shot "$1" "$2-search-color.png"
  xdotool key ctrl+a BackSpace
  xdotool type --delay 50 zzz
  shot "$1" "$2-search-none.png"
  xdotool key ctrl+a BackSpace
  xdotool mousemove --window "$1" $((($3 - ($3 < 632 ? $3 : 632)) / 2 + 80)) 150 click 1 # Favourites only
  shot "$1" "$2-favourites.png"
}
library_small() { library "$1" "$2" 440 860; }
library_large() { library "$1" "$2" 1600 1000; }
library_small_before() { fill_library; }
library_large_before() { fill_library; }

# From the keyboard, at the first size: Tab through the HEX tab's controls,
# the drawer opened by a click (no ring), closed by Escape and opened by Return
# (rings), the generator's list walked by keys and the saved notice above
# Save, an RGB slider, and the file dialogs (import, export and the question
# before replacing a file).
keyboard() { # window prefix
  mkdir -p "$HOME/Documents"
  printf 'GIMP Palette\nName: Sunset\n#\n255  94  77\tCoral\n255 183   3\tAmber\n' >"$HOME/Documents/sunset.gpl"
  printf 'GIMP Palette\n' >"$HOME/Documents/sunset-copy.gpl"
  xdotool windowfocus --sync "$1"
  for step in 1 2 3 4 5 6 7 8; do
    xdotool key Tab
    shot "$1" "$2-tab-$step.png"
  done
  xdotool mousemove --window "$1" 24 32 click 1 # the menu button
  shot "$1" "$2-drawer-by-click.png"
  xdotool key Escape
  shot "$1" "$2-drawer-closed-by-escape.png"
  xdotool key Return
  shot "$1" "$2-drawer-by-return.png"
  xdotool key Return # Generate Palette
  shot "$1" "$2-generator.png"
  xdotool key Tab Tab Tab Tab # past the accessibility view, From image... and the seed
  shot "$1" "$2-generator-drop-down.png"
  xdotool key Tab
  shot "$1" "$2-generator-row.png"
  xdotool key End
  shot "$1" "$2-generator-last-row.png"
  xdotool key Tab Return # Save
  sleep 0.3
  shot "$1" "$2-generator-saved-notice.png"
  sleep 4 # the notice leaves
  xdotool key Escape
  shot "$1" "$2-generator-left-by-escape.png"
  xdotool mousemove --window "$1" 220 100 click 1 # RGB -> HEX
  sleep 1
  xdotool mousemove --window "$1" 220 448 click 1 # the G slider
  xdotool key shift+Tab Tab Prior
  shot "$1" "$2-slider.png"
  xdotool mousemove --window "$1" 24 32 click 1 # the menu button
  sleep 0.5
  xdotool key Down Down Return # My Palettes
  shot "$1" "$2-my-palettes.png"
  xdotool key Tab Return # Import…
  shot "$1" "$2-import-dialog.png"
  xdotool key Down Down
  shot "$1" "$2-import-dialog-row.png"
  xdotool key Return
  shot "$1" "$2-import-notice.png"
  sleep 4 # the notice leaves
  xdotool mousemove --window "$1" 220 230 click 1 # the imported palette, under the search
  sleep 1
  xdotool mousemove --window "$1" 336 32 click 1 # Export…
  sleep 0.5
  xdotool key Tab Tab Tab Tab space # GIMP palette
  shot "$1" "$2-export-dialog.png"
  xdotool key ctrl+a
  xdotool type --delay 30 "sunset-copy.gpl"
  xdotool key Return
  shot "$1" "$2-replace-question.png"
  xdotool key Escape Escape
}

# Every screen at each size: the tabs, the drawer, the generator and its
# picker (saving its palette), the color formats (its top and its end), the
# saved palettes, the detail of the first and its accessibility view, the
# contrast page (its top and its end), settings, about, the about box and
# the licences. Each screen is left by its back button.
sizes() { # window prefix
  xdotool windowfocus --sync "$1"
  local size width height
  for size in 360x560 440x860 1600x1000; do
    width=${size%x*} height=${size#*x}
    xdotool windowsize --sync "$1" "$width" "$height"
    sleep 1
    for tab in 0 1 2; do
      select_tab "$1" "$width" "$tab"
      shot "$1" "$2-$size-tab$tab.png"
    done
    select_tab "$1" "$width" 0
    open_entry "$1" 0 # the drawer only
    shot "$1" "$2-$size-drawer.png"
    xdotool key Escape
    sleep 1
    open_entry "$1" 213 # Generate Palette
    shot "$1" "$2-$size-generator.png"
    xdotool mousemove --window "$1" $((width / 2)) 117 click 1 # the seed: the picker opens
    shot "$1" "$2-$size-picker.png"
    xdotool key Escape
    sleep 0.5
    xdotool mousemove --window "$1" $((width / 2)) $((height - 41)) click 1 # Save Palette
    sleep 4 # the notice leaves
    back "$1"
    open_entry "$1" 269 # Color Formats
    shot "$1" "$2-$size-formats.png"
    to_end "$1" "$height"
    shot "$1" "$2-$size-formats-end.png"
    back "$1"
    open_entry "$1" 325 # My Palettes
    shot "$1" "$2-$size-history.png"
    xdotool mousemove --window "$1" $((width / 2)) 230 click 1 # the first palette, under the search
    shot "$1" "$2-$size-detail.png"
    detail_action "$1" "$width" accessibility
    shot "$1" "$2-$size-audit.png"
    back "$1"
    back "$1"
    open_entry "$1" 381 # Contrast
    shot "$1" "$2-$size-contrast.png"
    to_end "$1" "$height"
    shot "$1" "$2-$size-contrast-end.png"
    back "$1"
    open_entry "$1" 438 # Settings
    shot "$1" "$2-$size-settings.png"
    back "$1"
    open_entry "$1" 494 # About
    shot "$1" "$2-$size-about.png"
    xdotool key Return # the licences row has the focus
    shot "$1" "$2-$size-about-box.png"
    xdotool key Return # View licenses
    shot "$1" "$2-$size-licenses.png"
    xdotool key Return # the first component
    shot "$1" "$2-$size-license-text.png"
    back "$1"
    back "$1"
    back "$1"
  done
}

# Opens the drawer and, unless y is 0, the entry at that height.
open_entry() { # window y
  xdotool mousemove --window "$1" 24 32 click 1
  sleep 0.7
  if (($2 > 0)); then
    xdotool mousemove --window "$1" 120 "$2" click 1
    sleep 1
  fi
}

# Wheel steps in the page's margin (over a drop-down or a slider they would
# stop), enough for the longest page.
to_end() { # window height
  xdotool mousemove --window "$1" 8 $(($2 / 2))
  for _ in $(seq 40); do xdotool click 5; sleep 0.05; done
}

# A palette detail page's title-bar action (accessibility, rename, export,
# duplicate): its button, 40 wide, right to left from Share; in a window
# narrower than 420 the view switch sits left of Share and "More options",
# and the other three are the rows of that button's menu.
detail_action() { # window width action
  local -A full=([accessibility]=188 [rename]=148 [export]=108 [duplicate]=68)
  local -A row=([rename]=0 [export]=1 [duplicate]=2)
  if (($2 >= 420)); then
    xdotool mousemove --window "$1" $(($2 - ${full[$3]})) 32 click 1
  elif [ "$3" = accessibility ]; then
    xdotool mousemove --window "$1" $(($2 - 108)) 32 click 1
  else
    xdotool mousemove --window "$1" $(($2 - 28)) 32 click 1 # More options
    sleep 0.5
    xdotool mousemove --window "$1" $(($2 - 100)) $((84 + 48 * ${row[$3]})) click 1
  fi
}

back() { # window
  xdotool mousemove --window "$1" 24 32 click 1
  sleep 1
}

if [[ ${1:-} == --drive ]]; then
  driver=$2 binary=$3 prefix=$4
  # What a driver needs in place before the program starts.
  if declare -F "${driver}_before" >/dev/null; then "${driver}_before"; fi
  "$binary" & app=$!
  window=$(xdotool search --sync --name "^Huelark$" | head -n1)
  sleep 3.5 # the splash screen
  "$driver" "$window" "$prefix"
  kill "$app"
  exit 0
fi

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
out=${1:-$root/screenshots}
binary=${2:-$root/build/dev/app/huelark}
only=("${@:3}")
for tool in xvfb-run xdotool import; do
  command -v "$tool" >/dev/null || { echo "needs $tool (apt-get install xvfb xdotool imagemagick)" >&2; exit 2; }
done
mkdir -p "$out"

run 1 en tabs light-en
run 2 en tabs dark-en
run 1 it tabs light-it
run 2 it tabs dark-it
run 1 en smallest smallest-light-en
run 2 it smallest smallest-dark-it
run 1 en focus focus-light-en
run 1 en generator generator-light-en
run 2 en generator generator-dark-en
run 1 it generator generator-light-it
run 2 it generator generator-dark-it
for size in small first large; do
  run 1 en material_$size material-$size-light-en
  run 2 en material_$size material-$size-dark-en
  run 1 it material_$size material-$size-light-it
  run 2 it material_$size material-$size-dark-it
done
run 1 en from_image image-light-en
run 2 en from_image image-dark-en
run 1 it from_image image-light-it
run 2 it from_image image-dark-it
run 1 en shell shell-light-en
run 2 en shell shell-dark-en
run 1 it shell shell-light-it
run 2 it shell shell-dark-it
run 1 en keyboard keyboard-light-en
run 2 en keyboard keyboard-dark-en
run 1 it keyboard keyboard-light-it
run 2 it keyboard keyboard-dark-it
run 1 en contrast contrast-light-en
run 2 en contrast contrast-dark-en
run 1 it contrast contrast-light-it
run 2 it contrast contrast-dark-it
run 1 en palettes palettes-light-en
run 1 en formats formats-light-en
run 2 en formats formats-dark-en
run 1 it formats formats-light-it
run 2 it formats formats-dark-it
run 2 en palettes palettes-dark-en
run 1 it palettes palettes-light-it
run 2 it palettes palettes-dark-it
run 1 en library_small library-light-en
run 2 it library_small library-dark-it
run 2 en library_large library-large-dark-en
run 1 it library_large library-large-light-it
run 1 en sizes sizes-light-en
run 2 en sizes sizes-dark-en
run 1 it sizes sizes-light-it
run 2 it sizes sizes-dark-it
echo "screenshots in $out"
