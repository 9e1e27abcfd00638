#!/usr/bin/env python3
"""Checks the built Quillmoor.exe as it ships: the kind of Windows program it
is, that it carries no symbols or debug information and stays under its size
limit, and the resources it carries.

Usage: check_executable.py [--machine i386|x86_64] [--resources DIR] EXE

The PE file is read here byte by byte, so the check does not rest on the
tools that made the file. Every failed check is printed; the exit code is 1
when any failed, 2 when the file cannot be read as a PE file at all.
"""

import argparse
import os
import struct
import sys
import xml.etree.ElementTree as ET

RT_CURSOR, RT_BITMAP, RT_ICON, RT_MENU, RT_DIALOG, RT_STRING = 1, 2, 3, 4, 5, 6
RT_ACCELERATOR, RT_RCDATA, RT_GROUP_CURSOR, RT_GROUP_ICON = 9, 10, 12, 14
RT_VERSION, RT_MANIFEST = 16, 24

# Resource kinds the program has none of; a library or a stray resource
# script that brought one in would change what Windows shows for the file.
FORBIDDEN_TYPES = {
    RT_VERSION: "version information",
    RT_STRING: "string table",
    RT_MENU: "menu",
    RT_DIALOG: "dialog",
    RT_ACCELERATOR: "accelerator table",
    RT_CURSOR: "cursor",
    RT_GROUP_CURSOR: "cursor group",
    RT_BITMAP: "bitmap",
}

MACHINES = {
    # name: (COFF machine, optional header magic, what the magic means)
    "i386": (0x14C, 0x10B, "PE32"),
    "x86_64": (0x8664, 0x20B, "PE32+"),
}

IMAGE_SUBSYSTEM_WINDOWS_GUI = 2
RUSSIAN_RUSSIA = 0x0419  # LANGUAGE 0x19, 0x01: 1049
LANGUAGE_NEUTRAL = 0
ICON_SIZES = [256, 48, 32, 24, 16]
PNG_SIGNATURE = b"\x89PNG\r\n\x1a\n"
# The program as it ships, every resource included, fits in this many bytes.
SIZE_LIMIT = 1_200_000
DEBUG_SECTION_PREFIXES = (".debug", ".zdebug")
# The stored forms: resource name, root class, root object name, and whether
# the program must carry it (a form not yet built may be absent).
STORED_FORMS = [
    ("TTMSFORM3", "TTMSForm3", "TMSForm3"),
    ("TTMSFRAME2", "TTMSFrame2", "TMSFrame2"),
]
ASM_V1 = "{urn:schemas-microsoft-com:asm.v1}"
ASM_V3 = "{urn:schemas-microsoft-com:asm.v3}"


class NotPE(Exception):
    pass


def u16(data, offset):
    return struct.unpack_from("<H", data, offset)[0]


def u32(data, offset):
    return struct.unpack_from("<I", data, offset)[0]


