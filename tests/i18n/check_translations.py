#!/usr/bin/env python3
"""Checks the program's translation files against its sources and against themselves.

Usage: check_translations.py LUPDATE SOURCE_LIST TS_FILE...

- Every text the sources mark for translation (as lupdate finds them now, with the same
  options as the build) is in every file, and no file has a text the sources no longer have.
- Every text is translated (no unfinished or empty translation, every plural form filled).
- A translation keeps its source's placeholders (%1 to %9, %n), its line feeds, and, for a
  caption with an access key, exactly one key.
- Right-to-left languages (Arabic, Hebrew) answer the toolkit's layout question with "RTL",
  all others with "LTR".
- A window's title ends with the program's name.
- A rank's name keeps its level's digit; a count of points or flowers has no other digit
  than its number's (the number is written in the locale's digits in its place).
"""

import os
import re
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

RIGHT_TO_LEFT = {"ar", "he"}
WINDOW_TITLES = {("frmSplash", "Starting %1"), ("frmAbout", "About %1")}
PLACEHOLDER = re.compile(r"%(?:L?n|\d)")


def messages(path):
    """(context, source, comment) -> (element, translation element) of a .ts file."""
    found = {}
    for context in ET.parse(path).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            key = (name, message.findtext("source"), message.findtext("comment") or "")
            found[key] = message
    return found


def forms(message):
    translation = message.find("translation")
    if translation is None:
        return None, []
    if message.get("numerus") == "yes":
        return translation, [f.text or "" for f in translation.findall("numerusform")]
    return translation, [translation.text or ""]


def access_keys(text):
    """The access keys of a caption: each '&' before a character, '&&' being a shown '&'."""
    keys, i = [], 0
    while i < len(text):
        if text[i] == "&" and i + 1 < len(text):
            if text[i + 1] != "&":
                keys.append(text[i + 1])
            i += 2
        else:
            i += 1
    return keys


def check_file(path, wanted):
    problems = []
    language = ET.parse(path).getroot().get("language")
    have = messages(path)
    for key in sorted(set(wanted) - set(have)):
        problems.append("%s: missing %r in context %s" % (path, key[1], key[0]))
    for key in sorted(set(have) - set(wanted)):
        problems.append("%s: %r in context %s is no longer in the sources" % (path, key[1], key[0]))
    for key, message in sorted(have.items()):
        context, source, _ = key
        translation, texts = forms(message)
        where = "%s: %s %r" % (os.path.basename(path), context, source)
        if translation is None or translation.get("type") in ("unfinished", "vanished", "obsolete"):
            problems.append("%s is not translated" % where)
            continue
        if not texts or any(not t.strip() for t in texts):
            problems.append("%s has an empty translation" % where)
            continue
        for text in texts:
            if sorted(set(PLACEHOLDER.findall(text))) != sorted(set(PLACEHOLDER.findall(source))):
                problems.append("%s: %r does not keep the placeholders %s"
                                % (where, text, sorted(set(PLACEHOLDER.findall(source)))))
            if text.count("\n") != source.count("\n") or text != text.strip():
                problems.append("%s: %r does not keep the source's lines" % (where, text))
            if access_keys(source) and len(access_keys(text)) != 1:
                problems.append("%s: %r should have one access key" % (where, text))
        if source == "QT_LAYOUT_DIRECTION":
            expected = "RTL" if language in RIGHT_TO_LEFT else "LTR"
            if texts != [expected]:
                problems.append("%s: should be %s" % (where, expected))
        if (context, source) in WINDOW_TITLES and not texts[0].endswith("%1"):
            problems.append("%s: %r should end with %%1, the program's name (the toolkit adds "
                            "the name to a title that does not)" % (where, texts[0]))
        if context == "Rank" and not texts[0].endswith(source[-1]):
            problems.append("%s: %r should keep the level %s" % (where, texts[0], source[-1]))
        if context == "ProgressRow" and "%n" in source:
            for text in texts:
                if re.search(r"\d", PLACEHOLDER.sub("", text)):
                    problems.append("%s: %r has a digit besides its number" % (where, text))
    return problems


def main():
    lupdate, source_list, ts_files = sys.argv[1], sys.argv[2], sys.argv[3:]
    with open(source_list) as listing:
        sources = [line.strip() for line in listing if line.strip()]
    with tempfile.TemporaryDirectory() as folder:
        fresh = os.path.join(folder, "fresh.ts")
        subprocess.run([lupdate, "-silent", "-no-obsolete", "-locations", "none",
                        "-tr-function-alias", "translate+=Translate"] + sources
                       + ["-ts", fresh], check=True, stdout=subprocess.DEVNULL)
        wanted = messages(fresh)
    if len(wanted) < 50:
        print("lupdate found only %d texts in the sources" % len(wanted))
        return 1
    problems = []
    for path in ts_files:
        problems += check_file(path, wanted)
    for problem in problems:
        print(problem)
    print("%d files, %d texts each: %s" % (len(ts_files), len(wanted),
                                           "%d problems" % len(problems) if problems else "all translated"))
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
