#!/usr/bin/env python3
"""cpack -G DEB builds an installable peerwise package: its control fields are right, its
dependencies were computed from the binary, and unpacked it holds exactly the installed
program, which runs, with metadata that AppStream accepts as installed.

The package is built into a private temporary folder, so this test writes nothing into the
build folder that another test could read or write at the same time."""

import argparse
import glob
import os
import re
import subprocess
import sys
import tempfile

from packaging_checks import (Failure, add_common_arguments, appstream_validate, check_tree,
                            expect)


# Where the validator wants a homepage that Peerwise does not have.
LINTIAN_OVERRIDES = "share/lintian/overrides/peerwise"


def run(command, **options):
    result = subprocess.run(command, capture_output=True, text=True, timeout=600, check=False,
                            **options)
    expect(result.returncode == 0,
           f"{' '.join(command)} failed ({result.returncode}):\n{result.stdout}{result.stderr}")
    return result.stdout


def control_field(package, field):
    return run(["dpkg-deb", "--field", package, field]).strip()


def check_cpack_config(config):
    """Depends must come from dpkg-shlibdeps, never from a list written into the build."""
    with open(config, encoding="utf-8") as file:
        text = file.read()
    expect(re.search(r'^set\(CPACK_DEBIAN_PACKAGE_SHLIBDEPS "ON"\)$', text, re.M),
           f"{config} does not turn CPACK_DEBIAN_PACKAGE_SHLIBDEPS on")
    expect("CPACK_DEBIAN_PACKAGE_DEPENDS" not in text,
           f"{config} sets CPACK_DEBIAN_PACKAGE_DEPENDS: dependencies are written by hand")


def check_control(package, args):
    architecture = run(["dpkg", "--print-architecture"]).strip()
    expected_name = f"peerwise_{args.package_version}_{architecture}.deb"
    expect(os.path.basename(package) == expected_name,
           f"package file is {os.path.basename(package)}, expected {expected_name}")

    for field, wanted in (("Package", "peerwise"),
                          ("Version", args.package_version),
                          ("Architecture", architecture),
                          ("Section", "utils"),
                          ("Maintainer", "The Peerwise developers <peerwise@example.org>")):
        found = control_field(package, field)
        expect(found == wanted, f"control field {field} is {found!r}, expected {wanted!r}")

    description = control_field(package, "Description")
    expect(len(description.splitlines()) >= 2 and "rank" in description,
           f"the description has no synopsis and long text: {description!r}")

    depends = [entry.strip() for entry in control_field(package, "Depends").split(",")]
    by_name = {entry.split()[0]: entry for entry in depends if entry}
    # dpkg-shlibdeps writes each library package with the least version the binary needs,
    # under the name of the package that holds the library here (Debian 13 renamed Qt's for
    # its 64-bit time: libqt6core6t64).
    libraries = {soname: library_package(soname) for soname in (
        "libQt6Widgets.so.6", "libQt6Gui.so.6", "libQt6Core.so.6", "libc.so.6",
        "libstdc++.so.6")}
    for library in libraries.values():
        expect(library in by_name, f"Depends lacks {library}: {depends}")
    widgets = libraries["libQt6Widgets.so.6"]
    expect(re.fullmatch(re.escape(widgets) + r" \(>= 6\.[0-9.~a-z+-]+\)", by_name[widgets]),
           f"{widgets} carries no version from the library's symbols: {by_name[widgets]!r}")


def library_package(soname):
    """The package that holds the shared library soname for this system's architecture."""
    multiarch = run(["dpkg-architecture", "--query", "DEB_HOST_MULTIARCH"]).strip()
    owners = run(["dpkg-query", "--search", f"*/{multiarch}/{soname}"])
    names = {line.split(":")[0] for line in owners.splitlines()
             if line.endswith(f"/{multiarch}/{soname}")}
    expect(len(names) == 1, f"{soname} is held by {sorted(names)}, expected one package")
    return names.pop()


def check_stripped(program):
    """The packaged program keeps no symbols, debug information or compiler notes."""
    sections = run(["readelf", "--section-headers", "--wide", program])
    names = set(re.findall(r"^\s*\[\s*\d+\]\s+(\S+)", sections, re.M))
    for unneeded in (".comment", ".symtab", ".debug_info"):
        expect(unneeded not in names, f"the packaged program still has a {unneeded} section")


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--cpack", required=True)
    parser.add_argument("--cpack-config", required=True)
    parser.add_argument("--appstreamcli", required=True)
    add_common_arguments(parser)
    args = parser.parse_args()

    try:
        check_cpack_config(args.cpack_config)
        with tempfile.TemporaryDirectory(prefix="peerwise-deb-") as work:
            output = os.path.join(work, "packages")
            run([args.cpack, "--config", args.cpack_config, "-G", "DEB", "-B", output],
                cwd=work)
            packages = glob.glob(os.path.join(output, "*.deb"))
            expect(len(packages) == 1, f"cpack made {packages}, expected one .deb")
            package = packages[0]
            check_control(package, args)

            contents = run(["dpkg-deb", "--contents", package])
            for line in contents.splitlines():
                expect(line.split()[1] == "root/root",
                       f"a file in the package is not owned by root: {line}")
                # Whatever the umask of the build: folders and programs rwxr-xr-x, the rest
                # rw-r--r--.
                expect(line.split()[0] in ("drwxr-xr-x", "-rwxr-xr-x", "-rw-r--r--"),
                       f"a file in the package has an unusual mode: {line}")
            members = run(["ar", "tv", package])
            for line in members.splitlines():
                expect(line.startswith("rw-r--r-- 0/0 "),
                       f"a member of the package's ar archive is not 0644 root: {line}")

            unpacked = os.path.join(work, "unpacked")
            run(["dpkg-deb", "-x", package, unpacked])
            # What a software centre reads once the package is installed.
            no_homepage = appstream_validate(args.appstreamcli, "validate-tree",
                                             os.path.join(unpacked, "usr"))
            check_tree(unpacked, "usr", args,
                       extra={LINTIAN_OVERRIDES} if no_homepage else set())
            check_stripped(os.path.join(unpacked, "usr/bin/peerwise"))
            if no_homepage:
                # lintian reads the warning as a failed validation: the package says why.
                with open(os.path.join(unpacked, "usr", LINTIAN_OVERRIDES),
                          encoding="utf-8") as file:
                    overrides = [line for line in file.read().splitlines()
                                 if line and not line.startswith("#")]
                expect(overrides == ["peerwise: appstream-metadata-validation-failed"],
                       f"the package's lintian overrides are {overrides}")
    except Failure as failure:
        print(f"FAIL: {failure}", file=sys.stderr)
        return 1
    print("cpack -G DEB built a complete peerwise package whose program runs")
    return 0


if __name__ == "__main__":
    sys.exit(main())
