#!/usr/bin/env python3
"""Checks a task folder against the rules of CMS's YAML task loader.

    cms_task_check.py [--static] [-S] TASK_FOLDER

task.yaml is a flat mapping with the loader's keys and value types, with
token_mode (without it the loader warns of a deprecated format for token
settings); n_input counts exactly the files input/input0.txt ... and
output/output0.txt ...; the statement is a PDF file at statement/statement.pdf
or testo/testo.pdf (cmsImportTask stops without one unless given -S); the
checker is the one executable file check/checker (with --static, one that
needs no dynamic loader), and no second checker stands at cor/correttore.
Prints every fault and exits 1 when there is one.
"""

import os
import re
import stat
import struct
import sys

# Plain scalars as a YAML 1.1 reader resolves them.
INTEGER = re.compile(r"[-+]?[0-9]+")
REAL = re.compile(r"[-+]?([0-9]*\.[0-9]+|[0-9]+\.[0-9]*)([eE][-+]?[0-9]+)?|[-+]?[0-9]+[eE][-+]?[0-9]+")
NOT_TEXT = {"", "~", "null", "Null", "NULL", "true", "True", "TRUE", "false", "False", "FALSE",
            "yes", "Yes", "YES", "no", "No", "NO", "on", "On", "ON", "off", "Off", "OFF"}


def scalar(text):
    """The value of a one-line scalar: a str, int, float or None for others."""
    if text.startswith('"'):
        match = re.fullmatch(r'"((?:[^"\\]|\\.)*)"', text)
        if not match:
            raise ValueError("an unclosed or malformed double-quoted text")
        return re.sub(r"\\(.)", r"\1", match.group(1))
    if text.startswith("'"):
        match = re.fullmatch(r"'((?:[^']|'')*)'", text)
        if not match:
            raise ValueError("an unclosed single-quoted text")
        return match.group(1).replace("''", "'")
    if text[:1] in ("[", "{", "|", ">", "&", "*", "!", "%", "@", "`"):
        raise ValueError("a value this check does not read: " + text)
    if INTEGER.fullmatch(text):
        return int(text)
    if REAL.fullmatch(text):
        return float(text)
    if text in NOT_TEXT:
        return None
    return text


def read_task_yaml(path, faults):
    """The flat mapping of task.yaml: key: value lines, comments, blank lines."""
    conf = {}
    with open(path, encoding="utf-8") as file:
        for number, line in enumerate(file, 1):
            line = line.rstrip("\r\n")
            if not line.strip() or line.lstrip().startswith("#"):
                continue
            match = re.fullmatch(r"([A-Za-z_][A-Za-z0-9_]*):(?:[ \t]+(.*?))?[ \t]*", line)
            if not match:
                faults.append(f"task.yaml line {number}: not a top-level key: value line: {line!r}")
                continue
            key, text = match.group(1), match.group(2) or ""
            if not text.startswith(("'", '"')):
                text = re.sub(r"[ \t]+#.*$", "", text)
            if key in conf:
                faults.append(f"task.yaml line {number}: {key} is set twice")
            try:
                conf[key] = scalar(text)
            except ValueError as error:
                faults.append(f"task.yaml line {number}: {key}: {error}")
    return conf


def positive(value):
    return isinstance(value, (int, float)) and not isinstance(value, bool) and value > 0


# Each key the loader reads: whether it must be there, and the test of its value.
KEYS = {
    "name": (True, lambda v: isinstance(v, str) and re.fullmatch(r"[A-Za-z0-9_-]+", v)),
    "title": (True, lambda v: isinstance(v, str) and v != ""),
    "n_input": (True, lambda v: isinstance(v, int) and v >= 0),
    "time_limit": (False, positive),
    "memory_limit": (False, lambda v: isinstance(v, int) and v > 0),
    "infile": (False, lambda v: isinstance(v, str)),
    "outfile": (False, lambda v: isinstance(v, str)),
    "public_testcases": (False, lambda v: isinstance(v, str)),
    "score_type": (False, lambda v: isinstance(v, str)),
    "score_type_parameters": (False, lambda v: True),
    "token_mode": (True, lambda v: v in ("disabled", "finite", "infinite")),
    "primary_language": (False, lambda v: isinstance(v, str) and re.fullmatch(r"[A-Za-z]{2,3}([-_][A-Za-z0-9]+)*", v)),
}
STATEMENTS = (os.path.join("statement", "statement.pdf"), os.path.join("testo", "testo.pdf"))


