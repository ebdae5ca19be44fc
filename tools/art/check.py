"""Checks the generated portraits and voices against the profession list.

    python3 tools/art/check.py

Every profession in content/Data/Professions.txt needs a portrait pool with
at least one male and one female portrait and a voice pool with at least one
male and one female voice set, found by the pool's "name"; every line of
both tables of contents needs its pool, and every path a pool or voice set
names needs its file. Prints
each problem and exits with 1 when there is any.
"""

import json
import os
import sys

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", "..", "content"))
VOICE_CLIPS = ["boast", "humility", "avarice", "modesty", "lust", "chastity", "anger", "patience", "nonchalance",
               "diligence", "consumption", "abstinence", "envy", "kindness", "special"]


def lines(relative):
    with open(os.path.join(ROOT, relative), encoding="utf-8") as source:
        return [line for line in source.read().replace("\r", "\n").split("\n") if line.strip()]


def exists(resource, extensions):
    return any(os.path.isfile(os.path.join(ROOT, resource + ext)) for ext in extensions)


def load(resource, problems):
    try:
        with open(os.path.join(ROOT, resource + ".json"), encoding="utf-8") as source:
            return json.load(source)
    except (OSError, ValueError) as error:
        problems.append(f"{resource}: {error}")
        return None


def check_pools(kind, male_key, female_key, professions, problems, check_entry):
    toc = lines(f"{kind}/Pools/ToC.txt")
    for entry in toc:
        if ".." in entry.split("/") or "\\" in entry:
            problems.append(f"{kind}/Pools/ToC: refused entry {entry!r}")
    named = set()
    for entry in toc:
        pool = load(f"{kind}/Pools/{entry}", problems)
        if pool is None:
            continue
        if not isinstance(pool.get("name"), str) or not pool["name"]:
            problems.append(f"{kind}/Pools/{entry}: no name")
        named.add(pool.get("name"))
        for key in (male_key, female_key):
            if not pool.get(key):
                problems.append(f"{kind}/Pools/{entry}: no {key}")
            for resource in pool.get(key, []):
                check_entry(resource, problems)
    for profession in professions:
        if profession not in named:
            problems.append(f"{kind}: no pool named {profession}")


def check_sprite(resource, problems):
    if not exists(resource, (".svg", ".png")):
        problems.append(f"missing sprite {resource}")


CHECKED_VOICES = set()


def check_voice(resource, problems):
    if resource in CHECKED_VOICES:  # many pools share a voice set
        return
    CHECKED_VOICES.add(resource)
    voice = load(resource, problems)
    if voice is None:
        return
    for clip in VOICE_CLIPS:
        if clip not in voice:
            problems.append(f"{resource}: no {clip}")
        elif not exists(voice[clip], (".ogg", ".wav")):
            problems.append(f"{resource}: missing sound {voice[clip]}")


def main():
    problems = []
    professions = lines("Data/Professions.txt")
    check_pools("Portraits", "maleIcons", "femaleIcons", professions, problems, check_sprite)
    check_pools("Sounds", "maleSets", "femaleSets", professions, problems, check_voice)
    check_sprite("MiscImages/RandomPerson", problems)
    for problem in problems:
        print(problem)
    print(f"{len(professions)} professions checked, {len(problems)} problems")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
