"""The one drawing kit of every picture in the game.

    units    the window's points, reference units and the picture scale K
    colours  mixing and shading, the outline rule, the patients' palette and
             the tools' colours
    svg      the SVG document of one picture in its own pixels (y down)
    shapes   outlined shapes and paths in pixels
    faces    shines, shadows, eyes, smiles and cheeks in pixels
    buttons  the frame's glossy tiles, and the tool buttons and icons of
             every phase
    held     tools held by the finger: drawn so their working end lies on
             the probe, and fitted onto buttons and icons
    screen   drawing in screen points (y up) for pictures that must line up
             on screen (the patients, the phase 1 mouth and tools)
    mouth    the phase 1 mouth and its tooth table

The look: flat, bright shapes with thick rounded outlines in a darker shade of
their own fill, one soft highlight, and a faint shadow under standing things.

    s = Svg(120, 120)
    s.add(blob(60, 60, 50, 44, fill="#7ec8ff"))
    s.add(eye(45, 50, 9), eye(75, 50, 9))
    return s.render()

The pixel vocabulary (svg, shapes, faces, buttons, colours) is importable from
the package itself; screen, mouth, units and held are used as modules.
"""

from .buttons import empty_tool_button, glossy_button, tool_button, tool_icon  # noqa: F401
from .colours import (BLUE, GREEN, INK, ORANGE, OUTLINE_WIDTH, PALETTE, PINK, PURPLE,  # noqa: F401
                      TOOL_COLOURS, YELLOW, darken, hexc, lighten, mix, outline_of, rgb, shade)
from .faces import cheek, closed_eye, eye, highlight, shadow, smile  # noqa: F401
from .shapes import (blob, blob_points, circle, ellipse, group, heart_path, line, path,  # noqa: F401
                     polygon, polyline, rect, rotate, rounded_polygon_path, smooth_closed,
                     smooth_open, sparkle, star, star_points, text)
from .svg import Svg  # noqa: F401
from .units import K  # noqa: F401
