"""Synthesises the game's sound clips and the villagers' voices.

    python3 tools/sound/make_sounds.py

Everything is made here from sine partials, filtered noise and a buzzing
glottal source, with a fixed seed, so the output is the same on every run.
Mono, 22050 Hz, 16-bit WAV.

Writes:
- content/Sounds/Clips/<field>.wav: the 23 clips of the sound player, one per
  field name (onCoinGained, onBellStartDay, mainMenuLoop, ...). The seven
  ambience loops loop seamlessly.
- content/Sounds/Voices/<Set>/<clip>.wav: the voice sets, 15 mumbles each
  (boast, humility, ..., kindness, special), and content/Sounds/Voices/<Set>.json
  naming them: {"boast": "Sounds/Voices/Male1/boast", ...}.
- content/Sounds/Pools/<Slug>.json (the profession without spaces and
  apostrophes): {"name": the profession, the pool's own name that persons
  look it up by; "maleSets", "femaleSets": voice-set resource paths};
  content/Sounds/Pools/ToC.txt: one pool asset name, the slug, per line.
"""

import json
import math
import os
import random
import struct
import wave

RATE = 22050
ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", "..", "content"))
rng = random.Random(1907)


# ---------------------------------------------------------------- basics

def silence(seconds):
    return [0.0] * int(seconds * RATE)


def mix(target, source, at=0.0, gain=1.0):
    start = int(at * RATE)
    if len(target) < start + len(source):
        target.extend([0.0] * (start + len(source) - len(target)))
    for i, value in enumerate(source):
        target[start + i] += value * gain
    return target


def normalise(samples, peak):
    top = max(1e-9, max(abs(s) for s in samples))
    return [s * peak / top for s in samples]


def fade(samples, attack=0.005, release=0.02):
    n = len(samples)
    a, r = max(1, int(attack * RATE)), max(1, int(release * RATE))
    for i in range(min(a, n)):
        samples[i] *= i / a
    for i in range(min(r, n)):
        samples[n - 1 - i] *= i / r
    return samples


