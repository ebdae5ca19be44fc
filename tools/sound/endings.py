"""Synthesises the short mournful cue of every ending.

    python3 tools/sound/endings.py

One family of sounds: a low bell with a real decay, a plucked string figure
and a muted chord, each ending with its own key, figure and a touch of its
own (coins, rain, knocking, a far howl ...). Built from the synthesis
helpers of make_sounds.py, with a fixed seed, so the output is the same on
every run. Mono, 22050 Hz, 16-bit WAV, 1.5 to 3 seconds each.

Reads the ArtID column of content/Data/Endings.csv and writes
content/Deaths/Sounds/<ArtID>.wav for each row; an ArtID without a cue here
is reported and the script exits with 1.
"""

import csv
import math
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))

from make_sounds import (RATE, ROOT, bandnoise, bell, clink, fade, knock, lowpass, mix, normalise,  # noqa: E402
                         pluck, silence, write_wav)

PEAK = 0.45


def note(root, semitones):
    return root * 2 ** (semitones / 12)


def chord(freqs, seconds, attack=0.25, decay=0.9):
    """A muted chord: soft sine voices with a slow swell and a long fall, darkened by a low-pass."""
    n = int(seconds * RATE)
    out = [0.0] * n
    for k, f in enumerate(freqs):
        w = 2 * math.pi * f / RATE
        level = 1.0 / (1 + 0.35 * k)
        for i in range(n):
            t = i / RATE
            env = min(1.0, t / attack) * math.exp(-max(0.0, t - attack) / (decay * seconds))
            out[i] += level * (math.sin(w * i) + 0.2 * math.sin(2 * w * i)) * env
    return fade(lowpass(out, 1400), 0.01, 0.15)


def figure(root, steps, start, gap, decay=0.35, fall=1.0, seconds=0.7):
    """A plucked figure: one note per step (semitones over the root), each `gap` seconds apart,
    each a little softer than the last by the factor `fall`."""
    out = []
    gain = 1.0
    for k, step in enumerate(steps):
        mix(out, pluck(note(root, step), seconds, decay), start + k * gap, gain)
        gain *= fall
    return out


def rain(seconds, level):
    out = bandnoise(seconds, 2600, 2200, lambda t: math.sin(math.pi * t) ** 0.5)
    return [s * level for s in out]


def wind(seconds, centre, level):
    out = bandnoise(seconds, lambda t: centre * (1 + 0.25 * math.sin(2 * math.pi * 0.7 * t)), 180,
                    lambda t: math.sin(math.pi * t) ** 2)
    return [s * level for s in out]


def howl(start, seconds, level):
    """A far wolf: a gliding tone that rises, holds with a waver and sinks."""
    n = int(seconds * RATE)
    out, phase = [], 0.0
    for i in range(n):
        t = i / n
        f = 380 + 220 * math.sin(math.pi * min(1.0, t * 1.6)) ** 0.7 - 120 * max(0.0, t - 0.6)
        phase += 2 * math.pi * f * (1 + 0.01 * math.sin(2 * math.pi * 5 * i / RATE)) / RATE
        out.append(level * math.sin(phase) * math.sin(math.pi * t) ** 1.5)
    return mix([], lowpass(out, 900), start)


def crackle(seconds, count, rng_seed):
    out = silence(seconds)
    for k in range(count):
        at = (k * 0.6180339 + rng_seed) % 1.0 * (seconds - 0.05)
        mix(out, knock(1500 + (k * 373) % 2000, 0.02), at, 0.15 + (k % 3) * 0.1)
    return out


def finish(samples, seconds):
    """Cuts to length, lets the tail die away, and sets the common loudness."""
    samples = (samples + silence(seconds))[:int(seconds * RATE)]
    return normalise(fade(samples, 0.005, 0.35), PEAK)


# Every cue: the bell root in Hz, then what is laid over and after it.

def tallest_hat():  # a proud rising figure that tips over and falls to the bell
    out = figure(294, [0, 4, 7, 12, 11], 0, 0.16, 0.3)
    mix(out, bell(147, 2.0), 0.8, 0.6)
    mix(out, chord([147, 175, 220], 1.8), 0.9, 0.25)
    return finish(out, 2.6)


def bowed_heads():  # quiet, falling, barely raised above the floor
    out = figure(196, [7, 5, 3, 0], 0, 0.28, 0.4, 0.85)
    mix(out, chord([98, 147, 196], 2.2, 0.5), 0.3, 0.35)
    mix(out, bell(98, 1.6, 0.7), 1.1, 0.4)
    return finish(out, 2.8)


