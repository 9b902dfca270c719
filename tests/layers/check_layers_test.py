#!/usr/bin/env python3
"""The layering check passes on the real tree and fails, naming each fault, on a planted tree: an include
cycle, an SDL include outside the engine, and store names compared as strings outside the store table."""

import pathlib
import subprocess
import sys

here = pathlib.Path(__file__).resolve().parent
check = here.parents[1] / "tools" / "layers" / "check_layers.py"


def run(*args):
    return subprocess.run([sys.executable, str(check), *args], capture_output=True, text=True)


real = run()
assert real.returncode == 0, real.stdout + real.stderr

planted = run(str(here / "planted" / "src"))
expected = [
    "include cycle: core -> menus",
    "src/core/state.h:2: SDL header <SDL.h> outside src/engine/",
    "src/core/ includes src/menus/, which is not below it",
    'src/menus/title.cpp:3: the store name "Ouya" is compared as a string',
    'src/menus/title.cpp:4: the store name "Google Play" is compared as a string',
]
assert planted.returncode == 1, planted.stdout
for line in expected:
    assert line in planted.stdout, f"missing {line!r} in:\n{planted.stdout}"
assert "engine/window.h" not in planted.stdout, planted.stdout
# A store named in a comment or written out without a comparison is no fault.
assert "title.cpp:2" not in planted.stdout and "title.cpp:5" not in planted.stdout, planted.stdout
print("layering check: real tree passes, planted cycle, SDL include and store-name comparisons caught")
