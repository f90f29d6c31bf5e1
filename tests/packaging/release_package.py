#!/usr/bin/env python3
"""The Debian package as a distribution would get it: built from a clean clone of the last
commit, in a Release build of the program alone, then cpack -G DEB.

  build         makes the package once (the fixture the other three share);
  reproducible  makes it again from another clone, in another folder, later, under another
                umask, locale and time zone, and requires the same bytes; it also runs the
                picture generator under both settings and requires the same pictures;
  lintian       lintian, at every level, explained, finds nothing to say about the package;
  hardening     hardening-check finds the packaged program (and this build's own, when it is
                an optimised one) position-independent, stack-protected, fortified, with
                read-only relocations and immediate binding.

Each build runs in an environment of its own (no compiler cache, no flags, no
SOURCE_DATE_EPOCH from outside), so the package's times must come from the commit itself."""

import argparse
import difflib
import gzip
import hashlib
import io
import lzma
import os
import shutil
import subprocess
import sys
import tarfile
import tempfile

from packaging_checks import Failure, expect

# The two settings the package is built under. The second differs in every way a build
# machine may: folder, umask, language and time zone (one far east of UTC).
FIRST = {"name": "first", "folder": "first/peerwise", "umask": 0o022, "locale": "C.UTF-8",
         "tz": "UTC0"}
SECOND = {"name": "second", "folder": "second/somewhere/else/peerwise-clone", "umask": 0o077,
          "locale": "de_DE.UTF-8", "tz": "<+14>-14"}

# hardening-check's lines that must say yes; its stack-clash and control-flow lines cannot see
# those flags in this toolchain's output, so they are shown but not judged.
REQUIRED_HARDENING = ("Position Independent Executable", "Stack protected",
                      "Fortify Source functions", "Read-only relocations", "Immediate binding")


def run(command, log=None, timeout=1800, **options):
    result = subprocess.run(command, capture_output=True, text=True, timeout=timeout,
                            check=False, **options)
    if log is not None:
        log.write(f"$ {' '.join(command)}\n{result.stdout}{result.stderr}\n")
        log.flush()
    return result


def run_checked(command, log, what, **options):
    result = run(command, log, **options)
    expect(result.returncode == 0,
           f"{what} failed ({result.returncode}): {' '.join(command)}\n"
           f"{(result.stdout + result.stderr)[-4000:]}")
    return result


def environment(setting, home):
    """A build environment holding nothing of the caller's but PATH."""
    return {
        "PATH": os.environ.get("PATH", "/usr/bin:/bin"),
        "HOME": home,
        "LANG": setting["locale"],
        "LC_ALL": setting["locale"],
        "TZ": setting["tz"],
    }


def describe(setting):
    return (f"in {setting['folder']}, umask {setting['umask']:03o}, "
            f"LC_ALL={setting['locale']}, TZ={setting['tz']}")


def with_umask(mask):
    return lambda: os.umask(mask)


def source_commit(source):
    """The commit a clone checks out, or None when the source is no git checkout."""
    if not os.path.exists(os.path.join(source, ".git")) or not shutil.which("git"):
        return None
    result = run(["git", "-C", source, "rev-parse", "HEAD"])
    return result.stdout.strip() if result.returncode == 0 else None


def clean_copy(args, setting, place, log):
    """A clean clone of the source's last commit (a plain copy where there is no git)."""
    commit = source_commit(args.source_dir)
    env = environment(setting, os.path.dirname(place))
    if commit is None:
        print(f"{args.source_dir} is no git checkout: copying it instead of cloning")
        old = os.umask(setting["umask"])
        try:
            shutil.copytree(args.source_dir, place,
                            ignore=shutil.ignore_patterns("build*", ".git", ".cache"))
        finally:
            os.umask(old)
        return
    changed = run(["git", "-C", args.source_dir, "status", "--porcelain",
                   "--untracked-files=no"]).stdout.strip()
    if changed:
        print(f"note: changes not committed in {args.source_dir} are left out: the package "
              f"is built from commit {commit}")
    run_checked(["git", "clone", "--quiet", "--no-hardlinks", args.source_dir, place], log,
                "git clone", env=env, preexec_fn=with_umask(setting["umask"]))
    run_checked(["git", "-c", "advice.detachedHead=false", "-C", place, "checkout", "--quiet",
                 "--detach", commit], log, "git checkout", env=env,
                preexec_fn=with_umask(setting["umask"]))


