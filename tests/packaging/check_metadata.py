#!/usr/bin/env python3
"""The desktop entry and the AppStream metadata pass their validators without a word, pedantic
hints included, and agree with each other and with the build: one application id, the
program's command, the icon name, the version being released and its note. The metadata also
says which input the program takes and the smallest display it fits."""

import argparse
import configparser
import os
import re
import subprocess
import sys
import xml.etree.ElementTree as ElementTree

from packaging_checks import Failure, appstream_validate, expect

def validate_desktop_entry(args):
    run = subprocess.run([args.desktop_file_validate, args.desktop_file], capture_output=True,
                         text=True, timeout=120, check=False)
    output = (run.stdout + run.stderr).strip()
    # Errors, warnings and even hints (such as a second main category) all count.
    expect(run.returncode == 0 and output == "",
           f"desktop-file-validate (exit {run.returncode}) reported:\n{output}")


def check_desktop_entry(args):
    expect(os.path.basename(args.desktop_file) == f"{args.app_id}.desktop",
           f"the desktop entry {args.desktop_file} is not named after {args.app_id}")
    parser = configparser.ConfigParser(interpolation=None, strict=True)
    parser.optionxform = str
    parser.read(args.desktop_file, encoding="utf-8")
    entry = parser["Desktop Entry"]
    wanted = {
        "Type": "Application",
        "Name": "Peerwise",
        "Exec": args.binary_name,
        "Icon": args.app_id,
        "Terminal": "false",
        # On X11 the windows' WM_CLASS is the program's name: it ties them to this entry.
        "StartupWMClass": args.binary_name,
    }
    for key, value in wanted.items():
        expect(entry.get(key) == value,
               f"desktop entry {key} is {entry.get(key)!r}, expected {value!r}")
    for key in ("GenericName", "Comment", "Categories", "Keywords"):
        expect(entry.get(key, "").strip(), f"the desktop entry has no {key}")
    expect("Game" in entry["Categories"].split(";"),
           f"the desktop entry is not listed among games: {entry['Categories']}")


def text_of(root, path):
    element = root.find(path)
    expect(element is not None, f"the metadata has no {path}")
    return (element.text or "").strip()


def check_metainfo(args):
    expect(os.path.basename(args.metainfo_file) == f"{args.app_id}.metainfo.xml",
           f"the metadata {args.metainfo_file} is not named after {args.app_id}")
    root = ElementTree.parse(args.metainfo_file).getroot()
    expect(root.tag == "component" and root.get("type") == "desktop-application",
           "the metadata is not a desktop-application component")
    expect(text_of(root, "id") == args.app_id, f"metadata id is not {args.app_id}")
    expect(text_of(root, "name") == "Peerwise", "metadata name is not Peerwise")
    expect(text_of(root, "project_license") == "MIT", "metadata project_license is not MIT")
    expect(text_of(root, "metadata_license") in ("FSFAP", "CC0-1.0"),
           "metadata_license is neither FSFAP nor CC0-1.0")
    # AppStream 1.0 names the developer in <developer>; 0.16 knows <developer_name> alone.
    developer = root.find("developer")
    if developer is not None:
        expect(root.find("developer_name") is None, "the metadata names its developer twice")
        expect(developer.get("id") == "org.peerwise" and text_of(developer, "name")
               == "The Peerwise developers",
               "metadata developer is not org.peerwise, The Peerwise developers")
    else:
        expect(text_of(root, "developer_name") == "The Peerwise developers",
               "metadata developer_name is not The Peerwise developers")
    expect(root.find("url") is None, "the metadata names a web address; Peerwise has none")
    expect(text_of(root, "summary"), "the metadata has no summary")

    paragraphs = [" ".join("".join(p.itertext()).split()) for p in root.iterfind("description/p")]
    expect(paragraphs, "the metadata description has no paragraph")
    for fact in ("Citizen 1", "Duke 3", "12 points a day", "flowers"):
        expect(fact in paragraphs[0],
               f"the first description paragraph does not mention {fact!r}: {paragraphs[0]}")

    launchable = root.find("launchable")
    expect(launchable is not None and launchable.get("type") == "desktop-id"
           and (launchable.text or "").strip() == os.path.basename(args.desktop_file),
           "the metadata does not launch the desktop entry by its file name")
    expect(text_of(root, "provides/binary") == args.binary_name,
           f"the metadata does not provide the binary {args.binary_name}")

    releases = root.findall("releases/release")
    expect(len(releases) >= 1, "the metadata lists no release")
    newest = releases[0]
    expect(newest.get("version") == args.version_text and newest.get("date") == args.release_date,
           f"the newest release is {newest.attrib}, expected version {args.version_text} "
           f"of {args.release_date}")
    notes = [" ".join("".join(p.itertext()).split())
             for p in newest.iterfind("description/p")]
    expect(notes == [" ".join(args.release_note.split())],
           f"the newest release's description is {notes}, expected the release note "
           f"{args.release_note!r}")

    # What a software centre needs to tell whether the program suits a device.
    controls = sorted((c.text or "").strip() for c in root.iterfind("supports/control"))
    expect(controls == ["keyboard", "pointing"],
           f"the metadata supports the controls {controls}, expected keyboard and pointing")
    expect(root.find("requires/control") is None,
           "the metadata requires an input control; the program works with either")
    lengths = root.findall("requires/display_length")
    expect(len(lengths) == 1 and lengths[0].get("compare") == "ge"
           and re.fullmatch(r"[1-9][0-9]*", (lengths[0].text or "").strip()),
           "the metadata does not require a display of at least a number of pixels "
           "(requires/display_length compare=\"ge\")")

    rating = root.find("content_rating")
    expect(rating is not None and rating.get("type") == "oars-1.1",
           "the metadata has no OARS 1.1 content rating")


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--desktop-file-validate", required=True)
    parser.add_argument("--appstreamcli", required=True)
    parser.add_argument("--desktop-file", required=True)
    parser.add_argument("--metainfo-file", required=True)
    parser.add_argument("--app-id", required=True)
    parser.add_argument("--binary-name", required=True)
    parser.add_argument("--version-text", required=True)
    parser.add_argument("--release-date", required=True)
    parser.add_argument("--release-note", required=True)
    args = parser.parse_args()

    try:
        validate_desktop_entry(args)
        appstream_validate(args.appstreamcli, "validate", args.metainfo_file)
        check_desktop_entry(args)
        check_metainfo(args)
    except Failure as failure:
        print(f"FAIL: {failure}", file=sys.stderr)
        return 1
    print("desktop entry and metadata are valid and agree with the build")
    return 0


if __name__ == "__main__":
    sys.exit(main())
