#!/usr/bin/env python3
"""Checks the interface catalogues against the sources and for completeness.

  catalogues.py in-step  --lupdate <lupdate> --root <project> --catalogues <dir>
  catalogues.py complete --catalogues <dir>
  catalogues.py covered  --root <project> --catalogues <dir>

in-step: runs lupdate over the current sources into a temporary copy of the
catalogues and fails, naming the texts, when a catalogue lacks a source text or
still holds one the sources no longer have.
complete: fails when any message is unfinished or empty, or when a translation
drops or adds a %1..%9 or %n placeholder.
covered: reads every string literal of the application's sources (Sayline/)
and fails, naming file and line, on a text written for people (words with
spaces, opening with a capital) that no catalogue holds, unless it is marked
for translation where it stands, goes to a place no interface language
reaches (standard output, a style sheet, a reply to a browser page), or is
listed in KEPT_IN_ENGLISH with the reason. A listed text the sources no longer
have fails too, so the list stays true.
"""
import argparse
import collections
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


# Calls that take a text for translation (its source, or its context and source).
TRANSLATING_CALLS = {"tr", "translate", "QT_TR_NOOP", "QT_TRANSLATE_NOOP", "QT_TRANSLATE_NOOP3", "QT_TR_N_NOOP",
                     "QT_TRANSLATE_N_NOOP", "QT_TRANSLATE_N_NOOP3"}
# Calls whose texts no interface language reaches.
NOT_INTERFACE_CALLS = {
    "print": "a line on standard output",
    "print_": "a line on standard output",
    "printer_": "a line on standard output",
    "console": "a line on standard output",
    "debug": "an engine log line",
    "info": "an engine log line",
    "qWarning": "a diagnostic line",
    "setStyleSheet": "a style sheet",
    "textReply": "a reply to a page in a browser, whose own texts are English",
}
# Sources whose texts no interface language reaches, and why.
KEPT_FILES = {
    "Sayline/Language/LanguageName.cpp": "the fixed list of interface languages, each named in its own language",
    "Sayline/Language/LanguageFont.cpp": "font families",
    "Sayline/Cloud/RecordFields.h": "why a cloud record cannot be read; the record is dropped",
    "Sayline/Cloud/LiteGetResponseModel.cpp": "why a cloud record cannot be read; the record is dropped",
    "Sayline/Cloud/ResponseModel.cpp": "why a cloud reply cannot be read; printed",
    "Sayline/Cloud/BackgroundUploader.cpp": "the background uploader's failures, which no screen shows",
    "Sayline/Server/LocalServer.cpp": "HTTP replies and headers for the pages in a browser",
    "Sayline/Server/StreamSnapshot.cpp": "HTTP headers",
    "Sayline/Server/VendorFiles.cpp": "HTTP replies for the pages in a browser",
    "Sayline/Server/LocalTranslationModel.cpp": "why a translation body is refused, answered to the page that sent it",
    "Sayline/Server/LocalTranslationRoute.cpp": "why a translation request is refused, answered to the page",
    "Sayline/Server/FailoverNotifier.cpp": "the inform route's replies, which the caption page reads",
    "Sayline/Server/QtNoticeSender.cpp": "the fail-over notice's failure, printed",
    "Sayline/Server/Smart26State.cpp": "the assistant's answers, read on the assistant page in a browser",
    "Sayline/SystemSpeech/Story.cpp": "a prompt for the language model",
    "Sayline/Shell/SingleInstance.cpp": "why the single instance cannot start or hand over a link, printed",
}
# Texts of ours elsewhere that stay as they are, and why. Each must still
# occur in the sources.
KEPT_IN_ENGLISH = {
    "No Audio Input": "the stored value for no input device, compared and never shown",
    "Hebrew (United States)": "the name the speech screen gives he_IL as it stands, beside the names of the locale data",
    "Waiting for speech...": "the realtime loop's current text, which no screen shows",
    "Unable to retrieve local IP address": "printed when the server has no address",
    "The tips datastore is already configured.": "a programming error of the start-up, printed",
    "The engine has no audio input.": "a programming error, printed",
    "No audio input device selected.": "printed beside its banner",
    "Recording start error: ": "printed beside its banner",
    "Not delivered": "printed with its stream, at quit or when the service refuses it for good",
    "Failed to prepare custom LM: ": "printed",
    "Cannot tap the input device for recording":
        "a cause of the capture layer, shown after its translated sentence as the sound server's own causes are",
    "The input's format cannot be read.":
        "a cause of the capture layer, shown after its translated sentence as the sound server's own causes are",
    "The network layer could not start a transfer.":
        "a cause of the network layer, shown after its translated sentence as libcurl's own causes are",
    "The redirect leads where it may not.":
        "a cause of the network layer, shown after its translated sentence as libcurl's own causes are",
    "Too many redirects.":
        "a cause of the network layer, shown after its translated sentence as libcurl's own causes are",
    "The reply came in an encoding that was not asked for.":
        "a cause of the network layer, shown after its translated sentence as libcurl's own causes are",
    "Operation canceled":
        "a cause of the network layer, shown after its translated sentence as libcurl's own causes are",
    "The reply's body could not be decoded: %1":
        "a cause of the network layer, shown after its translated sentence as libcurl's own causes are",
    "Accept-Encoding: gzip, deflate": "a request header, sent to the service and shown to no one",
}

PROSE = re.compile(r"[A-Za-z]{2,}[,.:;!?'\u2019)]* +[(\"'\u201c]*[A-Za-z]{2,}")
STYLE_SHEET = re.compile(r"^\s*[A-Za-z]+[\w:#.\[\]=\"' -]*\{")


