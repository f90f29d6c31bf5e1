#!/usr/bin/env python3
"""The manual page peerwise(1) renders without a warning from groff, mandoc or man, names the
program as the package does, and says what the program does: its options and their texts are
those of `peerwise --help`, and the exit statuses it lists are the ones the program gives."""

import argparse
import os
import re
import subprocess
import sys

from packaging_checks import Failure, expect

# What the page must say something about: the display (X11 or Wayland), the platform choice,
# scaling and accessibility.
ENVIRONMENT = ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "QT_SCALE_FACTOR",
               "QT_LINUX_ACCESSIBILITY_ALWAYS_ON")


def run(command, environment=None, timeout=120):
    return subprocess.run(command, capture_output=True, text=True, env=environment,
                          timeout=timeout, check=False)


def expect_silent(command, what, environment=None):
    result = run(command, environment)
    output = (result.stdout + result.stderr).strip()
    expect(result.returncode == 0 and output == "",
           f"{what} ({' '.join(command)}) exit {result.returncode}:\n{output}")


def lint(args):
    # Warnings of every kind count: -ww turns all of groff's on, and mandoc's lint mode reports
    # down to style hints.
    expect_silent([args.groff, "-ww", "-man", "-z", args.manual_file], "groff warns")
    expect_silent([args.mandoc, "-T", "lint", args.manual_file], "mandoc -T lint warns")
    environment = dict(os.environ, LC_ALL="C.UTF-8", MANWIDTH="80")
    # As lintian runs it, then as a reader does.
    result = run([args.man, "--warnings", "-E", "UTF-8", "-l", "-Tutf8", "-Z",
                  args.manual_file], environment)
    expect(result.returncode == 0 and result.stderr.strip() == "",
           f"man --warnings -l reported (exit {result.returncode}):\n{result.stderr}")
    result = run([args.man, "-l", args.manual_file], environment)
    expect(result.returncode == 0 and result.stderr.strip() == "" and result.stdout.strip(),
           f"man -l did not render cleanly (exit {result.returncode}):\n{result.stderr}")


def render(args):
    """The page as plain ASCII text, set by groff with lines long enough that no sentence is
    broken or hyphenated."""
    result = run([args.groff, "-man", "-Tascii", "-rLL=200n", "-rHY=0", "-P-cbou",
                  args.manual_file], dict(os.environ, LC_ALL="C.UTF-8"))
    expect(result.returncode == 0, f"groff could not set the page:\n{result.stderr}")
    return result.stdout


def sections(text):
    """Section name -> its lines, from a rendered page (headings start in column 0)."""
    found = {}
    name = None
    for line in text.splitlines()[1:-1]:
        if line and not line[0].isspace():
            name = line.strip()
            found[name] = []
        elif name:
            found[name].append(line)
    return found


def entries(lines):
    """The tagged paragraphs (.TP) of a rendered section, as (tag, text) pairs, and the prose
    after them. A tag starts at column 7 and its text at column 14: on the tag's own line when
    the tag is short enough, else on the lines below."""
    items = []
    prose = []
    for index, line in enumerate(lines):
        if not line.strip():
            continue
        indent = len(line) - len(line.lstrip(" "))
        if indent == 14 and items and not prose:
            items[-1][1].append(line.strip())
            continue
        expect(indent == 7, f"unexpected indentation in the page: {line!r}")
        short = re.match(r"^(\S{1,6}) +(\S.*)$", line[7:])
        following = next((later for later in lines[index + 1:] if later.strip()), "")
        if short and short.start(2) == 7 and not prose:
            items.append((short.group(1), [short.group(2)]))
        elif re.match(r"^ {14}\S", following) and not prose:
            items.append((line.strip(), []))
        else:
            prose.append(line.strip())
    return ([(tag, " ".join(" ".join(text).split())) for tag, text in items],
            " ".join(" ".join(prose).split()))


