#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The Debian package end to end: build it with CPack, unpack it with dpkg -x, check what it installs, and play the
unpacked brix on an Xvfb display with a home of its own, where the per-user folder keeps the records and the skins."""

import argparse
import os
import shutil
import signal
import struct
import subprocess
import sys
import tempfile
import time
import xml.etree.ElementTree as ElementTree

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(os.path.dirname(HERE), "e2e"))
from brix_desktop import (MENU_PLAY_SKIN, MENU_TITLE, SKIN_TITLE, Board, Display, Failure, Program,  # noqa: E402
                          log, poll, report_failure)
from game_end_e2e import NAME_BOX, play_to_the_end  # noqa: E402
from skin_game_e2e import EXIT_AT, Skin, board_mismatches  # noqa: E402

TIME_LIMIT = 540  # seconds, below the test's limit in CMake
ICON_SIZES = (16, 32, 48, 64, 128, 256)
SHIPPED_SKINS = ("Slate", "Walnut")
# The languages Brix is wholly translated into, which the desktop entry, the AppStream metadata and
# the manual pages speak too; Hebrew is a partial one, whose catalogue alone is shipped.
LANGUAGES = ("de", "fr", "es", "it", "nl", "pt_BR", "pl", "ru", "ja", "zh_CN")
CATALOGUES = LANGUAGES + ("he",)
XML_LANG = "{http://www.w3.org/XML/1998/namespace}lang"


def run(*args, env=None, check=True, quiet=False):
    result = subprocess.run(list(args), env=env, capture_output=True, text=True)
    if not quiet or result.returncode != 0:
        shown = (result.stdout + result.stderr).strip()
        log(f"$ {' '.join(args)}  -> {result.returncode}" + (f"\n{shown}" if shown else ""))
    if check and result.returncode != 0:
        raise Failure(f"{' '.join(args)} failed with exit code {result.returncode}")
    return result


def build_package(build_dir, out):
    """cpack -G DEB from the build folder's configuration, into a folder of our own."""
    run("cpack", "-G", "DEB", "--config", os.path.join(build_dir, "CPackConfig.cmake"), "-B", out, quiet=True)
    debs = [f for f in os.listdir(out) if f.startswith("brix_") and f.endswith(".deb")]
    if len(debs) != 1:
        raise Failure(f"cpack made {debs}, not one brix_*.deb")
    return os.path.join(out, debs[0])


def check_control(deb, version):
    fields = {}
    for line in run("dpkg-deb", "--field", deb).stdout.splitlines():
        if ":" in line and not line.startswith(" "):
            key, value = line.split(":", 1)
            fields[key] = value.strip()
    log(f"control fields: {fields}")
    want = {"Package": "brix", "Version": version, "Section": "games"}
    for key, value in want.items():
        if fields.get(key) != value:
            raise Failure(f"the package's {key} is {fields.get(key)!r}, not {value!r}")
    depends = [d.strip().split(" ")[0] for d in fields.get("Depends", "").split(",")]
    # dpkg-shlibdeps names the libraries the programs link; Qt's platform plugin and the
    # journal's SQLite driver, which Qt loads at run time, are named by hand.
    for package in ("libqt6widgets6", "libqt6gui6", "libqt6core6", "libqt6sql6", "libc6", "libstdc++6",
                    "qt6-qpa-plugins", "libqt6sql6-sqlite"):
        if package not in depends:
            raise Failure(f"Depends lacks {package}: {fields.get('Depends')!r}")


def png_size(path):
    with open(path, "rb") as f:
        head = f.read(24)
    if head[:8] != b"\x89PNG\r\n\x1a\n":
        raise Failure(f"{path} is not a PNG file")
    return struct.unpack(">II", head[16:24])


