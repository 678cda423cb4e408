"""The four looping tracks: the ground's ambience, the title tune, the lobby tune and the tournament tune."""

import functools

from kit.sound import RATE, bandpass, crowd, envelope, highpass, mix, noise, normalised, shaped, tone
from kit.sound import note_frequency as hz

FOLDER = "sound/andr/"
MUSIC_PEAK, MUSIC_LOUDNESS = 0.6, 0.16

PAD = ((1, 1.0), (2, 0.18), (3, 0.06))
PLUCK = ((1, 1.0), (2, 0.35), (3, 0.15), (4, 0.05))
BASS = ((1, 1.0), (2, 0.4), (3, 0.1))


@functools.lru_cache(maxsize=None)
def _note(name, seconds, partials, attack, release, octave=0):
    frequency = hz(name) * 2**octave
    return tuple(tone(frequency, seconds, attack=attack, release=release, partials=partials))


@functools.lru_cache(maxsize=None)
def _kick():
    return tuple(tone(120, 0.25, attack=0.001, release=0.07, glide=0.4))


@functools.lru_cache(maxsize=None)
def _snare():
    body = tone(190, 0.18, attack=0.001, release=0.04)
    rattle = shaped(bandpass(noise(0.18, 41), 1200, 7000), envelope(int(0.18 * RATE), 0.001, 0.05, hold=0))
    return tuple(a * 0.5 + b for a, b in zip(body, rattle))


@functools.lru_cache(maxsize=None)
def _hat():
    return tuple(shaped(highpass(noise(0.05, 43), 6000), envelope(int(0.05 * RATE), 0.001, 0.012, hold=0)))


def _mix(into, samples, at, level):
    # Tails run over the loop's end into its start, so the track loops without a seam.
    return mix(into, samples, at=at, level=level, wrap=True)


def _track(bpm, chords, melody, bass_pattern, drum_pattern, pad_level=0.09, lead_level=0.22):
    """A loop of one bar per chord. The melody is (note or None, beats); patterns are per eighth of a bar."""
    beat = 60 / bpm
    bar = 4 * beat
    out = [0.0] * int(len(chords) * bar * RATE)
    for index, chord in enumerate(chords):
        start = index * bar
        for name in chord:
            _mix(out, _note(name, bar, PAD, 0.08, bar * 0.7), start, pad_level)
        for eighth, hit in enumerate(bass_pattern):
            if hit:
                _mix(out, _note(chord[0], beat, BASS, 0.005, 0.18, -1), start + eighth * beat / 2, 0.32 * hit)
        for eighth, (kick, snare, hat) in enumerate(drum_pattern):
            at = start + eighth * beat / 2
            if kick:
                _mix(out, _kick(), at, 0.45)
            if snare:
                _mix(out, _snare(), at, 0.18)
            if hat:
                _mix(out, _hat(), at, 0.08)
    at = 0.0
    for name, beats in melody:
        if name:
            _mix(out, _note(name, beats * beat + 0.2, PLUCK, 0.006, 0.22 + 0.08 * beats), at, lead_level)
        at += beats * beat
    return normalised(out, peak=MUSIC_PEAK, rms=MUSIC_LOUDNESS)


# Per eighth: bass strength; drums as (kick, snare, hat).
STEADY_BASS = (1, 0, 0.6, 0, 1, 0, 0.6, 0.4)
DRIVING_BASS = (1, 0.6, 0.8, 0.6, 1, 0.6, 0.8, 0.6)
SOFT_BASS = (1, 0, 0, 0, 0.7, 0, 0, 0)
BACKBEAT = tuple((e in (0, 4, 5), e in (2, 6), True) for e in range(8))
LIGHT = tuple((e in (0, 4), False, e % 2 == 0) for e in range(8))
FOUR_ON_FLOOR = tuple((e % 2 == 0, e in (2, 6), True) for e in range(8))


