#!/usr/bin/env python3
"""Packs assets/ into the content folder that the game reads.

    assets/resources/       ->  OUT/resources/, read by path
    assets/bundles/NAME/    ->  OUT/bundles/Android/NAME, a zip whose bytes depend on its content alone
    assets/icons.csv        ->  sprites in OUT/resources/ that are plain emoji
    assets/texts/*.csv      ->  the localization sheet, in both places

Drawings become PNG and scores become sound; all else is copied. Renders are cached by content.
"""

import argparse
import csv
import io
import sys
import zipfile
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

from packer import pictures, sounds, texts
from packer.common import ASSETS, AssetError, replace_file

PLATFORM = "Android"
LOCALIZATION_SHEET = "QB Balance - Localization.csv"
CONVERTERS = {
    ".svg": (".png", pictures.render),
    ".abc": (".ogg", sounds.render_score),
    ".sox": (".ogg", sounds.render_recipe),
}


def convert(path):
    """The packed suffix and bytes of one authored file."""
    suffix, converter = CONVERTERS.get(path.suffix, (path.suffix, Path.read_bytes))
    try:
        return suffix, converter(path)
    except AssetError as error:
        raise AssetError(f"{path}: {error}") from None


def is_packed(path):
    return path.is_file() and not (path.suffix in CONVERTERS and path.name.startswith("_"))


def convert_folder(folder, pool):
    sources = sorted(filter(is_packed, folder.rglob("*")))
    return {path.relative_to(folder).with_suffix(suffix).as_posix(): data
            for path, (suffix, data) in zip(sources, pool.map(convert, sources))}


def emoji_sprites(pool):
    with (ASSETS / "icons.csv").open(encoding="utf-8", newline="") as file:
        rows = list(csv.DictReader(file))
    return dict(zip((row["Sprite"] + ".png" for row in rows), pool.map(pictures.emoji, (row["Emoji"] for row in rows))))


def zipped(files):
    archive = io.BytesIO()
    with zipfile.ZipFile(archive, "w") as bundle:
        for name, data in sorted(files.items()):
            method = zipfile.ZIP_STORED if name.endswith((".png", ".ogg")) else zipfile.ZIP_DEFLATED
            bundle.writestr(zipfile.ZipInfo(name), data, method)
    return archive.getvalue()


def collect_content():
    """Every packed file, by its path in the content folder."""
    with ThreadPoolExecutor() as pool:
        resources = emoji_sprites(pool) | convert_folder(ASSETS / "resources", pool)
        bundles = {folder.name: convert_folder(folder, pool) for folder in sorted(ASSETS.glob("bundles/*"))}
    resources["Fonts/Main.ttf"] = pictures.FONT.read_bytes()
    sheet = texts.join(sorted(ASSETS.glob("texts/*.csv")))
    resources[LOCALIZATION_SHEET] = bundles.setdefault("localization", {})[LOCALIZATION_SHEET] = sheet
    return ({f"resources/{name}": data for name, data in resources.items()} |
            {f"bundles/{PLATFORM}/{name}": zipped(files) for name, files in bundles.items()})


def write_content(content, folder):
    for name, data in content.items():
        replace_file(folder / name, data)
    for path in [*folder.glob("resources/**/*"), *folder.glob("bundles/**/*")]:
        if path.is_file() and path.relative_to(folder).as_posix() not in content:
            path.unlink()


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("out", type=Path, help="the content folder; with --one, the file to write")
    parser.add_argument("--one", type=Path, metavar="FILE", help="convert a single file, to look at or listen to it")
    arguments = parser.parse_args()
    try:
        if arguments.one:
            replace_file(arguments.out, convert(arguments.one.resolve())[1])
        else:
            write_content(collect_content(), arguments.out)
    except AssetError as error:
        sys.exit(f"error: {error}")


if __name__ == "__main__":
    main()
