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
    checker = ce.Checker(ce.PEFile(bytes(data)), RESOURCES)
    checker.check_header(MACHINE)
    checker.check_icon()
    checker.check_manifest()
    checker.check_form()
    checker.check_nothing_else()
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

    def test_form_not_a_binary_form(self):
        self.data[self.pe.data_offsets[(ce.RT_RCDATA, "TTMSFORM3", ce.LANGUAGE_NEUTRAL)]] = ord("X")
        self.assertReports("TTMSFORM3 does not start with TPF0")

    def test_string_table(self):
        self.set_entry_id((ce.RT_RCDATA,), ce.RT_STRING)
        self.assertReports("string table", "RT_RCDATA 'TTMSFORM3' is missing")

    def test_version_information(self):
        self.set_entry_id((ce.RT_RCDATA,), ce.RT_VERSION)
        self.assertReports("version information")


if __name__ == "__main__":
    unittest.main()
