"""Our three tunes as parts of notes: a gentle pastoral waltz for the
menus ("outdoors"), a cheerful country loop for the levels ("farm") and
a short fanfare for a won level ("victoryMusic")."""
from midi import Part, phrase, pitch

DRUMS = 9


def triad(root, quality=""):
    """Root position triad (or seventh) from the root's MIDI pitch."""
    third = 3 if quality.startswith("m") else 4
    notes = [root, root + third, root + 7]
    return notes + [root + 10] if quality.endswith("7") else notes


def chord_of(name, octave):
    root = name.rstrip("m7")
    quality = name[len(root):]
    return triad(pitch(root + str(octave)), quality)


def outdoors():
    """3/4 at 96 beats a minute, 16 bars, F major."""
    bar = 3
    chords = "F Bb C F Dm Bb Gm C F Am Bb F Dm Gm C F".split()
    melody = phrase(
        "A4:2 C5:1  D5:2 C5:0.5 Bb4:0.5  G4:2 A4:0.5 Bb4:0.5  A4:3 "
        "F5:2 E5:0.5 D5:0.5  D5:1.5 C5:0.5 Bb4:1  Bb4:1 A4:1 G4:1  C5:3 "
        "A4:2 C5:1  E5:2 C5:1  D5:1.5 F5:0.5 D5:1  C5:3 "
        "D5:1 F5:1 A5:1  G5:1.5 F5:0.5 D5:1  E5:1 D5:1 E5:1  F5:2 r:1")
    flute, guitar, bass, strings = (Part(0, 73, 92, 60), Part(1, 24, 100, 45, 48),
                                    Part(2, 32, 96, 30), Part(3, 49, 60, 70, 80))
    flute.add(melody, 84)
    for i, name in enumerate(chords):
        start = i * bar
        low, mid = chord_of(name, 3), chord_of(name, 4)
        rolled = [low[0], low[2], mid[0], mid[1], mid[2], mid[1]]
        guitar.add([(start + 0.5 * k, 0.9, n) for k, n in enumerate(rolled)], 70)
        bass.add([(start, 1.9, low[0] - 12), (start + 2, 0.9, low[2] - 12)], 80)
        strings.add([(start, bar, n) for n in mid], 42, gate=1.0)
    return {"bpm": 96, "numerator": 3, "beats": 16 * bar,
            "parts": [flute, guitar, bass, strings]}


def farm():
    """4/4 at 120 beats a minute, 16 bars, G major."""
    bar = 4
    chords = "G C G D G C D G C G Am D G C D G".split()
    melody = phrase(
        "D5:0.5 B4:0.5 D5:0.5 G5:0.5 B5:1 G5:1  E5:0.5 G5:0.5 E5:0.5 C5:0.5 E5:1 r:1 "
        "D5:0.5 B4:0.5 D5:0.5 G5:0.5 B5:1 A5:0.5 G5:0.5  A5:1.5 F#5:0.5 D5:2 "
        "B4:0.5 C5:0.5 D5:1 G5:1 D5:1  E5:1 G5:1 C6:1 G5:1 "
        "F#5:1 A5:0.5 F#5:0.5 D5:1 E5:0.5 F#5:0.5  G5:2 r:2 "
        "E5:0.5 E5:0.5 G5:1 E5:0.5 E5:0.5 C5:1  D5:0.5 D5:0.5 G5:1 D5:0.5 D5:0.5 B4:1 "
        "C5:1 E5:1 A5:1 G5:0.5 E5:0.5  F#5:1 A5:1 D5:2 "
        "B5:1 A5:0.5 G5:0.5 D5:1 B4:1  C5:1 E5:1 G5:1 E5:1 "
        "D5:1 F#5:1 A5:1 F#5:1  G5:3 r:1")
    fiddle, banjo, bass, bells, drums = (Part(0, 110, 88, 45, 72), Part(1, 105, 86, 35, 52),
                                         Part(2, 32, 100, 25), Part(3, 9, 58, 60, 90),
                                         Part(DRUMS, 0, 80, 30))
    fiddle.add(melody, 82, gate=0.85)
    bells.add([n for n in melody if n[0] >= 8 * bar], 64, gate=0.5)
    for i, name in enumerate(chords):
        start = i * bar
        low, mid = chord_of(name, 3), chord_of(name, 4)
        roll = [mid[0], mid[1], mid[2], mid[0] + 12, mid[2], mid[1], mid[2], mid[0] + 12]
        banjo.add([(start + 0.5 * k, 0.45, n) for k, n in enumerate(roll)], 62)
        bass.add([(start, 0.9, low[0] - 12), (start + 2, 0.9, low[2] - 24)], 84)
        drums.add([(start, 0.2, 36), (start + 2, 0.2, 36)], 70)
        drums.add([(start + 1, 0.2, 38), (start + 3, 0.2, 38)], 46)
        drums.add([(start + 0.5 * k, 0.1, 42) for k in range(8)], 34)
    return {"bpm": 120, "numerator": 4, "beats": 16 * bar,
            "parts": [fiddle, banjo, bass, bells, drums]}


def victory():
    """A four-second brass fanfare in C that rings out."""
    trumpet, horn, strings, timpani, cymbal = (Part(0, 56, 100, 50), Part(1, 60, 80, 50, 44),
                                               Part(2, 48, 80, 60, 84), Part(3, 47, 100, 40),
                                               Part(DRUMS, 0, 90, 60))
    trumpet.add(phrase("G4:0.333 C5:0.333 E5:0.334 G5:1 E5:0.5 G5:0.5 C6:3"), 104)
    horn.add(phrase("E4:1 G4:1 D4:1 E4:3"), 84)
    for beat, length, name in [(0, 2, "C"), (2, 1, "G"), (3, 3, "C")]:
        strings.add([(beat, length, n) for n in chord_of(name, 4) + [pitch(name + "3")]], 70)
    timpani.add([(0, 0.5, pitch("C2")), (2, 0.5, pitch("G2"))], 100)
    timpani.add([(2 + 0.125 * k, 0.12, pitch("G2")) for k in range(1, 8)], 60)
    timpani.add([(3, 1, pitch("C2"))], 112)
    cymbal.add([(3, 2, 49)], 96)
    return {"bpm": 120, "numerator": 4, "beats": 6, "parts": [trumpet, horn, strings, timpani, cymbal]}
