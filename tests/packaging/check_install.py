#!/usr/bin/env python3
"""cmake --install puts exactly the program, its desktop entry, its metadata, its icons and its
licence in place: once under /usr in a staging folder (DESTDIR), as a package build does, and
once straight into a private prefix, as `cmake --install build --prefix ~/.local` does."""

import argparse
import os
import subprocess
import sys
import tempfile

from packaging_checks import Failure, add_common_arguments, check_tree, expect


def install(args, prefix, destdir=None):
    environment = dict(os.environ)
    environment.pop("DESTDIR", None)
    if destdir:
        environment["DESTDIR"] = destdir
    run = subprocess.run([args.cmake, "--install", args.build_dir, "--prefix", prefix],
                         capture_output=True, text=True, env=environment, timeout=300,
                         check=False)
    expect(run.returncode == 0,
           f"cmake --install --prefix {prefix} failed ({run.returncode}):\n"
           f"{run.stdout}{run.stderr}")


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--cmake", required=True)
    parser.add_argument("--build-dir", required=True)
    add_common_arguments(parser)
    args = parser.parse_args()

    try:
        with tempfile.TemporaryDirectory(prefix="peerwise-install-") as work:
            staging = os.path.join(work, "staging")
            install(args, "/usr", destdir=staging)
            check_tree(staging, "usr", args)

            private = os.path.join(work, "home", ".local")
            install(args, private)
            check_tree(os.path.join(work, "home"), ".local", args)
    except Failure as failure:
        print(f"FAIL: {failure}", file=sys.stderr)
        return 1
    print("cmake --install put exactly the expected files in place, under /usr and ~/.local")
    return 0


if __name__ == "__main__":
    sys.exit(main())
