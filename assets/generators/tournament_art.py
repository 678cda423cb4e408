"""The pictures, animations and particles of the tournament screens and the trophy room."""
import plistlib

INK = "#10233f"
# (light, dark) of each cup: the six ranks that both kinds of tournament share.
METALS = [("#f0b27a", "#b4672c"), ("#f4f8fc", "#9fb1c6"), ("#ffe27a", "#f2a616"),
          ("#8df0b4", "#1fa463"), ("#9fd8ff", "#2578e0"), ("#f5a9ff", "#a233d1")]
GOLD, SILVER, DULL = METALS[2], METALS[1], ("#5d7193", "#3b4d6d")
STAR = "M0-20 6-7 20-6 9 4 12 18 0 11-12 18-9 4-20-6-6-7Z"


def svg(width, height, body):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
            f'stroke-linejoin="round" stroke-linecap="round">{body}</svg>')


def cup(metal, grand=False, star=True):
    light, dark = metal
    handles = "M40 38H16C14 70 28 82 48 86M120 38H144C146 70 132 82 112 86"
    crown = '<path d="M52 24 46 4 66 14 80 3 94 14 114 4 108 24Z"/>' if grand else ""
    badge = f'<path d="{STAR}" transform="translate(80 62)" fill="#fff" opacity=".85"/>' if star else ""
    return svg(160, 170, f'''
      <linearGradient id="m" x2="1" y2=".6"><stop stop-color="{light}"/><stop offset="1" stop-color="{dark}"/></linearGradient>
      <path d="{handles}" fill="none" stroke="{INK}" stroke-width="17"/>
      <path d="{handles}" fill="none" stroke="{light}" stroke-width="8"/>
      <g fill="url(#m)" stroke="{INK}" stroke-width="5">{crown}
        <path d="M70 100H90L94 132H66Z"/><path d="M36 24H124C126 76 112 108 80 108S34 76 36 24Z"/>
        <rect x="52" y="128" width="56" height="14" rx="5"/>
        <rect x="38" y="142" width="84" height="24" rx="6" fill="#3a2a2a"/></g>
      <rect x="60" y="149" width="40" height="10" rx="3" fill="{light}"/>
      <path d="M48 36C48 58 51 74 58 86" fill="none" stroke="#fff" stroke-width="6" opacity=".5"/>{badge}''')


def disc(fill, extra=""):
    return svg(96, 96, f'<circle cx="48" cy="48" r="48" fill="{fill}"/>{extra}')


def figure(fill):
    return f'<g fill="{fill}"><circle cx="48" cy="37" r="16"/><path d="M19 78a30 27 0 0 1 58 0 42 42 0 0 1-58 0Z"/></g>'


def live_user_armature():
    def blip(opacity, scale):
        return {"opacity": opacity, "scale": scale}

    return {
        "box": [-32, -16, 64, 32], "fps": 30,
        "images": {"halo": {"file": "tournament/live_halo.png"}, "spark": {"file": "tournament/spark.png"}},
        "bones": [{"name": "halo", "image": "halo", "opacity": 0}, {"name": "spark", "image": "spark", "at": [8, 8], "opacity": 0}],
        "movements": [
            {"name": "liveMatch_anim", "frames": 36, "loop": True,
             "tracks": {"halo": [{"f": 0, **blip(255, 0.9)}, {"f": 36, **blip(0, 1.3), "ease": "out"}]}},
            {"name": "coin_shine", "frames": 60, "loop": True,
             "tracks": {"spark": [{"f": 0, **blip(255, 0)}, {"f": 10, "scale": 0.8, "rotation": 45}, {"f": 22, "scale": 0, "rotation": 90}]}},
        ],
    }


def joining_armature():
    def roll(name, reach):
        keys = [{"f": 0, "x": -reach}, {"f": 45, "x": reach, "rotation": 720}, {"f": 90, "x": -reach, "rotation": 0}]
        return {"name": name, "frames": 90, "loop": True, "tracks": {"ball": keys}}

    return {"box": [-240, -20, 480, 40], "fps": 30, "images": {"ball": {"file": "ui/icon/ball.png"}},
            "bones": [{"name": "ball", "image": "ball", "scale": 0.55}],
            "movements": [roll("4_player_joint_anim", 120), roll("8_player_joint_anim", 230)]}


def generate():
    for rank, metal in enumerate(METALS):
        yield f"tournament/trophy_{rank}.png", cup(metal)
        yield f"tournament/trophy_{rank + len(METALS)}.png", cup(metal, grand=True)
    yield "tournament/trophy_grey.png", cup(DULL, star=False)
    yield "tournament/trophy_grand_grey.png", cup(DULL, grand=True, star=False)
    yield "tournament/cup.png", cup(GOLD)
    yield "tournament/cup_grand.png", cup(GOLD, grand=True)
    yield "tournament/cup_silver.png", cup(SILVER)

    yield "tournament_02_round.png", disc("#fff")
    yield "img.png", disc("#52668c", figure("#8497b8"))
    yield "tournament/seat_taken.png", disc("#4cc445", figure("#fff"))
    # The seat that the next entrant takes: a dashed ring with three dots, over the blinking seat.
    yield "tournament/seat_waiting.png", svg(104, 104, '<circle cx="52" cy="52" r="47" fill="none" stroke="#ffffff" stroke-width="6" '
                                                       'stroke-dasharray="16 10"/>' + "".join(
                                                           f'<circle cx="{x}" cy="88" r="6" fill="#fff" stroke="{INK}" stroke-width="2"/>'
                                                           for x in (34, 52, 70)))
    yield "tournament/ball_slot.png", svg(46, 46, '<circle cx="23" cy="23" r="20" fill="none" stroke="#8fd0ff" stroke-width="3" '
                                                 'stroke-dasharray="7 5"/>')
    yield "tournament/seat_ring.png", svg(104, 104, '<circle cx="52" cy="52" r="48" fill="none" stroke="#ffe066" stroke-width="6" stroke-dasharray="24 13.7"/>')
    cross = '<path d="M12 12 52 52M52 12 12 52" stroke="{}" stroke-width="{}"/>'
    yield "tournament/eliminated.png", svg(64, 64, cross.format(INK, 17) + cross.format("#f0434b", 10))
    yield "tournament/live_halo.png", svg(76, 44, '<rect x="2" y="2" width="72" height="40" rx="16" fill="none" stroke="#ff6b6b" stroke-width="4"/>')
    yield "tournament/spark.png", svg(32, 32, '<path d="M16 0Q18 14 32 16 18 18 16 32 14 18 0 16 14 14 16 0Z" fill="#fff"/>')

    yield "TournamentAnim/liveUser_anim/liveUser_anim.ExportJson", live_user_armature()
    yield "TournamentAnim/joint_player_loading/joint_player_loading.ExportJson", joining_armature()
    yield "TournamentParticle/yellowBig/dulvar_yellow_big.plist", plistlib.dumps({
        "image": "tournament/spark.png", "count": 120, "duration": 1.5, "life": 1.6, "lifeSpread": 0.5, "speed": 420,
        "speedSpread": 200, "startSize": 38, "sizeSpread": 14, "endSize": 10, "spinSpread": 240, "gravity": [0, -320],
        "startColor": "#ffe066", "endColor": "#ffb30000",
    }).decode()