def check_files(root, desktop_id):
    usr = os.path.join(root, "usr")
    wanted = [
        "games/brix", "games/brix-analyze", "libexec/brix/brix-analyze-journal",
        f"share/applications/{desktop_id}.desktop",
        f"share/metainfo/{desktop_id}.metainfo.xml",
        "share/icons/hicolor/scalable/apps/brix.svg",
        "share/man/man6/brix.6.gz", "share/man/man6/brix-analyze.6.gz",
        "share/doc/brix/copyright", "share/doc/brix/changelog.gz", "share/brix/brix-solved.table",
    ] + [f"share/brix/Skins/{s}/SkinData.txt" for s in SHIPPED_SKINS] \
      + [f"share/brix/translations/brix_{code}.qm" for code in CATALOGUES] \
      + [f"share/man/{code}/man6/{page}.6.gz" for code in LANGUAGES for page in ("brix", "brix-analyze")]
    for relative in wanted:
        if not os.path.isfile(os.path.join(usr, relative)):
            raise Failure(f"the package does not install /usr/{relative}")
    for program in ("brix", "brix-analyze"):
        if not os.access(os.path.join(usr, "games", program), os.X_OK):
            raise Failure(f"/usr/games/{program} is not executable")
    for size in ICON_SIZES:
        icon = os.path.join(usr, f"share/icons/hicolor/{size}x{size}/apps/brix.png")
        if not os.path.isfile(icon):
            raise Failure(f"the package has no {size}x{size} icon")
        if png_size(icon) != (size, size):
            raise Failure(f"the {size}x{size} icon is {png_size(icon)}")
    with open(os.path.join(usr, f"share/applications/{desktop_id}.desktop")) as f:
        if "Exec=/usr/games/brix\n" not in f.read():
            raise Failure("the desktop entry does not start /usr/games/brix")
    log("the package installs both programs in /usr/games, the skins, the desktop entry, the metadata, "
        "the icons at every size, the translations and the manual pages in every language")


def files_below(folder):
    return sorted(os.path.relpath(os.path.join(d, f), folder) for d, _, files in os.walk(folder) for f in files)


def check_cmake_install(build_dir, root, prefix, desktop_id):
    """cmake --install --prefix P installs the same files as the package, below P instead of /usr."""
    run("cmake", "--install", build_dir, "--prefix", prefix, quiet=True)
    installed, packaged = files_below(prefix), files_below(os.path.join(root, "usr"))
    if installed != packaged:
        raise Failure(f"cmake --install and the package differ: only installed {sorted(set(installed) - set(packaged))}, "
                      f"only packaged {sorted(set(packaged) - set(installed))}")
    with open(os.path.join(prefix, f"share/applications/{desktop_id}.desktop")) as f:
        if f"Exec={prefix}/games/brix\n" not in f.read():
            raise Failure("the desktop entry of cmake --install does not start P/games/brix")
    log(f"cmake --install --prefix {prefix} installs the package's {len(installed)} files")


def check_validators(root, desktop_id, deb):
    usr = os.path.join(root, "usr")
    desktop = os.path.join(usr, f"share/applications/{desktop_id}.desktop")
    run("desktop-file-validate", desktop)
    with open(desktop) as f:
        entry = f.read()
    for line in ("Categories=Game;BoardGame;LogicGame;", "StartupNotify=true"):
        if line + "\n" not in entry:
            raise Failure(f"the desktop entry lacks {line!r}")
    untranslated = [f"{key}[{code}]" for code in LANGUAGES for key in ("Name", "GenericName", "Comment", "Keywords")
                    if not any(line.startswith(f"{key}[{code}]=") and len(line) > len(f"{key}[{code}]=")
                               for line in entry.splitlines())]
    if untranslated:
        raise Failure(f"the desktop entry lacks {untranslated}")
    metainfo = os.path.join(usr, f"share/metainfo/{desktop_id}.metainfo.xml")
    run("appstreamcli", "validate", "--no-net", "--pedantic", metainfo)
    check_metainfo_languages(metainfo)
    # lintian's findings are shown in full; a warning or an error fails the test, and so does a
    # hardening note (an informational tag), which means a program was built without the flags.
    result = run("lintian", "--fail-on", "error,warning", "--display-info", deb)
    hardening = [line for line in result.stdout.splitlines() if "hardening" in line]
    if hardening:
        raise Failure(f"lintian notes missing hardening: {hardening}")


