#!/usr/bin/python3
"""Runs the Windows build's tests under Wine: CTest in the build folder, inside a private X
server with a window manager (the harness's session) and a fresh Wine prefix.

    python3 tests/wine/run_tests.py BUILD [CTEST ARGUMENTS...]

The widget tests run on the toolkit's windows platform, whose windows Wine makes as X windows:
they are activated and exposed as on a desktop, so the session has openbox (without a window
manager, Wine waits a second or more for each window to be mapped). The prefix is made afresh
in BUILD/wine-prefix, and Wine sees only the Liberation and DejaVu fonts besides its own: the
verdict does not depend on the machine's fonts (under Wine 8, GNOME's Cantarell makes the
toolkit's font engine fault reading its character map). Windows' classic look is set, as
Wine 8 has it by default, on every Wine. Exits with CTest's status.
"""

import os
import shutil
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "harness"))
from peerwise_session import Session  # noqa: E402

FONTS = """<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "fonts.dtd">
<fontconfig>
  <dir>/usr/share/fonts/truetype/liberation</dir>
  <dir>/usr/share/fonts/truetype/dejavu</dir>
  <cachedir>%s</cachedir>
</fontconfig>
"""

THEME_MANAGER = r"HKCU\Software\Microsoft\Windows\CurrentVersion\ThemeManager"


def main():
    if len(sys.argv) < 2:
        print("Usage: run_tests.py BUILD [CTEST ARGUMENTS...]", file=sys.stderr)
        return 2
    build = os.path.abspath(sys.argv[1])
    prefix = os.path.join(build, "wine-prefix")
    shutil.rmtree(prefix, ignore_errors=True)
    os.makedirs(prefix)
    fonts = os.path.join(build, "wine-fonts.conf")
    with open(fonts, "w") as out:
        out.write(FONTS % os.path.join(prefix, "fontconfig-cache"))

    session = Session(window_manager="openbox")
    session.start()
    try:
        env = dict(session.env)
        env.update({"WINEPREFIX": prefix, "FONTCONFIG_FILE": fonts, "WINEDEBUG": "-all",
                    "WINEARCH": "win64"})
        # No installers of Wine's own (.NET, the web browser engine) are offered: none is
        # needed, and their dialogs would wait for a click.
        boot = dict(env, WINEDLLOVERRIDES="mscoree=;mshtml=")
        done = subprocess.run(["wineboot", "--init"], env=boot, capture_output=True,
                              timeout=300)
        subprocess.run(["wineserver", "-w"], env=env, timeout=300)
        if done.returncode != 0:
            print("wineboot --init failed:\n" + done.stderr.decode(errors="replace"))
            return 1
        # Windows' classic look, as Wine 8 has it: Wine 10's theme draws a line edit's frame
        # differently from one paint to the next (two of the toolkit's own line edits, after
        # the same steps, differ at the frame's corners).
        done = subprocess.run(["wine", "reg", "add", THEME_MANAGER, "/v", "ThemeActive",
                               "/t", "REG_SZ", "/d", "0", "/f"], env=env, capture_output=True,
                              timeout=300)
        subprocess.run(["wineserver", "-w"], env=env, timeout=300)
        if done.returncode != 0:
            print("the classic look was not set:\n" + done.stderr.decode(errors="replace"))
            return 1
        print("Wine prefix %s, display %s with openbox" % (prefix, session.display),
              flush=True)
        ctest = ["ctest", "--test-dir", build, "--output-on-failure"] + sys.argv[2:]
        status = subprocess.run(ctest, env=env).returncode
        subprocess.run(["wineserver", "-k"], env=env)
        return status
    finally:
        session.stop()


if __name__ == "__main__":
    sys.exit(main())
