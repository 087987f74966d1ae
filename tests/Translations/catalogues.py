#!/usr/bin/env python3
"""Checks the interface catalogues against the sources and for completeness.

  catalogues.py in-step  --lupdate <lupdate> --root <project> --catalogues <dir>
  catalogues.py complete --catalogues <dir>

in-step: runs lupdate over the current sources into a temporary copy of the
catalogues and fails, naming the texts, when a catalogue lacks a source text or
still holds one the sources no longer have.
complete: fails when any message is unfinished or empty, or when a translation
drops or adds a %1..%9 or %n placeholder.
"""
import argparse
import pathlib
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ElementTree

LUPDATE_OPTIONS = ["-locations", "none", "-no-obsolete", "-source-language", "en"]
REFRESH = "cmake --build build --target update_translations"
PLACEHOLDER = re.compile(r"%(?:[1-9]|n)")


def messages(path):
    """(context, source, comment) -> <message> element, for every message in the file."""
    found = {}
    for context in ElementTree.parse(path).getroot().iter("context"):
        name = context.findtext("name") or ""
        for message in context.iter("message"):
            key = (name, message.findtext("source") or "", message.findtext("comment") or "")
            found[key] = message
    return found


def is_current(message):
    translation = message.find("translation")
    return translation is None or translation.get("type") not in ("obsolete", "vanished")


def describe(key):
    context, source, comment = key
    shown = f'{context}: "{source}"'
    return shown + (f" ({comment})" if comment else "")


def catalogue_files(directory):
    files = sorted(pathlib.Path(directory).glob("*.ts"))
    if not files:
        sys.exit(f"no catalogues in {directory}")
    return files


def in_step(args):
    files = catalogue_files(args.catalogues)
    problems = []
    with tempfile.TemporaryDirectory() as temporary:
        copies = []
        for path in files:
            copy = pathlib.Path(temporary) / path.name
            shutil.copyfile(path, copy)
            copies.append(copy)
        root = pathlib.Path(args.root)
        command = [args.lupdate, "-I", str(root), "-recursive", str(root / "Sayline"), *LUPDATE_OPTIONS, "-ts",
                   *map(str, copies)]
        run = subprocess.run(command, capture_output=True, text=True)
        if run.returncode != 0:
            sys.exit(f"lupdate failed:\n{run.stdout}{run.stderr}")
        for path, copy in zip(files, copies):
            before = {key for key, message in messages(path).items() if is_current(message)}
            after = set(messages(copy))
            for key in sorted(after - before):
                problems.append(f"{path.name} lacks {describe(key)}")
            for key in sorted(set(messages(path)) - after):
                problems.append(f"{path.name} holds {describe(key)}, which the sources no longer have")
    if problems:
        print("\n".join(problems))
        print(f"\nThe catalogues are out of step with the sources; refresh them with `{REFRESH}`.")
        return 1
    print(f"{len(files)} catalogues in step with the sources")
    return 0


def placeholders(text):
    return sorted(PLACEHOLDER.findall(text or ""))


def complete(args):
    problems = []
    files = catalogue_files(args.catalogues)
    for path in files:
        unfinished = []
        for key, message in messages(path).items():
            translation = message.find("translation")
            forms = translation.findall("numerusform") if translation is not None else []
            if translation is None:
                texts = [""]
            elif forms:
                texts = [form.text or "" for form in forms]
            else:
                texts = [translation.text or ""]
            if translation is None or translation.get("type") == "unfinished" or not all(t.strip() for t in texts):
                unfinished.append(key)
                continue
            wanted = set(placeholders(key[1]))
            for text in texts:
                have = set(placeholders(text))
                # A plural form may spell out its number instead of %n, never add one.
                if forms and "%n" in wanted:
                    have.add("%n")
                if have != wanted:
                    problems.append(f'{path.name}: {describe(key)} is translated as "{text}", '
                                    f"placeholders {sorted(have)} instead of {sorted(wanted)}")
        if unfinished:
            listed = "\n".join("    " + describe(key) for key in sorted(unfinished)[:10])
            more = f"\n    ... and {len(unfinished) - 10} more" if len(unfinished) > 10 else ""
            problems.append(f"{path.name}: {len(unfinished)} unfinished or empty messages, such as\n{listed}{more}")
    if problems:
        print("\n".join(problems))
        return 1
    print(f"{len(files)} catalogues complete")
    return 0


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("mode", choices=["in-step", "complete"])
    parser.add_argument("--lupdate")
    parser.add_argument("--root")
    parser.add_argument("--catalogues", required=True)
    args = parser.parse_args()
    if args.mode == "in-step":
        if not args.lupdate or not args.root:
            parser.error("in-step needs --lupdate and --root")
        return in_step(args)
    return complete(args)


if __name__ == "__main__":
    sys.exit(main())
