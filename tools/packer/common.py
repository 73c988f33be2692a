"""What every converter shares: the project's folders, outside programs and the render cache."""

import hashlib
import os
import subprocess
import tempfile
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
ASSETS = ROOT / "assets"
NODE_MODULES = ROOT / "node_modules"
CACHE = ROOT / "build" / "asset-cache"


class AssetError(Exception):
    """A fault in an authored file, worded for its author."""


def run(command, data=None, environment=None):
    """Runs a program and returns its standard output."""
    result = subprocess.run([str(word) for word in command], input=data, capture_output=True,
                            env={**os.environ, **(environment or {})})
    if result.returncode != 0:
        raise AssetError(f"{command[0]} failed: {result.stderr.decode(errors='replace').strip()}")
    return result.stdout


def replace_file(path, data):
    """Replaces a file in one step, and leaves it alone when it already holds these bytes."""
    if path.is_file() and path.stat().st_size == len(data) and path.read_bytes() == data:
        return
    path.parent.mkdir(parents=True, exist_ok=True)
    with tempfile.NamedTemporaryFile(dir=path.parent, prefix=".", delete=False) as temporary:
        temporary.write(data)
    os.chmod(temporary.name, 0o644)
    os.replace(temporary.name, path)


def cached(recipe, produce):
    """The bytes that `produce` makes. `recipe` must hold everything that they depend on."""
    path = CACHE / hashlib.sha256(recipe).hexdigest()
    if not path.is_file():
        replace_file(path, produce())
    return path.read_bytes()
