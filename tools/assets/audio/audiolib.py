"""Shared pieces of the sound pipeline: where files go, running the
command-line tools, encoding and the record each step leaves for the
manifest."""
import json
import os
import subprocess
import wave
from concurrent.futures import ThreadPoolExecutor

AUDIO_TOOLS = os.path.dirname(os.path.abspath(__file__))
REPO_ROOT = os.path.dirname(os.path.dirname(os.path.dirname(AUDIO_TOOLS)))
AUDIO_DIR = os.path.join(REPO_ROOT, "resources", "Audio")
# The game's device rate: a file at any other rate loses its last milliseconds
# to the loader's resampler.
OUTPUT_RATE = 44100


def work_dir():
    """Scratch folder of this run, given by make.sh."""
    path = os.environ["AUDIO_WORK"]
    os.makedirs(path, exist_ok=True)
    return path


def run(*args):
    subprocess.run(args, check=True, stdout=subprocess.DEVNULL)


def sox(*args):
    """sox in repeatable mode, so dither and noise are the same every run."""
    run("sox", "-R", "-V1", *args)


def wav_seconds(path):
    with wave.open(path) as w:
        return round(w.getnframes() / w.getframerate(), 3)


def encode_mp3(wav_path, name, quality):
    """lame writes no ID3 tag unless asked, so the file depends only on
    the samples; its Info header carries the encoder delay and padding
    that gapless decoders use to play loops without a click."""
    out = os.path.join(AUDIO_DIR, name + ".mp3")
    run("lame", "--quiet", "--noreplaygain", "-V", str(quality), wav_path, out)
    return out


def parallel(function, items):
    with ThreadPoolExecutor(max_workers=os.cpu_count() or 2) as pool:
        return list(pool.map(function, items))


def chosen_voices(argv):
    """The voice clips a run remakes on their own, the other sounds staying as
    they are: --intros the level introductions, --only A,B the clips named;
    None remakes every sound."""
    args = argv[1:]
    if "--intros" in args:
        from intros import intro_clips
        return set(intro_clips())
    if "--only" in args and args.index("--only") + 1 < len(args):
        return set(args[args.index("--only") + 1].split(","))
    return None


def write_record(step, entries):
    """entries: {name: {"text": ..., "seconds": ...}} for the manifest."""
    with open(os.path.join(work_dir(), step + ".json"), "w") as f:
        json.dump(entries, f, indent=1, sort_keys=True)
