#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""brix's command line: --help and --version answer and anything else is refused, with or without a display,
before a window could open; Qt's own options (-platform and the like) are passed over, never refused."""

import argparse
import os
import subprocess
import sys
import tempfile

NO_DISPLAY = "no display"
OFFSCREEN = "offscreen"

# arguments, where, exit status, text that must be in standard output, text that must be in standard error
CASES = [
    (["--bogus"], NO_DISPLAY, 2, "", "Unknown option 'bogus'."),
    (["--bogus"], OFFSCREEN, 2, "", "Unknown option 'bogus'."),
    (["-platform", "offscreen", "--bogus"], NO_DISPLAY, 2, "", "Unknown option 'bogus'."),
    (["-x"], NO_DISPLAY, 2, "", "Unknown option 'x'."),
    (["stray"], NO_DISPLAY, 2, "", "Brix takes no arguments: stray"),
    (["--version"], NO_DISPLAY, 0, "brix {version}\n", ""),
    (["-v"], OFFSCREEN, 0, "GPL-3.0-or-later", ""),
    (["--help"], NO_DISPLAY, 0, "--version", ""),
    (["-h"], NO_DISPLAY, 0, "F1 in any window opens Brix Help", ""),
    (["-platform", "offscreen", "--help"], NO_DISPLAY, 0, "--help", ""),
    (["-style=Fusion", "--reverse", "--version"], NO_DISPLAY, 0, "brix {version}", ""),
    (["--platform", "offscreen", "-v"], NO_DISPLAY, 0, "brix {version}", ""),
    (["--version", "--bogus"], NO_DISPLAY, 2, "", "Unknown option 'bogus'."),
    (["--help"], NO_DISPLAY, 0, "--lang <CODE>", ""),
    (["--lang", "../../etc/x"], NO_DISPLAY, 2, "", "Brix takes a language code such as de or pt_BR, not '../../etc/x'."),
    (["--lang=de_DE.UTF-8"], OFFSCREEN, 2, "", "not 'de_DE.UTF-8'"),
    (["--lang"], NO_DISPLAY, 2, "", "Missing value after '--lang'."),
    # The answers speak the language asked for, Qt's own words in it as well.
    (["--lang", "de", "--help"], NO_DISPLAY, 0, "Optionen:", ""),
    (["--lang=de", "--bogus"], OFFSCREEN, 2, "", "Unbekannte Option 'bogus'."),
]


def environment(where, home):
    env = {k: v for k, v in os.environ.items()
           if k not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_RUNTIME_DIR")}
    env["HOME"] = home
    env["XDG_DATA_HOME"] = os.path.join(home, "data")
    if where == OFFSCREEN:
        env["QT_QPA_PLATFORM"] = "offscreen"
    return env


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--program", required=True)
    parser.add_argument("--version", required=True)
    args = parser.parse_args()
    failures = []
    with tempfile.TemporaryDirectory(prefix="brix-command-line-") as home:
        for arguments, where, status, out, err in CASES:
            out, err = out.format(version=args.version), err.format(version=args.version)
            # A program that took an option for a game would wait for its menu: the timeout catches that.
            try:
                result = subprocess.run([args.program] + arguments, env=environment(where, home), capture_output=True,
                                        text=True, timeout=60, stdin=subprocess.DEVNULL)
            except subprocess.TimeoutExpired:
                failures.append(f"{arguments} ({where}) did not end")
                continue
            what = f"{' '.join(arguments)} ({where}) -> {result.returncode}"
            print(f"{what}\n  stdout {result.stdout!r}\n  stderr {result.stderr!r}")
            if result.returncode != status:
                failures.append(f"{what}, not {status}")
            if out not in result.stdout:
                failures.append(f"{what}: {out!r} is not in standard output")
            if err not in result.stderr:
                failures.append(f"{what}: {err!r} is not in standard error")
            if status != 0 and result.stdout:
                failures.append(f"{what}: a refusal printed to standard output")
            if status == 0 and result.stderr:
                failures.append(f"{what}: an answer printed to standard error")
    for failure in failures:
        print(f"FAILED: {failure}")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
