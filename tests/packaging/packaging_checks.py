"""Checks shared by the packaging tests: what an installed Peerwise looks like, and AppStream's
verdict on its metadata."""

import datetime
import email.utils
import gzip
import os
import re
import stat
import struct
import subprocess
import tempfile

ICON_SIZES = (16, 32, 48, 64, 128, 256)


class Failure(Exception):
    """A check failed; the message says what was expected and what was found."""


def expect(condition, message):
    if not condition:
        raise Failure(message)


# Peerwise has no homepage and names none. AppStream 1.0 warns of every desktop application
# without one, and then calls the validation failed; that warning is the only one let through.
# validate-tree names the file before its findings.
NO_HOMEPAGE = re.compile(r"([\w.-]+\.metainfo\.xml\s+)?W: [\w.]+:~: url-homepage-missing\s+"
                         r"\W*Validation failed: warnings: 1\.?")


def appstream_validate(appstreamcli, command, target):
    """Runs `appstreamcli validate` on a metadata file, or `validate-tree` on an installed
    prefix (which also checks that the desktop entry it launches is there). Nothing may be
    reported, pedantic hints included: the output is the success line alone, or the missing
    homepage's warning alone. Returns whether the homepage was missed."""
    run = subprocess.run([appstreamcli, command, "--no-net", "--no-color", "--strict",
                          "--pedantic", target],
                         capture_output=True, text=True, timeout=120, check=False)
    output = (run.stdout + run.stderr).strip()
    if NO_HOMEPAGE.fullmatch(output):
        return True
    expect(run.returncode == 0,
           f"appstreamcli {command} {target} failed ({run.returncode}):\n{output}")
    expect(re.fullmatch(r"\W*Validation was successful\.?", output),
           f"appstreamcli {command} {target} reported more than success:\n{output}")
    return False


