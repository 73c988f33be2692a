"""Renders SVG drawings to PNG sprites.

One SVG unit is one canvas unit. On top of plain SVG a drawing may use

    <image href="emoji:1f331" .../>     an icon of the emoji package, by code point
    <image href="other.svg" .../>       another drawing, as a picture
    <include href="_shared.svg"/>       the content of another file (gradients, symbols)

and say on its root element how the game treats the sprite:

    data-border="left top right bottom"     nine-slice margins
    data-pivot="x y"                        0..1 from the lower left; the centre by default
    data-units="100"                        SVG units in one world unit
    data-density="1"                        pixels rendered for one SVG unit
    data-repeat="true"                      the picture tiles

A file whose name starts with "_" is only there to be used by others and is not packed.

Every PNG is stored without row filters: the game decodes it in about half the time, for a tenth more bytes.
"""

import base64
import re
import struct
import tempfile
import zlib
from functools import lru_cache
from pathlib import Path

from .common import CACHE, NODE_MODULES, AssetError, cached, replace_file, run

EMOJI = NODE_MODULES / "@lobehub/fluent-emoji-3d/assets"
FONT = NODE_MODULES / "@expo-google-fonts/nunito/800ExtraBold/Nunito_800ExtraBold.ttf"

ROOT_TAG = re.compile(r"<svg\b[^>]*>")
INCLUDE = re.compile(r'<include\s+href="([^"]+)"\s*/>')
PICTURE_LINK = re.compile(r'\bhref="(emoji:[^"]+|[^"#]+\.svg)"')
SPRITE_ATTRIBUTE = re.compile(r'\bdata-(border|pivot|units|density|repeat)="([^"]*)"')
PNG_HEADER_SIZE = 33


@lru_cache(maxsize=None)
def emoji(code_point):
    """The package's icon as a PNG."""
    for name in (code_point, code_point + "-fe0f"):
        path = EMOJI / f"{name}.webp"
        if path.is_file():
            return cached(b"unfiltered:" + path.read_bytes(),
                          lambda: _unfiltered(run(["dwebp", "-quiet", path, "-o", "-"])))
    raise AssetError(f"the emoji package has no icon {code_point}")


@lru_cache(maxsize=None)
def render(path):
    """The drawing as a PNG that carries its sprite settings."""
    drawing = _embed_pictures(_expand(path), path.parent)
    settings = dict(SPRITE_ATTRIBUTE.findall(_root_tag(drawing, path)[0]))
    command = ["rsvg-convert", "--unlimited", "--zoom", settings.get("density", "1")]
    source = drawing.encode()
    picture = cached(b"unfiltered:" + source,
                     lambda: _unfiltered(run(command, source, {"FONTCONFIG_FILE": _font_configuration()})))
    return _with_text_chunk(picture, "sprite", ";".join(f"{key}={value}" for key, value in settings.items()))


def _root_tag(drawing, path):
    tag = ROOT_TAG.search(drawing)
    if not tag:
        raise AssetError(f"{path.name} has no <svg> element")
    return tag


def _expand(path):
    if not path.is_file():
        raise AssetError(f"there is no drawing {path}")

    def content(match):
        other = _expand(path.parent / match[1])
        return other[_root_tag(other, path).end():other.rindex("</svg>")]

    return INCLUDE.sub(content, path.read_text(encoding="utf-8"))


def _embed_pictures(drawing, folder):
    def embedded(match):
        link = match[1]
        picture = emoji(link.removeprefix("emoji:")) if link.startswith("emoji:") else render((folder / link).resolve())
        return f'href="data:image/png;base64,{base64.b64encode(picture).decode()}"'

    return PICTURE_LINK.sub(embedded, drawing)


@lru_cache(maxsize=None)
def _font_configuration():
    """Lettering uses the game's font alone, so drawings come out the same on every machine."""
    path = CACHE / "fonts.conf"
    replace_file(path, f"<fontconfig><dir>{FONT.parent.resolve()}</dir>"
                       f"<cachedir>{CACHE.resolve()}/fonts</cachedir></fontconfig>".encode())
    return str(path)


def _unfiltered(picture):
    with tempfile.TemporaryDirectory() as folder:
        source, result = Path(folder) / "filtered.png", Path(folder) / "unfiltered.png"
        source.write_bytes(picture)
        run(["optipng", "-quiet", "-force", "-nx", "-f0", "-zc9", "-zm8", "-zs0", "-out", result, source])
        return result.read_bytes()


def _with_text_chunk(picture, keyword, text):
    if not text:
        return picture
    body = b"tEXt" + keyword.encode() + b"\0" + text.encode()
    chunk = struct.pack(">I", len(body) - 4) + body + struct.pack(">I", zlib.crc32(body))
    return picture[:PNG_HEADER_SIZE] + chunk + picture[PNG_HEADER_SIZE:]
