#!/usr/bin/env python3
"""Writes the rulings' texts and their sources from the gathered rulings table.

Usage: tools/make_sentenze.py <rulings table .tsv> [output folder]

Reads the table (columns argomento, numero, nome_argomento, citazione, principio,
anteriore_riforma_2012, fonti) and our own wording of each principle from
resources/library/principi/NN.tsv (NN the subject, columns argomento, numero, principio),
and writes into the output folder (default resources/library):
  sentenze.tsv        argomento, numero, testo: each text is the principle, " - (", the
                      citation exactly as given, ")";
  sentenze-fonti.tsv  argomento, numero, anteriore_riforma_2012, citazione, fonti: where each
                      text comes from.
A principle that rests on the law before the 2012 reform ends with a note saying so.
Where a later rule of law changed what a principle states, the principle is followed by the note
of resources/library/aggiornamenti.tsv (columns sentenze: the rulings as subject/number separated
by blanks; nota: the note), in parentheses; principle and citation stay as they are.
A ruling filed under two subjects (same citation, same note) gets one wording: the one given
under either subject; two different wordings of it are an error.
"""

import csv
import sys
from pathlib import Path

BEFORE_REFORM = " (principio espresso prima della riforma del condominio del 2012)"
MIN_LENGTH, MAX_LENGTH = 113, 2023


def plain(text):
    """One paragraph: no tab or line break, single blanks, nothing around it."""
    return " ".join(text.split())


def own_principles(folder):
    """Our wording of the principles, by (subject, number)."""
    principles = {}
    for path in sorted(folder.glob("*.tsv")):
        with path.open(encoding="utf-8", newline="") as f:
            for row in csv.DictReader(f, delimiter="\t"):
                principles[(int(row["argomento"]), int(row["numero"]))] = row["principio"]
    return principles


def same_rulings(rows):
    """The keys of each ruling, two where it is filed under two subjects."""
    same = {}
    for row in rows:
        same.setdefault((row["citazione"], row["principio"]), []).append(
            (int(row["argomento"]), int(row["numero"])))
    return list(same.values())


def share_wordings(rows, principles):
    """Gives a ruling filed under two subjects the wording written under either of them."""
    for keys in same_rulings(rows):
        wordings = {plain(principles[k]) for k in keys if k in principles}
        if len(wordings) > 1:
            names = " and ".join(f"{a}/{n}" for a, n in keys)
            sys.exit(f"rulings {names} are one ruling: give them one wording")
        if wordings:
            wording = wordings.pop()
            for k in keys:
                principles[k] = wording


def later_notes(path, rows):
    """The notes on later law, by (subject, number), in the file's order. A ruling filed under
    two subjects gets the note under both."""
    known = {(int(r["argomento"]), int(r["numero"])) for r in rows}
    notes = {}
    with path.open(encoding="utf-8", newline="") as f:
        for row in csv.DictReader(f, delimiter="\t"):
            note = plain(row["nota"])
            if not note:
                sys.exit(f"{path.name}: a note with no text")
            for name in row["sentenze"].split():
                subject, _, number = name.partition("/")
                key = (int(subject), int(number))
                if key not in known:
                    sys.exit(f"{path.name}: no ruling {name}")
                notes.setdefault(key, []).append(note)
    for keys in same_rulings(rows):
        shared = [n for k in keys for n in notes.get(k, [])]
        for k in keys:
            notes[k] = list(dict.fromkeys(shared))
    return notes


def ruling_text(row, principles, notes):
    key = (int(row["argomento"]), int(row["numero"]))
    if key not in principles:
        print(f"ruling {key[0]}/{key[1]}: no principle in our own wording yet, the note stands in",
              file=sys.stderr)
    principle = plain(principles.get(key, row["principio"]))
    if row["anteriore_riforma_2012"].strip():
        principle += BEFORE_REFORM
    for note in notes.get(key, []):
        principle += " (" + note + ")"
    text = principle + " - (" + row["citazione"] + ")"
    if not MIN_LENGTH <= len(text) <= MAX_LENGTH:
        sys.exit(f"ruling {row['argomento']}/{row['numero']}: {len(text)} characters")
    return text


def main():
    source = Path(sys.argv[1])
    out = Path(sys.argv[2]) if len(sys.argv) > 2 else Path(__file__).parent.parent / "resources/library"
    with source.open(encoding="utf-8", newline="") as f:
        rows = list(csv.DictReader(f, delimiter="\t"))
    rows.sort(key=lambda r: (int(r["argomento"]), int(r["numero"])))
    library = Path(__file__).parent.parent / "resources/library"
    principles = own_principles(library / "principi")
    share_wordings(rows, principles)
    notes = later_notes(library / "aggiornamenti.tsv", rows)
    for row in rows:
        if "\t" in row["citazione"] or "\n" in row["citazione"]:
            sys.exit(f"ruling {row['argomento']}/{row['numero']}: citation not on one line")
    # Every text is checked before anything is written: a fault leaves the old files whole.
    texts = [ruling_text(row, principles, notes) for row in rows]
    out.mkdir(parents=True, exist_ok=True)
    with (out / "sentenze.tsv").open("w", encoding="utf-8", newline="\n") as f:
        f.write("argomento\tnumero\ttesto\n")
        for row, text in zip(rows, texts):
            f.write(f"{row['argomento']}\t{row['numero']}\t{text}\n")
    with (out / "sentenze-fonti.tsv").open("w", encoding="utf-8", newline="\n") as f:
        f.write("argomento\tnumero\tanteriore_riforma_2012\tcitazione\tfonti\n")
        for row in rows:
            before = row["anteriore_riforma_2012"].strip()
            f.write(f"{row['argomento']}\t{row['numero']}\t{before}\t{row['citazione']}\t"
                    f"{plain(row['fonti'])}\n")


if __name__ == "__main__":
    main()
