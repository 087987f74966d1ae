#!/usr/bin/env python3
"""scripts/check-layout on a planted tree: the application may include the
engine's public headers (Kestrun/CMakeLists.txt) and no other engine header,
however the include is spelled; a public header includes no other engine
header; and the build (cmake/LayoutCheck.cmake) stops on either."""
import os
import pathlib
import re
import shutil
import subprocess
import sys
import tempfile
import unittest

source = pathlib.Path(sys.argv.pop(1) if len(sys.argv) > 1 else pathlib.Path(__file__).resolve().parents[2])
internals = ["Kestrun/Models/ModelRepository.h", "Kestrun/Decoding/TextDecoding.h", "Kestrun/Decoding/CompressionRatio.h"]


def public_headers():
    listing = (source / "Kestrun" / "CMakeLists.txt").read_text(encoding="utf-8")
    names = re.search(r"set\(\s*KESTRUN_PUBLIC_HEADERS\s+([^)]*)\)", listing).group(1).split()
    return ["Kestrun/" + name for name in names]


def plant(root, app_source, extra=None):
    """A tree with the engine's header list, empty engine headers (public and
    `internals`), one app source Sayline/Shell/Planted.cpp and `extra` files."""
    (root / "Kestrun").mkdir(parents=True)
    shutil.copy(source / "Kestrun" / "CMakeLists.txt", root / "Kestrun" / "CMakeLists.txt")
    for header in public_headers() + internals:
        (root / header).parent.mkdir(parents=True, exist_ok=True)
        (root / header).write_text("#pragma once\n")
    planted = root / "Sayline" / "Shell" / "Planted.cpp"
    planted.parent.mkdir(parents=True)
    planted.write_text(app_source)
    for name, text in (extra or {}).items():
        (root / name).parent.mkdir(parents=True, exist_ok=True)
        (root / name).write_text(text)


def check(app_source, extra=None, setup=None):
    """The check's exit code and output on a planted tree."""
    with tempfile.TemporaryDirectory() as folder:
        root = pathlib.Path(folder)
        plant(root, app_source.replace("{root}", str(root)), extra)
        if setup:
            setup(root)
        run = subprocess.run([sys.executable, str(source / "scripts" / "check-layout"), str(root)],
                             capture_output=True, text=True)
        return run.returncode, run.stdout


