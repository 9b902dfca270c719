"""Music: our tunes written as Standard MIDI Files, rendered by fluidsynth
with the FluidR3 General MIDI soundfont at 48 kHz, encoded as stereo MP3.

A loop is rendered three times over and the middle copy kept: its start
already carries the reverb tail of the copy before, so its end runs into
its start without a seam. At 48 kHz both tunes last a whole number of
fluidsynth's 64-sample blocks, at a tempo of whole microseconds a beat,
so the three copies are rendered alike."""
import os
import sys
import wave

from audiolib import encode_mp3, run, sox, wav_seconds, work_dir, write_record
from midi import write_midi
from tunes import farm, outdoors, victory

RATE = 48000
SOUNDFONT = "/usr/share/sounds/sf2/FluidR3_GM.sf2"
LOOP_COPIES = 3
TAIL_SECONDS = 2.0
# The loops play under the voices, so they stay well below them.
LOOP_PEAK_DBFS = -6
FANFARE_PEAK_DBFS = -3


def render(midi_path, wav_path):
    # The chorus runs on a free LFO whose phase would differ between the
    # two ends of a loop; reverb alone keeps the copies alike.
    run("fluidsynth", "-ni", "-q", "-C", "0", "-R", "1", "-g", "0.6", "-r", str(RATE),
        "-F", wav_path, "-O", "s16", "-T", "wav", SOUNDFONT, midi_path)


def loop_samples(tune):
    """The loop's length; the tempo must be a whole number of microseconds
    a beat (as the file stores it) and the loop whole blocks long."""
    samples = tune["beats"] * 60 * RATE / tune["bpm"]
    if 60_000_000 % tune["bpm"] or samples != int(samples) or int(samples) % 64:
        raise SystemExit("a loop must last whole microseconds a beat and whole 64-sample blocks")
    return int(samples)


def make_loop(name, tune, folder):
    beats = tune["beats"]
    for part in tune["parts"]:
        part.notes = [(b + copy * beats, l, n, v) for copy in range(LOOP_COPIES)
                      for b, l, n, v in part.notes]
    midi_path = os.path.join(folder, name + ".mid")
    write_midi(midi_path, tune["bpm"], tune["numerator"], tune["parts"])
    rendered = os.path.join(folder, name + ".rendered.wav")
    render(midi_path, rendered)
    length = loop_samples(tune)
    final = os.path.join(folder, name + ".wav")
    sox(rendered, final, "trim", f"{length}s", f"{length}s", "norm", str(LOOP_PEAK_DBFS))
    return final


def make_once(name, tune, folder):
    midi_path = os.path.join(folder, name + ".mid")
    write_midi(midi_path, tune["bpm"], tune["numerator"], tune["parts"])
    rendered = os.path.join(folder, name + ".rendered.wav")
    render(midi_path, rendered)
    final = os.path.join(folder, name + ".wav")
    seconds = tune["beats"] * 60 / tune["bpm"] + TAIL_SECONDS
    sox(rendered, final, "trim", "0", str(seconds), "fade", "t", "0", str(seconds), "0.8",
        "norm", str(FANFARE_PEAK_DBFS))
    return final


def main():
    folder = os.path.join(work_dir(), "music")
    os.makedirs(folder, exist_ok=True)
    made = {"outdoors": make_loop("outdoors", outdoors(), folder),
            "farm": make_loop("farm", farm(), folder),
            "victoryMusic": make_once("victoryMusic", victory(), folder)}
    record = {}
    for name, wav_path in made.items():
        encode_mp3(wav_path, name, 6)
        record[name] = {"text": None, "seconds": wav_seconds(wav_path)}
    write_record("music", record)
    print(f"music: {len(record)} pieces")


if __name__ == "__main__":
    sys.exit(main())
