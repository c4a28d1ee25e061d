#!/usr/bin/env bash
# Checks every QML file of the program: qmllint clean, its compiler warnings
# included, no color literals (colors come from Theme or from the data shown),
# no literal font sizes (tools/lint_pixel_size.sh), only Theme names that
# exist, and every Text and Label plain text (tools/lint_text_format.sh).
#   tools/lint_qml.sh <build dir>     (after a build: it reads the module types)
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=$(cd "${1:?usage: tools/lint_qml.sh <build dir>}" && pwd)
qmllint=${QMLLINT:-/usr/lib/qt6/bin/qmllint}
types="$build/qml/Huelark/Services/huelark_app.qmltypes"
mapfile -t files < <(find "$root/qml" -name '*.qml' | sort)
status=0

# The module's resource files map each source file to its place in the module.
resources=()
for qrc in "$build"/qml/.rcc/*.qrc; do
  resources+=(--resource "$qrc")
done
# Qt 6.4.2's qmllint crashes now and then on the same, unchanged files (about
# one run in three to five here, killed by a signal: status 128 + its number; its
# own failures are 1 and, with --compiler, 255): a crash is no verdict, so
# it is run again, up to ten times in all.
qmllint_once() {
  local attempt code
  for attempt in 1 2 3 4 5 6 7 8 9 10; do
    code=0
    (cd "$root/qml" && "$qmllint" -I "$build/qml" "${resources[@]}" "$@" "${files[@]}") 2>&1 || code=$?
    ((code > 128 && code < 160)) || return "$code"
    echo "qmllint crashed (status $code); running it again" >&2
  done
  return "$code"
}

if ! qmllint_once; then
  echo "qmllint: warnings above" >&2
  status=1
fi

# The compiler's warnings say what qmlcachegen cannot turn into C++: untyped
# functions, members that a subclass could shadow, values read through an
# untyped var. Two kinds are left out because Qt 6.4 cannot act on them, and
# the QML is right as it is: "Instruction ... not implemented" names byte-code
# the 6.4 compiler lacks (bitwise or of flags, let/const scopes, ?., some local
# stores), and a member read from a QVariant is a JavaScript object's (the
# rows of a list model given as an array, a Loader's item), which 6.4 has no
# type for. Everything else the category reports fails.
compiled=$(qmllint_once --compiler warning 2>&1) || (($? <= 128 || $? >= 160)) || {
  echo "qmllint --compiler crashed ten times" >&2
  status=1
}
if grep -E '^Warning: ' <<<"$compiled" | grep -vE 'Instruction "[A-Za-z_]+" not implemented|QVariant'; then
  echo "qmllint --compiler: warnings above" >&2
  status=1
fi

literal='"#[0-9A-Fa-f]{3,8}"|Qt\.(rgba|hsla|hsva|rgb)\( *[0-9.]+ *,'
named='"(black|white|red|green|blue|grey|gray|yellow|orange|purple|pink|cyan|magenta|brown)"'
# Comments may quote a color.
if grep -nE "$literal|$named" "${files[@]}" | grep -vE '^[^:]+:[0-9]+: *//'; then
  echo "color literals above: take the color from Theme" >&2
  status=1
fi

if ! "$root/tools/lint_pixel_size.sh" "${files[@]}"; then
  echo "font sizes above: take them from Metrics" >&2
  status=1
fi

if ! "$root/tools/lint_text_format.sh" "${files[@]}"; then
  echo "texts above may read markup: give them textFormat: Text.PlainText" >&2
  status=1
fi

# The names the Theme and LightTheme singletons have: the properties of their
# C++ types and of the colors' base type.
known=$(awk '/name: "huelark::(AppTheme|ThemeColors)"/ { inside = 1; next }
             inside && /^    Component/ { inside = 0 }
             inside && /^        Property/ { property = 1; next }
             property && /name: / { gsub(/[" ]|name:/, ""); print; property = 0 }' "$types")
if [ -z "$known" ]; then
  echo "no Theme properties found in $types" >&2
  exit 1
fi
while IFS=: read -r file line name; do
  if ! grep -qx "$name" <<<"$known"; then
    echo "$file:$line: Theme.$name or LightTheme.$name does not exist" >&2
    status=1
  fi
done < <(grep -noE '(^|[^A-Za-z0-9_.])(Light)?Theme\.[A-Za-z_]+' "${files[@]}" | sed -E 's/:[^:]*Theme\./:/')
exit $status
