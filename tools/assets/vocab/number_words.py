"""English number words, as picture names and as the words on the cards."""

UNITS = ["", "one", "two", "three", "four", "five", "six", "seven", "eight",
         "nine", "ten", "eleven", "twelve", "thirteen", "fourteen", "fifteen",
         "sixteen", "seventeen", "eighteen", "nineteen"]
TENS = ["", "", "twenty", "thirty", "forty", "fifty", "sixty", "seventy",
        "eighty", "ninety"]


def word_parts(n):
    if n == 100:
        return ["one", "hundred"]
    if n < 20:
        return [UNITS[n]]
    tens, units = divmod(n, 10)
    return [TENS[tens]] + ([UNITS[units]] if units else [])


def picture_name(n):
    """"twentyOne", "oneHundred": lower camel case, no separator."""
    parts = word_parts(n)
    return parts[0] + "".join(p.capitalize() for p in parts[1:])


def written_word(n):
    """How the card writes it: "twenty-one", "one hundred"."""
    return " ".join(word_parts(n)) if n == 100 else "-".join(word_parts(n))