def string_literals(text):
    """(line, text, enclosing calls innermost last) for each run of adjacent
    string literals of a C++ source, outside comments and preprocessor lines.
    Escapes other than \\n, \\t, \\" and \\\\ are kept as written."""
    found = []
    stack = []
    name = None
    run = None
    i, line, n = 0, 1, len(text)
    at_line_start = True

    def end_run():
        nonlocal run
        if run is not None:
            found.append(tuple(run))
            run = None

    while i < n:
        c = text[i]
        if c == "\n":
            line += 1
            i += 1
            at_line_start = True
            continue
        if c in " \t\r":
            i += 1
            continue
        if at_line_start and c == "#":
            while i < n and not (text[i] == "\n" and text[i - 1] != "\\"):
                if text[i] == "\n":
                    line += 1
                i += 1
            continue
        at_line_start = False
        if text.startswith("//", i):
            i = text.find("\n", i)
            i = n if i < 0 else i
            continue
        if text.startswith("/*", i):
            end = text.find("*/", i + 2)
            end = n if end < 0 else end + 2
            line += text.count("\n", i, end)
            i = end
            continue
        raw = re.match(r'(?:u8|u|U|L)?R"([^(\s]*)\(', text[i:i + 24])
        plain = re.match(r'(?:u8|u|U|L)?"', text[i:i + 3])
        if raw:
            close = ")" + raw.group(1) + '"'
            start = i + raw.end()
            end = text.find(close, start)
            value = text[start:end]
            if run is None:
                run = [line, "", list(stack)]
            run[1] += value
            line += text.count("\n", i, end)
            i = end + len(close)
            name = None
            continue
        if plain:
            j = i + plain.end()
            parts = []
            while j < n and text[j] != '"':
                if text[j] == "\\" and j + 1 < n:
                    parts.append({"n": "\n", "t": "\t", '"': '"', "\\": "\\"}.get(text[j + 1], text[j:j + 2]))
                    j += 2
                else:
                    parts.append(text[j])
                    j += 1
            if run is None:
                run = [line, "", list(stack)]
            run[1] += "".join(parts)
            i = j + 1
            name = None
            continue
        end_run()
        if c == "'":
            j = i + 1
            while j < n and text[j] != "'":
                j += 2 if text[j] == "\\" else 1
            i = j + 1
            continue
        word = re.match(r"[A-Za-z_]\w*(?:::[A-Za-z_]\w*)*", text[i:i + 200])
        if word:
            name = word.group(0).split("::")[-1]
            i += word.end()
            continue
        if c == "(":
            stack.append(name)
        elif c in "[{":
            stack.append(None)
        elif c in ")]}" and stack:
            stack.pop()
        if c not in "<>":
            name = None
        i += 1
    end_run()
    return found


def statement_before(text, line):
    """The source from the start of the statement that holds `line` up to that line."""
    lines = text.split("\n")
    upto = "\n".join(lines[:line])
    start = max(upto.rfind(";"), upto.rfind("{"), upto.rfind("}"))
    return upto[start + 1:]


def catalogue_sources(directory):
    sources = set()
    for path in catalogue_files(directory):
        sources.update(source for (_, source, _) in messages(path))
    return sources


def covered(args):
    root = pathlib.Path(args.root)
    sources = catalogue_sources(args.catalogues)
    problems = []
    seen = collections.Counter()
    for path in sorted((root / "Sayline").rglob("*")):
        if path.suffix not in (".cpp", ".h") or path.relative_to(root).as_posix() in KEPT_FILES:
            continue
        text = path.read_text(encoding="utf-8")
        for line, value, calls in string_literals(text):
            if not PROSE.search(value) or not re.match(r"[A-Z]", value) or STYLE_SHEET.match(value):
                continue
            if any(call in TRANSLATING_CALLS for call in calls):
                continue
            if value in KEPT_IN_ENGLISH:
                seen[value] += 1
                continue
            if value in sources:
                continue
            if any(call in NOT_INTERFACE_CALLS for call in calls):
                continue
            if re.search(r"std::c(?:out|err)|qWarning|qDebug", statement_before(text, line)):
                continue
            problems.append(f'{path.relative_to(root)}:{line}: "{value}"')
    stale = sorted(text for text in KEPT_IN_ENGLISH if not seen[text])
    stale += sorted(name for name in KEPT_FILES if not (root / name).is_file())
    if problems:
        print("Texts for people that no catalogue holds (mark them for translation and refresh the catalogues "
              f"with `{REFRESH}`, or list them in KEPT_IN_ENGLISH with the reason):")
        print("\n".join("    " + problem for problem in problems))
    if stale:
        print("KEPT_IN_ENGLISH or KEPT_FILES lists texts or files the sources no longer have:")
        print("\n".join(f'    "{text}"' for text in stale))
    if problems or stale:
        return 1
    print(f"every text for people in {root / 'Sayline'} is in the catalogues or kept in English for its reason")
    return 0


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("mode", choices=["in-step", "complete", "covered"])
    parser.add_argument("--lupdate")
    parser.add_argument("--root")
    parser.add_argument("--catalogues", required=True)
    args = parser.parse_args()
    if args.mode == "in-step":
        if not args.lupdate or not args.root:
            parser.error("in-step needs --lupdate and --root")
        return in_step(args)
    if args.mode == "covered":
        if not args.root:
            parser.error("covered needs --root")
        return covered(args)
    return complete(args)


if __name__ == "__main__":
    sys.exit(main())
