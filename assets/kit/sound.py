"""Small building blocks of synthesised sound: mono samples between -1 and 1 at the pack's sample rate."""

import math
import random

RATE = 44100
TAU = 2 * math.pi


def silence(seconds):
    return [0.0] * int(seconds * RATE)


def note_frequency(name):
    """ "A4" is 440 Hz; sharps are written "C#5"."""
    steps = {"C": -9, "D": -7, "E": -5, "F": -4, "G": -2, "A": 0, "B": 2}
    semitone = steps[name[0]] + (1 if name[1] == "#" else 0)
    octave = int(name[-1])
    return 440.0 * 2 ** ((semitone + 12 * (octave - 4)) / 12)


def envelope(count, attack, release, hold=None):
    """Per-sample gains: a linear attack, an optional flat hold, then an exponential fall over the rest."""
    attack_n = max(1, int(attack * RATE))
    hold_n = count - attack_n if hold is None else int(hold * RATE)
    gains = []
    for i in range(count):
        if i < attack_n:
            gains.append(i / attack_n)
        elif i < attack_n + hold_n:
            gains.append(1.0)
        else:
            gains.append(math.exp(-(i - attack_n - hold_n) / (release * RATE)))
    return gains


def tone(frequency, seconds, attack=0.005, release=0.2, partials=((1, 1.0),), glide=1.0, vibrato=0.0):
    """A note of harmonic or inharmonic partials, (ratio, level), decaying after its attack.

    `glide` is the ratio the pitch reaches by the end; `vibrato` a depth in semitones at 5.5 Hz."""
    count = int(seconds * RATE)
    gains = envelope(count, attack, release, hold=0)
    phases = [0.0] * len(partials)
    samples = []
    for i in range(count):
        progress = i / count
        bend = glide**progress
        if vibrato:
            bend *= 2 ** (vibrato * math.sin(TAU * 5.5 * i / RATE) / 12)
        value = 0.0
        for p, (ratio, level) in enumerate(partials):
            phases[p] += TAU * frequency * ratio * bend / RATE
            value += level * math.sin(phases[p])
        samples.append(value * gains[i])
    return samples


def noise(seconds, seed):
    generator = random.Random(seed)
    return [generator.uniform(-1, 1) for _ in range(int(seconds * RATE))]


def lowpass(samples, cutoff):
    k = 1 - math.exp(-TAU * cutoff / RATE)
    out, state = [], 0.0
    for value in samples:
        state += k * (value - state)
        out.append(state)
    return out


def highpass(samples, cutoff):
    low = lowpass(samples, cutoff)
    return [a - b for a, b in zip(samples, low)]


def bandpass(samples, low, high):
    return lowpass(highpass(samples, low), high)


def shaped(samples, gains):
    return [s * g for s, g in zip(samples, gains)]


def mix(into, samples, at=0.0, level=1.0, wrap=False):
    """Adds the samples from `at` seconds on, growing `into` as needed, or wrapping round its end."""
    start = int(at * RATE)
    if not wrap and len(into) < start + len(samples):
        into.extend([0.0] * (start + len(samples) - len(into)))
    size = len(into)
    for i, value in enumerate(samples):
        into[(start + i) % size if wrap else start + i] += value * level
    return into


def normalised(samples, peak=0.7, rms=None):
    """Scaled to the peak, or to the loudness when that is given and the peak allows it."""
    top = max((abs(s) for s in samples), default=0) or 1.0
    scale = peak / top
    if rms:
        loudness = math.sqrt(sum(s * s for s in samples) / max(1, len(samples))) or 1.0
        scale = min(scale, rms / loudness)
    return [s * scale for s in samples]


def faded(samples, fade_in=0.005, fade_out=0.02):
    count = len(samples)
    a, b = max(1, int(fade_in * RATE)), max(1, int(fade_out * RATE))
    return [s * min(1.0, i / a, (count - 1 - i) / b) for i, s in enumerate(samples)]


def crowd(seconds, seed, brightness=1.0, swell=None, voices=6):
    """A crowd's roar: bands of noise whose loudness wanders, as many people shout and stop."""
    count = int(seconds * RATE)
    generator = random.Random(seed)
    out = [0.0] * count
    for voice in range(voices):
        centre = generator.uniform(350, 1300) * brightness
        band = bandpass(noise(seconds, seed * 31 + voice), centre * 0.6, centre * 1.6)
        rate, phase = generator.uniform(0.3, 1.4), generator.uniform(0, TAU)
        for i in range(count):
            out[i] += band[i] * (0.6 + 0.4 * math.sin(phase + TAU * rate * i / RATE))
    if swell:
        out = shaped(out, swell(count))
    return out


def whistle(seconds, seed):
    """A fan's two-finger whistle: a bright glide with a wobble."""
    generator = random.Random(seed)
    start = generator.uniform(1800, 2600)
    return tone(start, seconds, attack=0.03, release=seconds / 2, glide=generator.uniform(0.8, 1.25), vibrato=0.3)


def knock(frequencies, seconds=0.12, decay=0.03, seed=1, click=0.4):
    """Something hard being struck: a few damped resonances and a short click of noise."""
    out = [0.0] * int(seconds * RATE)
    for index, frequency in enumerate(frequencies):
        mix(out, tone(frequency, seconds, attack=0.0005, release=decay / (1 + 0.4 * index)), level=1 / (1 + index))
    burst = shaped(bandpass(noise(0.015, seed), 1500, 6000), envelope(int(0.015 * RATE), 0.0005, 0.004, hold=0))
    return mix(out, burst, level=click)


def bell(frequency, seconds=0.6, level=1.0):
    """A small bright bell, like a coin."""
    partials = ((1, 1.0), (2.76, 0.45), (5.4, 0.25), (8.93, 0.1))
    return [s * level for s in tone(frequency, seconds, attack=0.002, release=seconds / 3, partials=partials)]


def brass(frequency, seconds, level=1.0):
    """A soft horn: odd and even harmonics with a gentle attack."""
    partials = ((1, 1.0), (2, 0.5), (3, 0.33), (4, 0.2), (5, 0.12))
    return [s * level for s in tone(frequency, seconds, attack=0.03, release=seconds * 0.8, partials=partials)]