def write_wav(relative, samples):
    full = os.path.join(ROOT, relative)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with wave.open(full, "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(b"".join(struct.pack("<h", max(-32767, min(32767, int(s * 32767)))) for s in samples))
    return os.path.splitext(relative)[0]


def lowpass(samples, cutoff):
    """One-pole low-pass."""
    k = 1 - math.exp(-2 * math.pi * cutoff / RATE)
    out, y = [], 0.0
    for s in samples:
        y += k * (s - y)
        out.append(y)
    return out


class Resonator:
    """A two-pole band-pass whose centre and width can move sample by sample."""

    def __init__(self):
        self.y1 = self.y2 = 0.0

    def step(self, x, freq, bandwidth):
        r = math.exp(-math.pi * bandwidth / RATE)
        c = 2 * r * math.cos(2 * math.pi * freq / RATE)
        y = (1 - r) * x + c * self.y1 - r * r * self.y2
        self.y2, self.y1 = self.y1, y
        return y


def noise(seconds):
    return [rng.uniform(-1, 1) for _ in range(int(seconds * RATE))]


def bandnoise(seconds, freq, bandwidth, envelope):
    res = Resonator()
    n = int(seconds * RATE)
    return [res.step(rng.uniform(-1, 1), freq(i / n) if callable(freq) else freq, bandwidth) * envelope(i / n) for i in range(n)]


# ---------------------------------------------------------------- bells and tones

BELL_PARTIALS = [(0.5, 0.5, 1.0), (1.0, 1.0, 0.8), (1.19, 0.6, 0.7), (1.5, 0.35, 0.55), (2.0, 0.4, 0.45),
                 (2.52, 0.2, 0.32), (3.0, 0.15, 0.25), (4.07, 0.08, 0.16)]  # ratio, level, decay (fraction of length)


def bell(f0, seconds, brightness=1.0):
    """Additive partials, each with its own exponential decay, and a soft strike."""
    n = int(seconds * RATE)
    out = [0.0] * n
    for ratio, level, decay in BELL_PARTIALS:
        freq = f0 * ratio * (1 + rng.uniform(-0.002, 0.002))
        tau = decay * seconds * (1.2 if ratio < 1.1 else brightness)
        w = 2 * math.pi * freq / RATE
        for i in range(n):
            out[i] += level * math.sin(w * i) * math.exp(-i / RATE / tau)
    strike = bandnoise(0.03, f0 * 3, f0, lambda t: (1 - t) ** 3)
    return fade(mix(out, strike, 0, 0.3), 0.002, 0.05)


def pluck(freq, seconds, decay=0.25, harmonics=(1, 0.4, 0.2, 0.1)):
    n = int(seconds * RATE)
    out = [0.0] * n
    for k, level in enumerate(harmonics, 1):
        w = 2 * math.pi * freq * k / RATE
        for i in range(n):
            out[i] += level * math.sin(w * i) * math.exp(-i / RATE / (decay / k ** 0.5))
    return fade(out, 0.003, 0.03)


def clink(freq, seconds=0.18):
    n = int(seconds * RATE)
    out = [0.0] * n
    for ratio, level in ((1, 1), (2.76, 0.5), (5.4, 0.25), (8.9, 0.12)):
        w = 2 * math.pi * freq * ratio / RATE
        for i in range(n):
            out[i] += level * math.sin(w * i) * math.exp(-i / RATE / (0.05 / ratio ** 0.4))
    return fade(out, 0.001, 0.01)


def knock(freq, seconds=0.12):
    body = bandnoise(seconds, freq, freq * 0.5, lambda t: math.exp(-t * 14))
    tone = [math.sin(2 * math.pi * freq * 0.5 * i / RATE) * math.exp(-i / RATE / 0.03) for i in range(int(seconds * RATE))]
    return fade(mix(body, tone, 0, 0.02), 0.001, 0.01)


def swish(seconds, low, high, rising=True):
    def centre(t):
        return low + (high - low) * (t if rising else 1 - t)
    return fade(bandnoise(seconds, centre, 600, lambda t: math.sin(math.pi * t) ** 2), 0.01, 0.03)


# ---------------------------------------------------------------- loops

LOOP = 1.5  # seconds; every drone frequency is a multiple of 1 / LOOP so the loop closes


def loop_freq(f):
    return round(f * LOOP) / LOOP


def drone(freqs, levels, tremolo=0.0):
    n = int(LOOP * RATE)
    out = [0.0] * n
    for f, level in zip(freqs, levels):
        w = 2 * math.pi * loop_freq(f) / RATE
        for i in range(n):
            out[i] += level * math.sin(w * i) * (1 + tremolo * math.sin(2 * math.pi * 2 * i / n))
    return out


def seamless(samples, overlap=0.25):
    """Cross-fades the tail into the head, so noise-based loops have no seam."""
    k = int(overlap * RATE)
    body = samples[:len(samples) - k]
    for i in range(k):
        t = i / k
        body[i] = body[i] * t + samples[len(samples) - k + i] * (1 - t)
    return body


def looped_noise(freq, bandwidth, envelope):
    return seamless(bandnoise(LOOP + 0.25, freq, bandwidth, envelope))


def chirp(start, end, seconds, level=1.0):
    n = int(seconds * RATE)
    phase, out = 0.0, []
    for i in range(n):
        t = i / n
        phase += 2 * math.pi * (start + (end - start) * t) / RATE
        out.append(level * math.sin(phase) * math.sin(math.pi * t))
    return out


def wrap_mix(target, source, at):
    """Mixes into a loop, wrapping around its end."""
    start = int(at * RATE)
    for i, value in enumerate(source):
        target[(start + i) % len(target)] += value
    return target


def ambience(kind):
    if kind == "mainMenuLoop":  # a soft organ chord in the nave
        return normalise(drone([146.7, 220, 293.3, 349.3, 440], [0.5, 0.35, 0.3, 0.18, 0.12], 0.15), 0.3)
    if kind == "endOfDayLoop":  # the evening: a low hum and crickets
        out = drone([110, 165], [0.4, 0.15], 0.1)
        for at in (0.1, 0.55, 0.9, 1.3):
            for j in range(3):
                wrap_mix(out, [s * 0.12 for s in chirp(4300, 4200, 0.03)], at + j * 0.05)
        return normalise(out, 0.28)
    if kind == "tavernLoop":  # a room of murmur and a warm hum
        out = looped_noise(480, 300, lambda t: 0.6 + 0.4 * math.sin(2 * math.pi * 3 * t) ** 2)
        out = [s + d for s, d in zip(out, drone([98, 147], [0.02, 0.01]))]
        for at in (0.2, 0.8, 1.25):
            wrap_mix(out, [s * 0.4 for s in clink(2200 + rng.uniform(-200, 200), 0.15)], at)
        return normalise(out, 0.3)
    if kind == "seasonSpring":  # birds over a light breeze
        out = [s * 0.3 for s in looped_noise(900, 800, lambda t: 1)]
        for at, (a, b) in ((0.1, (2800, 3600)), (0.35, (3200, 2600)), (0.9, (3000, 3900)), (1.1, (3600, 3000))):
            wrap_mix(out, chirp(a, b, 0.09, 1.2), at)
        return normalise(out, 0.28)
    if kind == "seasonSummer":  # crickets in the heat
        out = [s * 0.2 for s in looped_noise(1200, 900, lambda t: 1)]
        for k in range(12):
            wrap_mix(out, [s * 0.8 for s in chirp(4600, 4500, 0.035)], k * LOOP / 12)
        return normalise(out, 0.25)
    if kind == "seasonAutumn":  # wind in the leaves
        return normalise(looped_noise(520, 400, lambda t: 0.5 + 0.5 * math.sin(math.pi * t) ** 2), 0.3)
    if kind == "seasonWinter":  # a thin cold wind and a far chime
        out = looped_noise(1500, 250, lambda t: 0.6 + 0.4 * math.sin(2 * math.pi * t))
        wrap_mix(out, [s * 0.15 for s in bell(1318, 1.2)], 0.4)
        return normalise(out, 0.25)
    raise ValueError(kind)


# ---------------------------------------------------------------- clips

def effect(name):
    if name == "onBellStartDay":
        return normalise(bell(392, 1.5), 0.55)
    if name == "onBellEndDay":
        out = bell(330, 1.5)
        return normalise(fade(mix(out, bell(262, 0.95), 0.55, 0.8)[:int(1.5 * RATE)], 0.002, 0.2), 0.55)
    if name == "onBellEndSeason":
        out = bell(196, 1.5, 1.2)
        mix(out, bell(247, 1.5), 0, 0.5)
        mix(out, bell(294, 1.5), 0, 0.4)
        return normalise(out, 0.6)
    if name == "improvementDing":
        return normalise(bell(1047, 0.9, 0.8), 0.45)
    if name == "onCoinGained":
        out = clink(2637)
        return normalise(mix(out, clink(3136), 0.08), 0.45)
    if name == "onCoinSpent":
        out = clink(3136)
        return normalise(mix(out, clink(2349), 0.1), 0.4)
    if name == "onCardShowing":
        return normalise(swish(0.3, 1800, 3800), 0.3)
    if name == "onDecisionSelected":
        out = knock(220, 0.2)
        return normalise(mix(out, pluck(294, 0.3, 0.12), 0.01, 0.05), 0.45)
    if name == "onButtonTap":
        return normalise(knock(900, 0.07), 0.35)
    if name == "onMaximize":
        return normalise(swish(0.35, 600, 2400, True), 0.3)
    if name == "onMinimize":
        return normalise(swish(0.3, 600, 2200, False), 0.28)
    if name == "onGoToSleep":  # a falling lullaby
        out = silence(1.3)
        for k, f in enumerate((523, 440, 349)):
            mix(out, pluck(f, 0.6, 0.35), k * 0.3)
        return normalise(out, 0.4)
    if name == "endDayTransition":  # a dusky swell and a far bell
        out = swish(1.4, 200, 700, True)
        mix(out, bell(523, 1.0), 0.45, 0.12)
        return normalise(out, 0.4)
    if name == "burnOnStake":  # a whoosh of flame and crackling
        out = bandnoise(1.5, lambda t: 300 + 500 * t, 500, lambda t: min(1, t * 6) * (1 - t) ** 1.5)
        for _ in range(40):
            mix(out, knock(rng.uniform(1500, 3500), 0.02), rng.uniform(0.1, 1.4), rng.uniform(0.2, 0.6))
        return normalise(fade(out[:int(1.5 * RATE)], 0.01, 0.1), 0.45)
    if name == "improvement":  # a rising arpeggio
        out = silence(1.1)
        for k, f in enumerate((392, 494, 587, 784)):
            mix(out, pluck(f, 0.5, 0.3), k * 0.14)
        return normalise(out, 0.4)
    if name == "magicPotion":  # bubbles and a shimmer
        out = silence(1.1)
        for k in range(9):
            f = rng.uniform(500, 900) * (1 + k * 0.08)
            mix(out, fade(chirp(f, f * 1.8, 0.07, 1.0)), 0.05 + k * 0.1)
        mix(out, bell(1568, 0.9, 0.6), 0.2, 0.3)
        return normalise(out, 0.35)
    return ambience(name)


CLIPS = ["onMaximize", "onMinimize", "onCoinGained", "onCoinSpent", "onCardShowing", "onDecisionSelected", "onButtonTap",
         "onBellStartDay", "onBellEndDay", "onBellEndSeason", "mainMenuLoop", "endOfDayLoop", "tavernLoop", "seasonSpring",
         "seasonSummer", "seasonAutumn", "seasonWinter", "onGoToSleep", "endDayTransition", "burnOnStake", "improvement",
         "improvementDing", "magicPotion"]


# ---------------------------------------------------------------- voices

VOWELS = {  # first three formants of an adult male voice
    "a": (730, 1090, 2440), "e": (530, 1840, 2480), "i": (300, 2200, 2900),
    "o": (570, 840, 2410), "u": (320, 870, 2240), "@": (500, 1500, 2500),
}

# clip: (syllables, seconds per syllable, pitch contour over the clip, loudness, vowels)
MOODS = {
    "boast":       (4, 0.17, lambda t: 1.05 + 0.25 * t, 1.0, "aoa"),      # proud, rising
    "humility":    (3, 0.2, lambda t: 0.95 - 0.1 * t, 0.6, "u@e"),        # quiet, lowered
    "avarice":     (5, 0.12, lambda t: 1.0 + 0.05 * math.sin(9 * t), 0.8, "ie@"),  # quick muttering
    "modesty":     (3, 0.19, lambda t: 1.0, 0.65, "e@u"),
    "lust":        (3, 0.26, lambda t: 1.05 - 0.2 * t, 0.7, "ao@"),       # a slow sigh
    "chastity":    (3, 0.18, lambda t: 1.1 - 0.05 * t, 0.6, "ie@"),
    "anger":       (4, 0.14, lambda t: 1.35 - 0.35 * t, 1.0, "a@a"),      # sharp, falling
    "patience":    (3, 0.22, lambda t: 0.95 + 0.05 * math.sin(3 * t), 0.6, "o@u"),
    "nonchalance": (2, 0.32, lambda t: 0.95 - 0.2 * t, 0.6, "a@"),        # a yawn
    "diligence":   (5, 0.12, lambda t: 1.05 + 0.08 * t, 0.8, "e@i"),
    "consumption": (3, 0.2, lambda t: 0.9 + 0.1 * math.sin(6 * t), 0.75, "um@"),  # mm-hm, munching
    "abstinence":  (2, 0.22, lambda t: 1.0 - 0.08 * t, 0.55, "@e"),
    "envy":        (4, 0.16, lambda t: 1.1 + 0.2 * math.sin(math.pi * t), 0.8, "ie@"),  # whiny
    "kindness":    (3, 0.2, lambda t: 1.0 + 0.15 * t, 0.7, "a@e"),
    "special":     (2, 0.2, lambda t: 1.0 + 0.4 * t * t, 0.75, "@a"),     # a questioning "hm?"
}
CLIP_ORDER = list(MOODS)

VOICE_SETS = {  # name: (base pitch, formant scale, breathiness)
    "Male1": (98, 0.96, 0.15), "Male2": (112, 1.0, 0.25), "Male3": (126, 1.03, 0.1), "Male4": (140, 1.05, 0.3),
    "Female1": (190, 1.14, 0.2), "Female2": (208, 1.17, 0.3), "Female3": (226, 1.2, 0.15), "Female4": (244, 1.22, 0.25),
}


def mumble(set_name, clip):
    base, scale, breath = VOICE_SETS[set_name]
    count, per, contour, loud, vowels = MOODS[clip]
    voice_rng = random.Random(f"{set_name}/{clip}")
    syllables = []
    for k in range(count):
        letter = vowels[k % len(vowels)] if voice_rng.random() < 0.7 else voice_rng.choice("aeiou@")
        syllables.append((VOWELS.get(letter, VOWELS["u"] if letter == "m" else VOWELS["@"]), letter == "m",
                          per * voice_rng.uniform(0.8, 1.25)))
    total = sum(s[2] for s in syllables) + 0.08
    n = int(total * RATE)
    resonators = [Resonator() for _ in range(3)]
    out = [0.0] * n
    phase, t0, index = 0.0, 0.0, 0
    jitter = 0.0
    bounds = []
    for formants, hummed, seconds in syllables:
        bounds.append((t0, t0 + seconds, formants, hummed))
        t0 += seconds
    for i in range(n):
        t = i / RATE
        while index < len(bounds) - 1 and t >= bounds[index][1]:
            index += 1
        start, end, formants, hummed = bounds[index]
        local = min(1.0, max(0.0, (t - start) / (end - start)))
        nxt = bounds[min(index + 1, len(bounds) - 1)][2]
        glide = max(0.0, (local - 0.7) / 0.3)  # formants slide into the next vowel
        f = [(a + (b - a) * glide) * scale for a, b in zip(formants, nxt)]
        # syllable envelope: a soft onset, a dip between syllables
        env = math.sin(math.pi * local) ** 0.6 if t < t0 else 0.0
        jitter += (voice_rng.uniform(-1, 1) - jitter) * 0.002
        pitch = base * contour(t / t0 if t0 else 0) * (1 + 0.03 * math.sin(2 * math.pi * 5.5 * t) + 0.02 * jitter)
        pitch *= 1 + 0.06 * math.sin(math.pi * local)  # each syllable rises and falls a little
        phase += pitch / RATE
        phase -= math.floor(phase)
        source = (1 - 2 * phase) * (1 - breath) + voice_rng.uniform(-1, 1) * breath * 0.6
        if hummed:
            sample = resonators[0].step(source, 250 * scale, 80) * 2.2
        else:
            sample = (resonators[0].step(source, f[0], 90) + 0.6 * resonators[1].step(source, f[1], 120)
                      + 0.25 * resonators[2].step(source, f[2], 170))
        out[i] = sample * env
    out = lowpass(out, 3800)
    return normalise(fade(out, 0.01, 0.04), 0.55 * loud)


# ---------------------------------------------------------------- pools

def professions():
    with open(os.path.join(ROOT, "Data", "Professions.txt"), encoding="utf-8") as source:
        return [line.strip() for line in source if line.strip()]


def slug(name):
    """The file-name form of a profession: "Lord's Steward" -> "LordsSteward"."""
    return "".join(name.replace("'", "").split())


def write_text(relative, text):
    full = os.path.join(ROOT, relative)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w", encoding="utf-8", newline="\n") as out:
        out.write(text)


def main():
    for name in CLIPS:
        write_wav(f"Sounds/Clips/{name}.wav", effect(name))
    for set_name in VOICE_SETS:
        clips = {clip: write_wav(f"Sounds/Voices/{set_name}/{clip}.wav", mumble(set_name, clip)) for clip in CLIP_ORDER}
        write_text(f"Sounds/Voices/{set_name}.json", json.dumps(clips, indent=2) + "\n")
    males = [s for s in VOICE_SETS if s.startswith("Male")]
    females = [s for s in VOICE_SETS if s.startswith("Female")]
    names = professions()
    for k, name in enumerate(names):  # each profession hears two of the male and two of the female voices
        pool = {"name": name, "maleSets": [f"Sounds/Voices/{males[(k + j) % len(males)]}" for j in (0, 1)],
                "femaleSets": [f"Sounds/Voices/{females[(k + j) % len(females)]}" for j in (0, 1)]}
        write_text(f"Sounds/Pools/{slug(name)}.json", json.dumps(pool, indent=2) + "\n")
    write_text("Sounds/Pools/ToC.txt", "\n".join(slug(name) for name in names) + "\n")
    readme = ["# Sounds", "", "Generated by tools/sound/make_sounds.py; do not edit by hand. Mono 22050 Hz 16-bit WAV.",
              "Resource paths without the extension.", "",
              "- `Sounds/Clips/<field>`: the sound player's clips, one per field: " + ", ".join(CLIPS) + ".",
              "  The seven ambience clips (mainMenuLoop, endOfDayLoop, tavernLoop, season*) loop seamlessly.",
              "- `Sounds/Voices/<Set>` (JSON): a voice set, the fifteen clips by name (" + ", ".join(CLIP_ORDER) + "),",
              "  each a resource path `Sounds/Voices/<Set>/<clip>`. Sets: " + ", ".join(VOICE_SETS) + ".",
              "- `Sounds/Pools/<Slug>` (JSON): the voices of one profession: \"name\" (the profession, the pool's own name),",
              "  \"maleSets\" and \"femaleSets\" (voice-set resource paths). The slug is the profession without spaces",
              "  and apostrophes. `Sounds/Pools/ToC` names the pools, one slug per line."]
    write_text("Sounds/README.md", "\n".join(readme) + "\n")
    print(f"{len(CLIPS)} clips, {len(VOICE_SETS)} voice sets of {len(CLIP_ORDER)}, {len(names)} pools")


if __name__ == "__main__":
    main()
