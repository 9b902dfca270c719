"""Sound effects: simple ones are sox synth recipes, the layered ones
(claps, applause, chime, wiggle, snores) small scripts with fixed seeds.
All mono 44.1 kHz, each faded in over 2 ms and brought to its own
loudness."""
import array
import math
import os
import random
import sys
import wave

from audiolib import OUTPUT_RATE, encode_mp3, parallel, sox, wav_seconds, work_dir, write_record
from loudness import level

RATE = OUTPUT_RATE
# Long enough that no effect starts with a click, short enough to keep its attack.
FADE_IN_SECONDS = 0.002

# name: (sox effects after "-n", integrated loudness in LUFS)
SOX_RECIPES = {
    # menu button: a soft wooden tick
    "click": (["synth", "0.045", "sine", "1250", "synth", "sine", "amod", "2500", "0", "0",
               "fade", "p", "0", "0.045", "0.04", "lowpass", "6000"], -21),
    # card turning over: a short brushed swish
    "flip": (["synth", "0.13", "pinknoise", "bandpass", "2800", "0.9q",
              "fade", "p", "0.03", "0.13", "0.09"], -21),
    # right card bursts; balloons pop
    "pop1": (["synth", "0.07", "sine", "420/1500", "fade", "p", "0", "0.07", "0.06"], -20),
    "pop2": (["synth", "0.06", "sine", "560/1900", "fade", "p", "0", "0.06", "0.05"], -20),
    "pop3": (["synth", "0.08", "sine", "330/1200", "fade", "p", "0", "0.08", "0.07"], -20),
    # the traditional-mode hint: a rounder bloop
    "pop": (["synth", "0.16", "sine", "260/720", "fade", "p", "0.005", "0.16", "0.12"], -20),
    # card hop: a quick springy rise
    "corner": (["synth", "0.14", "triangle", "300/950", "lowpass", "3000",
                "fade", "p", "0.005", "0.14", "0.1"], -20),
    # wrong answer: a gentle falling "bwip", never harsh ("-" sweeps like "/",
    # which leaves a swept square wave mostly a DC offset)
    "bwip": (["synth", "0.22", "square", "520-190", "lowpass", "1400",
              "fade", "p", "0.01", "0.22", "0.12"], -20),
}


def write_wav(path, samples):
    peak = max(1e-9, max(abs(s) for s in samples))
    data = array.array("h", (int(32767 * s / peak) for s in samples))
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(data.tobytes())


def silence(seconds):
    return [0.0] * int(RATE * seconds)


def add(target, sound, at):
    start = int(RATE * at)
    end = min(len(target), start + len(sound))
    for i in range(start, end):
        target[i] += sound[i - start]


def one_pole(samples, keep):
    """Low-pass by keep (0..1); high-pass is the input minus this."""
    out, y = [], 0.0
    for s in samples:
        y = keep * y + (1 - keep) * s
        out.append(y)
    return out


def clap(rng):
    """One hand clap: a noise burst with a fast decay, its colour varied."""
    length = int(RATE * 0.05)
    noise = [rng.uniform(-1, 1) for _ in range(length)]
    low = one_pole(noise, rng.uniform(0.55, 0.8))
    body = [n - l for n, l in zip(noise, low)]
    body = one_pole(body, rng.uniform(0.2, 0.45))
    decay = rng.uniform(70, 120)
    return [b * math.exp(-decay * i / RATE) for i, b in enumerate(body)]


def clapping(seconds, clappers, rate_hz, seed, swell):
    rng = random.Random(seed)
    out = silence(seconds)
    for _ in range(clappers):
        t = rng.uniform(0, 0.15)
        period = 1 / rng.uniform(rate_hz * 0.8, rate_hz * 1.2)
        gain = rng.uniform(0.4, 1.0)
        while t < seconds - 0.06:
            add(out, [gain * swell(t / seconds) * s for s in clap(rng)], t)
            t += period * rng.uniform(0.85, 1.15)
    return out


def short_clap():
    """A game is won: a few quick hands, over in under a second."""
    return clapping(0.9, 4, 6.5, 11, lambda x: 1 - 0.6 * x)


def applause():
    """The end of a level: a small crowd that swells and fades."""
    return clapping(3.6, 26, 4.5, 23, lambda x: min(1, 4 * x) * min(1, 3 * (1 - x)) ** 0.7)