def build_package(args, setting, keep_build=False):
    """Clones, builds and packages under one setting; returns the package's path, a copy
    beside the work folder named after the setting."""
    base = os.path.join(args.work_dir, setting["name"])
    shutil.rmtree(base, ignore_errors=True)
    place = os.path.join(args.work_dir, setting["folder"])
    os.makedirs(os.path.dirname(place))
    home = os.path.join(base, "home")
    os.makedirs(home)
    env = environment(setting, home)
    mask = with_umask(setting["umask"])
    with open(os.path.join(args.work_dir, f"{setting['name']}.log"), "w",
              encoding="utf-8") as log:
        clean_copy(args, setting, place, log)
        build = os.path.join(place, "build")
        run_checked([args.cmake, "-S", place, "-B", build, "-G", "Ninja",
                     "-DCMAKE_BUILD_TYPE=Release", "-DBUILD_TESTING=OFF"], log,
                    "configuring the Release build", env=env, preexec_fn=mask)
        run_checked([args.cmake, "--build", build, "--parallel", "2"], log,
                    "the Release build", env=env, preexec_fn=mask)
        run_checked([args.cpack, "-G", "DEB"], log, "cpack -G DEB", env=env, cwd=build,
                    preexec_fn=mask)
    packages = [name for name in os.listdir(build) if name.endswith(".deb")]
    expect(len(packages) == 1, f"cpack made {packages} in {build}, expected one .deb")
    package = os.path.join(args.work_dir, f"{setting['name']}.deb")
    shutil.copyfile(os.path.join(build, packages[0]), package)
    if not keep_build:
        shutil.rmtree(base)
    return package, place


def sha256(data):
    return hashlib.sha256(data).hexdigest()


def ar_members(data):
    """The members of an ar archive (a .deb): (name, mtime, uid, gid, mode, body)."""
    expect(data.startswith(b"!<arch>\n"), "the package is not an ar archive")
    offset = 8
    members = []
    while offset < len(data):
        header = data[offset:offset + 60]
        name = header[0:16].decode().strip().rstrip("/")
        mtime, uid, gid = (int(header[a:b] or b"0") for a, b in ((16, 28), (28, 34), (34, 40)))
        mode = int(header[40:48] or b"0", 8)
        size = int(header[48:58])
        body = data[offset + 60:offset + 60 + size]
        members.append((name, mtime, uid, gid, mode, body))
        offset += 60 + size + (size % 2)
    return members


def open_tar(name, body):
    if name.endswith(".gz"):
        body = gzip.decompress(body)
    elif name.endswith(".xz"):
        body = lzma.decompress(body)
    return tarfile.open(fileobj=io.BytesIO(body))


def listing(path):
    """Every member of the package and every entry of its two archives, one line each, with
    its times, owner, mode and the hash of its contents: what two packages are compared by."""
    with open(path, "rb") as file:
        data = file.read()
    lines = []
    for name, mtime, uid, gid, mode, body in ar_members(data):
        lines.append(f"{name}: mtime {mtime} owner {uid}/{gid} mode {mode:o} "
                     f"size {len(body)} sha256 {sha256(body)}")
        if name.startswith(("control.tar", "data.tar")):
            with open_tar(name, body) as archive:
                for entry in archive.getmembers():
                    content = archive.extractfile(entry).read() if entry.isfile() else b""
                    lines.append(f"{name}:{entry.name} type {entry.type!r} mode {entry.mode:o} "
                                 f"owner {entry.uid}/{entry.gid} {entry.uname}/{entry.gname} "
                                 f"mtime {entry.mtime} size {entry.size} "
                                 f"sha256 {sha256(content)}")
    return lines