def counting_house():  # coins counted out, then the bell at a fair price
    out = silence(0.1)
    for k, f in enumerate((2637, 3136, 2794)):
        mix(out, clink(f), 0.05 + k * 0.13, 0.35)
    mix(out, figure(220, [0, 3, -2], 0.45, 0.2, 0.3), 0, 0.8)
    mix(out, bell(110, 1.8), 0.75, 0.7)
    return finish(out, 2.5)


def empty_coffers():  # rain on a church without a roof
    out = rain(2.8, 0.12)
    mix(out, bell(123, 2.2, 0.8), 0.2, 0.7)
    mix(out, chord([123, 147, 185], 2.2, 0.4), 0.4, 0.3)
    for at, f in ((0.5, 3520), (1.3, 3950), (2.0, 3300)):
        mix(out, clink(f, 0.08), at, 0.12)
    return finish(out, 2.8)


def merry_vestry():  # a lilting figure that ends in a sigh
    out = figure(262, [0, 4, 7, 4, 0], 0, 0.17, 0.3)
    mix(out, chord([131, 156, 196], 1.6), 0.75, 0.35)
    mix(out, bell(131, 1.5, 0.9), 0.85, 0.45)
    return finish(out, 2.4)


def cold_beds():  # a thin high chime over wind, and a low bell nobody rings again
    out = wind(2.8, 1400, 0.25)
    mix(out, bell(1175, 1.2, 0.6), 0.1, 0.15)
    mix(out, bell(117, 2.3, 1.1), 0.4, 0.8)
    mix(out, figure(233, [3, 0], 1.2, 0.4, 0.5, 0.7), 0, 0.5)
    return finish(out, 2.9)


def pitchforks():  # three blows on the door, then two bells that do not agree
    out = silence(0.1)
    for k in range(3):
        mix(out, knock(160, 0.2), 0.05 + k * 0.22, 0.9)
    mix(out, bell(139, 1.9), 0.75, 0.7)
    mix(out, bell(147, 1.7), 0.8, 0.35)
    mix(out, crackle(1.5, 12, 0.3), 1.0, 0.6)
    return finish(out, 2.6)


def patient_flock():  # a low bell and a far howl the flock does not answer
    out = bell(110, 2.4, 0.9)
    mix(out, howl(0.7, 1.7, 0.35), 0)
    mix(out, chord([110, 131, 165], 2.0, 0.6), 0.6, 0.25)
    return finish(out, 2.9)


def long_nap():  # a lullaby that slows and falls asleep, and the thatch gives way
    out = silence(0.1)
    for k, (step, at) in enumerate(((7, 0.0), (4, 0.3), (2, 0.66), (0, 1.1))):
        mix(out, pluck(note(262, step), 0.7, 0.4), at, 1.0 - 0.15 * k)
    mix(out, lowpass(knock(90, 0.35), 500), 1.55, 1.4)
    mix(out, chord([131, 165, 196], 1.2, 0.3), 1.6, 0.25)
    return finish(out, 2.8)


def ceaseless_bell():  # one bell, struck and struck again
    out = silence(0.1)
    for k in range(5):
        mix(out, bell(349, 1.0, 0.8), k * 0.42, 1.0 - 0.12 * k)
    mix(out, bell(175, 1.2), 1.1, 0.3)
    return finish(out, 2.8)


def last_feast():  # knives on plates, a falling figure and the supper bell
    out = silence(0.1)
    for k, f in enumerate((2093, 2349, 1976, 2217)):
        mix(out, clink(f, 0.12), k * 0.11, 0.25)
    mix(out, figure(247, [5, 3, 2, 0, -5], 0.45, 0.16, 0.3), 0, 0.9)
    mix(out, bell(123, 1.7), 1.15, 0.6)
    return finish(out, 2.8)


def thin_winter():  # a thin figure, sparse, in the cold wind
    out = wind(2.6, 1800, 0.18)
    mix(out, figure(440, [0, -2, -5], 0.1, 0.45, 0.25, 0.8, 0.5), 0, 0.7)
    mix(out, bell(220, 1.6, 0.7), 1.05, 0.5)
    return finish(out, 2.6)


def neighbours_field():  # crackling roofs and a bell on the far side of the smoke
    out = crackle(2.6, 30, 0.1)
    mix(out, bandnoise(2.6, lambda t: 300 + 200 * t, 400, lambda t: math.sin(math.pi * t)), 0, 0.25)
    mix(out, bell(165, 2.0), 0.35, 0.6)
    mix(out, chord([165, 196, 247], 1.8), 0.6, 0.25)
    return finish(out, 2.6)


