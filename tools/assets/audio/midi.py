"""A minimal Standard MIDI File writer (format 1, one track per part) and
the note notation the tunes are written in."""
import struct

TICKS_PER_BEAT = 480
NOTE_NAMES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def pitch(name):
    """"C4" -> 60, "F#5" -> 78, "Bb3" -> 58."""
    step = NOTE_NAMES[name[0]]
    rest = name[1:]
    while rest and rest[0] in "#b":
        step += 1 if rest[0] == "#" else -1
        rest = rest[1:]
    return 12 * (int(rest) + 1) + step


def phrase(text, start=0.0):
    """"A4:2 C5:1 r:1" -> [(beat, length, pitch)], rests leave gaps."""
    notes, beat = [], start
    for token in text.split():
        name, length = token.split(":")
        if name != "r":
            notes.append((beat, float(length), pitch(name)))
        beat += float(length)
    return notes


def variable_length(value):
    out = [value & 0x7F]
    value >>= 7
    while value:
        out.insert(0, 0x80 | (value & 0x7F))
        value >>= 7
    return bytes(out)


class Part:
    """One instrument on one MIDI channel."""

    def __init__(self, channel, program, volume, reverb=40, pan=64):
        self.channel, self.program = channel, program
        self.controls = [(7, volume), (91, reverb), (10, pan), (93, 0)]
        self.notes = []

    def add(self, notes, velocity, repeat_every=None, copies=1, gate=0.95):
        for copy in range(copies):
            offset = copy * repeat_every if repeat_every else 0
            for beat, length, note in notes:
                self.notes.append((beat + offset, length * gate, note, velocity))

    def track(self):
        events = [(0, 0, bytes([0xC0 | self.channel, self.program]))]
        events += [(0, 0, bytes([0xB0 | self.channel, c, v])) for c, v in self.controls]
        for beat, length, note, velocity in self.notes:
            on = round(beat * TICKS_PER_BEAT)
            off = round((beat + length) * TICKS_PER_BEAT)
            events.append((on, 2, bytes([0x90 | self.channel, note, velocity])))
            events.append((off, 1, bytes([0x80 | self.channel, note, 0])))
        events.sort(key=lambda e: (e[0], e[1], e[2]))
        return encode_track(events)


def encode_track(events):
    data, now = b"", 0
    for tick, _, message in events:
        data += variable_length(tick - now) + message
        now = tick
    data += b"\x00\xff\x2f\x00"
    return b"MTrk" + struct.pack(">I", len(data)) + data


def tempo_track(bpm, numerator):
    microseconds = round(60_000_000 / bpm)
    events = [(0, 0, b"\xff\x51\x03" + microseconds.to_bytes(3, "big")),
              (0, 0, bytes([0xFF, 0x58, 0x04, numerator, 2, 24, 8]))]
    return encode_track(events)


def write_midi(path, bpm, numerator, parts):
    tracks = [tempo_track(bpm, numerator)] + [p.track() for p in parts]
    header = b"MThd" + struct.pack(">IHHH", 6, 1, len(tracks), TICKS_PER_BEAT)
    with open(path, "wb") as f:
        f.write(header + b"".join(tracks))
