# SPDX-FileCopyrightText: 2026 Kavardashka developers
# SPDX-License-Identifier: MIT
"""What the suites that work the program from outside share: the cartoon's numbers as the tests
expect them, checks that count their failures, and a child process stopped in bounded time."""

import os
import subprocess
import sys

failures = []


def _suite():
    return os.path.splitext(os.path.basename(sys.argv[0]))[0]


def expected(name):
    """One of the cartoon's numbers as the tests expect it (tests/support/Cartoon.cmake), which
    CTest hands over."""
    try:
        return os.environ["KAVARDASHKA_EXPECT_" + name]
    except KeyError:
        sys.exit(f"{_suite()}: KAVARDASHKA_EXPECT_{name} is not set: run me through ctest")


def check(condition, what):
    print(("PASS: " if condition else "FAIL: ") + what, flush=True)
    if not condition:
        failures.append(what)
    return condition


def stop(process, seconds=10):
    """Asks a child to end, and makes it if it has not after `seconds`."""
    if process is None or process.poll() is not None:
        return
    process.terminate()
    try:
        process.wait(seconds)
    except subprocess.TimeoutExpired:
        process.kill()
        process.wait()
