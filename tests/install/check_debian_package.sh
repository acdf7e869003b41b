#!/usr/bin/env bash
# Makes the Debian package from the build and checks its control data: the Depends that
# dpkg-shlibdeps worked out name the Qt 6 libraries, the fields are set, there are no maintainer
# scripts, and the files are under /usr.
set -euo pipefail
build=$1
work=$2

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

rm -rf "$work"
mkdir -p "$work"
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work" >"$work/cpack.log" ||
  { cat "$work/cpack.log"; fail "cpack"; }
package=$(ls "$work"/grocella_*.deb)

field() {
  dpkg-deb -f "$package" "$1"
}
depends=$(field Depends)
for library in libqt6core6 libqt6gui6 libqt6widgets6 libqt6printsupport6 libqt6help6 \
  libqt6multimedia6 libqt6sql6-sqlite; do
  grep -q "$library" <<<"$depends" || fail "Depends does not name $library: $depends"
done
for name in Maintainer Section Description Version; do
  [ -n "$(field "$name")" ] || fail "no $name"
done

controls=$(dpkg-deb --ctrl-tarfile "$package" | tar -t | sed 's|^\./||')
for script in preinst postinst prerm postrm; do
  ! grep -qx "$script" <<<"$controls" || fail "the package has a $script script"
done

contents=$(dpkg-deb -c "$package")
for file in /usr/bin/grocella /usr/share/grocella/messages.txt \
  /usr/lib/grocella/plugins/grocella-sound.so /usr/share/applications/grocella.desktop; do
  grep -q " \.$file\$" <<<"$contents" || fail "the package has no $file"
done
echo "debian package: ok"
