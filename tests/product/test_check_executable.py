"""The product check must notice a damaged program: each test damages one
thing in a copy of the built Quillmoor.exe and expects the check to report
that very thing. QUILLMOOR_EXE names the built program and QUILLMOOR_MACHINE
its build (i386 or x86_64)."""

import os
import struct
import unittest

import check_executable as ce

EXE = os.environ.get("QUILLMOOR_EXE", "")
MACHINE = os.environ.get("QUILLMOOR_MACHINE", "i386")
RESOURCES = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "res")


def failures_of(data):
    return ce.failures_of(ce.PEFile(bytes(data)), MACHINE, RESOURCES)


def binary_form(class_name, object_name):
    """The start of a binary form stream with that root object."""
    return (b"TPF0" + bytes([len(class_name)]) + class_name.encode() + bytes([len(object_name)])
            + object_name.encode() + b"\0\0")


class ResourcesOnly:
    """A PE image reduced to its resource tree, for checks that read nothing else."""

    def __init__(self, forms):
        self.resources = {ce.RT_RCDATA: {name: {ce.LANGUAGE_NEUTRAL: data} for name, data in forms.items()}}


def form_failures(**forms):
    checker = ce.Checker(ResourcesOnly(forms), RESOURCES)
    checker.check_forms()
    return checker.failures


