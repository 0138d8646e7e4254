"""Finds the producers of pictures, particle files and sounds.

Every module in assets/pictures/ may define
  PICTURES           {file name: function returning an SVG string, or (svg, (w, h))}
  FALLBACK_PICTURES  the same, used only when no module's PICTURES has the name
Every module in assets/particles/ defines PARTICLES {file name: dict}, and every
module in assets/sounds/ defines SOUNDS {file name: recipe}. Modules whose names
start with '_' and modules without these dicts (helpers such as toolart) are
skipped. A module that fails to import is reported and skipped, so one broken
file never stops the whole build.
"""

import glob
import hashlib
import importlib.util
import os
import sys
import traceback


def _modules(folder, warn):
    if folder not in sys.path:
        sys.path.insert(0, folder)
    for path in sorted(glob.glob(os.path.join(folder, "*.py"))):
        base = os.path.splitext(os.path.basename(path))[0]
        if base.startswith("_"):
            continue
        # Import under the plain name so helpers (import toolart) are shared.
        if base in sys.modules and getattr(sys.modules[base], "__file__", None) == path:
            yield path, sys.modules[base]
            continue
        try:
            config = importlib.util.spec_from_file_location(base, path)
            module = importlib.util.module_from_spec(config)
            sys.modules[base] = module
            config.loader.exec_module(module)
        except Exception:
            sys.modules.pop(base, None)
            warn("cannot load %s, skipped:\n%s" % (path, traceback.format_exc(limit=3)))
            continue
        yield path, module


def _collect(folder, attr, warn, fallback_attr=None):
    found = {}
    owner = {}
    fallbacks = {}
    for path, module in _modules(folder, warn):
        table = getattr(module, attr, None)
        if isinstance(table, dict):
            for name, producer in table.items():
                if name in found:
                    warn("'%s' is made by both %s and %s; using %s"
                         % (name, owner[name], os.path.basename(path), owner[name]))
                    continue
                found[name] = producer
                owner[name] = os.path.basename(path)
        if fallback_attr:
            table = getattr(module, fallback_attr, None)
            if isinstance(table, dict):
                for name, producer in table.items():
                    fallbacks.setdefault(name, (producer, os.path.basename(path)))
    for name, (producer, path) in fallbacks.items():
        if name not in found:
            found[name] = producer
            owner[name] = path
    return found, owner


def load_pictures(folder, warn):
    found, _ = _collect(folder, "PICTURES", warn, "FALLBACK_PICTURES")
    return found


def load_particles(folder, warn):
    found, _ = _collect(folder, "PARTICLES", warn)
    return found


def load_sounds(folder, warn):
    """Returns {name: (recipe, source digest)}; the digest covers every sound
    source file, so editing a helper rebuilds the sounds that may use it."""
    found, owner = _collect(folder, "SOUNDS", warn)
    digest = hashlib.sha256()
    for path in sorted(glob.glob(os.path.join(folder, "*.py"))):
        with open(path, "rb") as f:
            digest.update(f.read())
    here = os.path.dirname(os.path.abspath(__file__))
    with open(os.path.join(here, "soundgen.py"), "rb") as f:
        digest.update(f.read())
    common = digest.hexdigest()
    return {name: (recipe, common) for name, recipe in found.items()}


PLACEHOLDER_SVG = """<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">
<rect x="3" y="3" width="{iw}" height="{ih}" rx="14" fill="#ff00ff" stroke="#ffffff" stroke-width="4"/>
<path d="M14 14 L{x2} {y2} M{x2} 14 L14 {y2}" stroke="#ffffff" stroke-width="8" stroke-linecap="round"/>
</svg>"""


def placeholder_producer(name, size=(100, 100)):
    """A clearly visible stand-in: a magenta rounded rectangle with a cross."""
    w, h = size

    def make():
        return PLACEHOLDER_SVG.format(w=w, h=h, iw=w - 6, ih=h - 6, x2=w - 14, y2=h - 14), (w, h)
    make.placeholder = True
    return make