def help_options(args):
    """The options `peerwise --help` lists, with their texts, and the note after them."""
    environment = {key: value for key, value in os.environ.items()
                   if key not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM")}
    result = run([args.binary, "--help"], environment)
    expect(result.returncode == 0 and result.stderr == "",
           f"peerwise --help: exit {result.returncode}, errors {result.stderr!r}")
    lines = result.stdout.splitlines()
    expect("Options:" in lines, f"peerwise --help lists no options:\n{result.stdout}")
    options = []
    after = []
    for line in lines[lines.index("Options:") + 1:]:
        option = re.match(r"^  (-\S.*?)  +(\S.*)$", line)
        if option and not after:
            options.append((option.group(1).strip(), option.group(2).strip()))
        elif line.strip():
            after.append(line.strip())
    return options, " ".join(after)


def check_exit_statuses(args, statuses):
    """Runs the program the ways the page describes and compares the statuses it ends with."""
    quiet = {key: value for key, value in os.environ.items()
             if key not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM")}
    observed = {
        "--version": (run([args.binary, "--version"], quiet).returncode, 0),
        "an unknown option": (run([args.binary, "--no-such-option"], quiet).returncode, 2),
        # No display to reach at all: the X11 platform named so that Qt does not go looking.
        "no display": (run([args.binary], dict(quiet, QT_QPA_PLATFORM="xcb"),
                           timeout=60).returncode, 1),
    }
    for case, (status, wanted) in observed.items():
        expect(status == wanted, f"peerwise with {case} ended with {status}, expected {wanted}")
    listed = sorted(int(tag) for tag, _ in statuses)
    expect(listed == [0, 1, 2], f"the page lists the exit statuses {listed}, expected 0, 1, 2")
    texts = dict(statuses)
    expect("display" in texts["1"] and "option" in texts["2"],
           f"the exit statuses are described wrongly: {texts}")


def check_page(args):
    text = render(args)
    found = sections(text)
    for name in ("NAME", "SYNOPSIS", "DESCRIPTION", "OPTIONS", "ENVIRONMENT", "EXIT STATUS",
                 "FILES"):
        expect(name in found, f"the page has no {name} section (it has {sorted(found)})")

    header = text.splitlines()[0].split()
    expect(header[0] == "PEERWISE(1)" and header[-1] == "PEERWISE(1)",
           f"the page is not peerwise in section 1: {text.splitlines()[0]!r}")
    footer = " ".join(text.strip().splitlines()[-1].split())
    expect(footer.startswith(f"Peerwise {args.version_text} {args.release_date}"),
           f"the page's footer does not give version {args.version_text} of "
           f"{args.release_date}: {footer!r}")
    name_line = " ".join(" ".join(found["NAME"]).split())
    expect(name_line == f"peerwise - {args.summary}",
           f"the NAME line is {name_line!r}, expected the package's summary {args.summary!r}")

    options, note = entries(found["OPTIONS"])
    wanted, wanted_note = help_options(args)
    expect(options == wanted,
           f"the page's options differ from peerwise --help:\n  page: {options}\n"
           f"  help: {wanted}")
    expect(note.startswith(wanted_note),
           f"the page does not repeat what --help says after the options:\n  page: {note}\n"
           f"  help: {wanted_note}")

    environment = " ".join(found["ENVIRONMENT"])
    for variable in ENVIRONMENT:
        expect(re.search(rf"(?<![A-Z_]){variable}(?![A-Z_])", environment),
               f"the ENVIRONMENT section says nothing about {variable}")

    statuses, _ = entries(found["EXIT STATUS"])
    check_exit_statuses(args, statuses)
    expect(" ".join(" ".join(found["FILES"]).split()).startswith("None"),
           "the FILES section does not say that the program uses no file")


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--manual-file", required=True)
    parser.add_argument("--binary", required=True)
    parser.add_argument("--groff", required=True)
    parser.add_argument("--mandoc", required=True)
    parser.add_argument("--man", required=True)
    parser.add_argument("--summary", required=True)
    parser.add_argument("--version-text", required=True)
    parser.add_argument("--release-date", required=True)
    args = parser.parse_args()

    try:
        for tool, package in ((args.groff, "groff-base"), (args.mandoc, "mandoc"),
                              (args.man, "man-db")):
            expect(os.access(tool, os.X_OK),
                   f"{tool} is missing: install {package} (tools/setup-deps test)")
        lint(args)
        check_page(args)
    except Failure as failure:
        print(f"FAIL: {failure}", file=sys.stderr)
        return 1
    print("peerwise(1) renders cleanly and agrees with --help and the exit statuses")
    return 0


if __name__ == "__main__":
    sys.exit(main())