def check_metainfo_languages(metainfo):
    """The name, the summary and every paragraph and list item of the description in each language."""
    component = ElementTree.parse(metainfo).getroot()
    missing = []
    for tag in ("name", "summary"):
        have = {e.get(XML_LANG) for e in component.findall(tag)}
        missing += [f"<{tag} xml:lang={code}>" for code in LANGUAGES if code not in have]
    for holder in (component.find("description"), component.find("description/ul")):
        english = [e for e in holder if e.get(XML_LANG) is None]
        # A translation follows its English element, up to the next English one.
        for i, element in enumerate(holder):
            if element.get(XML_LANG) is not None:
                continue
            following = []
            for after in list(holder)[i + 1:]:
                if after.get(XML_LANG) is None:
                    break
                following.append(after.get(XML_LANG))
            if element.tag in ("p", "li"):
                missing += [f"{code} of {''.join(element.itertext()).split()[:4]}" for code in LANGUAGES
                            if code not in following]
        if not english:
            missing.append(f"any English element in <{holder.tag}>")
    if missing:
        raise Failure(f"the AppStream metadata lacks {missing}")


def check_manual_pages(root):
    """man -l shows each page with the sections a player looks for."""
    wanted = {"brix.6.gz": ("NAME", "SYNOPSIS", "KEYS", "FILES", "EXIT STATUS", "COPYRIGHT"),
              "brix-analyze.6.gz": ("NAME", "SYNOPSIS", "COMMANDS", "COPYRIGHT")}
    env = dict(os.environ, MANWIDTH="80", MAN_KEEP_FORMATTING="")
    for page, sections in wanted.items():
        shown = run("man", "-l", os.path.join(root, "usr/share/man/man6", page), env=env, quiet=True).stdout
        headings = {line.strip() for line in shown.splitlines() if line and not line[0].isspace()}
        missing = [s for s in sections if s not in headings]
        if missing:
            raise Failure(f"man -l {page} shows no {missing}; its headings are {sorted(headings)}")
    log("man -l shows KEYS, FILES and COPYRIGHT in brix(6) and COPYRIGHT in brix-analyze(6)")
    # Each language's pages show their translated NAME heading and line, from packaging/man/<code>.txt.
    names_dir = os.path.join(os.path.dirname(os.path.dirname(HERE)), "packaging", "man")
    env = dict(env, LANG="C.UTF-8", LC_ALL="C.UTF-8", MANWIDTH="250")  # wide enough for the NAME line to stay on one
    for code in LANGUAGES:
        with open(os.path.join(names_dir, f"{code}.txt"), encoding="utf-8") as f:
            names = dict(line.rstrip("\n").split("=", 1) for line in f if "=" in line)
        for page in ("brix", "brix-analyze"):
            shown = run("man", "-l", os.path.join(root, f"usr/share/man/{code}/man6/{page}.6.gz"), env=env,
                        quiet=True).stdout
            lines = [" ".join(line.split()) for line in shown.splitlines()]
            want = " ".join(names[page].replace("\\-", "-").split())
            at = lines.index(names["heading"]) if names["heading"] in lines else -1
            if at < 0 or lines[at + 1:at + 2] != [want]:
                raise Failure(f"man -l of the {code} {page}(6) shows no {names['heading']!r} with {want!r}:\n{shown[:600]}")
    log(f"man -l shows the translated NAME of both pages in {', '.join(LANGUAGES)}")