def package_times(path):
    """Every time stamp in the package: ar members and archive entries."""
    with open(path, "rb") as file:
        data = file.read()
    times = {}
    for name, mtime, _, _, _, body in ar_members(data):
        times[name] = mtime
        if name.startswith(("control.tar", "data.tar")):
            with open_tar(name, body) as archive:
                for entry in archive.getmembers():
                    times[f"{name}:{entry.name}"] = entry.mtime
    return times


def explain_difference(first, second):
    """Says what differs between two packages: diffoscope's report where it is installed,
    otherwise a diff of the two listings."""
    if shutil.which("diffoscope"):
        report = run(["diffoscope", "--no-progress", "--text", "-", first, second])
        lines = report.stdout.splitlines()
        print("\n".join(lines[:400]))
        if len(lines) > 400:
            print(f"... ({len(lines) - 400} more lines of diffoscope's report)")
        return
    print("(diffoscope, Debian package diffoscope, is not installed: comparing listings)")
    for line in difflib.unified_diff(listing(first), listing(second), "first", "second",
                                     lineterm="", n=0):
        print(line)


def commit_time(args):
    commit = source_commit(args.source_dir)
    if commit is None:
        return None
    return int(run(["git", "-C", args.source_dir, "log", "-1", "--format=%ct", commit])
               .stdout.strip())


def check_pictures(args, place):
    """The picture generator draws the same bytes under both settings."""
    build = os.path.join(place, "build")
    env = environment(SECOND, os.path.dirname(place))
    with open(os.path.join(args.work_dir, "pictures.log"), "w", encoding="utf-8") as log:
        run_checked([args.cmake, "--build", build, "--parallel", "2", "--target",
                     "peerwise-make-assets"], log, "building the picture generator", env=env,
                    preexec_fn=with_umask(SECOND["umask"]))
        generator = os.path.join(build, "assets", "peerwise-make-assets")
        drawn = []
        for setting in (FIRST, SECOND):
            output = os.path.join(args.work_dir, f"pictures-{setting['name']}")
            runtime = os.path.join(args.work_dir, f"runtime-{setting['name']}")
            for folder in (output, runtime):
                shutil.rmtree(folder, ignore_errors=True)
                os.makedirs(folder, mode=0o700)
            env = dict(environment(setting, os.path.dirname(place)),
                       QT_QPA_PLATFORM="offscreen", XDG_RUNTIME_DIR=runtime)
            run_checked([generator, output], log, "the picture generator", env=env,
                        preexec_fn=with_umask(setting["umask"]))
            drawn.append(output)
    names = sorted(os.listdir(drawn[0]))
    expect(names and names == sorted(os.listdir(drawn[1])),
           f"the generator drew different files: {names} and {sorted(os.listdir(drawn[1]))}")
    for name in names:
        with open(os.path.join(drawn[0], name), "rb") as a, \
                open(os.path.join(drawn[1], name), "rb") as b:
            expect(a.read() == b.read(), f"the generator drew {name} differently under the "
                                         f"two settings ({drawn[0]}, {drawn[1]})")
    same = all(filecmp_same(os.path.join(drawn[0], name),
                            os.path.join(args.source_dir, "assets", "generated", name))
               for name in names)
    print(f"the picture generator drew the same {len(names)} files under both settings"
          f"{' (and they are the ones in assets/generated)' if same else ''}")
    for setting in (FIRST, SECOND):
        for folder in ("pictures", "runtime"):
            shutil.rmtree(os.path.join(args.work_dir, f"{folder}-{setting['name']}"))


def filecmp_same(a, b):
    if not os.path.exists(b):
        return False
    with open(a, "rb") as first, open(b, "rb") as second:
        return first.read() == second.read()


def command_build(args):
    os.makedirs(args.work_dir, exist_ok=True)
    for name in os.listdir(args.work_dir):
        path = os.path.join(args.work_dir, name)
        if os.path.isdir(path):
            shutil.rmtree(path)
        else:
            os.remove(path)
    package, _ = build_package(args, FIRST)
    print(f"built {package} {describe(FIRST)}")


def first_package(args):
    package = os.path.join(args.work_dir, "first.deb")
    expect(os.path.exists(package),
           f"{package} is missing: the test packaging_release_build makes it")
    return package


