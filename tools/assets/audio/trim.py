"""Cut the silence around a voice clip. The voice's output has a faint
noise floor that sox's silence effect either keeps (low threshold) or
answers by clipping soft sounds such as the "f" of "four" (high
threshold); so the cut is found at a safe level and then widened by a
margin, with short fades at both ends."""
import array
import math
import operator
import wave

FRAME_SECONDS = 0.005
THRESHOLD_DBFS = -45.0
LEAD_SECONDS = 0.06
TAIL_SECONDS = 0.08
FADE_SECONDS = 0.01


def loud_frames(samples, frame):
    limit = 32768 * 10 ** (THRESHOLD_DBFS / 20)
    loud = []
    for start in range(0, len(samples), frame):
        chunk = samples[start:start + frame]
        rms = math.sqrt(sum(map(operator.mul, chunk, chunk)) / len(chunk))
        loud.append(rms >= limit)
    return loud


def trim_wav(source, target):
    """source: 16-bit mono wav; writes the cut clip to target."""
    with wave.open(source) as w:
        rate = w.getframerate()
        samples = array.array("h", w.readframes(w.getnframes()))
    frame = round(rate * FRAME_SECONDS)
    loud = loud_frames(samples, frame)
    first = loud.index(True) * frame
    last = (len(loud) - loud[::-1].index(True)) * frame
    begin = max(0, first - round(rate * LEAD_SECONDS))
    end = min(len(samples), last + round(rate * TAIL_SECONDS))
    clip = samples[begin:end]
    fade = round(rate * FADE_SECONDS)
    for i in range(fade):
        clip[i] = int(clip[i] * i / fade)
        clip[-1 - i] = int(clip[-1 - i] * i / fade)
    with wave.open(target, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(rate)
        w.writeframes(clip.tobytes())