def check_command_line(root):
    brix = os.path.join(root, "usr/games/brix")
    env = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM")}
    version = run(brix, "--version", env=env).stdout
    if not version.startswith("brix ") or "GPL-3.0-or-later" not in version:
        raise Failure(f"brix --version printed {version!r}")
    helptext = run(brix, "--help", env=env, quiet=True).stdout
    if "--version" not in helptext or "--help" not in helptext:
        raise Failure(f"brix --help printed {helptext!r}")
    # Refused before any window system is asked for: the same answer without a display and with one.
    for where, extra in (("without a display", {}), ("with a display", {"QT_QPA_PLATFORM": "offscreen"})):
        refused = run(brix, "--no-such-option", env=dict(env, **extra), check=False)
        if refused.returncode != 2 or "Unknown option 'no-such-option'" not in refused.stderr:
            raise Failure(f"brix did not refuse an unknown option {where}: {refused.returncode}, {refused.stderr!r}")
    log("--help and --version answer without a display; an unknown option is refused with exit status 2")


class Installed(Program):
    """The unpacked brix, started as the desktop menu starts it, with a home of its own; its folder is the per-user one."""

    def __init__(self, root, home, artifacts):  # pylint: disable=super-init-not-called
        self.exe = os.path.join(root, "usr/games/brix")
        self.home = home
        self.data = os.path.join(home, "data")
        self.folder = os.path.join(self.data, "brix")
        self.artifacts = artifacts
        self.process = None
        self.output = None

    def start(self, display):
        super().start(display, extra_env={"HOME": self.home, "XDG_DATA_HOME": self.data}, scratch=self.home)

    def quit(self, display):
        display.close_window(display.wait_window(MENU_TITLE))
        code = self.wait_exit()
        if code != 0:
            raise Failure(f"the program ended with exit code {code}")
        self.stop()


def play_skin(display, menu_index, count, skin):
    """Picks the skin at menu_index, checks the board shows the pegs of the given skin's bitmaps, and leaves."""
    menu = display.wait_window(MENU_TITLE)
    display.pick_skin(menu, menu_index, count)
    mx, my, _, _ = display.geometry(menu)
    display.click(mx + MENU_PLAY_SKIN[0], my + MENU_PLAY_SKIN[1])
    window = display.wait_window(SKIN_TITLE)
    origin = display.geometry(window)[:2]
    board = Board()
    display.wait_for_screen(f"the starting layout drawn from {skin.name}",
                            lambda shot: board_mismatches(shot, origin, skin, board))
    display.click(origin[0] + EXIT_AT[0] + skin.exit_click[0], origin[1] + EXIT_AT[1] + skin.exit_click[1])
    display.wait_gone(SKIN_TITLE)
    display.wait_window(MENU_TITLE)


def first_start(display, program, root):
    """A fresh home: the first start makes the per-user folder, lists the installed skins and keeps a record."""
    program.start(display)
    display.wait_window(MENU_TITLE)
    poll("the per-user folder's files", lambda: all(os.path.exists(program.path(n)) for n in
                                                    ("bestscore.ini", "SkinsList.txt", "RunCheck.bat", "Skins")))
    if program.read("bestscore.ini") != b"Nobody Scored %~%32\r\n":
        raise Failure(f"the first start wrote bestscore.ini as {program.read('bestscore.ini')!r}")
    want = b"".join(s.encode() + b"\r\n" for s in SHIPPED_SKINS)
    poll("the installed skins in SkinsList.txt", lambda: program.read("SkinsList.txt") == want, timeout=5)
    log(f"the first start made {program.folder} with the reset record and the listing {want!r}")

    # The installed skin plays from the installed folder.
    installed = os.path.join(root, "usr/share/brix/Skins")
    play_skin(display, SHIPPED_SKINS.index("Walnut"), len(SHIPPED_SKINS), Skin(installed, "Walnut"))
    log("the installed Walnut skin loads")

    left = play_to_the_end(display)
    box = display.wait_window(NAME_BOX)
    display.xdotool("windowfocus", "--sync", box)
    display.xdotool("type", "--delay", "40", "Ada Lovelace")
    display.key("Return")
    display.wait_gone(NAME_BOX)
    display.wait_window(MENU_TITLE)
    record = f"Ada Lovelace Scored %~%{left}\r\n".encode()
    poll("the record in the per-user bestscore.ini", lambda: program.read("bestscore.ini") == record, timeout=5)
    log(f"the game end wrote {record!r} into {program.path('bestscore.ini')}")
    program.quit(display)
    if os.path.exists(program.path("RunCheck.bat")):
        raise Failure("RunCheck.bat is still in the per-user folder after the menu closed")