def open_door():  # a figure that walks away down the road, ending on an open fifth
    out = figure(330, [0, 2, 3, 7, 5, 7], 0, 0.2, 0.3, 0.8)
    mix(out, chord([165, 247], 1.5, 0.3), 1.05, 0.35)
    mix(out, bell(165, 1.4, 0.9), 1.1, 0.35)
    return finish(out, 2.6)


def poverty():  # one last coin drops, and the bell goes to the moneylender
    out = clink(2349, 0.25)
    mix(out, clink(2349, 0.15), 0.22, 0.5)
    mix(out, clink(2349, 0.1), 0.36, 0.25)
    mix(out, bell(104, 2.0, 0.9), 0.6, 0.8)
    mix(out, chord([104, 124, 156], 1.8, 0.4), 0.8, 0.3)
    return finish(out, 2.8)


def suicide():  # gentle: one low bell, a long muted chord, nothing else
    out = bell(98, 2.8, 1.2)
    mix(out, chord([98, 147, 196, 233], 2.7, 0.7, 1.1), 0.15, 0.35)
    return finish(out, 3.0)


def starved():  # a spoon on an empty plate, a small falling figure, a bell
    out = clink(1760, 0.2)
    mix(out, clink(1760, 0.15), 0.25, 0.5)
    mix(out, figure(294, [3, 2, 0], 0.5, 0.24, 0.35, 0.85), 0, 0.8)
    mix(out, bell(147, 1.6, 0.8), 1.05, 0.55)
    return finish(out, 2.7)


def empty_chair():  # a figure in two voices; the upper one falls silent
    out = figure(196, [0, 3, 5, 3], 0, 0.3, 0.4)
    mix(out, figure(392, [0, -2], 0, 0.3, 0.4), 0, 0.55)
    mix(out, chord([98, 117, 147], 1.6, 0.4), 1.05, 0.3)
    mix(out, bell(98, 1.5, 0.9), 1.2, 0.45)
    return finish(out, 2.8)


def runaway():  # pans rattling on a cart that rolls away, and the bell left behind
    out = silence(0.1)
    for k in range(7):
        mix(out, clink(1568 + (k * 211) % 700, 0.12), k * 0.14, 0.35 * (1 - k / 9))
    mix(out, figure(349, [0, 3, 7, 3], 0.1, 0.18, 0.25, 0.75), 0, 0.6)
    mix(out, bell(175, 1.6), 1.05, 0.55)
    return finish(out, 2.7)


def travelling_circus():  # a jaunty figure in a minor key, little bells, and a low bell at the end
    out = figure(392, [0, 3, 7, 3, 8, 7], 0, 0.13, 0.2, 0.92)
    for k in range(5):
        mix(out, clink(3520 + (k % 2) * 440, 0.1), 0.06 + k * 0.15, 0.18)
    mix(out, bell(196, 1.6), 0.9, 0.55)
    mix(out, chord([98, 117, 147], 1.4, 0.3), 1.0, 0.25)
    return finish(out, 2.5)


CUES = {
    "TallestHat": tallest_hat, "BowedHeads": bowed_heads, "CountingHouse": counting_house,
    "EmptyCoffers": empty_coffers, "MerryVestry": merry_vestry, "ColdBeds": cold_beds, "Pitchforks": pitchforks,
    "PatientFlock": patient_flock, "LongNap": long_nap, "CeaselessBell": ceaseless_bell, "LastFeast": last_feast,
    "ThinWinter": thin_winter, "NeighboursField": neighbours_field, "OpenDoor": open_door, "Poverty": poverty,
    "Suicide": suicide, "Starved": starved, "EmptyChair": empty_chair, "Runaway": runaway,
    "TravellingCircus": travelling_circus,
}


def art_ids():
    with open(os.path.join(ROOT, "Data", "Endings.csv"), encoding="utf-8", newline="") as source:
        return [row["ArtID"].strip() for row in csv.DictReader(source) if row.get("ArtID", "").strip()]


def main():
    missing = 0
    for art in art_ids():
        if art not in CUES:
            print(f"no cue for ending art {art}")
            missing += 1
            continue
        samples = CUES[art]()
        resource = write_wav(f"Deaths/Sounds/{art}.wav", samples)
        print(f"- `{resource}`: {len(samples) / RATE:.2f} s")
    return 1 if missing else 0


if __name__ == "__main__":
    sys.exit(main())
