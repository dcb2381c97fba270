"""The backdrop of every screen before the table."""

from artkit import scenery


def frames():
    yield "scenery/landscape", scenery.landscape()
    yield "scenery/top_bar", scenery.edge_bar(76, top=True)
    yield "scenery/bottom_bar", scenery.edge_bar(72, top=False)
