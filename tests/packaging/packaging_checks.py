"""Checks shared by the packaging tests: what an installed Peerwise looks like, and AppStream's
verdict on its metadata."""

import os
import re
import stat
import struct
import subprocess

ICON_SIZES = (16, 32, 48, 64, 128, 256)


class Failure(Exception):
    """A check failed; the message says what was expected and what was found."""


def expect(condition, message):
    if not condition:
        raise Failure(message)


def appstream_validate(appstreamcli, command, target):
    """Runs `appstreamcli validate` on a metadata file, or `validate-tree` on an installed
    prefix (which also checks that the desktop entry it launches is there). Nothing may be
    reported, pedantic hints included: the output is the success line alone."""
    run = subprocess.run([appstreamcli, command, "--no-net", "--no-color", "--strict",
                          "--pedantic", target],
                         capture_output=True, text=True, timeout=120, check=False)
    output = (run.stdout + run.stderr).strip()
    expect(run.returncode == 0,
           f"appstreamcli {command} {target} failed ({run.returncode}):\n{output}")
    expect(re.fullmatch(r"\W*Validation was successful\.?", output),
           f"appstreamcli {command} {target} reported more than success:\n{output}")


def expected_files(app_id):
    """Every file an install puts under its prefix, relative to the prefix."""
    files = {
        "bin/peerwise",
        f"share/applications/{app_id}.desktop",
        f"share/metainfo/{app_id}.metainfo.xml",
        "share/doc/peerwise/copyright",
    }
    for size in ICON_SIZES:
        files.add(f"share/icons/hicolor/{size}x{size}/apps/{app_id}.png")
    return files


def files_under(root):
    """Every file and symbolic link under root, relative to it; directories are left out."""
    found = set()
    for folder, _, names in os.walk(root):
        for name in names:
            found.add(os.path.relpath(os.path.join(folder, name), root))
    return found


def png_size(path):
    with open(path, "rb") as png:
        header = png.read(24)
    expect(header[:8] == b"\x89PNG\r\n\x1a\n" and header[12:16] == b"IHDR",
           f"{path} is not a PNG file")
    return struct.unpack(">II", header[16:24])


def read(path):
    with open(path, "rb") as file:
        return file.read()


def check_tree(root, prefix, args):
    """Checks that root holds the installed program under prefix (a path relative to root)
    and nothing else, with the right contents."""
    found = files_under(root)
    wanted = {os.path.normpath(os.path.join(prefix, name)) for name in expected_files(args.app_id)}
    expect(found == wanted,
           f"installed files under {root} differ from the expected ones:\n"
           f"  missing: {sorted(wanted - found)}\n  unexpected: {sorted(found - wanted)}")
    prefix = os.path.join(root, prefix)
    wanted = expected_files(args.app_id)

    program = os.path.join(prefix, "bin/peerwise")
    mode = os.stat(program).st_mode
    expect(stat.S_ISREG(mode) and mode & 0o111 == 0o111,
           f"{program} is not an executable file for everybody (mode {oct(mode)})")
    for name in wanted - {"bin/peerwise"}:
        mode = os.stat(os.path.join(prefix, name)).st_mode & 0o777
        expect(mode == 0o644, f"{name} has mode {oct(mode)}, expected 0o644")

    expect(read(os.path.join(prefix, f"share/applications/{args.app_id}.desktop"))
           == read(args.desktop_file), "the installed desktop entry is not the configured one")
    expect(read(os.path.join(prefix, f"share/metainfo/{args.app_id}.metainfo.xml"))
           == read(args.metainfo_file), "the installed metadata is not the configured one")
    expect(read(os.path.join(prefix, "share/doc/peerwise/copyright"))
           == read(os.path.join(args.source_dir, "LICENSE")),
           "share/doc/peerwise/copyright is not the LICENSE file")

    for size in ICON_SIZES:
        icon = os.path.join(prefix, f"share/icons/hicolor/{size}x{size}/apps/{args.app_id}.png")
        expect(png_size(icon) == (size, size),
               f"{icon} is {png_size(icon)} pixels, expected {size} x {size}")
        source = os.path.join(args.source_dir, f"assets/generated/icon-{size}.png")
        expect(read(icon) == read(source), f"{icon} is not a copy of {source}")

    check_version(program, args.version_line)


def check_version(program, version_line):
    """Runs program --version; it must print exactly the version line and nothing else."""
    environment = dict(os.environ)
    # --version must not need a display.
    environment.pop("DISPLAY", None)
    environment.pop("WAYLAND_DISPLAY", None)
    environment.pop("QT_QPA_PLATFORM", None)
    run = subprocess.run([program, "--version"], capture_output=True, text=True,
                         env=environment, timeout=120, check=False)
    expect(run.returncode == 0 and run.stdout == version_line + "\n" and run.stderr == "",
           f"{program} --version: exit {run.returncode}, printed {run.stdout!r}, "
           f"errors {run.stderr!r}; expected {version_line!r}")


def add_common_arguments(parser):
    parser.add_argument("--source-dir", required=True)
    parser.add_argument("--app-id", required=True)
    parser.add_argument("--desktop-file", required=True)
    parser.add_argument("--metainfo-file", required=True)
    parser.add_argument("--version-line", required=True)
