"""Speech check: pocketsphinx hears every shipped voice clip on its own,
with a grammar whose sentences are everything the game says, and the
words it heard are scored against the clip's text by word edit distance.
So a clip fails when it sounds more like another of the game's lines
(forty six for forty seven, birds for boots) than like its own.

Then the confusion test: every number clip is heard against a grammar of
all the number lines, every group clip the game plays against all those
group lines; each must be heard as itself."""
import json
import os
import re
import subprocess
import sys
import tempfile

from audiolib import AUDIO_DIR, AUDIO_TOOLS, REPO_ROOT, chosen_voices, parallel, run, sox, work_dir
from common.number_words import number_clips

MODEL_DICT = "/usr/share/pocketsphinx/model/en-us/cmudict-en-us.dict"
OVERALL_MINIMUM = 0.97
CLIP_MINIMUM = 0.5
REPORT = os.path.join(tempfile.gettempdir(), "contact", "audio", "speech_qa.txt")


def words_of(text):
    return re.findall(r"[a-z']+", text.lower())


def edit_distance(ref, hyp):
    row = list(range(len(hyp) + 1))
    for i, r in enumerate(ref, 1):
        prev, row[0] = row[0], i
        for j, h in enumerate(hyp, 1):
            prev, row[j] = row[j], min(row[j] + 1, row[j - 1] + 1, prev + (r != h))
    return row[-1]


def write_dictionary(vocabulary, path):
    """The model's entries (with their variants) for the game's words only,
    plus our own for the few names the model lacks."""
    entries = []
    for source in (MODEL_DICT, os.path.join(AUDIO_TOOLS, "qa.dict")):
        with open(source) as f:
            for line in f:
                word = line.split(" ", 1)[0]
                if re.sub(r"\(\d+\)$", "", word) in vocabulary:
                    entries.append(line.strip())
    known = {re.sub(r"\(\d+\)$", "", e.split(" ", 1)[0]) for e in entries}
    missing = vocabulary - known
    if missing:
        raise SystemExit(f"no pronunciation for {sorted(missing)}")
    with open(path, "w") as f:
        f.write("\n".join(sorted(set(entries))) + "\n")


def write_grammar(sentences, path):
    """A JSGF grammar whose utterances are exactly the sentences."""
    with open(path, "w") as f:
        f.write("#JSGF V1.0;\ngrammar game;\npublic <utterance> =\n    ")
        f.write("\n  | ".join(f"( {s} )" for s in sorted(sentences)) + ";\n")


def decode_for_recogniser(name, qa_dir):
    decoded = os.path.join(qa_dir, name + ".decoded.wav")
    run("lame", "--quiet", "--decode", os.path.join(AUDIO_DIR, name + ".mp3"), decoded)
    sox(decoded, "-r", "16000", "-c", "1", "-b", "16",
        os.path.join(qa_dir, name + ".wav"), "pad", "0.3", "0.3")


def hear(name, qa_dir, grammar="game"):
    """The words heard in the clip against the grammar (the clip is decoded
    on first hearing). One recogniser per clip: a batch run carries its
    noise and cepstral estimates from clip to clip, so a clip's score would
    depend on its neighbours. The dither (fixed seed) keeps the digital silence
    around a clip from upsetting those estimates."""
    if not os.path.exists(os.path.join(qa_dir, name + ".wav")):
        decode_for_recogniser(name, qa_dir)
    result = subprocess.run(
        ["pocketsphinx_continuous", "-infile", os.path.join(qa_dir, name + ".wav"),
         "-jsgf", os.path.join(qa_dir, grammar + ".gram"),
         "-dict", os.path.join(qa_dir, grammar + ".dict"),
         "-dither", "yes", "-seed", "1", "-logfn", os.devnull],
        check=True, capture_output=True, text=True)
    return result.stdout.split()


def score(references, heard):
    """[(accuracy, name, heard text)] worst first, and the overall accuracy."""
    scores, total_errors, total_words = [], 0, 0
    for name, ref in references.items():
        errors = min(edit_distance(ref, heard[name]), len(ref))
        total_errors += errors
        total_words += len(ref)
        scores.append((1 - errors / len(ref), name, " ".join(heard[name])))
    return sorted(scores), 1 - total_errors / total_words, total_words