def check_keys(conf, faults):
    for key, value in conf.items():
        if key not in KEYS:
            faults.append(f"task.yaml: {key} is no key of the loader")
        elif not KEYS[key][1](value):
            faults.append(f"task.yaml: {key}: {value!r} is not a value the loader takes")
    for key, (required, _) in KEYS.items():
        if required and key not in conf:
            faults.append(f"task.yaml: {key} is missing"
                          + (" (the loader warns: a deprecated format for token settings)" if key == "token_mode" else ""))
    n_input = conf.get("n_input")
    public = conf.get("public_testcases")
    if isinstance(public, str) and public not in ("", "all") and isinstance(n_input, int):
        for index in public.split(","):
            if not (index.strip().isdigit() and int(index) < n_input):
                faults.append(f"task.yaml: public_testcases names {index!r}, no test of 0..{n_input - 1}")


def check_tests(folder, n_input, faults):
    for kind in ("input", "output"):
        place = os.path.join(folder, kind)
        present = set(os.listdir(place)) if os.path.isdir(place) else set()
        wanted = {f"{kind}{k}.txt" for k in range(n_input)}
        for name in sorted(wanted - present):
            faults.append(f"{kind}/{name} is missing (n_input is {n_input})")
        for name in sorted(present - wanted):
            faults.append(f"{kind}/{name} is there, but n_input is {n_input}")
        for name in sorted(wanted & present):
            if not os.path.isfile(os.path.join(place, name)):
                faults.append(f"{kind}/{name} is not a file")


def needs_loader(path):
    """Whether an ELF file names a program interpreter (the dynamic loader)."""
    with open(path, "rb") as file:
        data = file.read()
    wide = data[4] == 2
    order = "<" if data[5] == 1 else ">"
    if wide:
        phoff, = struct.unpack_from(order + "Q", data, 0x20)
        phentsize, phnum = struct.unpack_from(order + "HH", data, 0x36)
    else:
        phoff, = struct.unpack_from(order + "I", data, 0x1C)
        phentsize, phnum = struct.unpack_from(order + "HH", data, 0x2A)
    for index in range(phnum):
        p_type, = struct.unpack_from(order + "I", data, phoff + index * phentsize)
        if p_type == 3:
            return True
    return False


def check_checker(folder, static, faults):
    checker = os.path.join(folder, "check", "checker")
    if os.path.lexists(os.path.join(folder, "cor", "correttore")):
        faults.append("cor/correttore is a second checker beside check/checker")
    if not os.path.lexists(checker):
        faults.append("check/checker is missing")
        return
    mode = os.lstat(checker).st_mode
    if not stat.S_ISREG(mode):
        faults.append("check/checker is not a plain file (CMS copies that one file alone)")
        return
    if not mode & stat.S_IXUSR:
        faults.append("check/checker is not executable")
    with open(checker, "rb") as file:
        if file.read(4) != b"\x7fELF":
            faults.append("check/checker is not an ELF program")
            return
    if static and needs_loader(checker):
        faults.append("check/checker needs the dynamic loader: the sandbox gets that one file alone")


def check_statement(folder, faults):
    """The first statement the loader finds must be there, and a PDF."""
    for name in STATEMENTS:
        path = os.path.join(folder, name)
        if os.path.exists(path):
            with open(path, "rb") as file:
                if file.read(5) != b"%PDF-":
                    faults.append(f"{name} is not a PDF file")
            return
    faults.append("no statement: " + " nor ".join(STATEMENTS) + " is there (cmsImportTask stops, unless given -S)")


def main(argv):
    static = "--static" in argv
    no_statement = "-S" in argv
    folders = [argument for argument in argv if argument not in ("--static", "-S")]
    if len(folders) != 1:
        print(__doc__.strip().splitlines()[2].strip(), file=sys.stderr)
        return 2
    folder = folders[0]
    faults = []
    task_yaml = os.path.join(folder, "task.yaml")
    if not os.path.isfile(task_yaml):
        faults.append("task.yaml is missing")
    else:
        conf = read_task_yaml(task_yaml, faults)
        check_keys(conf, faults)
        if isinstance(conf.get("n_input"), int):
            check_tests(folder, conf["n_input"], faults)
    if not no_statement:
        check_statement(folder, faults)
    check_checker(folder, static, faults)
    for fault in faults:
        print(f"{folder}: {fault}")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
