#!/usr/bin/env python3
"""scripts/check-layout on a planted tree: the application may include the
engine's public headers (Kestrun/CMakeLists.txt) and no other engine header."""
import pathlib
import shutil
import subprocess
import sys
import tempfile
import unittest

source = pathlib.Path(sys.argv.pop(1) if len(sys.argv) > 1 else pathlib.Path(__file__).resolve().parents[2])


def check(includes):
    """The check's exit code and output on a tree whose one app source holds `includes`."""
    with tempfile.TemporaryDirectory() as folder:
        root = pathlib.Path(folder)
        (root / "Kestrun").mkdir()
        shutil.copy(source / "Kestrun" / "CMakeLists.txt", root / "Kestrun" / "CMakeLists.txt")
        planted = root / "Sayline" / "Shell" / "Planted.cpp"
        planted.parent.mkdir(parents=True)
        planted.write_text("".join(f'#include "{name}"\n' for name in includes))
        run = subprocess.run([sys.executable, str(source / "scripts" / "check-layout"), str(root)],
                             capture_output=True, text=True)
        return run.returncode, run.stdout


class EngineIncludes(unittest.TestCase):
    def test_public_headers_pass(self):
        code, output = check(["Kestrun/Kestrun.h", "Kestrun/Core/Constants.h", "Kestrun/Audio/AudioDevice.h"])
        self.assertEqual(code, 0, output)

    def test_each_internal_header_fails(self):
        for internal in ["Kestrun/Core/Logging.h", "Kestrun/Decoding/CompressionRatio.h",
                         "Kestrun/Models/ModelRepository.h"]:
            with self.subTest(internal):
                code, output = check(["Kestrun/Kestrun.h", internal])
                self.assertEqual(code, 1, output)
                self.assertIn(f"includes {internal}: not one of the engine's public headers", output)
                self.assertNotIn("Kestrun/Kestrun.h:", output)


if __name__ == "__main__":
    unittest.main()