def report(scores, overall, total_words, clips):
    os.makedirs(os.path.dirname(REPORT), exist_ok=True)
    with open(REPORT, "w") as f:
        for accuracy, name, hyp in scores:
            f.write(f"{accuracy:6.1%}  {name}: \"{clips[name]['text']}\" heard \"{hyp}\"\n")
    print(f"speech QA: {overall:.1%} of {total_words} words in {len(scores)} clips"
          f" (every clip: {REPORT})")
    for accuracy, name, hyp in scores[:5]:
        print(f"  {accuracy:6.1%}  {name}: heard \"{hyp}\"")


SOUND_CATALOGUE = os.path.join(REPO_ROOT, "resources", "content", "sounds.json")


def unplayed_words():
    """Words whose picture the game names by another clip (two boots by "boots")."""
    with open(SOUND_CATALOGUE) as f:
        return set(json.load(f)["wordFiles"])


def confusion_sets(references):
    """{set name: (clip names, sentences of its grammar)}: number clips among
    all number lines; group clips (a number and a plural, or the plural
    alone) among all group lines."""
    numbers = set(number_clips())
    number_lines = {" ".join(references[n]) for n in numbers}
    number_words = {w for n in numbers for w in references[n]}
    phrases = {name for name, words in references.items()
               if len(words) == 2 and words[0] in number_words and name not in numbers
               and name not in unplayed_words()}
    plurals = {words[-1] for name in phrases for words in [references[name]]}
    alone = {name for name, words in references.items() if len(words) == 1 and words[0] in plurals}
    group_lines = {" ".join(references[n]) for n in phrases | alone}
    return {"number": (sorted(numbers), number_lines),
            "group": (sorted(phrases | alone), group_lines)}


def confusion_test(references, qa_dir):
    """Prints how many clips of each set were heard as themselves; the failures."""
    failures = []
    for set_name, (names, sentences) in confusion_sets(references).items():
        vocabulary = {w for s in sentences for w in s.split()}
        write_dictionary(vocabulary, os.path.join(qa_dir, set_name + ".dict"))
        write_grammar(sentences, os.path.join(qa_dir, set_name + ".gram"))
        heard = dict(zip(names, parallel(
            lambda name: hear(name, qa_dir, set_name), names)))
        wrong = [f"{n} heard \"{' '.join(heard[n])}\"" for n in names if heard[n] != references[n]]
        print(f"speech confusion test, {set_name} clips: {len(names) - len(wrong)} of {len(names)}"
              f" heard as themselves among {len(sentences)} lines"
              + ("" if not wrong else ": " + "; ".join(wrong)))
        failures += wrong
    return failures


def shipped_voices():
    """{name: {"text", ...}} of every voice clip the manifest lists."""
    with open(os.path.join(AUDIO_DIR, "manifest.json")) as f:
        manifest = json.load(f)
    return {os.path.basename(path)[:-len(".mp3")]: entry
            for path, entry in manifest.items() if entry.get("text")}


def main(argv):
    """With --intros or --only only those clips are heard, against the
    grammar of everything the game says; otherwise every clip just made,
    and the number and group clips among their look-alikes."""
    chosen = chosen_voices(argv)
    if chosen is not None:
        clips = shipped_voices()
        names = sorted(chosen)
    else:
        with open(os.path.join(work_dir(), "speech.json")) as f:
            clips = json.load(f)
        names = sorted(clips)
    qa_dir = os.path.join(work_dir(), "qa")
    os.makedirs(qa_dir, exist_ok=True)
    grammar = {name: words_of(clips[name]["text"]) for name in clips}
    references = {name: grammar[name] for name in names}
    write_dictionary(set().union(*grammar.values()), os.path.join(qa_dir, "game.dict"))
    write_grammar({" ".join(words) for words in grammar.values()},
                  os.path.join(qa_dir, "game.gram"))
    heard = dict(zip(names, parallel(lambda name: hear(name, qa_dir), names)))
    scores, overall, total_words = score(references, heard)
    report(scores, overall, total_words, clips)
    confused = [] if chosen is not None else confusion_test(references, qa_dir)
    failing = [name for accuracy, name, _ in scores if accuracy < CLIP_MINIMUM]
    if overall < OVERALL_MINIMUM or failing:
        raise SystemExit(f"speech QA failed: overall {overall:.1%}, below half: {failing}")
    if confused:
        raise SystemExit(f"speech confusion test failed: {len(confused)} clips")


if __name__ == "__main__":
    sys.exit(main(sys.argv))
