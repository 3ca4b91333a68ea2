#!/usr/bin/env bash
# Installs the build into a fresh prefix and plays the installed game from a
# folder that has no assets, so that it can only find them from its own place.
# Fails when an install rule misses the game, its assets or a desktop file,
# or when the game would still reach into the build tree.
# Usage: installed_game_test.sh BUILD_DIR
set -euo pipefail
build="${1:?build folder}"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix="$work/prefix"

cmake --install "$build" --prefix "$prefix" >/dev/null
for f in bin/deepvein \
         share/deepvein/assets/Scenes/Init.json \
         share/applications/org.deepvein.Deepvein.desktop \
         share/metainfo/org.deepvein.Deepvein.metainfo.xml \
         share/icons/hicolor/scalable/apps/org.deepvein.Deepvein.svg \
         share/icons/hicolor/64x64/apps/org.deepvein.Deepvein.png \
         share/icons/hicolor/512x512/apps/org.deepvein.Deepvein.png; do
  [ -s "$prefix/$f" ] || { echo "not installed: $f" >&2; exit 1; }
done
# The desktop entry launches what was installed, by the name on the PATH.
exec_name=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$prefix/share/applications/org.deepvein.Deepvein.desktop")
[ -x "$prefix/bin/$exec_name" ] || { echo "Exec=$exec_name is not an installed program" >&2; exit 1; }

# Moved after installing, as a package manager's prefix may be anywhere.
mv "$prefix" "$work/moved"
mkdir "$work/elsewhere" && cd "$work/elsewhere"
SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy "$work/moved/bin/deepvein" --headless --seed 1 \
  --data-dir "$work/data" --screenshot "$work/shot.png@2" --quit-after 3 >"$work/log" 2>&1 \
  || { cat "$work/log" >&2; exit 1; }
[ -s "$work/shot.png" ] || { echo "the installed game drew nothing" >&2; cat "$work/log" >&2; exit 1; }
grep -qF "assets from $work/moved/share/deepvein/assets" "$work/log" \
  || { echo "the installed game took its assets from elsewhere:" >&2; grep "assets" "$work/log" >&2; exit 1; }
echo "installed game ran from a moved prefix"
