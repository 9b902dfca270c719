"""Loudness by EBU R128, measured by ffmpeg's ebur128 filter: the
integrated loudness and the true peak of a sound, and a gain that brings a
sound to its kind's target.

Voices carry the instructions, so they sit well above the music under
them, and the effects between the two. A sound shorter than one 400-ms
gating block has no integrated loudness of its own; it is measured as the
block it is heard in, padded with silence to that length.

Speech peaks stand some 17 dB above its loudness, so a lookahead limiter
holds the sample peaks under a ceiling that leaves the MP3 encoder's
overshoot room below the true-peak limit; sounds whose peaks are lower
pass through it unchanged."""
import re
import subprocess

BLOCK_SECONDS = 0.4
TRUE_PEAK_LIMIT_DBTP = -1.0
CEILING_DBFS = -2.5
LEVEL_PASSES = 4
LEVEL_CLOSE_ENOUGH_LU = 0.2
# kind: (target integrated loudness in LUFS, tolerance in LU)
TARGETS = {"voice": (-16.0, 1.0), "effect": (-20.0, 3.0), "music": (-26.0, 1.0)}

_SUMMARY = re.compile(r"I:\s+(-?[\d.]+|-?inf) LUFS.*?Peak:\s+(-?[\d.]+|-?inf) dBFS", re.S)


def measure(path):
    """(integrated loudness in LUFS, true peak in dBTP) of a sound file."""
    result = subprocess.run(
        ["ffmpeg", "-nostats", "-hide_banner", "-i", path,
         "-af", f"apad=whole_dur={BLOCK_SECONDS},ebur128=peak=true", "-f", "null", "-"],
        check=True, capture_output=True, text=True)
    summary = result.stderr[result.stderr.rindex("Summary:"):]
    found = _SUMMARY.search(summary)
    if not found:
        raise SystemExit(f"no loudness summary for {path}")
    return float(found.group(1)), float(found.group(2))


def _gain_and_limit(source, target, gain):
    ceiling = 10 ** (CEILING_DBFS / 20)
    subprocess.run(
        ["ffmpeg", "-nostdin", "-loglevel", "error", "-y", "-i", source, "-af",
         f"volume={gain:.2f}dB,alimiter=limit={ceiling:.4f}:attack=5:release=50"
         ":level=false:latency=true",
         "-c:a", "pcm_s16le", "-bitexact", target], check=True)


def level(source, target, lufs):
    """Writes source brought to lufs under the ceiling, as 16-bit wav. What
    the limiter takes off is made up by a little more gain on the next
    pass; the gain is rounded to 0.01 dB so the file depends only on the
    measured figures."""
    loudness, _ = measure(source)
    gain = 0.0
    for _ in range(LEVEL_PASSES):
        gain = round(gain + lufs - loudness, 2)
        _gain_and_limit(source, target, gain)
        loudness, _ = measure(target)
        if abs(loudness - lufs) <= LEVEL_CLOSE_ENOUGH_LU:
            break
    return target


def problems(kind, loudness, peak):
    """What is wrong with a sound of this kind at these figures."""
    goal, tolerance = TARGETS[kind]
    found = []
    if abs(loudness - goal) > tolerance:
        found.append(f"{loudness:.1f} LUFS, outside {goal:.0f} ± {tolerance:.0f}")
    if peak >= TRUE_PEAK_LIMIT_DBTP:
        found.append(f"true peak {peak:.1f} dBTP, not below {TRUE_PEAK_LIMIT_DBTP:.0f}")
    return found
