#!/usr/bin/env python3
"""Lays out packed bundles, with the two replies that describe them, as a folder that any static host can serve.

    SITE/bundles/android/NAME-HASH                      the bundles; earlier versions are left in place
    SITE/api/bundles/APP_ID/android/APP_VERSION         the manifest
    SITE/api/manifest/APP_ID/android/CONTENT_VERSION    the project settings
"""

import argparse
import hashlib
import json
import re
import sys
from pathlib import Path

PLATFORM = "Android"
GROUPS = {"rooms": r"common|story\d+", "events": r"event\d+", "content": r"flags|balance|localization"}
OTHER_GROUP = "holidays"


def group_of(name):
    return next((group for group, names in GROUPS.items() if re.fullmatch(names, name)), OTHER_GROUP)


def write(path, data):
    """A host that serves the folder meanwhile never sees half a file."""
    path.parent.mkdir(parents=True, exist_ok=True)
    temporary = path.with_name(path.name + ".tmp")
    temporary.write_bytes(data)
    temporary.replace(path)


def publish_bundle(bundle, site):
    data = bundle.read_bytes()
    digest = hashlib.sha256(data).hexdigest()[:32]
    file = f"bundles/{PLATFORM.lower()}/{bundle.name}-{digest}"
    write(site / file, data)
    return {"name": bundle.name, "file": file, "manifest": "", "AssetFileHash": digest}


def publish(bundles, options):
    manifest = {group: [] for group in [*GROUPS, OTHER_GROUP]}
    versions = []
    for bundle in bundles:
        entry = publish_bundle(bundle, options.site)
        manifest[group_of(bundle.name)].append(entry)
        versions.append({"bundleName": bundle.name, "hash": entry["AssetFileHash"],
                         "downloadOnStart": bundle.name not in options.on_demand})
    for api, version, data in [("manifest", options.content_version, {"versionBundles": versions}),
                               ("bundles", options.app_version, manifest)]:
        reply = json.dumps({"data": data}, indent=2) + "\n"
        write(options.site / "api" / api / options.app_id / PLATFORM.lower() / version, reply.encode())


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("bundles", type=Path, help="the packed bundles: build/PRESET/share/quillbrook/bundles")
    parser.add_argument("site", type=Path, help="the folder to write")
    parser.add_argument("--app-version", required=True, help="the version of the program that will ask")
    parser.add_argument("--content-version", help="its Misc/VersionConfig version (default: the same)")
    parser.add_argument("--app-id", default="quillbrook", help="its appId setting")
    parser.add_argument("--on-demand", nargs="*", default=[], metavar="NAME", help="not to be downloaded at start")
    options = parser.parse_args()
    options.content_version = options.content_version or options.app_version
    bundles = sorted((options.bundles / PLATFORM).glob("*"))
    if not bundles:
        sys.exit(f"error: no bundles in {options.bundles / PLATFORM}")
    publish(bundles, options)


if __name__ == "__main__":
    main()
