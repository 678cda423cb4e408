"""The game's twenty sound effects: bat, ball, stumps, coins, buttons, the crowd and short fanfares."""

import math

from kit.sound import RATE, bell, brass, crowd, envelope, faded, knock, lowpass, mix, noise, normalised
from kit.sound import note_frequency as hz
from kit.sound import shaped, silence, tone, whistle

FOLDER = "sound/andr/"
# Effects play at the same loudness, short ones a little quieter since they are sharper.
LOUD, SHARP = 0.7, 0.55
LOUDNESS = 0.13


def _swell(rise, fall):
    def gains(count):
        top = int(rise * RATE)
        return [min(1.0, i / max(1, top)) * (math.exp(-(i - top) / (fall * RATE)) if i > top else 1.0)
                for i in range(count)]
    return gains


def _cheer(seconds, seed, whistles):
    out = crowd(seconds, seed, brightness=1.2, swell=_swell(0.25, seconds / 2.5))
    for index in range(whistles):
        mix(out, whistle(0.5, seed + index), at=0.2 + index * seconds / (whistles + 1), level=0.35)
    return out


def _fanfare(notes, step, level=1.0):
    out = []
    for index, (name, length) in enumerate(notes):
        mix(out, brass(hz(name), length * step, level), at=sum(n[1] for n in notes[:index]) * step)
    return out


def _bat_hit():
    # Willow on leather: a bright crack over a woody body.
    return knock([720, 1330, 2150, 3100], seconds=0.25, decay=0.05, seed=3, click=0.7)


def _ball_pitch():
    thud = tone(150, 0.18, attack=0.001, release=0.04, glide=0.6)
    dust = shaped(lowpass(noise(0.18, 5), 900), envelope(int(0.18 * RATE), 0.001, 0.03, hold=0))
    return mix(thud, dust, level=0.5)


def _ball_catch():
    smack = tone(230, 0.2, attack=0.001, release=0.05, glide=0.8)
    leather = shaped(lowpass(noise(0.2, 7), 1800), envelope(int(0.2 * RATE), 0.001, 0.02, hold=0))
    return mix(smack, leather, level=0.8)


def _bowled():
    # The ball hits the stumps, they clatter, the bails fly.
    out = knock([880, 1520, 2400], seconds=0.3, decay=0.06, seed=11, click=0.8)
    for index, (at, pitch) in enumerate([(0.05, 1180), (0.09, 990), (0.16, 1640), (0.24, 1400), (0.31, 1800)]):
        mix(out, knock([pitch, pitch * 1.7], seconds=0.15, decay=0.025, seed=20 + index), at=at, level=0.45)
    return mix(out, _cheer(1.6, 13, 1), at=0.25, level=0.35)


def _button():
    return tone(1760, 0.06, attack=0.001, release=0.012, partials=((1, 1.0), (2, 0.3)))


def _button_power():
    return faded(tone(420, 0.22, attack=0.01, release=0.08, partials=((1, 1.0), (3, 0.2)), glide=2.6))


def _coin_buy():
    out = bell(hz("B5"), 0.5)
    return mix(out, bell(hz("E6"), 0.7), at=0.08)


def _coins_pour():
    out = []
    for index in range(10):
        pitch = hz("E6") * 2 ** ((index % 5) * 2 / 12) * (1 + 0.01 * (index % 3))
        mix(out, bell(pitch, 0.35, 0.8), at=index * 0.07)
    return out


def _coin_toss():
    ring = tone(2130, 0.9, attack=0.001, release=0.35, partials=((1, 1.0), (2.52, 0.5), (3.71, 0.3)))
    spinning = [s * (0.55 + 0.45 * math.cos(2 * math.pi * 14 * i / RATE)) for i, s in enumerate(ring)]
    return mix(spinning, knock([520, 1400], seconds=0.2, decay=0.04, seed=17, click=0.3), at=0.75, level=0.6)


def _toast():
    out = bell(hz("G5"), 0.4, 0.8)
    return mix(out, bell(hz("D6"), 0.5, 0.8), at=0.1)


def generate():
    effects = {
        "ambi_2.ogg": (_cheer(1.6, 1, 1), LOUD),
        "ambi_4.ogg": (_cheer(2.4, 2, 2), LOUD),
        "ambi_6.ogg": (_cheer(3.2, 3, 4), LOUD),
        # A groan that swells and fades, for a wicket.
        "ambi_out.ogg": (crowd(2.2, 4, brightness=0.7, swell=_swell(0.15, 0.8)), LOUD),
        "ambi_win.ogg": (mix(_cheer(3.6, 5, 5), _fanfare([("C5", 1), ("E5", 1), ("G5", 1), ("C6", 3)], 0.14), at=0.3,
                             level=0.8), LOUD),
        "ball_catch.ogg": (_ball_catch(), SHARP),
        "ball_hit.ogg": (_bat_hit(), SHARP),
        "ball_pitch.ogg": (_ball_pitch(), SHARP),
        "bowled.ogg": (_bowled(), LOUD),
        "button.ogg": (_button(), SHARP * 0.8),
        "button_power.ogg": (_button_power(), SHARP),
        "coin_buy.ogg": (_coin_buy(), SHARP),
        "comment_4.ogg": (_fanfare([("G4", 1), ("G4", 1), ("C5", 3)], 0.12), LOUD),
        "comment_6.ogg": (_fanfare([("C5", 1), ("E5", 1), ("G5", 1), ("C6", 4)], 0.11), LOUD),
        "comment_6_2.ogg": (_fanfare([("D5", 1), ("F#5", 1), ("A5", 2), ("D6", 4)], 0.1), LOUD),
        "comment_catch.ogg": (mix(_fanfare([("A4", 1), ("E5", 1), ("A5", 3)], 0.12), _cheer(1.8, 6, 1), level=0.5),
                              LOUD),
        "comment_cheerup.ogg": (_fanfare([("C5", 1), ("D5", 1), ("E5", 1), ("G5", 1), ("E5", 1), ("G5", 3)], 0.1),
                                LOUD),
        "intro.ogg": (_toast(), SHARP),
        "winMoneyAdd.ogg": (_coins_pour(), SHARP),
        "coin_toss.ogg": (_coin_toss(), SHARP),
    }
    for name, (samples, peak) in effects.items():
        # A little room before and after, so that no player cuts the first or last sound.
        yield FOLDER + name, silence(0.01) + faded(normalised(samples, peak=peak, rms=LOUDNESS)) + silence(0.05)
