#!/usr/bin/env python3
"""The layering check fails on each way round the layers, naming the file, and passes a clean
tree. Each case plants a few files in a small tree of four folders of the real table, builds a
library per folder with the compiler and ar (CXX, AR, NM from the environment, as CMake gives
them) and writes compile_commands.json and folder_libraries.txt the way the real build does."""
import json
import os
import shlex
import subprocess
import sys
import tempfile
import unittest

CHECK = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "layering_check.py")
CXX, AR, NM = (os.environ.get(tool, default) for tool, default in
               (("CXX", "c++"), ("AR", "ar"), ("NM", "nm")))

# app uses stats, stats uses text, text uses platform; stats calls platform through text's row.
# main.cpp includes a platform header before an app one: each include is its own includer's.
CLEAN = {
    "platform/screen.hpp": "#pragma once\nint Cells();\n",
    "platform/screen.cpp": '#include "platform/screen.hpp"\nint Cells() { return 2000; }\n',
    "text/number_text.hpp": '#pragma once\n#include "platform/screen.hpp"\nint Digits();\n',
    "text/number_text.cpp": '#include "text/number_text.hpp"\nint Digits() { return 8; }\n',
    "stats/mean.hpp": "#pragma once\nint Mean();\n",
    "stats/mean.cpp": '#include "stats/mean.hpp"\n#include "text/number_text.hpp"\n'
                      "int Mean() { return Digits() + Cells(); }\n",
    "app/program.hpp": "#pragma once\nint RunProgram();\n",
    "app/program.cpp": '#include "app/program.hpp"\n#include "stats/mean.hpp"\n'
                       "int RunProgram() { return Mean(); }\n",
    "app/main.cpp": '#include "platform/screen.hpp"\n#include "app/program.hpp"\n'
                    "int main() { return RunProgram() + Cells(); }\n",
}
LINKS = {"platform": [], "text": ["platform"], "stats": ["text"], "app": ["stats"]}
MEAN = "\nint Mean() { return 0; }\n"
BREACH = "includes src/app/program.hpp; stats may use only: platform text"

# name, files planted over the clean tree, the line the check must print, links, sources not built
CASES = [
    ("an include in angle brackets", {"stats/mean.cpp": "#include <app/program.hpp>" + MEAN},
     "src/stats/mean.cpp: " + BREACH),
    ("a path with ../", {"stats/mean.cpp": '#include "../app/program.hpp"' + MEAN},
     "src/stats/mean.cpp: " + BREACH),
    ("a path through text/../app", {"stats/mean.cpp": '#include "text/../app/program.hpp"' + MEAN},
     "src/stats/mean.cpp: " + BREACH),
    ("a macro include",
     {"stats/mean.cpp": '#define PROGRAM "app/program.hpp"\n#include PROGRAM' + MEAN},
     "src/stats/mean.cpp: " + BREACH),
    (".inc file", {"stats/mean_steps.inc": '#include "app/program.hpp"\n',
                   "stats/mean.cpp": '#include "stats/mean_steps.inc"' + MEAN},
     "src/stats/mean_steps.inc: " + BREACH),
    ("a declaration and a call, no include",
     {"stats/mean.cpp": "int RunProgram();\nint Mean() { return RunProgram(); }\n"},
     "src/stats/mean.cpp: takes RunProgram() from src/app/program.cpp; stats may use only: "
     "platform text"),
    ("a weak reference, no include",
     {"stats/mean.cpp": "[[gnu::weak]] int RunProgram();\n"
                        "int Mean() { return RunProgram ? RunProgram() : 0; }\n"},
     "src/stats/mean.cpp: takes RunProgram() from src/app/program.cpp; stats may use only: "
     "platform text"),
    ("a header directly under src/",
     {"loose.hpp": '#pragma once\n', "stats/mean.cpp": '#include "loose.hpp"' + MEAN},
     "src/loose.hpp: a file directly under src/, in no folder"),
    ("a folder missing from the table", {"extra/thing.cpp": "int Thing() { return 1; }\n"},
     "src/extra: a folder without a row in LAYERS (tests/layering_check.py)"),
    ("a header no source includes", {"stats/unused.hpp": '#include "app/program.hpp"\n'},
     "src/stats/unused.hpp: " + BREACH),
    ("a lower folder's header",
     {"text/number_text.hpp": CLEAN["text/number_text.hpp"] + '#include "app/program.hpp"\n'},
     "src/text/number_text.hpp: includes src/app/program.hpp; text may use only: platform"),
    ("a header outside src/ on the way",
     {"../outside/bridge.hpp": '#include "app/program.hpp"\n',
      "stats/mean.cpp": '#include "../../outside/bridge.hpp"' + MEAN},
     "src/stats/mean.cpp: includes src/app/program.hpp (through outside/bridge.hpp); "
     "stats may use only: platform text"),
    ("a library linked against the table", {},
     "CMakeLists.txt: tabulor_stats links platform text app (with what they link); "
     "stats may use only: platform text", {**LINKS, "stats": ["text", "app"]}),
    ("a source the build does not compile", {"stats/median.cpp": "int Median() { return 1; }\n"},
     "src/stats/median.cpp: a source without a compile command: configure and build again",
     LINKS, ["stats/median.cpp"]),
]


def plant(work, files, links, unbuilt):
    """Writes src/ with files, builds it in build/ and returns both directories."""
    src, build = os.path.join(work, "src"), os.path.join(work, "build")
    os.makedirs(build)
    for name, text in files.items():
        os.makedirs(os.path.join(src, os.path.dirname(name)), exist_ok=True)
        with open(os.path.join(src, name), "w", encoding="utf-8") as f:
            f.write(text)
    commands, objects = [], {}
    for name in sorted(files):
        folder = os.path.dirname(name)
        if not name.endswith(".cpp") or name in unbuilt or not folder:
            continue
        source = os.path.join(src, name)
        obj = os.path.join(build, folder, os.path.basename(name) + ".o")
        os.makedirs(os.path.dirname(obj), exist_ok=True)
        args = [CXX, "-std=c++20", "-I" + src, "-o", obj, "-c", source]
        subprocess.run(args, check=True, cwd=build)
        commands.append({"directory": build, "command": shlex.join(args), "file": source})
        objects.setdefault(folder, []).append(obj)
    with open(os.path.join(build, "compile_commands.json"), "w", encoding="utf-8") as f:
        json.dump(commands, f)
    with open(os.path.join(build, "folder_libraries.txt"), "w", encoding="utf-8") as f:
        for folder, objs in objects.items():
            archive = os.path.join(build, f"libtabulor_{folder}.a")
            subprocess.run([AR, "rcs", archive, *objs], check=True)
            f.write(" ".join([folder, archive, *links.get(folder, [])]) + "\n")
    return src, build


def check(files, links=LINKS, unbuilt=()):
    with tempfile.TemporaryDirectory() as work:
        src, build = plant(work, files, links, unbuilt)
        run = subprocess.run([sys.executable, CHECK, "--nm", NM, src, build],
                             capture_output=True, text=True)
        return run.returncode, run.stdout + run.stderr


class LayeringCheck(unittest.TestCase):
    def test_a_clean_tree_passes(self):
        status, output = check(CLEAN)
        self.assertEqual(0, status, output)
        self.assertIn("the 9 files of src/", output)

    def test_each_way_round_the_layers_fails_naming_the_file(self):
        for name, files, expected, *rest in CASES:
            with self.subTest(name):
                status, output = check({**CLEAN, **files}, *rest)
                self.assertEqual(1, status, output)
                self.assertIn(expected, output.splitlines(), output)


if __name__ == "__main__":
    unittest.main()
