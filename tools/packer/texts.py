"""Joins the text tables of assets/texts/, one for each feature, into the localization sheet."""

import csv
import io

from .common import AssetError

HEADER = ["Key", "EN", "RU"]


def join(paths):
    sheet = io.StringIO()
    writer = csv.writer(sheet, lineterminator="\n")
    writer.writerow(HEADER)
    first_seen = {}
    for path in paths:
        with path.open(encoding="utf-8", newline="") as file:
            header, *rows = csv.reader(file)
        if header != HEADER:
            raise AssetError(f"{path}:1: the header must be {','.join(HEADER)}")
        for number, row in enumerate(rows, start=2):
            place = f"{path}:{number}"
            if len(row) != len(HEADER) or not all(row):
                raise AssetError(f"{place}: a row needs a key and a text in every language")
            if first_seen.setdefault(row[0].lower(), place) != place:
                raise AssetError(f"{place}: the key {row[0]} is already at {first_seen[row[0].lower()]}")
            writer.writerow(row)
    return sheet.getvalue().encode()
