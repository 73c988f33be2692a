"""Renders scores and recipes to Ogg Vorbis clips.

A score (.abc) is ABC notation, played on General MIDI instruments. A recipe (.sox) holds one chain of sox effects
on each line; every chain starts from silence and all are mixed. Either may say in a comment of its own:

    loudness: -18       the level of the clip's loudest moment, RMS in dB
    loop: 75            the music repeats after so many seconds; what rings on past them is mixed into its start

Silence is cut from both ends of a clip that does not loop. A clip stays below its loudness sooner than distort.
"""

import math
import re
import tempfile
from array import array
from pathlib import Path

from .common import AssetError, cached, run

SOUND_FONT = Path("/usr/share/sounds/sf2/TimGM6mb.sf2")

SETTING = re.compile(r"^[%#] (loudness|loop): (-?\d+(?:\.\d+)?)$", re.MULTILINE)
RATE = 44100
CHANNELS = 2
RAW = ["-t", "f32", "-r", RATE, "-c", CHANNELS]
SOX = ["sox", "-R"]  # Repeatable noise and stream numbers: the same source gives the same bytes.
DEFAULT_LOUDNESS = -18
PEAK_LIMIT = -3
MOMENT = RATE * CHANNELS // 10
SILENCE = -50  # Relative to the clip's peak.


def render_score(path):
    return _render(path, _play)


def render_recipe(path):
    return _render(path, _synthesize)


def _render(path, perform):
    source = path.read_text(encoding="utf-8")
    settings = {name: float(value) for name, value in SETTING.findall(source)}
    return cached(Path(__file__).read_bytes() + source.encode(), lambda: _master(perform(source), **settings))


def _play(score):
    if not SOUND_FONT.is_file():
        raise AssetError(f"the sound font {SOUND_FONT} is not installed")
    with tempfile.TemporaryDirectory() as folder:
        abc, midi, raw = (Path(folder) / name for name in ("score.abc", "score.mid", "score.raw"))
        abc.write_text(score, encoding="utf-8")
        # abc2midi succeeds whatever it thinks of the score.
        report = run(["abc2midi", abc, "-o", midi]).decode(errors="replace")
        if complaint := re.search(r"^(Error|Warning).*", report, re.MULTILINE):
            raise AssetError(complaint[0])
        run(["fluidsynth", "-niq", "-C0", "-g", 0.5, "-r", RATE, "-T", "raw", "-O", "float", "-F", raw,
             SOUND_FONT, midi])
        return array("f", raw.read_bytes())


def _synthesize(recipe):
    chains = [line.split() for line in recipe.splitlines() if line.strip() and not line.startswith("#")]
    return _mix([array("f", run([*SOX, "-r", RATE, "-n", *RAW, "-", *chain])) for chain in chains])


def _mix(layers):
    mixed = array("f", [0]) * max(map(len, layers), default=0)
    for layer in layers:
        for index, sample in enumerate(layer):
            mixed[index] += sample
    return mixed


def _master(samples, loudness=DEFAULT_LOUDNESS, loop=None):
    if not any(samples):
        raise AssetError("the clip is silent")
    if loop:
        end = round(loop * RATE) * CHANNELS
        if not end <= len(samples) <= 2 * end:
            raise AssetError(f"{len(samples) / CHANNELS / RATE:.1f} seconds of music cannot loop after {loop:g}")
        samples = _mix([samples[:end], samples[end:]])
    else:
        samples = _cut_silence(samples)
    gain = min(_amplitude(loudness) / _loudest_moment(samples), _amplitude(PEAK_LIMIT) / max(map(abs, samples)))
    levelled = array("f", (sample * gain for sample in samples))
    return run([*SOX, *RAW, "-", "-t", "ogg", "-C", 4, "-"], levelled.tobytes())


def _cut_silence(samples):
    floor = max(map(abs, samples)) * _amplitude(SILENCE)
    frames = [index // CHANNELS for index, sample in enumerate(samples) if abs(sample) > floor]
    return samples[frames[0] * CHANNELS:(frames[-1] + 1) * CHANNELS]


def _loudest_moment(samples):
    starts = range(0, len(samples), MOMENT // 2)
    return max(math.hypot(*samples[start:start + MOMENT]) for start in starts) / math.sqrt(MOMENT)


def _amplitude(decibels):
    return 10 ** (decibels / 20)
