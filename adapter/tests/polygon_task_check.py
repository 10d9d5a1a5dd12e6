#!/usr/bin/env python3
"""Checks a Polygon package against what CMS's Polygon loader reads of it.

    polygon_task_check.py [--compile] PACKAGE_FOLDER

The task's name is the folder's name; the title is the value of the first
names/name; each testset of judging is a dataset, with its time limit (ms)
and memory limit (bytes) as numbers, and test-count tests TESTSET/01 ... with
the answers TESTSET/01.a ...; judging's input-file and output-file are there
(empty: standard input and output). The checker is files/check.cpp or
check.cpp. With --compile it is compiled as the loader compiles it, beside a
testlib.h of the loader's own (here one that stops the compile: the source
must not need it), and run as CMS runs a comparator on the first test: the
answer as the contestant's output scores 1.0, an empty output 0.0. Prints the
datasets, every fault, and exits 1 when there is one.
"""

import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ElementTree

COMPILE = ["g++", "-x", "c++", "-O2", "-static", "-DCMS", "-o", "check", "check.cpp"]


def number(element, tag, kind, faults, where):
    found = element.find(tag)
    try:
        return kind(found.text.strip())
    except (AttributeError, ValueError):
        faults.append(f"{where}: {tag} is no number")
        return None


def check_testset(folder, testset, faults, tests):
    name = testset.get("name")
    where = f"testset {name!r}"
    if not name:
        faults.append("a testset without a name")
        return
    time_limit = number(testset, "time-limit", float, faults, where)
    memory_limit = number(testset, "memory-limit", int, faults, where)
    count = number(testset, "test-count", int, faults, where)
    if count is None:
        return
    for index in range(1, count + 1):
        test = os.path.join(folder, name, "%02d" % index)
        for path in (test, test + ".a"):
            if not os.path.isfile(path):
                faults.append(f"{where}: {os.path.relpath(path, folder)} is missing (test-count is {count})")
        tests.append(test)
    print(f"dataset {name}: {count} tests, time limit {time_limit} ms, memory limit {memory_limit} bytes")


def compile_and_run(folder, source, test, faults):
    with tempfile.TemporaryDirectory() as scratch:
        shutil.copy(source, os.path.join(scratch, "check.cpp"))
        with open(os.path.join(scratch, "testlib.h"), "w") as header:
            header.write('#error "the loader\'s own testlib.h"\n')
        built = subprocess.run(COMPILE, cwd=scratch, capture_output=True, text=True)
        if built.returncode != 0:
            faults.append(f"{' '.join(COMPILE)} fails: {built.stderr.strip()[:2000]}")
            return
        empty = os.path.join(scratch, "empty")
        open(empty, "w").close()
        for output, score in ((test + ".a", "1.0"), (empty, "0.0")):
            run = subprocess.run([os.path.join(scratch, "check"), test, test + ".a", output],
                                 stdin=subprocess.DEVNULL, capture_output=True, text=True, timeout=30)
            if run.returncode != 0 or run.stdout.strip() != score:
                faults.append(f"the checker on {output} as the output: exit {run.returncode}, "
                              f"score {run.stdout.strip()!r}, not {score}")


def main(argv):
    build = "--compile" in argv
    folders = [argument for argument in argv if argument != "--compile"]
    if len(folders) != 1:
        print(__doc__.strip().splitlines()[2].strip(), file=sys.stderr)
        return 2
    folder = folders[0].rstrip("/")
    faults = []
    name = os.path.basename(os.path.abspath(folder))
    if not re.fullmatch(r"[A-Za-z0-9_-]+", name):
        faults.append(f"the folder's name {name!r} is no task name of letters, digits, _ and -")
    tests = []
    try:
        root = ElementTree.parse(os.path.join(folder, "problem.xml")).getroot()
    except (OSError, ElementTree.ParseError) as error:
        faults.append(f"problem.xml: {error}")
        root = None
    if root is not None:
        title = root.find("names/name")
        if title is None or not title.get("value"):
            faults.append("problem.xml: no names/name with a value (the title)")
        judging = root.find("judging")
        if judging is None:
            faults.append("problem.xml: no judging")
        else:
            for attribute in ("input-file", "output-file"):
                if judging.get(attribute) is None:
                    faults.append(f"problem.xml: judging has no {attribute}")
            testsets = judging.findall("testset")
            if not testsets:
                faults.append("problem.xml: judging has no testset")
            for testset in testsets:
                check_testset(folder, testset, faults, tests)
    sources = [path for path in (os.path.join(folder, "files", "check.cpp"), os.path.join(folder, "check.cpp"))
               if os.path.isfile(path)]
    if not sources:
        faults.append("no checker: neither files/check.cpp nor check.cpp")
    elif build and tests and not faults:
        compile_and_run(folder, sources[0], tests[0], faults)
    for fault in faults:
        print(f"{folder}: {fault}")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
