#!/usr/bin/env python3
"""The Windows version resource and icon script compiles with the mingw-w64 resource compiler,
and the compiled resources carry the build's version, the text entries, the US English
Unicode string table, the application file type and every image of the program icon.

The compiled .res file is read back field by field, so a script that still compiles but
says something else fails here."""

import argparse
import os
import shutil
import struct
import subprocess
import sys
import tempfile

from packaging_checks import Failure, expect

RT_ICON = 3
RT_VERSION = 16
RT_GROUP_ICON = 14
LANG_EN_US = 0x0409
CODEPAGE_UNICODE = 1200
VS_FIXEDFILEINFO_SIGNATURE = 0xFEEF04BD
VOS_NT_WINDOWS32 = 0x00040004
VFT_APP = 0x00000001


def align4(offset):
    return (offset + 3) & ~3


def read_id(data, offset):
    """A resource type or name: an ordinal (0xFFFF, number) or a zero-ended UTF-16 string."""
    (first,) = struct.unpack_from("<H", data, offset)
    if first == 0xFFFF:
        return struct.unpack_from("<H", data, offset + 2)[0], offset + 4
    end = offset
    while struct.unpack_from("<H", data, end)[0] != 0:
        end += 2
    return data[offset:end].decode("utf-16-le"), end + 2


def read_res(path):
    """Every resource in a .res file as {(type, name): (language, data)}."""
    with open(path, "rb") as file:
        data = file.read()
    resources = {}
    offset = 0
    while offset < len(data):
        data_size, header_size = struct.unpack_from("<II", data, offset)
        kind, at = read_id(data, offset + 8)
        name, at = read_id(data, at)
        at = align4(at)
        _, _, language, _, _ = struct.unpack_from("<IHHII", data, at)
        body = data[offset + header_size:offset + header_size + data_size]
        # The file opens with an empty entry that only marks it as a 32-bit resource file.
        if not (kind == 0 and data_size == 0):
            expect((kind, name) not in resources, f"resource {kind}/{name} appears twice")
            resources[(kind, name)] = (language, body)
        offset = align4(offset + header_size + data_size)
    return resources


def read_version_node(data, offset):
    """One node of a VS_VERSIONINFO tree: (key, value, children), value as text or bytes."""
    length, value_length, value_type = struct.unpack_from("<HHH", data, offset)
    end = offset + length
    key_end = offset + 6
    while struct.unpack_from("<H", data, key_end)[0] != 0:
        key_end += 2
    key = data[offset + 6:key_end].decode("utf-16-le")
    at = align4(key_end + 2)
    if value_type == 1:  # text, its length counted in characters with the final zero
        raw = data[at:at + 2 * value_length]
        value = raw.decode("utf-16-le").rstrip("\0")
        at += 2 * value_length
    else:
        value = data[at:at + value_length]
        at += value_length
    children = []
    at = align4(at)
    while at < end:
        child, at = read_version_node(data, at)
        children.append(child)
        at = align4(at)
    return (key, value, children), end


def check_version(resources, args):
    expect((RT_VERSION, 1) in resources, "there is no version resource 1")
    language, data = resources[(RT_VERSION, 1)]
    expect(language == LANG_EN_US, f"the version resource's language is {language:#06x}")
    (key, fixed, children), _ = read_version_node(data, 0)
    expect(key == "VS_VERSION_INFO", f"the version resource's root is {key!r}")
    expect(len(fixed) == 52, f"VS_FIXEDFILEINFO has {len(fixed)} bytes, expected 52")
    (signature, _, file_ms, file_ls, product_ms, product_ls, _, flags, file_os, file_type,
     _, _, _) = struct.unpack("<13I", fixed)
    expect(signature == VS_FIXEDFILEINFO_SIGNATURE, f"bad VS_FIXEDFILEINFO signature {signature:#x}")

    major, minor, patch, tweak = (int(part) for part in args.version.split("."))
    wanted_ms, wanted_ls = (major << 16) | minor, (patch << 16) | tweak
    expect((file_ms, file_ls) == (wanted_ms, wanted_ls),
           f"file version is {file_ms >> 16}.{file_ms & 0xFFFF}.{file_ls >> 16}."
           f"{file_ls & 0xFFFF}, expected {args.version}")
    expect((product_ms, product_ls) == (wanted_ms, wanted_ls),
           f"product version is {product_ms >> 16}.{product_ms & 0xFFFF}.{product_ls >> 16}."
           f"{product_ls & 0xFFFF}, expected {args.version}")
    expect(flags == 0, f"file flags are {flags:#x}: a release is neither debug nor pre-release")
    expect(file_os == VOS_NT_WINDOWS32, f"file OS is {file_os:#x}, expected VOS_NT_WINDOWS32")
    expect(file_type == VFT_APP, f"file type is {file_type:#x}, expected VFT_APP")

    blocks = {child[0]: child for child in children}
    expect(set(blocks) == {"StringFileInfo", "VarFileInfo"},
           f"the version resource holds {sorted(blocks)}")
    tables = blocks["StringFileInfo"][2]
    wanted_table = f"{LANG_EN_US:04X}{CODEPAGE_UNICODE:04X}"
    expect([table[0].upper() for table in tables] == [wanted_table],
           f"string tables are {[table[0] for table in tables]}, expected one {wanted_table}")
    strings = {entry[0]: entry[1] for entry in tables[0][2]}
    wanted_strings = {
        "CompanyName": "The Peerwise developers",
        "FileVersion": args.version_text,
        "InternalName": "peerwise",
        "OriginalFilename": "peerwise.exe",
        "ProductName": args.product_name,
        "ProductVersion": args.version_text,
    }
    for name, value in wanted_strings.items():
        expect(strings.get(name) == value,
               f"string {name} is {strings.get(name)!r}, expected {value!r}")
    expect(strings.get("FileDescription", "").startswith(args.product_name),
           f"FileDescription {strings.get('FileDescription')!r} does not name the program")
    expect("The Peerwise developers" in strings.get("LegalCopyright", ""),
           f"LegalCopyright is {strings.get('LegalCopyright')!r}")

    variables = {entry[0]: entry[1] for entry in blocks["VarFileInfo"][2]}
    expect(variables.get("Translation") == struct.pack("<HH", LANG_EN_US, CODEPAGE_UNICODE),
           f"Translation is {variables.get('Translation')!r}, expected 0x409, 1200")
    return language


