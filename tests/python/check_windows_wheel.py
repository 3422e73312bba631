#!/usr/bin/env python3
"""The Windows wheel as pip would meet it, inspected only (no Windows python here to install it
into): scripts/build-wheel over the build of scripts/build-windows makes
slovy-1.1.0-py3-none-win_amd64.whl holding the package's modules as the tree has them and
slovy.dll beside them, a 64-bit DLL that exports the library's calls, with no debug sections; the
WHEEL and METADATA say what pip reads, RECORD holds every member's true hash and size, and two
runs give the same bytes. Exit status 77 (skipped) where the Windows build has no slovy.dll.

Usage: check_windows_wheel.py WINDOWS_BUILD_DIR SOURCE_DIR"""

import base64
import hashlib
import os
import pathlib
import shutil
import struct
import subprocess
import sys
import tempfile
import unittest
import zipfile

BUILD_DIR, SOURCE_DIR = (pathlib.Path(argument) for argument in sys.argv[1:3])
DIST_INFO = "slovy-1.1.0.dist-info"
MODULES = ["slovy/__init__.py", "slovy/_library.py", "slovy/py.typed"]


def sha256_field(data):
    return "sha256=" + base64.urlsafe_b64encode(hashlib.sha256(data).digest()).rstrip(b"=").decode()


class WindowsWheelTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.folder = pathlib.Path(tempfile.mkdtemp(prefix="slovy-windows-wheel-"))
        paths = []
        for run in ("first", "second"):
            made = subprocess.run([str(SOURCE_DIR / "scripts" / "build-wheel"), str(BUILD_DIR),
                                   str(cls.folder / run)], capture_output=True, text=True,
                                  check=True)
            paths.append(pathlib.Path(made.stdout.strip()))
        cls.paths = paths
        with zipfile.ZipFile(paths[0]) as wheel:
            cls.members = {name: wheel.read(name) for name in wheel.namelist()}

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.folder)

    def test_name_and_members(self):
        self.assertEqual(self.paths[0].name, "slovy-1.1.0-py3-none-win_amd64.whl")
        self.assertEqual(sorted(self.members),
                         [f"{DIST_INFO}/METADATA", f"{DIST_INFO}/RECORD", f"{DIST_INFO}/WHEEL",
                          *MODULES, "slovy/slovy.dll"])

    def test_modules_are_the_trees(self):
        for name in MODULES:
            with self.subTest(name=name):
                self.assertEqual(self.members[name], (SOURCE_DIR / "python" / name).read_bytes())

    def test_wheel_and_metadata(self):
        self.assertEqual(self.members[f"{DIST_INFO}/WHEEL"].decode(),
                         "Wheel-Version: 1.0\nGenerator: build-wheel\nRoot-Is-Purelib: false\n"
                         "Tag: py3-none-win_amd64\n")
        fields = dict(line.split(": ", 1)
                      for line in self.members[f"{DIST_INFO}/METADATA"].decode().splitlines())
        self.assertEqual({key: fields.get(key) for key in ("Metadata-Version", "Name", "Version",
                                                           "Requires-Python")},
                         {"Metadata-Version": "2.1", "Name": "slovy", "Version": "1.1.0",
                          "Requires-Python": ">=3.9"})

    def test_record_holds_every_member_hash_and_size(self):
        lines = self.members[f"{DIST_INFO}/RECORD"].decode().splitlines()
        expected = [f"{name},{sha256_field(data)},{len(data)}"
                    for name, data in self.members.items() if name != f"{DIST_INFO}/RECORD"]
        self.assertEqual(sorted(lines), sorted(expected + [f"{DIST_INFO}/RECORD,,"]))

    def test_library_is_a_64_bit_dll_exporting_the_calls_without_debug_sections(self):
        dll = self.members["slovy/slovy.dll"]
        self.assertEqual(dll[:2], b"MZ")
        header = struct.unpack_from("<I", dll, 0x3C)[0]
        signature, machine = struct.unpack_from("<4sH", dll, header)
        characteristics, magic = struct.unpack_from("<HH", dll, header + 22)
        self.assertEqual((signature, machine, magic, bool(characteristics & 0x2000)),
                         (b"PE\0\0", 0x8664, 0x20B, True))
        with tempfile.NamedTemporaryFile(suffix=".dll") as copy:
            copy.write(dll)
            copy.flush()
            dump = subprocess.run(["x86_64-w64-mingw32-objdump", "-p", "-h", copy.name],
                                  capture_output=True, text=True, check=True).stdout
        self.assertNotIn(".debug", dump)
        table = dump.split("[Ordinal/Name Pointer] Table\n", 1)[1].split("\n\n", 1)[0]
        exported = sorted(line.split("] ", 1)[1] for line in table.splitlines())
        listed = sorted(line.split("@", 1)[0] for line in
                        (SOURCE_DIR / "libslovy" / "exported_symbols.txt").read_text().split())
        self.assertEqual(exported, listed)

    def test_two_runs_give_the_same_bytes(self):
        self.assertEqual(self.paths[0].read_bytes(), self.paths[1].read_bytes())


if __name__ == "__main__":
    if not (BUILD_DIR / "bin" / "slovy.dll").exists():
        print(f"skipped: {BUILD_DIR} has no Windows build (scripts/build-windows)")
        sys.exit(77)
    if shutil.which("x86_64-w64-mingw32-objdump") is None:
        print("skipped: no x86_64-w64-mingw32-objdump (binutils-mingw-w64-x86-64)")
        sys.exit(77)
    unittest.main(argv=sys.argv[:1] + sys.argv[3:], verbosity=2)
