#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a command with TMPDIR set to a fresh folder that only its owner may enter, as mktemp -d makes it.
set -u
private=$(mktemp -d) || exit 9
chmod 700 "$private"
trap 'chmod -R u+rwx "$private" 2>/dev/null; rm -rf "$private"' EXIT
TMPDIR=$private "$@"
