"""Every voice clip: festival with the US "slt" HTS voice reads the text,
sox resamples it, the silence around it is cut, it is brought to the
voices' loudness and lame encodes it as mono 44.1 kHz MP3."""
import json
import os
import subprocess
import sys

from audiolib import (AUDIO_DIR, AUDIO_TOOLS, OUTPUT_RATE, chosen_voices, encode_mp3, parallel, sox,
                      wav_seconds, work_dir, write_record)
from intros import intro_clips
from loudness import TARGETS, level
from common.number_words import number_clips
from trim import trim_wav

DEFAULT_RATE = 0.9
VOICE_SETUP = "(voice_cmu_us_slt_arctic_hts)\n"


def split_camel(name):
    words, word = [], ""
    for ch in name:
        if ch.isupper() and word:
            words.append(word)
            word = ""
        word += ch.lower()
    return " ".join(words + [word])


def load_clips():
    """{name: {"text", "rate", "maxSeconds"}} of every voice clip."""
    with open(os.path.join(AUDIO_TOOLS, "speech.json")) as f:
        table = json.load(f)
    clips = {}

    def add(name, entry):
        if name in clips:
            raise SystemExit(f"voice clip {name} defined twice")
        clips[name] = {"rate": DEFAULT_RATE, "maxSeconds": None, **entry}

    for group in ("instructions", "greetings", "names"):
        for name, entry in table[group].items():
            add(name, entry)
    for name in table["words"]["list"]:
        add(name, {"text": split_camel(name)})
    for name, text in table["words"]["spokenAs"].items():
        add(name, {"text": text})
    for name, text in number_clips().items():
        add(name, {"text": text})
    for name, text in intro_clips().items():
        add(name, {"text": text})
    for name, rate in table["rates"].items():
        if name != "_about":
            clips[name]["rate"] = rate
    return clips


def scheme_string(text):
    return '"' + text.replace("\\", "\\\\").replace('"', '\\"') + '"'


def festival_script(names, clips, raw_dir):
    lines = [VOICE_SETUP, f'(load "{os.path.join(AUDIO_TOOLS, "lexicon.scm")}")']
    for name in names:
        clip = clips[name]
        lines.append("(set! hts_engine_params (append cmu_us_slt_arctic_hts::hts_engine_params"
                     f" (list '(\"-r\" {clip['rate']}))))")
        lines.append(f"(utt.save.wave (SynthText {scheme_string(clip['text'])})"
                     f' "{os.path.join(raw_dir, name + ".wav")}" \'riff)')
    return "\n".join(lines) + "\n"


def synthesise(clips, raw_dir):
    """Two festival processes, one per half of the clips."""
    names = sorted(clips)
    halves = [names[0::2], names[1::2]]
    jobs = []
    for i, half in enumerate(halves):
        script = os.path.join(raw_dir, f"batch{i}.scm")
        with open(script, "w") as f:
            f.write(festival_script(half, clips, raw_dir))
        jobs.append(subprocess.Popen(["festival", "--batch", script],
                                     stdout=subprocess.DEVNULL))
    if any(job.wait() for job in jobs):
        raise SystemExit("festival failed")


def finish(name, clips, raw_dir):
    raw = os.path.join(raw_dir, name + ".wav")
    levelled = os.path.join(raw_dir, name + ".levelled.wav")
    clean = os.path.join(raw_dir, name + ".clean.wav")
    final = os.path.join(raw_dir, name + ".final.wav")
    sox(raw, "-b", "16", "-c", "1", levelled, "rate", str(OUTPUT_RATE), "norm", "-1")
    trim_wav(levelled, clean)
    level(clean, final, TARGETS["voice"][0])
    encode_mp3(final, name, 5)
    return name, {"text": clips[name]["text"], "seconds": wav_seconds(final)}


def too_long(record, clips):
    return [f"{name} lasts {entry['seconds']} s, more than {clips[name]['maxSeconds']} s"
            for name, entry in record.items()
            if clips[name]["maxSeconds"] is not None
            and entry["seconds"] > clips[name]["maxSeconds"]]


def update_manifest(record):
    """Puts remade clips into the manifest in place, when the other sounds stay as they are."""
    path = os.path.join(AUDIO_DIR, "manifest.json")
    with open(path) as f:
        manifest = json.load(f)
    for name, entry in record.items():
        manifest[f"Audio/{name}.mp3"] = {"seconds": entry["seconds"], "text": entry["text"]}
    with open(path, "w") as f:
        json.dump({key: manifest[key] for key in sorted(manifest)}, f, indent=1)
        f.write("\n")


def main(argv):
    """With --intros or --only only those clips are remade, and the manifest
    takes their new entries; otherwise every clip, for the manifest step."""
    clips = load_clips()
    chosen = chosen_voices(argv)
    if chosen is not None:
        unknown = chosen - set(clips)
        if unknown:
            raise SystemExit(f"no voice clip {sorted(unknown)} in speech.json")
        clips = {name: clips[name] for name in chosen}
    raw_dir = os.path.join(work_dir(), "speech")
    os.makedirs(raw_dir, exist_ok=True)
    synthesise(clips, raw_dir)
    record = dict(parallel(lambda name: finish(name, clips, raw_dir), sorted(clips)))
    failures = too_long(record, clips)
    if failures:
        raise SystemExit("\n".join(failures))
    if chosen is not None:
        update_manifest(record)
    else:
        write_record("speech", record)
    print(f"speech: {len(record)} clips")


if __name__ == "__main__":
    sys.exit(main(sys.argv))
