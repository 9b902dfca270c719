#!/bin/sh
# The menu entry and the AppStream record as the desktops and their software stores read them: both
# validators must pass with nothing to say but hints (two main categories, Education and Game, are meant).
# Called as: validate.sh DESKTOP_ENTRY METAINFO
set -u
status=0
for tool in desktop-file-validate appstreamcli; do
  command -v "$tool" >/dev/null || { echo "$tool is missing: scripts/install-deps.sh installs it"; exit 1; }
done
said=$(desktop-file-validate "$1" 2>&1) || status=1
echo "$said" | grep -v ': hint: ' | grep . && status=1
appstreamcli validate --pedantic --no-net "$2" || status=1
exit $status
