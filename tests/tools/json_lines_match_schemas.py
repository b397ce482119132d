"""Checks lines of dealwise-analyze --format=json against the JSON Schemas it ships.

Usage: json_lines_match_schemas.py SCHEMA_DIR LINES_FILE

Each line is checked against the schema of its kind: an error object, the values of every
hold (--ev), the machine's chart (--chart), the whole machine (--game), a machine of the list
(--machines) or the answer. The schemas allow fields to be added in later versions;
here they are checked closed, so that a field the program writes and its schema does not
name is a failure too. Prints one line a failure and exits 1 when there is any.
"""
import copy
import json
import sys

import jsonschema


def closed(schema):
    """The schema with every object that lists its properties closed to any others."""
    schema = copy.deepcopy(schema)
    stack = [schema]
    while stack:
        node = stack.pop()
        if isinstance(node, dict):
            if "properties" in node:
                node["additionalProperties"] = False
            stack.extend(node.values())
        elif isinstance(node, list):
            stack.extend(node)
    return schema


def main(schema_dir, lines_file):
    validators = {}
    for kind in ("answer", "values", "error", "chart", "game", "machine"):
        with open(f"{schema_dir}/dealwise-analyze-{kind}.schema.json", encoding="utf-8") as file:
            schema = closed(json.load(file))
        jsonschema.Draft202012Validator.check_schema(schema)
        validators[kind] = jsonschema.Draft202012Validator(schema)
    failures = 0
    checked = 0
    with open(lines_file, encoding="utf-8") as file:
        for number, line in enumerate(file, 1):
            try:
                value = json.loads(line)
            except ValueError as error:
                print(f"line {number}: no JSON: {error}")
                failures += 1
                continue
            if "error" in value:
                kind = "error"
            elif "holds" in value:
                kind = "values"
            elif "reading" in value:
                kind = "chart"
            elif "dealClasses" in value:
                kind = "game"
            elif "lines" in value:
                kind = "machine"
            else:
                kind = "answer"
            for error in validators[kind].iter_errors(value):
                print(f"line {number} ({kind}): {error.message} at {list(error.absolute_path)}")
                failures += 1
            checked += 1
    print(f"{checked} objects checked")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1], sys.argv[2]))
