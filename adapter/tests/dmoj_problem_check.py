#!/usr/bin/env python3
"""Checks a problem folder against what DMOJ's judge reads of it.

    dmoj_problem_check.py [--compile] PROBLEM_FOLDER

The folder's name is the problem's code (lower-case letters and digits).
init.yml is a YAML mapping; its test_cases are cases with in and out files of
the folder (or batches of them) and whole points; its checker is a bridged
testlib checker: files of the folder, a C++ lang that g++ 12 passes DMOJ's
self-test in, flags as a list, and a compile limit above DMOJ's default of
10 s (the judge compiles the source again on every start). With --compile,
each file is compiled with DMOJ's own flags for that lang and the flags, and
run as DMOJ runs a testlib checker on the first test: its answer as the
contestant's output is accepted (exit 0), an empty output is rejected (exit 1
or 2, not the internal error 3). Prints every fault and exits 1 when there is
one; exits 77 when no YAML reader is installed.
"""

import os
import re
import subprocess
import sys
import tempfile
import time

try:
    import yaml
except ImportError:
    yaml = None

# The C++ languages whose self-test g++ 12 passes, and their standard flags;
# DMOJ's CPP23 checks for C++23's __cplusplus, which g++ 12 does not report.
LANGUAGES = {"CPP11": "c++11", "CPP14": "c++14", "CPP17": "c++17", "CPP20": "c++20"}
ARGS = {"files", "lang", "type", "flags", "compiler_time_limit"}
DEFAULT_COMPILE_LIMIT = 10


def is_points(value):
    return isinstance(value, int) and not isinstance(value, bool) and value >= 0


def check_case(folder, case, where, faults, cases, top=True):
    """A case of the list, or of a batch (which carries the points itself)."""
    if not isinstance(case, dict):
        faults.append(f"{where}: not a mapping")
        return
    if "batched" in case:
        if not isinstance(case["batched"], list) or not case["batched"]:
            faults.append(f"{where}: batched is no list of cases")
        else:
            for index, inner in enumerate(case["batched"]):
                check_case(folder, inner, f"{where}, batched case {index + 1}", faults, cases, False)
    else:
        for key in ("in", "out"):
            name = case.get(key)
            if not isinstance(name, str) or not os.path.isfile(os.path.join(folder, name)):
                faults.append(f"{where}: {key} {name!r} is no file of the folder")
        cases.append((os.path.join(folder, str(case.get("in"))), os.path.join(folder, str(case.get("out")))))
    if top and not is_points(case.get("points")):
        faults.append(f"{where}: points {case.get('points')!r} is no whole number")


def check_checker(folder, checker, faults):
    if not isinstance(checker, dict) or checker.get("name") != "bridged":
        faults.append(f"checker: {checker!r} is not a bridged checker")
        return None
    args = checker.get("args")
    if not isinstance(args, dict):
        faults.append("checker: no args")
        return None
    for key in sorted(set(args) - ARGS):
        faults.append(f"checker args: {key} is no argument of a bridged checker")
    files = args.get("files")
    files = [files] if isinstance(files, str) else files
    if not isinstance(files, list) or not files:
        faults.append("checker args: files names no file")
        files = []
    for name in files:
        if not isinstance(name, str) or not os.path.isfile(os.path.join(folder, name)):
            faults.append(f"checker args: files: {name!r} is no file of the folder")
    if args.get("lang") not in LANGUAGES:
        faults.append(f"checker args: lang {args.get('lang')!r} is no C++ that g++ 12 passes DMOJ's self-test in")
    if args.get("type") != "testlib":
        faults.append(f"checker args: type {args.get('type')!r}: only testlib reads exit 2 as a presentation error")
    flags = args.get("flags", [])
    if not isinstance(flags, list) or not all(isinstance(flag, str) for flag in flags):
        faults.append(f"checker args: flags {flags!r} is no list of texts")
        flags = []
    limit = args.get("compiler_time_limit", DEFAULT_COMPILE_LIMIT)
    if not isinstance(limit, (int, float)) or isinstance(limit, bool) or limit <= DEFAULT_COMPILE_LIMIT:
        faults.append(f"checker args: compiler_time_limit {limit!r} leaves a slow judge no more than DMOJ's 10 s")
        limit = DEFAULT_COMPILE_LIMIT
    return files, LANGUAGES.get(args.get("lang"), "c++20"), flags, limit


def compile_and_run(folder, build, case, faults):
    files, standard, flags, limit = build
    with tempfile.TemporaryDirectory() as scratch:
        program = os.path.join(scratch, "checker")
        command = ["g++", "-O2", "-march=native", f"-std={standard}", "-s", *flags, "-o", program,
                   *(os.path.join(folder, name) for name in files)]
        start = time.monotonic()
        built = subprocess.run(command, capture_output=True, text=True)
        took = time.monotonic() - start
        if built.returncode != 0:
            faults.append(f"the checker does not compile with DMOJ's flags: {built.stderr.strip()[:2000]}")
            return
        if took > limit:
            faults.append(f"the checker took {took:.1f} s to compile, more than compiler_time_limit {limit}")
        empty = os.path.join(scratch, "empty")
        open(empty, "w").close()
        for output, wanted in ((case[1], (0,)), (empty, (1, 2))):
            run = subprocess.run([program, case[0], output, case[1]], stdin=subprocess.DEVNULL,
                                 capture_output=True, timeout=30)
            if run.returncode not in wanted:
                faults.append(f"the checker on {output} as the output exits {run.returncode}, not {wanted}")


def main(argv):
    build = "--compile" in argv
    folders = [argument for argument in argv if argument != "--compile"]
    if len(folders) != 1:
        print(__doc__.strip().splitlines()[2].strip(), file=sys.stderr)
        return 2
    if yaml is None:
        print("no YAML reader (python3-yaml) installed", file=sys.stderr)
        return 77
    folder = folders[0].rstrip("/")
    faults = []
    code = os.path.basename(os.path.abspath(folder))
    if not re.fullmatch(r"[a-z0-9]+", code):
        faults.append(f"the folder's name {code!r} is no problem code (lower-case letters and digits)")
    try:
        with open(os.path.join(folder, "init.yml"), encoding="utf-8") as file:
            init = yaml.safe_load(file)
    except (OSError, yaml.YAMLError) as error:
        faults.append(f"init.yml: {error}")
        init = None
    cases = []
    if not isinstance(init, dict):
        faults.append("init.yml is not a mapping")
    else:
        if not isinstance(init.get("test_cases"), list):
            faults.append("init.yml: test_cases is no list")
        else:
            for index, case in enumerate(init["test_cases"]):
                check_case(folder, case, f"test case {index + 1}", faults, cases)
        checker = check_checker(folder, init.get("checker"), faults)
        if build and checker and not faults and cases:
            compile_and_run(folder, checker, cases[0], faults)
    for fault in faults:
        print(f"{folder}: {fault}")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