def command_reproducible(args):
    first = first_package(args)
    second, place = build_package(args, SECOND, keep_build=True)
    print(f"built {second} {describe(SECOND)}, after {first} {describe(FIRST)}")
    try:
        sums = {}
        for name, path in (("first", first), ("second", second)):
            with open(path, "rb") as file:
                sums[name] = sha256(file.read())
            print(f"{name}: sha256 {sums[name]}  {path}")
        if sums["first"] != sums["second"]:
            explain_difference(first, second)
            raise Failure("the two builds made different packages")

        epoch = commit_time(args)
        if epoch is not None:
            wrong = {name: time for name, time in package_times(first).items() if time != epoch}
            expect(not wrong, f"times in the package that are not the last commit's "
                              f"({epoch}): {sorted(wrong.items())[:10]}")
        check_pictures(args, place)
    finally:
        shutil.rmtree(os.path.join(args.work_dir, SECOND["name"]), ignore_errors=True)
    print("both builds made the same package, byte for byte, with the last commit's times")


def command_lintian(args):
    package = first_package(args)
    command = [args.lintian, "--no-cfg", "--pedantic", "--display-experimental",
               "--display-info", "--info", package]
    result = run(command)
    # lintian notes on its standard error that it runs as root, which is no finding.
    errors = [line for line in result.stderr.splitlines()
              if line.strip() and line.strip() != "running with root privileges is not "
                                                  "recommended!"]
    print(f"$ {' '.join(command)}")
    print(result.stdout, end="")
    expect(result.returncode == 0 and result.stdout.strip() == "" and not errors,
           f"lintian (exit {result.returncode}) reported:\n{result.stdout}"
           f"{os.linesep.join(errors)}")
    print("lintian printed nothing")


def hardening_lines(hardening_check, program):
    result = run([hardening_check, program])
    lines = [line.strip() for line in result.stdout.splitlines()[1:] if line.strip()]
    print(f"$ hardening-check {program}\n  " + "\n  ".join(lines))
    found = dict(line.split(": ", 1) for line in lines if ": " in line)
    for name in REQUIRED_HARDENING:
        expect(found.get(name, "").startswith("yes"),
               f"hardening-check says {name}: {found.get(name)!r} for {program}")


def command_hardening(args):
    package = first_package(args)
    with tempfile.TemporaryDirectory(prefix="peerwise-hardening-") as work:
        run_checked(["dpkg-deb", "-x", package, work], None, "dpkg-deb -x")
        hardening_lines(args.hardening_check, os.path.join(work, "usr", "bin", "peerwise"))
    if args.build_binary:
        # This build's own program: the one tools/run starts.
        hardening_lines(args.hardening_check, args.build_binary)
    print("the program is hardened as Debian's own packages are")


def main():
    parser = argparse.ArgumentParser(description=__doc__,
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("command", choices=("build", "reproducible", "lintian", "hardening"))
    parser.add_argument("--source-dir", required=True)
    parser.add_argument("--work-dir", required=True)
    parser.add_argument("--cmake")
    parser.add_argument("--cpack")
    parser.add_argument("--lintian")
    parser.add_argument("--hardening-check")
    parser.add_argument("--build-binary", help="also check this program (an optimised build's)")
    args = parser.parse_args()

    needed = {"build": ("cmake", "cpack"), "reproducible": ("cmake", "cpack"),
              "lintian": ("lintian",), "hardening": ("hardening_check",)}[args.command]
    packages = {"cmake": "cmake", "cpack": "cmake", "lintian": "lintian",
                "hardening_check": "devscripts"}
    try:
        for tool in needed:
            path = getattr(args, tool)
            expect(path and os.access(path, os.X_OK),
                   f"{tool.replace('_', '-')} is missing: install {packages[tool]} "
                   "(tools/setup-deps test)")
        {"build": command_build, "reproducible": command_reproducible,
         "lintian": command_lintian, "hardening": command_hardening}[args.command](args)
    except Failure as failure:
        print(f"FAIL: {failure}", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