def users_skins(display, program, root):
    """The user's Skins: a new skin is listed and loads, and one named as an installed skin replaces it."""
    installed = os.path.join(root, "usr/share/brix/Skins")
    user = program.path("Skins")
    # The user's "Walnut" is drawn as Slate, so the board shows whose Walnut was loaded; "Mine" is drawn as Walnut.
    shutil.copytree(os.path.join(installed, "Slate"), os.path.join(user, "Walnut"))
    shutil.copytree(os.path.join(installed, "Walnut"), os.path.join(user, "Mine"))
    program.start(display)
    display.wait_window(MENU_TITLE)
    want = b"Mine\r\nSlate\r\nWalnut\r\n"
    poll("the merged listing", lambda: program.read("SkinsList.txt") == want, timeout=5)
    log(f"SkinsList.txt lists the user's and the installed skins as one: {want!r}")
    names = ["Mine", "Slate", "Walnut"]
    play_skin(display, names.index("Mine"), len(names), Skin(user, "Mine"))
    log("the user's own skin Mine loads from the per-user Skins folder")
    walnut = Skin(user, "Walnut")
    if walnut.colours == Skin(installed, "Walnut").colours:
        raise Failure("the test's two Walnut skins cannot be told apart on screen")
    play_skin(display, names.index("Walnut"), len(names), walnut)
    log("the user's Walnut replaced the installed one")
    if program.read("bestscore.ini").startswith(b"Nobody"):
        raise Failure("the second start lost the record")
    program.quit(display)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--build-dir", required=True)
    parser.add_argument("--desktop-id", required=True)
    parser.add_argument("--version", required=True)
    parser.add_argument("--artifacts", required=True)
    args = parser.parse_args()
    shutil.rmtree(args.artifacts, ignore_errors=True)
    os.makedirs(args.artifacts)
    work = tempfile.mkdtemp(prefix="brix-package-")
    display = program = None

    def give_up(signum, frame):
        raise Failure(f"stopped by signal {signum}")

    signal.signal(signal.SIGTERM, give_up)
    signal.signal(signal.SIGALRM, give_up)
    signal.alarm(TIME_LIMIT)
    try:
        started = time.monotonic()
        deb = build_package(args.build_dir, os.path.join(work, "out"))
        shutil.copy2(deb, args.artifacts)
        log(f"built {os.path.basename(deb)} in {time.monotonic() - started:.0f} s")
        check_control(deb, args.version)
        root = os.path.join(work, "root")
        run("dpkg", "-x", deb, root)
        check_files(root, args.desktop_id)
        check_cmake_install(args.build_dir, root, os.path.join(work, "prefix"), args.desktop_id)
        check_validators(root, args.desktop_id, deb)
        check_manual_pages(root)
        check_command_line(root)

        home = os.path.join(work, "home")
        os.makedirs(home)
        before = sorted(os.listdir(os.path.join(root, "usr/games")))
        program = Installed(root, home, args.artifacts)
        display = Display()
        first_start(display, program, root)
        users_skins(display, program, root)
        after = sorted(os.listdir(os.path.join(root, "usr/games")))
        if after != before:
            raise Failure(f"the program wrote beside itself: {before} became {after}")
        log("PASSED")
        return 0
    except Failure as failure:
        report_failure(failure, display, program, args.artifacts)
        return 1
    finally:
        signal.alarm(0)
        if program is not None:
            program.stop()
        if display is not None:
            display.stop()
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
