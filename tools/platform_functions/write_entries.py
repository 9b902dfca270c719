#!/usr/bin/env python3
"""Writes the definitions of the platform functions the game calls, each of which opens its library and
looks itself up there on its first call (src/engine/shared_libraries.h).

Usage: write_entries.py LIST OUTPUT -- PREPROCESSOR [FLAGS...]

LIST names one function a line (# starts a comment); the library follows from the name's prefix. The
declarations are read from the libraries' own headers through PREPROCESSOR (a compiler's -E), and the
written file includes those headers too, so a definition that does not match its declaration does not
compile."""

import pathlib
import re
import subprocess
import sys
import tempfile

HEADERS = ["SDL.h", "SDL_image.h", "SDL_mixer.h", "SDL_ttf.h", "alsa/asoundlib.h"]
LIBRARIES = [("IMG_", "image"), ("Mix_", "mixer"), ("TTF_", "ttf"), ("snd_", "alsa"), ("SDL_", "sdl")]
DROPPED_WORDS = {"extern", "__extension__", "inline", "__inline", "__inline__"}


def library_of(name):
    for prefix, library in LIBRARIES:
        if name.startswith(prefix):
            return library
    raise SystemExit(f"write_entries: no library for {name}")


def without_attributes(text):
    """The text without __attribute__((...)) and __declspec(...), whose parentheses nest."""
    while True:
        match = re.search(r"__attribute__\s*\(|__declspec\s*\(|__asm__\s*\(", text)
        if not match:
            return text
        depth, end = 0, match.end() - 1
        for end in range(match.end() - 1, len(text)):
            depth += {"(": 1, ")": -1}.get(text[end], 0)
            if depth == 0:
                break
        text = text[: match.start()] + " " + text[end + 1 :]


def split_parameters(text):
    parameters, depth, current = [], 0, ""
    for char in text:
        depth += {"(": 1, ")": -1}.get(char, 0)
        if char == "," and depth == 0:
            parameters.append(current.strip())
            current = ""
        else:
            current += char
    if current.strip():
        parameters.append(current.strip())
    return [] if parameters in ([], ["void"]) else parameters


def parameter_name(parameter, index):
    """The parameter's own name, or a made-up one added to a parameter given without a name."""
    pointer = re.search(r"\(\s*\*\s*(\w+)\s*\)", parameter)
    if pointer:
        return parameter, pointer.group(1)
    words = re.findall(r"\w+", parameter)
    if len(words) >= 2 and not parameter.rstrip().endswith("*") and words[-1] not in ("int", "char", "long", "short",
                                                                                        "unsigned", "signed", "const"):
        return parameter, words[-1]
    made_up = f"p{index}"
    return f"{parameter} {made_up}", made_up


def declarations(preprocessor):
    with tempfile.NamedTemporaryFile("w", suffix=".cpp") as source:
        source.write("".join(f"#include <{header}>\n" for header in HEADERS))
        source.flush()
        text = subprocess.run(preprocessor + [source.name], check=True, capture_output=True, text=True).stdout
    text = "\n".join(line for line in text.splitlines() if not line.startswith("#"))
    return re.sub(r"\s+", " ", without_attributes(text))


def entry(name, text):
    match = re.search(r"(?:^|[;{}])\s*([^;{}()]*?[\s*])" + name + r"\s*\(([^;{}]*)\)\s*;", text)
    if not match:
        raise SystemExit(f"write_entries: no declaration of {name} in the headers")
    result = " ".join(word for word in match.group(1).split() if word not in DROPPED_WORDS)
    parameters, arguments = [], []
    for index, parameter in enumerate(split_parameters(match.group(2))):
        declared, argument = parameter_name(parameter, index)
        parameters.append(declared)
        arguments.append(argument)
    return (f'extern "C" {result} {name}({", ".join(parameters)}) {{\n'
            f"    static const auto function = reinterpret_cast<decltype(&{name})>(\n"
            f'        engine::sharedLibraryFunction(engine::SharedLibrary::{library_of(name)}, "{name}"));\n'
            f'    return function({", ".join(arguments)});\n'
            "}\n")


def main():
    if len(sys.argv) < 5 or sys.argv[3] != "--":
        raise SystemExit(__doc__)
    names = [line.split("#")[0].strip() for line in pathlib.Path(sys.argv[1]).read_text().splitlines()]
    names = [name for name in names if name]
    text = declarations(sys.argv[4:])
    written = ["// Written by tools/platform_functions/write_entries.py from src/engine/platform_functions.txt.\n"]
    written += [f"#include <{header}>\n" for header in HEADERS]
    written += ['\n#include "engine/shared_libraries.h"\n\n']
    written += [entry(name, text) for name in names]
    output = pathlib.Path(sys.argv[2])
    output.parent.mkdir(parents=True, exist_ok=True)
    content = "".join(written)
    if not output.exists() or output.read_text() != content:
        output.write_text(content)


if __name__ == "__main__":
    main()
