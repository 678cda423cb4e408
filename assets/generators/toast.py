"""The toast's plate: a navy bar with a gold sign at its left, where the message leaves room for it."""

from kit.sketch import GOLD, NAVY, WHITE, circle, document, ink, rect


def generate():
    width, height = 560, 76
    plate = rect(3, 3, width - 6, height - 6, NAVY, 22, **ink(4))
    shine = rect(12, 9, width - 24, 20, WHITE, 10, opacity=0.14)
    sign = circle(56, height / 2, 24, GOLD, **ink(3)) + rect(52, 22, 8, 20, WHITE, 3) + circle(56, 50, 4.5, WHITE)
    yield "sprites/push-note.png", document(width, height, plate, shine, sign)