class PEFile:
    """The headers of a PE image and its resource tree:
    resources[type][name][language] = bytes, where a type or name is an int
    (an id) or a str (a name). Where things sit in the file is kept too
    (subsystem_offset, symbol_table_offset, section_table; entry_offsets by
    path in the tree, data_offsets by full path), so that a test can damage a
    copy in one precise place."""

    def __init__(self, data):
        self.data = data
        if len(data) < 0x40 or data[:2] != b"MZ":
            raise NotPE("no MZ header")
        pe = u32(data, 0x3C)
        if data[pe:pe + 4] != b"PE\0\0":
            raise NotPE("no PE signature at offset 0x%x" % pe)
        coff = pe + 4
        self.machine = u16(data, coff)
        section_count = u16(data, coff + 2)
        self.symbol_table_offset = coff + 8
        self.symbol_table, symbol_count = struct.unpack_from("<II", data, self.symbol_table_offset)
        optional_size = u16(data, coff + 16)
        optional = coff + 20
        self.magic = u16(data, optional)
        # The subsystem sits at the same place in both layouts; the data
        # directories come after the wider 64-bit fields in PE32+.
        self.subsystem_offset = optional + 68
        self.subsystem = u16(data, self.subsystem_offset)
        directories = optional + (96 if self.magic == 0x10B else 112)
        directory_count = u32(data, directories - 4)
        self.sections = []
        self.section_table = optional + optional_size
        for i in range(section_count):
            entry = self.section_table + 40 * i
            name = data[entry:entry + 8].rstrip(b"\0").decode("ascii", "replace")
            if name.startswith("/") and name[1:].isdigit() and self.symbol_table:
                # A longer name lies in the string table after the symbols.
                strings = self.symbol_table + 18 * symbol_count
                start = strings + int(name[1:])
                name = data[start:data.index(b"\0", start)].decode("ascii", "replace")
            virtual_size, rva, raw_size, raw_offset = struct.unpack_from("<IIII", data, entry + 8)
            self.sections.append((name, rva, max(virtual_size, raw_size), raw_offset, raw_size))
        self.resources = {}
        self.entry_offsets = {}
        self.data_offsets = {}
        if self.magic in (0x10B, 0x20B) and directory_count > 2:
            rsrc_rva, rsrc_size = struct.unpack_from("<II", data, directories + 2 * 8)
            if rsrc_rva and rsrc_size:
                self.rsrc = self.offset_of(rsrc_rva)
                self.resources = self.read_directory(self.rsrc, ())

    def offset_of(self, rva):
        for name, start, size, raw_offset, raw_size in self.sections:
            if start <= rva < start + size:
                if rva - start >= raw_size:
                    raise NotPE("RVA 0x%x of section %s has no bytes in the file" % (rva, name))
                return raw_offset + rva - start
        raise NotPE("RVA 0x%x is in no section" % rva)

    def read_directory(self, offset, path):
        # Three levels: type, name, language; the leaves describe the data.
        named, by_id = struct.unpack_from("<HH", self.data, offset + 12)
        result = {}
        for i in range(named + by_id):
            entry = offset + 16 + 8 * i
            name_field, target = struct.unpack_from("<II", self.data, entry)
            key = self.read_name(name_field & 0x7FFFFFFF) if name_field & 0x80000000 else name_field
            here = path + (key,)
            self.entry_offsets[here] = entry
            if len(here) < 3:
                if not target & 0x80000000:
                    raise NotPE("resource entry %r is not a directory" % (here,))
                result[key] = self.read_directory(self.rsrc + (target & 0x7FFFFFFF), here)
            else:
                if target & 0x80000000:
                    raise NotPE("resource language entry %r is a directory" % (here,))
                data_rva, size = struct.unpack_from("<II", self.data, self.rsrc + target)
                start = self.offset_of(data_rva)
                self.data_offsets[here] = start
                result[key] = self.data[start:start + size]
        return result

    def read_name(self, offset):
        length = u16(self.data, self.rsrc + offset)
        start = self.rsrc + offset + 2
        return self.data[start:start + 2 * length].decode("utf-16-le")


def type_name(key):
    names = {RT_ICON: "RT_ICON", RT_GROUP_ICON: "RT_GROUP_ICON", RT_RCDATA: "RT_RCDATA",
             RT_MANIFEST: "RT_MANIFEST"}
    names.update({k: "%s (type %d)" % (v, k) for k, v in FORBIDDEN_TYPES.items()})
    return names.get(key, repr(key))


