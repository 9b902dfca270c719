"""Music: our tunes written as Standard MIDI Files, rendered by fluidsynth
with the FluidR3 General MIDI soundfont at 48 kHz, resampled to the game's
44.1 kHz and encoded as stereo MP3.

A loop is rendered three times over and the middle copy kept: its start
already carries the reverb tail of the copy before, so its end runs into
its start without a seam. At 48 kHz both tunes last a whole number of
fluidsynth's 64-sample blocks, at a tempo of whole microseconds a beat,
so the three copies are rendered alike; the whole render is resampled
before the cut, so the cut needs a whole number of samples at 44.1 kHz."""
import os
import sys
import wave

from audiolib import OUTPUT_RATE, encode_mp3, run, sox, wav_seconds, work_dir, write_record
from loudness import TARGETS, level
from midi import write_midi
from tunes import farm, outdoors, victory

RENDER_RATE = 48000
SOUNDFONT = "/usr/share/sounds/sf2/FluidR3_GM.sf2"
LOOP_COPIES = 3
TAIL_SECONDS = 2.0
# Headroom of the cut before it is brought to the music's loudness.
CUT_PEAK_DBFS = -6


def render(midi_path, wav_path):
    # The chorus runs on a free LFO whose phase would differ between the
    # two ends of a loop; reverb alone keeps the copies alike.
    run("fluidsynth", "-ni", "-q", "-C", "0", "-R", "1", "-g", "0.6", "-r", str(RENDER_RATE),
        "-F", wav_path, "-O", "s16", "-T", "wav", SOUNDFONT, midi_path)


def loop_samples(tune):
    """The loop's length at the output rate; the tempo must be a whole number
    of microseconds a beat (as the file stores it), the loop whole blocks
    long as rendered and whole samples long as cut."""
    rendered = tune["beats"] * 60 * RENDER_RATE / tune["bpm"]
    cut = tune["beats"] * 60 * OUTPUT_RATE / tune["bpm"]
    if (60_000_000 % tune["bpm"] or rendered != int(rendered) or int(rendered) % 64
            or cut != int(cut)):
        raise SystemExit("a loop must last whole microseconds a beat, whole 64-sample blocks"
                         " as rendered and whole samples as cut")
    return int(cut)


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
    cut = os.path.join(folder, name + ".cut.wav")
    sox(rendered, cut, "rate", str(OUTPUT_RATE), "trim", f"{length}s", f"{length}s",
        "norm", str(CUT_PEAK_DBFS))
    return level(cut, os.path.join(folder, name + ".wav"), TARGETS["music"][0])


def make_once(name, tune, folder):
    midi_path = os.path.join(folder, name + ".mid")
    write_midi(midi_path, tune["bpm"], tune["numerator"], tune["parts"])
    rendered = os.path.join(folder, name + ".rendered.wav")
    render(midi_path, rendered)
    cut = os.path.join(folder, name + ".cut.wav")
    seconds = tune["beats"] * 60 / tune["bpm"] + TAIL_SECONDS
    sox(rendered, cut, "rate", str(OUTPUT_RATE), "trim", "0", str(seconds),
        "fade", "t", "0", str(seconds), "0.8", "norm", str(CUT_PEAK_DBFS))
    return level(cut, os.path.join(folder, name + ".wav"), TARGETS["music"][0])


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
