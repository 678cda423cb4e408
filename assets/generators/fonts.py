"""The typefaces, copied from the system's packages, and the fonts made of them."""
import pathlib

SYSTEM = pathlib.Path("/usr/share/fonts")
FACES = {
    "fonts/display.otf": "opentype/league-spartan/LeagueSpartan-Bold.otf",
    "fonts/devanagari.ttf": "truetype/lohit-devanagari/Lohit-Devanagari.ttf",
    "fonts/fallback.ttf": "truetype/dejavu/DejaVuSans-Bold.ttf",
}
INK = "#10233f"
# path: (size, fill, outlined)
FONTS = {
    "ui/outlined.fnt": (26, "#ffffff", True),
    "ui/plain.fnt": (26, "#ffffff", False),
    "ToolData/blue_22/font.fnt": (24, "#c9e8ff", True),
    "ToolData/Black_32/font.fnt": (32, "#ffffff", True),
    "ToolData/White_14/font.fnt": (20, "#ffffff", True),
    "Layers/GamePlay/tutorial/52_font/font.fnt": (52, "#ffffff", True),
}


def generate():
    for path, source in FACES.items():
        yield path, (SYSTEM / source).read_bytes()
    face, *fallbacks = FACES
    pictures = {"^": "ui/icon/coin.png", "}": "ui/icon/trophy.png", "{": "ui/icon/wicket.png"}
    for path, (size, fill, outlined) in FONTS.items():
        font = {"face": face, "fallbacks": fallbacks, "size": size, "fill": fill, "pictures": pictures}
        if outlined:
            font.update(outline=INK, outlineWidth=0.085, shadow=0.06)
        yield path, font