class Checker:
    def __init__(self, pe, resource_dir):
        self.pe = pe
        self.resource_dir = resource_dir
        self.failures = []

    def fail(self, message):
        self.failures.append(message)

    def expect(self, condition, message):
        if not condition:
            self.fail(message)
        return condition

    def single(self, rtype, name, language):
        """The one resource of that type and name; it must exist in the
        given language and in no other."""
        names = self.pe.resources.get(rtype, {})
        if not self.expect(name in names, "%s %r is missing (present: %s)"
                           % (type_name(rtype), name, sorted(map(repr, names)) or "none")):
            return None
        languages = names[name]
        if not self.expect(list(languages) == [language], "%s %r has language(s) %s, expected only %d"
                           % (type_name(rtype), name, sorted(languages), language)):
            return languages.get(language)
        return languages[language]

    def check_header(self, machine):
        want_machine, want_magic, kind = MACHINES[machine]
        self.expect(self.pe.magic == want_magic, "optional header magic is 0x%x, expected 0x%x (%s)"
                    % (self.pe.magic, want_magic, kind))
        self.expect(self.pe.machine == want_machine, "machine is 0x%x, expected 0x%x (%s)"
                    % (self.pe.machine, want_machine, machine))
        self.expect(self.pe.subsystem == IMAGE_SUBSYSTEM_WINDOWS_GUI, "subsystem is %d, expected %d (Windows GUI)"
                    % (self.pe.subsystem, IMAGE_SUBSYSTEM_WINDOWS_GUI))

    def check_shipping_form(self):
        debug = [s[0] for s in self.pe.sections if s[0].startswith(DEBUG_SECTION_PREFIXES)]
        self.expect(not debug, "the program carries debug sections: %s" % ", ".join(debug))
        self.expect(not self.pe.symbol_table, "the program carries a symbol table")
        self.expect(len(self.pe.data) < SIZE_LIMIT, "the program has %d bytes, more than the limit of %d"
                    % (len(self.pe.data), SIZE_LIMIT))

    def check_icon(self):
        group = self.single(RT_GROUP_ICON, "MAINICON", RUSSIAN_RUSSIA)
        icons = self.pe.resources.get(RT_ICON, {})
        self.expect(set(icons) == set(range(1, 6)), "RT_ICON ids are %s, expected 1..5"
                    % sorted(map(repr, icons)))
        if group is None:
            return
        if not self.expect(len(group) >= 6 and u16(group, 0) == 0 and u16(group, 2) == 1,
                           "MAINICON is not an icon group header"):
            return
        count = u16(group, 4)
        if not self.expect(count == len(ICON_SIZES) and len(group) == 6 + 14 * count,
                           "MAINICON has %d entries in %d bytes, expected %d entries"
                           % (count, len(group), len(ICON_SIZES))):
            return
        source = self.icon_file_images()
        for i, size in enumerate(ICON_SIZES):
            width, height, _colours, _reserved, _planes, bits, byte_count, icon_id = \
                struct.unpack_from("<BBBBHHIH", group, 6 + 14 * i)
            where = "MAINICON entry %d" % (i + 1)
            # A width or height of 256 is stored as 0.
            self.expect((width or 256, height or 256) == (size, size), "%s is %dx%d, expected %dx%d"
                        % (where, width or 256, height or 256, size, size))
            self.expect(bits == 32, "%s has %d bits per pixel, expected 32" % (where, bits))
            image = self.single(RT_ICON, icon_id, RUSSIAN_RUSSIA)
            if image is None:
                continue
            self.expect(len(image) == byte_count, "%s says %d bytes, RT_ICON %d has %d"
                        % (where, byte_count, icon_id, len(image)))
            if size == 256:
                self.expect(image.startswith(PNG_SIGNATURE), "%s (RT_ICON %d) is not a PNG image" % (where, icon_id))
            else:
                self.expect(len(image) >= 40 and struct.unpack_from("<IiiHH", image) == (40, size, 2 * size, 1, 32),
                            "%s (RT_ICON %d) is not a %dx%d 32-bit bitmap image" % (where, icon_id, size, size))
            if source is not None:
                self.expect(i < len(source) and source[i] == image,
                            "%s (RT_ICON %d) differs from image %d of MainIcon.ico" % (where, icon_id, i + 1))

    def icon_file_images(self):
        """The images of the program's icon file, in file order, or None
        when it cannot be read (then only the structure is checked)."""
        path = os.path.join(self.resource_dir, "MainIcon.ico")
        try:
            with open(path, "rb") as f:
                data = f.read()
        except OSError as e:
            self.fail("cannot read %s: %s" % (path, e))
            return None
        images = []
        for i in range(u16(data, 4)):
            byte_count, offset = struct.unpack_from("<II", data, 6 + 16 * i + 8)
            images.append(data[offset:offset + byte_count])
        return images

    def check_manifest(self):
        manifest = self.single(RT_MANIFEST, 1, RUSSIAN_RUSSIA)
        if manifest is None:
            return
        path = os.path.join(self.resource_dir, "Quillmoor.manifest")
        try:
            with open(path, "rb") as f:
                self.expect(manifest == f.read(), "RT_MANIFEST 1 differs from %s" % path)
        except OSError as e:
            self.fail("cannot read %s: %s" % (path, e))
        try:
            root = ET.fromstring(manifest)
        except ET.ParseError as e:
            self.fail("RT_MANIFEST 1 is not well-formed XML: %s" % e)
            return
        controls = [identity for identity in
                    root.iterfind(ASM_V1 + "dependency/" + ASM_V1 + "dependentAssembly/" + ASM_V1 + "assemblyIdentity")
                    if identity.get("name") == "Microsoft.Windows.Common-Controls"]
        self.expect(any(c.get("version") == "6.0.0.0" and c.get("type") == "win32" for c in controls),
                    "the manifest does not ask for Microsoft.Windows.Common-Controls 6.0.0.0 (found %s)"
                    % [c.get("version") for c in controls])
        levels = [e.get("level") for e in root.iterfind(
            ASM_V3 + "trustInfo/" + ASM_V3 + "security/" + ASM_V3 + "requestedPrivileges/"
            + ASM_V3 + "requestedExecutionLevel")]
        self.expect(levels == ["asInvoker"], "the manifest's requested execution level is %s, expected asInvoker"
                    % (levels or "missing"))

    def check_forms(self):
        for name, class_name, object_name in STORED_FORMS:
            form = self.single(RT_RCDATA, name, LANGUAGE_NEUTRAL)
            if form is None:
                continue
            if not self.expect(form.startswith(b"TPF0"), "RT_RCDATA %s does not start with TPF0 (starts %r)"
                               % (name, form[:4])):
                continue
            root = root_object(form)
            self.expect(root == (class_name, object_name), "RT_RCDATA %s holds %s, expected %s: %s"
                        % (name, "%s: %s" % (root[1], root[0]) if root else "no readable root object",
                           object_name, class_name))

    def check_nothing_else(self):
        for rtype, what in FORBIDDEN_TYPES.items():
            found = self.pe.resources.get(rtype)
            self.expect(not found, "the program carries a %s resource: %s" % (what, sorted(map(repr, found or {}))))


