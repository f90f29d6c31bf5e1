#!/usr/bin/python3
"""The Windows installer, as a user runs it: installed under Wine (silently, /S, as an
administrator's deployment runs it), it puts every file of the laid-out folder in
C:\\Program Files\\Peerwise byte for byte, an uninstaller beside them, a Start-menu entry for
all users and the entry Windows' "Installed apps" lists (name, version, publisher, the
uninstaller); the installed program runs from there on its own DLLs (no WINEPATH) and prints
its version; the installer's own properties carry the version. Uninstalled, every one of these
is gone again.

    python3 tests/wine/check_installer.py --installer SETUP.EXE --folder FOLDER \\
        --display-name NAME --app-id ID --version TEXT --developer NAME

Run in the Windows pass's Wine prefix and X server (WINEPREFIX, DISPLAY: tests/wine/run_tests.py
sets them). Standard library only.
"""

import argparse
import filecmp
import os
import subprocess
import sys
import time

UNINSTALL = r"HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall"


class Failure(Exception):
    pass


def check(condition, message):
    if not condition:
        raise Failure(message)


def wine(*argv, timeout=300):
    env = dict(os.environ, WINEDEBUG="-all")
    env.pop("WINEPATH", None)
    return subprocess.run(["wine"] + list(argv), env=env, capture_output=True,
                          stdin=subprocess.DEVNULL, timeout=timeout)


def registry_values(key):
    """The key's values as `reg query` prints them, or None where the key is missing."""
    done = wine("reg", "query", key)
    if done.returncode != 0:
        return None
    values = {}
    for line in done.stdout.decode(errors="replace").splitlines():
        parts = line.split(None, 2)
        if len(parts) == 3 and parts[1].startswith("REG_"):
            values[parts[0]] = parts[2].strip()
    return values


def files_under(folder):
    return sorted(os.path.relpath(os.path.join(top, name), folder)
                  for top, _, names in os.walk(folder) for name in names)


def version_strings(path):
    """The version resource's strings (name: value) of a Windows program: UTF-16 pairs after
    each key, as VS_VERSION_INFO lays them out."""
    data = open(path, "rb").read()
    found = {}
    for key in ("ProductName", "ProductVersion", "FileVersion", "CompanyName"):
        marker = (key + "\0").encode("utf-16-le")
        at = data.rfind(marker)
        if at < 0:
            continue
        at += len(marker)
        at += (-at) % 4  # each value starts on a 32-bit boundary
        end = at
        while end + 1 < len(data) and data[end:end + 2] != b"\0\0":
            end += 2
        found[key] = data[at:end].decode("utf-16-le", errors="replace")
    return found


def wait_until(condition, what, timeout=120):
    """Polls a condition of the prefix's files (what Wine's processes leave behind shows no
    event to wait on) until it holds."""
    deadline = time.monotonic() + timeout
    while not condition():
        check(time.monotonic() < deadline, "%s within %d s" % (what, timeout))
        time.sleep(0.2)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    for name in ("installer", "folder", "display-name", "app-id", "version", "developer"):
        parser.add_argument("--" + name, required=True)
    arguments = parser.parse_args()
    check("WINEPREFIX" in os.environ, "no WINEPREFIX: run it through tests/wine/run_tests.py")
    drive = os.path.join(os.environ["WINEPREFIX"], "drive_c")
    installed = os.path.join(drive, "Program Files", "Peerwise")
    shortcut = os.path.join(drive, "ProgramData", "Microsoft", "Windows", "Start Menu",
                            "Programs", arguments.display_name + ".lnk")
    key = UNINSTALL + "\\" + arguments.app_id
    check(not os.path.exists(installed) and registry_values(key) is None,
          "the prefix holds an installation before the installer ran")

    properties = version_strings(arguments.installer)
    expected = {"ProductName": arguments.display_name, "ProductVersion": arguments.version,
                "FileVersion": arguments.version, "CompanyName": arguments.developer}
    check(properties == expected, "the installer's properties are %r, not %r"
          % (properties, expected))

    done = wine(arguments.installer, "/S")
    check(done.returncode == 0, "the installer exited with %d" % done.returncode)
    wait_until(lambda: os.path.exists(shortcut), "the installer's Start-menu entry")
    shipped = files_under(arguments.folder)
    present = files_under(installed)
    check(present == sorted(shipped + ["uninstall.exe"]),
          "installed %s; expected the folder's %d files and uninstall.exe"
          % (sorted(set(present) ^ set(shipped + ["uninstall.exe"])), len(shipped)))
    differing = [f for f in shipped if not filecmp.cmp(os.path.join(arguments.folder, f),
                                                      os.path.join(installed, f), shallow=False)]
    check(not differing, "installed files differ from the folder's: %s" % differing)
    values = registry_values(key)
    check(values is not None, "no entry %s" % key)
    for name, value in (("DisplayName", arguments.display_name),
                        ("DisplayVersion", arguments.version),
                        ("Publisher", arguments.developer),
                        ("UninstallString", '"C:\\Program Files\\Peerwise\\uninstall.exe"')):
        check(values.get(name) == value, "the entry's %s is %r, not %r"
              % (name, values.get(name), value))
    print("installed: %d files, the Start-menu entry, the uninstall entry" % len(present))

    done = wine(os.path.join(installed, "peerwise.exe"), "--version")
    line = "%s %s" % (arguments.display_name, arguments.version)
    check(done.returncode == 0 and done.stdout.decode(errors="replace").strip() == line,
          "the installed program printed %r (status %d), not %r"
          % (done.stdout, done.returncode, line))
    print("the installed program: %s" % line)

    # The uninstaller starts a copy of itself from the temporary folder and returns at once:
    # it has ended once its last removal is done.
    done = wine(os.path.join(installed, "uninstall.exe"), "/S")
    check(done.returncode == 0, "the uninstaller exited with %d" % done.returncode)
    wait_until(lambda: not os.path.exists(installed), "the folder removed by the uninstaller")
    wait_until(lambda: registry_values(key) is None, "the uninstall entry removed")
    check(not os.path.exists(shortcut), "the Start-menu entry is left after uninstalling")
    print("uninstalled: no folder, no Start-menu entry, no uninstall entry")
    return 0


if __name__ == "__main__":
    try:
        sys.exit(main())
    except Failure as failure:
        print("FAIL: %s" % failure)
        sys.exit(1)
