#!/usr/bin/env python3
"""Checks content/levels/level.schema.json against the level files: the schema is a valid JSON Schema, every
shipped level passes it, and a table of bad edits of a shipped level fails it, as the game's reader refuses
them. Usage: check_level_schema.py LEVEL_DIRECTORY"""

import copy
import json
import pathlib
import sys

import jsonschema

directory = pathlib.Path(sys.argv[1])
schema = json.loads((directory / "level.schema.json").read_text())
jsonschema.Draft202012Validator.check_schema(schema)
validator = jsonschema.Draft202012Validator(schema)

failures = []
levels = sorted(directory.glob("*/[0-9][0-9].json"))
if not levels:
    failures.append("no level files found")
for path in levels:
    for error in validator.iter_errors(json.loads(path.read_text())):
        failures.append(f"{path}: {'/'.join(map(str, error.absolute_path))}: {error.message}")

good = json.loads((directory / "First" / "01.json").read_text())


def edited(pointer, value):
    level = copy.deepcopy(good)
    *parents, last = pointer.strip("/").split("/")
    node = level
    for token in parents:
        node = node[int(token)] if isinstance(node, list) else node[token]
    key = int(last) if isinstance(node, list) else last
    if value is REMOVE:
        del node[key]
    else:
        node[key] = value
    return level


REMOVE = object()


def line_without_count():
    level = copy.deepcopy(good)
    coins = level["coins"][0]
    coins["kind"] = "line"
    coins.pop("toAngle", None)
    coins.pop("count", None)
    return level


bad = {
    "a level without a finish": edited("/finish", REMOVE),
    "missing title": edited("/title", REMOVE),
    "unknown key": edited("/speed", 3),
    "unknown obstacle key": edited("/obstacles/0/rotation", 3),
    "wrong type": edited("/finish/depth", "far"),
    "angle out of range": edited("/obstacles/0/angle", 400),
    "no tube": edited("/tube", []),
    "material index out of range": edited("/tube/0/materialIndex", 2),
    "colour channel out of range": edited("/palettes/violet/0/1", 2),
    "fractional lamp count": edited("/neons/0/lamps", 2.5),
    "unknown shape": edited("/obstacles/0/shape", "saw"),
    "a count on a bar": edited("/obstacles/0/count", 2),
    "a line without its count": line_without_count(),
    "hand-edited as text": edited("/handEdited", "yes"),
    "a direction of two numbers": edited("/obstacles/0/direction", [0, 1]),
    "boolean as text": edited("/obstacles/0/customDirection", "yes"),
}
if good["obstacles"][0]["shape"] != "bar" or not good.get("coins"):
    failures.append("First/01.json no longer starts with a bar and has coins: update the table of bad edits")
for name, level in bad.items():
    if validator.is_valid(level):
        failures.append(f"the schema accepts a level the game refuses: {name}")

for failure in failures:
    print(failure)
print(f"level schema: {len(levels)} levels checked, {len(bad)} bad edits refused" if not failures else "FAILED")
sys.exit(1 if failures else 0)