def root_object(form):
    """The class and name of a binary form stream's root object, or None."""
    at = 4  # past "TPF0"
    try:
        if form[at] & 0xF0 == 0xF0:
            # A prefix of flags; with the child position flag, an integer follows.
            flags = form[at] & 0x0F
            at += 1
            if flags & 0x02:
                at += 1 + {2: 1, 3: 2, 4: 4}[form[at]]
        names = []
        for _ in range(2):
            length = form[at]
            names.append(form[at + 1:at + 1 + length].decode("ascii"))
            if len(names[-1]) != length:
                return None
            at += 1 + length
    except (IndexError, KeyError, UnicodeDecodeError):
        return None
    return tuple(names)


def failures_of(pe, machine, resource_dir):
    """Returns the list of failed checks of a PE image."""
    checker = Checker(pe, resource_dir)
    checker.check_header(machine)
    checker.check_shipping_form()
    checker.check_icon()
    checker.check_manifest()
    checker.check_forms()
    checker.check_nothing_else()
    return checker.failures


def check(path, machine, resource_dir):
    """Returns the list of failed checks of the file."""
    with open(path, "rb") as f:
        return failures_of(PEFile(f.read()), machine, resource_dir)


def main(argv=None):
    default_resources = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "res")
    parser = argparse.ArgumentParser(description="Checks the headers and resources of Quillmoor.exe.")
    parser.add_argument("exe")
    parser.add_argument("--machine", choices=sorted(MACHINES), default="i386",
                        help="the build the file comes from (default: i386, the product)")
    parser.add_argument("--resources", default=os.path.normpath(default_resources),
                        help="the folder with MainIcon.ico and Quillmoor.manifest (default: the repository's res/)")
    args = parser.parse_args(argv)
    try:
        failures = check(args.exe, args.machine, args.resources)
    except (OSError, NotPE, struct.error) as e:
        print("%s: cannot read as a PE file: %s" % (args.exe, e), file=sys.stderr)
        return 2
    for failure in failures:
        print("FAIL: %s" % failure, file=sys.stderr)
    if failures:
        print("%s: %d check(s) failed" % (args.exe, len(failures)), file=sys.stderr)
        return 1
    print("%s: %s %s Windows GUI program, stripped, under the size limit, with the expected resources"
          % (args.exe, MACHINES[args.machine][2], args.machine))
    return 0


if __name__ == "__main__":
    sys.exit(main())