class DamagedProgram(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        if not os.path.isfile(EXE):
            raise FileNotFoundError("QUILLMOOR_EXE must name the built program, not %r" % EXE)
        with open(EXE, "rb") as f:
            cls.original = f.read()
        cls.pe = ce.PEFile(cls.original)

    def setUp(self):
        self.data = bytearray(self.original)

    def assertReports(self, *phrases):
        failures = failures_of(self.data)
        for phrase in phrases:
            self.assertTrue(any(phrase in f for f in failures), "%r not in %s" % (phrase, failures))

    def set_entry_id(self, path, new_id):
        # The first field of a directory entry is its id (or its name's offset).
        struct.pack_into("<I", self.data, self.pe.entry_offsets[path], new_id)

    def test_the_built_program_passes(self):
        self.assertEqual(failures_of(self.data), [])

    def test_console_subsystem(self):
        struct.pack_into("<H", self.data, self.pe.subsystem_offset, 3)
        self.assertReports("subsystem is 3")

    def test_other_machine(self):
        other = "x86_64" if MACHINE == "i386" else "i386"
        checker = ce.Checker(ce.PEFile(self.original), RESOURCES)
        checker.check_header(other)
        self.assertTrue(any("optional header magic" in f for f in checker.failures), checker.failures)
        self.assertTrue(any("machine is" in f for f in checker.failures), checker.failures)

    def test_manifest_missing(self):
        self.set_entry_id((ce.RT_MANIFEST,), 23)
        self.assertReports("RT_MANIFEST 1 is missing")

    def test_manifest_in_english(self):
        self.set_entry_id((ce.RT_MANIFEST, 1, ce.RUSSIAN_RUSSIA), 0x0409)
        self.assertReports("RT_MANIFEST 1 has language(s) [1033], expected only 1049")

    def test_manifest_asks_for_other_controls(self):
        start = self.pe.data_offsets[(ce.RT_MANIFEST, 1, ce.RUSSIAN_RUSSIA)]
        at = self.data.index(b'version="6.0.0.0"', start)
        self.data[at:at + 17] = b'version="5.8.0.0"'
        self.assertReports("differs from", "Common-Controls 6.0.0.0")

    def test_manifest_asks_for_administrator(self):
        start = self.pe.data_offsets[(ce.RT_MANIFEST, 1, ce.RUSSIAN_RUSSIA)]
        at = self.data.index(b'"asInvoker"', start)
        self.data[at:at + 11] = b'"hInvoker" '
        self.assertReports("execution level is ['hInvoker']")

    def test_icon_in_another_language(self):
        self.set_entry_id((ce.RT_GROUP_ICON, "MAINICON", ce.RUSSIAN_RUSSIA), 0)
        self.assertReports("MAINICON' has language(s) [0]")

    def test_large_icon_not_png(self):
        self.data[self.pe.data_offsets[(ce.RT_ICON, 1, ce.RUSSIAN_RUSSIA)]] = 0
        self.assertReports("(RT_ICON 1) is not a PNG image", "differs from image 1 of MainIcon.ico")

    def test_icon_entry_of_fewer_colours(self):
        group = self.pe.data_offsets[(ce.RT_GROUP_ICON, "MAINICON", ce.RUSSIAN_RUSSIA)]
        struct.pack_into("<H", self.data, group + 6 + 14 * 2 + 6, 24)
        self.assertReports("entry 3 has 24 bits per pixel")

    def test_icon_size_mismatch(self):
        group = self.pe.data_offsets[(ce.RT_GROUP_ICON, "MAINICON", ce.RUSSIAN_RUSSIA)]
        at = group + 6 + 14 * 4 + 8
        struct.pack_into("<I", self.data, at, struct.unpack_from("<I", self.data, at)[0] + 1)
        self.assertReports("MAINICON entry 5 says")

    def test_debug_section(self):
        # The first section's name, 8 bytes at the head of its entry.
        self.data[self.pe.section_table:self.pe.section_table + 8] = b".debug_x"
        self.assertReports("carries debug sections: .debug_x")

    def test_symbol_table(self):
        struct.pack_into("<II", self.data, self.pe.symbol_table_offset, len(self.data), 0)
        self.assertReports("carries a symbol table")

    def test_over_the_size_limit(self):
        self.data.extend(bytes(ce.SIZE_LIMIT - len(self.data)))
        self.assertReports("more than the limit of %d" % ce.SIZE_LIMIT)

    def test_form_of_another_class(self):
        start = self.pe.data_offsets[(ce.RT_RCDATA, "TTMSFORM3", ce.LANGUAGE_NEUTRAL)]
        at = self.data.index(b"TTMSForm3", start)
        self.data[at:at + 9] = b"TTMSForm4"
        self.assertReports("TTMSFORM3 holds TMSForm3: TTMSForm4, expected TMSForm3: TTMSForm3")

    def test_form_not_a_binary_form(self):
        self.data[self.pe.data_offsets[(ce.RT_RCDATA, "TTMSFORM3", ce.LANGUAGE_NEUTRAL)]] = ord("X")
        self.assertReports("TTMSFORM3 does not start with TPF0")

    def test_string_table(self):
        self.set_entry_id((ce.RT_RCDATA,), ce.RT_STRING)
        self.assertReports("string table", "RT_RCDATA 'TTMSFORM3' is missing")

    def test_version_information(self):
        self.set_entry_id((ce.RT_RCDATA,), ce.RT_VERSION)
        self.assertReports("version information")



class StoredForms(unittest.TestCase):
    """The program carries both stored forms: the main form's and the frame's."""

    MAIN = binary_form("TTMSForm3", "TMSForm3")
    FRAME = binary_form("TTMSFrame2", "TMSFrame2")

    def test_main_form_alone(self):
        failures = form_failures(TTMSFORM3=self.MAIN)
        self.assertEqual(len(failures), 1, failures)
        self.assertIn("RT_RCDATA 'TTMSFRAME2' is missing", failures[0])

    def test_main_form_and_frame(self):
        self.assertEqual(form_failures(TTMSFORM3=self.MAIN, TTMSFRAME2=self.FRAME), [])

    def test_frame_without_main_form(self):
        failures = form_failures(TTMSFRAME2=self.FRAME)
        self.assertEqual(len(failures), 1, failures)
        self.assertIn("RT_RCDATA 'TTMSFORM3' is missing", failures[0])

    def test_frame_of_another_name(self):
        self.assertEqual(form_failures(TTMSFORM3=self.MAIN, TTMSFRAME2=binary_form("TTMSFrame2", "Frame2")),
                         ["RT_RCDATA TTMSFRAME2 holds Frame2: TTMSFrame2, expected TMSFrame2: TTMSFrame2"])

    def test_frame_not_a_binary_form(self):
        failures = form_failures(TTMSFORM3=self.MAIN, TTMSFRAME2=b"PK\3\4")
        self.assertEqual(failures, ["RT_RCDATA TTMSFRAME2 does not start with TPF0 (starts b'PK\\x03\\x04')"])

    def test_truncated_root_object(self):
        failures = form_failures(TTMSFORM3=self.MAIN[:12], TTMSFRAME2=self.FRAME)
        self.assertEqual(failures, ["RT_RCDATA TTMSFORM3 holds no readable root object, expected TMSForm3: TTMSForm3"])

    def test_root_object_with_flags(self):
        # An inherited root (flag 1) with a child position (flag 2) of one byte.
        flagged = b"TPF0" + bytes([0xF3, 2, 5]) + self.MAIN[4:]
        self.assertEqual(form_failures(TTMSFORM3=flagged, TTMSFRAME2=self.FRAME), [])


if __name__ == "__main__":
    unittest.main()