def bell(frequency, seconds, strike, decay=1.0):
    """A chime: a few inharmonic partials with their own decays; partials
    above the band are left out rather than folded back as noise."""
    partials = [(r, a, d * decay) for r, a, d in
                [(1, 1.0, 3.0), (2.76, 0.45, 5.0), (5.4, 0.25, 8.0), (8.93, 0.12, 12.0)]
                if frequency * r < 0.45 * RATE]
    n = int(RATE * seconds)
    release = int(RATE * 0.05)
    out = []
    for i in range(n):
        t = i / RATE
        envelope = min(1.0, t / 0.004) * min(1.0, (n - i) / release)
        out.append(strike * envelope * sum(a * math.exp(-d * t) * math.sin(2 * math.pi * frequency * r * t)
                                           for r, a, d in partials))
    return out


def magic():
    """The victory star rises: a rising arpeggio of chimes with sparkle."""
    rng = random.Random(7)
    out = silence(2.2)
    for step, note in enumerate([72, 76, 79, 84, 88, 91]):
        add(out, bell(440 * 2 ** ((note - 69) / 12), 1.4, 0.5 + 0.08 * step), 0.11 * step)
    for _ in range(28):
        at = rng.uniform(0.1, 1.7)
        add(out, bell(rng.uniform(2500, 4200), 0.35, rng.uniform(0.05, 0.12)), at)
    return out


def alarm():
    """The next character wakes: an alarm clock's two bells, rung fast."""
    out = silence(1.1)
    for strike in range(15):
        at = strike / 16
        pitch = 1568 if strike % 2 else 1760
        add(out, bell(pitch, 0.2, 1 - 0.03 * strike, decay=4.0), at)
    return out


def wiggle():
    """The show-me hint: a wobbling whistle that lasts the 700 ms wiggle."""
    out, phase = [], 0.0
    n = int(RATE * 0.7)
    for i in range(n):
        t = i / RATE
        frequency = 760 + 160 * math.sin(2 * math.pi * 11 * t)
        phase += 2 * math.pi * frequency / RATE
        envelope = min(1, t / 0.03) * min(1, (0.7 - t) / 0.12)
        out.append(envelope * (math.sin(phase) + 0.25 * math.sin(2 * phase)))
    return out


def breath(seconds, seed, rumble_hz, rumble_depth, shape):
    """Breathing noise, low-passed, with an optional throat rumble."""
    rng = random.Random(seed)
    n = int(RATE * seconds)
    noise = one_pole(one_pole([rng.uniform(-1, 1) for _ in range(n)], 0.93), 0.9)
    out = []
    for i, s in enumerate(noise):
        x = i / n
        rumble = 1 - rumble_depth * (0.5 + 0.5 * math.sin(2 * math.pi * rumble_hz * i / RATE))
        out.append(s * rumble * shape(x))
    return out


def snore_in():
    """Breathing in: the rumbling snore itself."""
    return breath(1.3, 31, 32, 0.85, lambda x: math.sin(math.pi * x) ** 1.5)


def snore_out():
    """Breathing out: a soft, airy sigh."""
    return breath(1.3, 37, 0, 0, lambda x: math.sin(math.pi * min(1, x * 1.6)) ** 2 * (1 - x) ** 0.5)


SCRIPTED = {
    "soundShortClap": (short_clap, -19),
    "applause": (applause, -19),
    "magic2": (magic, -19),
    "alarm": (alarm, -20),
    "wiggle": (wiggle, -20),
    "snoreIn1": (snore_in, -22),
    "snoreOut2": (snore_out, -23),
}


def make(name):
    folder = os.path.join(work_dir(), "effects")
    made = os.path.join(folder, name + ".made.wav")
    faded = os.path.join(folder, name + ".faded.wav")
    final = os.path.join(folder, name + ".wav")
    if name in SOX_RECIPES:
        recipe, loudness = SOX_RECIPES[name]
        sox("-n", "-r", str(RATE), "-c", "1", "-b", "16", made, *recipe)
    else:
        script, loudness = SCRIPTED[name]
        write_wav(made, script())
    sox(made, faded, "fade", "t", str(FADE_IN_SECONDS))
    level(faded, final, loudness)
    encode_mp3(final, name, 5)
    return name, {"text": None, "seconds": wav_seconds(final)}


def main():
    os.makedirs(os.path.join(work_dir(), "effects"), exist_ok=True)
    record = dict(parallel(make, sorted(SOX_RECIPES) + sorted(SCRIPTED)))
    write_record("effects", record)
    print(f"effects: {len(record)} sounds")


if __name__ == "__main__":
    sys.exit(main())
