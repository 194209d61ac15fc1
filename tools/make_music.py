#!/usr/bin/env python3
"""Writes the start-up tune, resources/music/Internet.mid (a standard MIDI file, format 1).

Usage: tools/make_music.py [output path]
"""

import struct
import sys
from pathlib import Path

TICKS = 480  # per quarter note
TEMPO_BPM = 132

NOTE_NAMES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def pitch(name):
    """'C5' is middle C's octave above (72); a '#' after the letter raises a semitone."""
    semitone = NOTE_NAMES[name[0]]
    rest = name[1:]
    if rest.startswith("#"):
        semitone += 1
        rest = rest[1:]
    return 12 * (int(rest) + 1) + semitone


# The melody, one bar per line: (note, length in quarter notes).
MELODY = [
    [("E5", .5), ("G5", .5), ("C6", 1), ("B5", .5), ("G5", .5), ("E5", 1)],
    [("D5", .5), ("G5", .5), ("B5", 1), ("A5", .5), ("G5", .5), ("D5", 1)],
    [("C5", .5), ("E5", .5), ("A5", 1), ("G5", .5), ("E5", .5), ("C5", 1)],
    [("F5", .5), ("A5", .5), ("C6", .5), ("A5", .5), ("G5", 2)],
    [("E5", .5), ("G5", .5), ("C6", 1), ("D6", .5), ("C6", .5), ("G5", 1)],
    [("B5", .5), ("D6", .5), ("G5", 1), ("A5", .5), ("B5", .5), ("D6", 1)],
    [("C6", .5), ("A5", .5), ("F5", 1), ("A5", .5), ("C6", .5), ("F6", 1)],
    [("E6", .5), ("D6", .5), ("B5", .5), ("G5", .5), ("D6", 2)],
    [("E6", 1), ("C6", .5), ("G5", .5), ("E6", 1), ("D6", .5), ("C6", .5)],
    [("E6", .5), ("C6", .5), ("A5", 1), ("B5", .5), ("C6", .5), ("A5", 1)],
    [("A5", .5), ("C6", .5), ("F6", 1), ("G5", .5), ("B5", .5), ("D6", 1)],
    [("C6", 1), ("G5", .5), ("E5", .5), ("C6", 2)],
]

# The harmony, one or two chords per bar: (root, kind, length in quarter notes).
HARMONY = [
    [("C", "", 4)], [("G", "", 4)], [("A", "m", 4)], [("F", "", 4)],
    [("C", "", 4)], [("G", "", 4)], [("F", "", 4)], [("G", "", 4)],
    [("C", "", 4)], [("A", "m", 4)], [("F", "", 2), ("G", "", 2)], [("C", "", 4)],
]


def chord_notes(root, kind):
    base = pitch(root + "4")
    third = 3 if kind == "m" else 4
    return [base, base + third, base + 7]


def melody_events():
    events, time = [], 0
    for bar in MELODY:
        for name, length in bar:
            ticks = int(length * TICKS)
            events.append((time, ticks * 9 // 10, 0, pitch(name), 100))
            time += ticks
    return events


def chord_events():
    """Short off-beat chords, the bounce of the tune; the last bar holds its chord."""
    events, time = [], 0
    for bar_index, bar in enumerate(HARMONY):
        last_bar = bar_index == len(HARMONY) - 1
        for root, kind, length in bar:
            notes = chord_notes(root, kind)
            if last_bar:
                events += [(time, int(length * TICKS), 1, n, 70) for n in notes]
            else:
                for beat in range(int(length)):
                    start = time + beat * TICKS + TICKS // 2
                    events += [(start, TICKS // 3, 1, n, 60) for n in notes]
            time += int(length * TICKS)
    return events


def bass_events():
    """Root and fifth on the beats, walking up to the octave."""
    events, time = [], 0
    for bar_index, bar in enumerate(HARMONY):
        last_bar = bar_index == len(HARMONY) - 1
        for root, _kind, length in bar:
            low = pitch(root + "2")
            if last_bar:
                events.append((time, int(length * TICKS), 2, low, 95))
            else:
                steps = [low, low + 7, low + 12, low + 7][: int(length)]
                for beat, note in enumerate(steps):
                    events.append((time + beat * TICKS, TICKS * 8 // 10, 2, note, 90))
            time += int(length * TICKS)
    return events


def drum_events():
    kick, snare, hat, crash = 36, 38, 42, 49
    events = []
    bars = len(HARMONY)
    for bar in range(bars):
        start = bar * 4 * TICKS
        if bar == bars - 1:
            events += [(start, TICKS, 9, crash, 100), (start, TICKS, 9, kick, 110)]
            continue
        for beat in range(4):
            at = start + beat * TICKS
            events.append((at, TICKS // 4, 9, kick if beat % 2 == 0 else snare, 100))
            events.append((at, TICKS // 4, 9, hat, 70))
            events.append((at + TICKS // 2, TICKS // 4, 9, hat, 50))
    return events


def variable_length(value):
    out = [value & 0x7F]
    value >>= 7
    while value:
        out.append((value & 0x7F) | 0x80)
        value >>= 7
    return bytes(reversed(out))


def track_chunk(timed_messages):
    """timed_messages: (tick, order, bytes); at equal ticks lower order goes first."""
    data, now = bytearray(), 0
    for tick, _order, message in sorted(timed_messages, key=lambda m: (m[0], m[1])):
        data += variable_length(tick - now) + message
        now = tick
    data += variable_length(0) + b"\xff\x2f\x00"
    return b"MTrk" + struct.pack(">I", len(data)) + bytes(data)


def meta(kind, payload):
    return bytes([0xFF, kind]) + variable_length(len(payload)) + payload


def note_track(name, channel, program, notes):
    messages = [
        (0, 0, meta(0x03, name.encode("ascii"))),
        (0, 1, bytes([0xC0 | channel, program])),
        (0, 1, bytes([0xB0 | channel, 7, 100])),  # channel volume
    ]
    for start, length, ch, note, velocity in notes:
        messages.append((start, 3, bytes([0x90 | ch, note, velocity])))
        messages.append((start + length, 2, bytes([0x80 | ch, note, 0])))
    return track_chunk(messages)


def conductor_track():
    tempo = 60_000_000 // TEMPO_BPM
    return track_chunk([
        (0, 0, meta(0x03, b"Internet")),
        (0, 1, meta(0x51, tempo.to_bytes(3, "big"))),
        (0, 1, meta(0x58, bytes([4, 2, 24, 8]))),
        (0, 1, meta(0x59, bytes([0, 0]))),  # C major
    ])


def midi_file():
    tracks = [
        conductor_track(),
        note_track("Melodia", 0, 11, melody_events()),  # vibraphone
        note_track("Accordi", 1, 4, chord_events()),  # electric piano
        note_track("Basso", 2, 33, bass_events()),  # finger bass
        note_track("Batteria", 9, 0, drum_events()),
    ]
    header = b"MThd" + struct.pack(">IHHH", 6, 1, len(tracks), TICKS)
    return header + b"".join(tracks)


def main():
    default = Path(__file__).resolve().parent.parent / "resources" / "music" / "Internet.mid"
    target = Path(sys.argv[1]) if len(sys.argv) > 1 else default
    target.write_bytes(midi_file())


if __name__ == "__main__":
    main()
