"""English number words 0-100: as picture and sound names ("fortySeven"), as the voice reads them
("forty seven") and as the cards write them ("forty-seven")."""

UNITS = ["zero", "one", "two", "three", "four", "five", "six", "seven",
         "eight", "nine", "ten", "eleven", "twelve", "thirteen", "fourteen",
         "fifteen", "sixteen", "seventeen", "eighteen", "nineteen"]
TENS = {2: "twenty", 3: "thirty", 4: "forty", 5: "fifty", 6: "sixty",
        7: "seventy", 8: "eighty", 9: "ninety"}


def spoken(n):
    """The words of n, e.g. 47 -> ["forty", "seven"]."""
    if n == 100:
        return ["one", "hundred"]
    if n < 20:
        return [UNITS[n]]
    tens, units = divmod(n, 10)
    return [TENS[tens]] + ([UNITS[units]] if units else [])


def picture_name(n):
    """"twentyOne", "oneHundred": lower camel case, no separator."""
    words = spoken(n)
    return words[0] + "".join(w.capitalize() for w in words[1:])


def written_word(n):
    """How the card writes it: "twenty-one", "one hundred"."""
    return " ".join(spoken(n)) if n == 100 else "-".join(spoken(n))


def number_clips():
    """{"fortySeven": "forty seven", ...} for 0 to 100."""
    return {picture_name(n): " ".join(spoken(n)) for n in range(101)}