class EngineIncludes(unittest.TestCase):
    def test_public_headers_pass(self):
        code, output = check('#include "Kestrun/Kestrun.h"\n#include <Kestrun/Core/Constants.h>\n'
                             '#include "Kestrun/Audio/AudioDevice.h"\n#include "Kestrun/Core/Logging.h"\n')
        self.assertEqual(code, 0, output)

    def test_each_internal_header_fails(self):
        for internal in internals:
            with self.subTest(internal):
                code, output = check(f'#include "Kestrun/Kestrun.h"\n#include "{internal}"\n')
                self.assertEqual(code, 1, output)
                self.assertIn(f"includes {internal}: reaches {internal}, not one of the engine's public headers", output)
                self.assertNotIn("Kestrun/Kestrun.h:", output)

    def test_every_spelling_of_an_internal_header_fails(self):
        internal = "Kestrun/Models/ModelRepository.h"
        spellings = {
            "quotes": f'#include "{internal}"',
            "angle brackets": f"#include <{internal}>",
            "spaces and a comment": f"  #  /* engine */ include   <{internal}>",
            "relative to the file": f'#include "../../{internal}"',
            "relative to a folder above": f'#include "../{internal}"',
            "through the app's folder": f'#include "Sayline/../{internal}"',
            "a dot folder": f'#include "./{internal}"',
            "doubled slash": '#include "Kestrun//Models/ModelRepository.h"',
            "up and down again": '#include "Kestrun/Core/../Models/ModelRepository.h"',
            "absolute": '#include "{root}/' + internal + '"',
            "include_next": f"#include_next <{internal}>",
            "a macro": f'#define ENGINE_PART "{internal}"\n#include ENGINE_PART',
            "a continued line": f'#include \\\n"{internal}"',
            "a symbolic link in the app": '#include "Alias.h"',
        }
        link = lambda root: (root / "Sayline" / "Shell" / "Alias.h").symlink_to(root / internal)
        for name, line in spellings.items():
            with self.subTest(name):
                code, output = check(line + "\n", setup=link if "Alias" in line else None)
                self.assertEqual(code, 1, output)
                self.assertIn(f"reaches {internal}, not one of the engine's public headers", output)

    def test_a_public_header_that_includes_an_internal_one_fails(self):
        code, output = check('#include "Kestrun/Kestrun.h"\n',
                             {"Kestrun/Kestrun.h": '#pragma once\n#include "Kestrun/Decoding/TextDecoding.h"\n'})
        self.assertEqual(code, 1, output)
        self.assertIn("Kestrun/Kestrun.h: includes Kestrun/Decoding/TextDecoding.h: reaches", output)

    def test_the_engine_links_every_platform_layer_it_includes(self):
        engine_source = '#include "Platform/Json/BoundedJson.h"\n#include <Platform/Hub/HubClient.h>\n'
        layers = {"Platform/Json/CMakeLists.txt": "add_library(platform_json STATIC BoundedJson.cpp)\n",
                  "Platform/Hub/CMakeLists.txt": "add_library(platform_hub STATIC HubClient.cpp)\n"}

        def tree(links):
            def setup(root):
                for name, text in layers.items():
                    (root / name).parent.mkdir(parents=True, exist_ok=True)
                    (root / name).write_text(text)
                (root / "Kestrun" / "Models" / "Reader.cpp").write_text(engine_source)
                (root / "Kestrun" / "CMakeLists.txt").write_text(
                    (root / "Kestrun" / "CMakeLists.txt").read_text() +
                    f"target_link_libraries(kestrun PRIVATE {links})\n")
            return setup

        listing = (source / "Kestrun" / "CMakeLists.txt").read_text(encoding="utf-8")
        self.assertIn("platform_json", listing, "the engine's own link names the JSON layer")
        for links, missing in (("platform_json platform_hub", None), ("platform_hub", "platform_json")):
            with self.subTest(links):
                def unlinked(root, setup=tree(links)):
                    # Only the links this case names: the copied list drops its own.
                    cmake = root / "Kestrun" / "CMakeLists.txt"
                    cmake.write_text(cmake.read_text().replace("platform_json", "").replace("platform_hub", ""))
                    setup(root)
                code, output = check('#include "Kestrun/Kestrun.h"\n', setup=unlinked)
                if missing is None:
                    self.assertEqual(code, 0, output)
                else:
                    self.assertEqual(code, 1, output)
                    self.assertIn("Kestrun/Models/Reader.cpp: includes Platform/Json/BoundedJson.h: kestrun does not "
                                  "link platform_json", output)
                    self.assertNotIn("HubClient", output)

    def test_the_build_stops_on_an_internal_include(self):
        cmake = shutil.which("cmake")
        if not cmake:
            self.skipTest("no cmake")
        with tempfile.TemporaryDirectory() as folder:
            root = pathlib.Path(folder) / "tree"
            plant(root, '#include "../../Kestrun/Decoding/TextDecoding.h"\n', {"CMakeLists.txt": f"""
cmake_minimum_required(VERSION 3.25)
project(planted NONE)
include({source.as_posix()}/cmake/LayoutCheck.cmake)
add_custom_target(app ALL)
sayline_layout_check(app ROOT ${{PROJECT_SOURCE_DIR}} SCRIPT {source.as_posix()}/scripts/check-layout)
"""})
            build = pathlib.Path(folder) / "build"
            configure = subprocess.run([cmake, "-S", str(root), "-B", str(build)], capture_output=True, text=True)
            self.assertEqual(configure.returncode, 0, configure.stdout + configure.stderr)
            run = lambda: subprocess.run([cmake, "--build", str(build)], capture_output=True, text=True)
            failed = run()
            self.assertNotEqual(failed.returncode, 0, failed.stdout)
            self.assertIn("includes ../../Kestrun/Decoding/TextDecoding.h: reaches Kestrun/Decoding/TextDecoding.h",
                          failed.stdout + failed.stderr)
            (root / "Sayline" / "Shell" / "Planted.cpp").write_text('#include "Kestrun/Kestrun.h"\n')
            mended = run()
            self.assertEqual(mended.returncode, 0, mended.stdout + mended.stderr)


class RepliesFromElsewhere(unittest.TestCase):
    """Only Sayline/Common/ReplyReader.cpp sees a network client, so no other
    source can start or read a transfer, however it would be written."""

    def test_a_network_clients_header_outside_the_reader_fails(self):
        # (file, include): a source, a header, a benchmark; each spelling.
        cases = [
            ("Sayline/Shell/Planted.cpp", "<QNetworkAccessManager>"),
            ("Sayline/Shell/Planted.cpp", "<QtNetwork/QNetworkReply>"),
            ("Sayline/Shell/Planted.cpp", "<QtNetwork>"),
            ("Sayline/Shell/Planted.cpp", "<qnetworkrequest.h>"),
            ("Sayline/Common/Planted.h", "<curl/curl.h>"),
            ("bench/Planted.cpp", "<curl/multi.h>"),
        ]
        for name, header in cases:
            with self.subTest(f"{name}: {header}"):
                code, output = check("", {name: f"#include {header}\n"})
                self.assertEqual(code, 1, output)
                self.assertIn(f"{name}: includes {header[1:-1]}: replies are read through Sayline/Common/ReplyReader",
                              output)

    def test_the_reader_and_calls_of_the_same_names_pass(self):
        reader = "#include <QNetworkAccessManager>\n#include <curl/curl.h>\n"
        code, output = check("#include <QFile>\n#include <QTextStream>\n#include <QNetworkInformation>\n"
                             "void f(QFile& file, QTextStream& in) { file.readAll(); in.readLine(); "
                             "link->post(task); ReplyReader::get(session, request, bounds, this, done); }\n",
                             {"Sayline/Common/ReplyReader.cpp": reader})
        self.assertEqual(code, 0, output)


if __name__ == "__main__":
    unittest.main()
