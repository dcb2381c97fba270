"""Tile bodies, and the faces that are laid on them. gamePlay/tilesLayer says where a face stands on each body."""

from artkit import tiles
from artkit.svg import rect
from artkit.tiles import Attitude

HAND, MELD, MELD_CROSSWISE, SMALL, SMALL_CROSSWISE = (54, 78), (44, 62), (54, 51), (32, 45), (39, 37)

BODIES = {
    "poker_ownsp": (HAND, Attitude.STANDING),
    "poker_ownsp_3": (HAND, Attitude.FACE_UP),
    "poker_owndp": (MELD, Attitude.FACE_UP),
    "poker_owndp_back": (MELD, Attitude.FACE_DOWN),
    "poker_ownhpl": (MELD_CROSSWISE, Attitude.FACE_UP),
    "poker_ownhpa": (MELD_CROSSWISE, Attitude.FACE_DOWN),
    "ownsp_l": (SMALL, Attitude.STANDING),
    "majiangpai03": (SMALL, Attitude.STANDING_AWAY),
    "owndp_l": (SMALL, Attitude.FACE_UP),
    "majiangpai01": (SMALL, Attitude.FACE_DOWN),
    "ownhpl_l": (SMALL_CROSSWISE, Attitude.FACE_UP),
    "ownhpa_l": (SMALL_CROSSWISE, Attitude.FACE_DOWN),
}

FACE_NAMES = "yiwan erwan sanwan siwan wuwan liuwan qiwan bawan jiuwan dong nan xi bei zhong fa bai".split()

# Suffix of the frame name: width, height and rotation.
FACE_FORMS = {"": (50, 64, 0), "90%": (42, 51, 0), "60%": (30, 37, 0), "_lying": (50, 39, 270), "_lying2": (37, 28, 270)}


def locked_body():
    width, height = HAND
    shade = rect(0.5, 0.5, width - 1, height - 1.5, width * 0.12, fill="#3d524b", opacity=0.26)
    return tiles.body(width, height, Attitude.STANDING).over(shade)


def frames():
    for name, (size, attitude) in BODIES.items():
        yield f"tiles/tile/{name}", tiles.body(*size, attitude)
    yield "tiles/tile/poker_ownsp_2", locked_body()
    for kind, name in zip(tiles.KINDS, FACE_NAMES):
        for suffix, form in FACE_FORMS.items():
            yield f"tiles/tile/face/paimian_{name}{suffix}", tiles.face(kind, *form)