def check_icon(resources, ico_path):
    """The group icon lists the .ico file's images, and each image is stored unchanged."""
    with open(ico_path, "rb") as file:
        ico = file.read()
    _, ico_type, count = struct.unpack_from("<HHH", ico, 0)
    expect(ico_type == 1 and count >= 1, f"{ico_path} is not an icon file")

    expect((RT_GROUP_ICON, 1) in resources, "there is no group icon 1, the program icon")
    _, group = resources[(RT_GROUP_ICON, 1)]
    _, group_type, group_count = struct.unpack_from("<HHH", group, 0)
    expect(group_type == 1 and group_count == count,
           f"the group icon holds {group_count} images, the icon file {count}")

    images = sorted(name for kind, name in resources if kind == RT_ICON)
    expect(len(images) == count, f"{len(images)} icon images compiled, expected {count}")
    sizes = []
    for index in range(count):
        width, height, colours, _, planes, bits, size, offset = struct.unpack_from(
            "<BBBBHHII", ico, 6 + 16 * index)
        g_width, g_height, g_colours, _, g_planes, g_bits, g_size, image_id = struct.unpack_from(
            "<BBBBHHIH", group, 6 + 14 * index)
        expect((g_width, g_height, g_colours, g_bits, g_size) == (width, height, colours, bits, size),
               f"group icon entry {index} does not describe image {index} of the icon file")
        expect((RT_ICON, image_id) in resources, f"icon image {image_id} is missing")
        expect(resources[(RT_ICON, image_id)][1] == ico[offset:offset + size],
               f"icon image {image_id} differs from image {index} of {ico_path}")
        sizes.append((width or 256, height or 256))
    return sizes


def preprocessor_options():
    """windres runs the C preprocessor first; without the mingw-w64 compiler, the host one
    serves as well, since the script includes no Windows header."""
    if shutil.which("x86_64-w64-mingw32-gcc"):
        return []
    cpp = shutil.which("cpp")
    expect(cpp, "no C preprocessor: install x86_64-w64-mingw32-gcc or cpp")
    return [f"--preprocessor={cpp}", "--preprocessor-arg=-xc", "--preprocessor-arg=-DRC_INVOKED"]


def compile_script(args, output, output_format):
    command = [args.windres, *preprocessor_options(), "--input-format=rc",
               f"--output-format={output_format}", "-i", args.rc_file, "-o", output]
    run = subprocess.run(command, capture_output=True, text=True, timeout=120, check=False)
    expect(run.returncode == 0 and os.path.getsize(output) > 0,
           f"{' '.join(command)} failed ({run.returncode}):\n{run.stdout}{run.stderr}")


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--windres", required=True)
    parser.add_argument("--rc-file", required=True)
    parser.add_argument("--ico-file", required=True)
    parser.add_argument("--version", required=True, help="four numbers, e.g. 1.0.0.0")
    parser.add_argument("--version-text", required=True)
    parser.add_argument("--product-name", required=True)
    args = parser.parse_args()

    try:
        expect(os.access(args.windres, os.X_OK),
               f"{args.windres} is missing: install binutils-mingw-w64-x86-64 "
               "(tools/setup-deps test)")
        with tempfile.TemporaryDirectory(prefix="peerwise-rc-") as work:
            res = os.path.join(work, "peerwise.res")
            compile_script(args, res, "res")
            resources = read_res(res)
            language = check_version(resources, args)
            sizes = check_icon(resources, args.ico_file)
            # What a Windows build links: an object file for the 64-bit machine (0x8664).
            obj = os.path.join(work, "peerwise.o")
            compile_script(args, obj, "coff")
            with open(obj, "rb") as file:
                machine = struct.unpack("<H", file.read(2))[0]
            expect(machine == 0x8664, f"the object file is for machine {machine:#x}")
    except Failure as failure:
        print(f"FAIL: {failure}", file=sys.stderr)
        return 1
    print(f"version resource {args.version} (\"{args.version_text}\", language {language:#06x}) "
          f"and program icon {sizes} compile")
    return 0


if __name__ == "__main__":
    sys.exit(main())
