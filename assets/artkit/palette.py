"""The one palette: jade, lacquer red, gold, ivory and ink."""

JADE_NIGHT = "#06231d"
JADE_DEEP = "#0b3b30"
JADE_DARK = "#115541"
JADE = "#1b7a58"
JADE_LIGHT = "#39a878"
JADE_PALE = "#a9dcc0"

LACQUER_NIGHT = "#3a0b0c"
LACQUER_DARK = "#701514"
LACQUER = "#a8231d"
LACQUER_LIGHT = "#d8492f"

GOLD_DEEP = "#6d4210"
GOLD_DARK = "#b17b26"
GOLD = "#e6b94f"
GOLD_LIGHT = "#fbe29a"
GOLD_PALE = "#fff6d6"

IVORY = "#fffbee"
IVORY_SHADE = "#efe5c8"
IVORY_DARK = "#c9bb95"

INK = "#20242b"
INK_BLUE = "#173a7a"
INK_BROWN = "#4a2a14"
INK_RED = "#c01f1f"
INK_GREEN = "#0d7a3e"

SLATE_DARK = "#3c4649"
SLATE = "#6f7c7f"
SLATE_LIGHT = "#c3cccc"

SKY = "#7fd0f0"
PLUM = "#b98ae6"
