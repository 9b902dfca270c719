#!/usr/bin/env python3
"""The layering check passes on the real tree and fails, naming each fault, on a planted tree."""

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
]
assert planted.returncode == 1, planted.stdout
for line in expected:
    assert line in planted.stdout, f"missing {line!r} in:\n{planted.stdout}"
assert "engine/window.h" not in planted.stdout, planted.stdout
print("layering check: real tree passes, planted cycle and SDL include caught")
