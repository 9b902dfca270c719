; Pronunciations the voice's letter-to-sound rules get wrong.
(lex.add.entry '("cordelia" n (((k ao r) 0) ((d iy) 1) ((l iy) 0) ((ax) 0))))
(lex.add.entry '("louie" n (((l uw) 1) ((iy) 0))))
(lex.add.entry '("hippos" n (((hh ih) 1) ((p ow z) 0))))
(lex.add.entry '("tortilla" n (((t ao r) 0) ((t iy) 1) ((y ax) 0))))