def expected_files(app_id):
    """Every file an install puts under its prefix, relative to the prefix."""
    files = {
        "bin/peerwise",
        f"share/applications/{app_id}.desktop",
        f"share/metainfo/{app_id}.metainfo.xml",
        "share/doc/peerwise/copyright",
        "share/doc/peerwise/changelog.gz",
        "share/man/man1/peerwise.1.gz",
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


def check_tree(root, prefix, args, extra=frozenset()):
    """Checks that root holds the installed program under prefix (a path relative to root)
    and nothing else but the files in extra, with the right contents."""
    found = files_under(root)
    wanted = {os.path.normpath(os.path.join(prefix, name))
              for name in expected_files(args.app_id) | set(extra)}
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
    check_documents(prefix, args)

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


def gunzip_reproducible(path):
    """The contents of a file compressed as Debian wants documentation compressed, gzip -n -9:
    no file name and no time in the header, the best compression."""
    data = read(path)
    expect(data[:3] == b"\x1f\x8b\x08", f"{path} is not a gzip file")
    flags, mtime, extra_flags = data[3], struct.unpack_from("<I", data, 4)[0], data[8]
    expect(not flags & 0x08, f"{path} stores the name of the file it was made from (gzip -n)")
    expect(mtime == 0, f"{path} stores a time in its header ({mtime}; gzip -n)")
    expect(extra_flags == 2, f"{path} was not compressed at the best level (gzip -9)")
    return gzip.decompress(data)


def unfold_field(paragraph, name):
    """The value of a field of a deb822 paragraph: its first line, then its continuation
    lines with the leading space taken off and " ." read as an empty line."""
    lines = paragraph.splitlines()
    for index, line in enumerate(lines):
        if line.startswith(f"{name}:"):
            value = [line[len(name) + 1:].strip()]
            for more in lines[index + 1:]:
                if not more.startswith((" ", "\t")):
                    break
                value.append("" if more.strip() == "." else more[1:])
            return value
    return None


def check_copyright(text, license_path):
    """The copyright file is in Debian's machine-readable format and carries the LICENSE
    file's holder and full text under the licence's Debian name."""
    with open(license_path, encoding="utf-8") as file:
        license_text = file.read()
    holder = re.search(r"^Copyright \(c\) (.+)$", license_text, re.M)
    expect(holder, f"{license_path} has no copyright line")
    permission = license_text[license_text.index("Permission is hereby granted"):].strip()

    paragraphs = [p for p in re.split(r"\n\s*\n", text.strip()) if p.strip()]
    header = paragraphs[0]
    expect(unfold_field(header, "Format") ==
           ["https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/"],
           f"the copyright file does not declare the machine-readable format:\n{header}")
    expect(unfold_field(header, "Upstream-Name") == ["Peerwise"],
           "the copyright file's Upstream-Name is not Peerwise")
    files = [p for p in paragraphs if unfold_field(p, "Files") is not None]
    expect(len(files) == 1 and unfold_field(files[0], "Files") == ["*"],
           "the copyright file needs exactly one Files: * paragraph")
    expect(unfold_field(files[0], "Copyright") == [holder.group(1)],
           f"Copyright is {unfold_field(files[0], 'Copyright')}, LICENSE says {holder.group(1)!r}")
    # Debian calls the MIT licence of this text Expat; "MIT" alone is ambiguous there.
    expect(unfold_field(files[0], "License") == ["Expat"], "the files are not under Expat")
    licenses = [p for p in paragraphs
                if unfold_field(p, "License") and unfold_field(p, "Files") is None]
    expect(len(licenses) == 1, "the copyright file needs one stand-alone License paragraph")
    body = unfold_field(licenses[0], "License")
    expect(body[0] == "Expat" and "\n".join(body[1:]) == permission,
           "the copyright file's Expat text is not the permission text of LICENSE")


def parse_changelog(path):
    """dpkg-parsechangelog's fields of a changelog's newest entry."""
    run = subprocess.run(["dpkg-parsechangelog", "-l", path], capture_output=True, text=True,
                         timeout=60, check=False)
    expect(run.returncode == 0 and not run.stderr.strip(),
           f"dpkg-parsechangelog cannot read {path} ({run.returncode}):\n{run.stderr}")
    fields = {}
    name = None
    for line in run.stdout.splitlines():
        if line.startswith(" ") and name:
            fields[name] += "\n" + line[1:]
        else:
            name, _, value = line.partition(":")
            fields[name] = value.strip()
    return fields


def check_changelog(text, args):
    """The changelog is the native package's, in Debian's format, with one entry: this
    version, released on the release date, saying what the release notes say."""
    with tempfile.TemporaryDirectory(prefix="peerwise-changelog-") as work:
        path = os.path.join(work, "changelog")
        with open(path, "wb") as file:
            file.write(text)
        fields = parse_changelog(path)
    release = datetime.datetime.strptime(args.release_date, "%Y-%m-%d").replace(
        tzinfo=datetime.timezone.utc)
    wanted = {
        "Source": "peerwise",
        "Version": args.package_version,
        "Distribution": "unstable",
        "Urgency": "medium",
        "Maintainer": "The Peerwise developers <peerwise@example.org>",
        "Date": email.utils.format_datetime(release),
        "Timestamp": str(int(release.timestamp())),
    }
    for name, value in wanted.items():
        expect(fields.get(name) == value,
               f"the changelog's {name} is {fields.get(name)!r}, expected {value!r}")
    changes = " ".join(fields.get("Changes", "").split())
    expect(changes.endswith(f"* {' '.join(args.release_note.split())}"),
           f"the changelog's entry does not give the release note: {changes!r}")
    expect(max(len(line) for line in text.decode("utf-8").splitlines()[:-1]) <= 80,
           "a line of the changelog's entry is longer than 80 characters")


def check_documents(prefix, args):
    """The manual page and the changelog are the ones this build made, compressed as Debian
    wants; the copyright file is the machine-readable one."""
    manual = gunzip_reproducible(os.path.join(prefix, "share/man/man1/peerwise.1.gz"))
    expect(manual == read(args.manual_file),
           "the installed manual page is not the configured one")
    changelog = gunzip_reproducible(os.path.join(prefix, "share/doc/peerwise/changelog.gz"))
    expect(changelog == read(args.changelog_file),
           "the installed changelog is not the configured one")
    check_changelog(changelog, args)
    copyright_text = read(os.path.join(prefix, "share/doc/peerwise/copyright"))
    expect(copyright_text == read(args.copyright_file),
           "the installed copyright file is not the configured one")
    check_copyright(copyright_text.decode("utf-8"), os.path.join(args.source_dir, "LICENSE"))


def add_common_arguments(parser):
    parser.add_argument("--source-dir", required=True)
    parser.add_argument("--app-id", required=True)
    parser.add_argument("--desktop-file", required=True)
    parser.add_argument("--metainfo-file", required=True)
    parser.add_argument("--version-line", required=True)
    parser.add_argument("--package-version", required=True)
    parser.add_argument("--release-date", required=True)
    parser.add_argument("--release-note", required=True)
    parser.add_argument("--manual-file", required=True)
    parser.add_argument("--changelog-file", required=True)
    parser.add_argument("--copyright-file", required=True)