def _title():
    d, a, bm, g = ("D4", "F#4", "A4"), ("A3", "C#4", "E4"), ("B3", "D4", "F#4"), ("G3", "B3", "D4")
    melody = [("F#5", 1), ("A5", 1), ("E5", 1.5), ("D5", 0.5), ("C#5", 1), ("E5", 1), ("A4", 2),
              ("B4", 1), ("D5", 1), ("F#5", 1.5), ("E5", 0.5), ("D5", 1), ("B4", 1), ("G4", 1), ("A4", 1),
              ("F#5", 1), ("A5", 1), ("B5", 1), ("A5", 1), ("E5", 1), ("C#5", 1), ("E5", 2),
              ("D5", 1), ("B4", 1), ("G4", 1), ("B4", 1), ("C#5", 1), ("E5", 1), ("D5", 2)]
    return _track(116, [d, a, bm, g, d, a, g, a], melody, STEADY_BASS, BACKBEAT)


def _lobby():
    am, f, c, g = ("A3", "C4", "E4"), ("F3", "A3", "C4"), ("C4", "E4", "G4"), ("G3", "B3", "D4")
    melody = [("E5", 1.5), ("C5", 0.5), ("A4", 2), ("F4", 1), ("A4", 1), ("C5", 2),
              ("G4", 1), ("C5", 1), ("E5", 1.5), ("D5", 0.5), ("B4", 2), (None, 2),
              ("A4", 1), ("C5", 1), ("E5", 1), ("A5", 1), ("F5", 1.5), ("E5", 0.5), ("C5", 2),
              ("E5", 1), ("D5", 1), ("C5", 1), ("B4", 1), ("A4", 3), (None, 1)]
    return _track(100, [am, f, c, g, am, f, c, g], melody, SOFT_BASS, LIGHT, pad_level=0.11, lead_level=0.2)


def _tournament():
    em, c, g, d, b = ("E3", "G3", "B3"), ("C4", "E4", "G4"), ("G3", "B3", "D4"), ("D4", "F#4", "A4"), \
        ("B3", "D#4", "F#4")
    melody = [("B4", 0.5), ("E5", 0.5), ("G5", 1), ("F#5", 0.5), ("E5", 0.5), ("B4", 1),
              ("C5", 0.5), ("E5", 0.5), ("G5", 1), ("A5", 1), ("G5", 1),
              ("D5", 0.5), ("G5", 0.5), ("B5", 1), ("A5", 0.5), ("G5", 0.5), ("D5", 1),
              ("F#5", 1), ("A5", 1), ("F#5", 1), ("D5", 1),
              ("E5", 0.5), ("G5", 0.5), ("B5", 1), ("A5", 0.5), ("G5", 0.5), ("E5", 1),
              ("E5", 1), ("G5", 1), ("C6", 1), ("B5", 1),
              ("A5", 1), ("F#5", 1), ("D5", 1), ("A5", 1),
              ("F#5", 1), ("D#5", 1), ("B4", 2)]
    return _track(128, [em, c, g, d, em, c, d, b], melody, DRIVING_BASS, FOUR_ON_FLOOR)


def _ambience(seconds=10.0, overlap=1.0):
    """The murmur of a ground between the balls; its end is blended into its start."""
    samples = crowd(seconds + overlap, 71, brightness=0.6, voices=8)
    loop, blend = samples[: int(seconds * RATE)], int(overlap * RATE)
    for i in range(blend):
        weight = i / blend
        loop[i] = loop[i] * weight + samples[len(loop) + i] * (1 - weight)
    return normalised(loop, peak=MUSIC_PEAK, rms=MUSIC_LOUDNESS * 0.8)


def generate():
    yield FOLDER + "ambi_loop.ogg", _ambience()
    yield FOLDER + "bgm_title.ogg", _title()
    yield FOLDER + "bgm_pvp_enter.mp3", _lobby()
    yield FOLDER + "bgm_game_splash.mp3", _tournament()
