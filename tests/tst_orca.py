#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Kavardashka developers
# SPDX-License-Identifier: MIT
"""The program as a blind user meets it: Orca itself runs, speaking through speech-dispatcher to
espeak-ng on ALSA's null device, and every utterance it writes to its debug log is read back as
keys are typed with xdotool. Run under on-xvfb --wm and on-atspi.
Usage: tst_orca.py PROGRAM"""

import os
import re
import runpy
import shutil
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "support"))
from suite import check, expected, failures, stop  # noqa: E402

ORCA_LOG = "orca-debug.log"
FRAME_COUNT = int(expected("FRAME_COUNT"))
LABEL_TOTAL = expected("LABEL_TOTAL")
# How long a whole playback takes on the timer, in seconds.
PLAYBACK = int(expected("TOTAL_TICKS")) * int(expected("TICK_MS")) / 1000


def run_orca(log, prefs):
    """Orca as /usr/bin/orca starts it, its debug log written a line at a time."""
    import builtins

    real_open = builtins.open

    def line_buffered(file, mode="r", *args, **kwargs):
        if file == log and "w" in mode:
            return real_open(file, mode, buffering=1, encoding="utf-8")
        return real_open(file, mode, *args, **kwargs)

    builtins.open = line_buffered
    sys.argv = ["orca", "-u", prefs, "--debug-file", log]
    launcher = runpy.run_path("/usr/bin/orca", run_name="orca_launcher")
    # The launcher will not start beside, and with --replace kills, every other Orca of the user:
    # the user's own screen reader, or this suite's in another build tree. This one has a session
    # bus and a display of its own, so it minds none of them.
    launcher["main"].__globals__["otherOrcas"] = lambda: []
    sys.exit(launcher["main"]())


class Speech:
    """What Orca has said, read from its log."""

    def __init__(self, path):
        self.path = path
        self.offset = 0
        self.said = []

    def read(self):
        try:
            with open(self.path, encoding="utf-8", errors="replace") as log:
                log.seek(self.offset)
                text = log.read()
        except FileNotFoundError:
            return
        # Only whole lines; the rest comes with the next read.
        end = text.rfind("\n") + 1
        self.offset += len(text[:end].encode("utf-8"))
        for line in text[:end].splitlines():
            # "SPEECH OUTPUT: 'Стоп push button.'{'established': False}": the words, then the
            # voice (a dict, or a list of them for a line of flat review).
            found = re.search(r"SPEECH OUTPUT: '(.*?)'\s*(?:[{\[].*)?$", line)
            if found:
                self.said.append(found.group(1))

    def mark(self):
        self.read()
        return len(self.said)

    def since(self, mark):
        self.read()
        return self.said[mark:]

    def wait(self, mark, patterns, seconds):
        """Waits at most `seconds` for utterances since `mark` that match every pattern, each
        in one utterance or across the utterances joined."""
        end = time.monotonic() + seconds
        while True:
            said = self.since(mark)
            joined = " | ".join(said)
            if all(re.search(pattern, joined) for pattern in patterns):
                return True, said
            if time.monotonic() >= end:
                return False, said
            time.sleep(0.05)

    def log_has(self, text, seconds):
        end = time.monotonic() + seconds
        while time.monotonic() < end:
            try:
                with open(self.path, encoding="utf-8", errors="replace") as log:
                    if text in log.read():
                        return True
            except FileNotFoundError:
                pass
            time.sleep(0.1)
        return False


def key(*names):
    subprocess.run(["timeout", "10", "xdotool", "key", "--delay", "80", *names], check=True)


def speech_dispatcher(scratch):
    """A speech-dispatcher of the test's own, speaking with espeak-ng into ALSA's null device."""
    config = os.path.join(scratch, "speechd")
    os.makedirs(os.path.join(config, "modules"))
    with open(os.path.join(config, "speechd.conf"), "w", encoding="utf-8") as conf:
        conf.write('AudioOutputMethod "alsa"\nAudioALSADevice "null"\n'
                   'AddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"\n'
                   'DefaultModule espeak-ng\nDefaultLanguage "ru"\nLogLevel 3\n'
                   f'LogDir "{scratch}"\n')
    socket = os.path.join(scratch, "speechd.sock")
    os.environ["SPEECHD_ADDRESS"] = "unix_socket:" + socket
    open(os.path.join(config, "modules", "espeak-ng.conf"), "w", encoding="utf-8").close()
    server = subprocess.Popen(["speech-dispatcher", "--run-single", "--config-dir", config,
                               "--socket-path", socket, "--timeout", "0",
                               "--communication-method", "unix_socket",
                               "--pid-file", os.path.join(scratch, "speechd.pid")],
                              stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    end = time.monotonic() + 10
    while not os.path.exists(socket) and time.monotonic() < end and server.poll() is None:
        time.sleep(0.05)
    return server


def main():
    for tool in ("orca", "speech-dispatcher", "xdotool"):
        if not shutil.which(tool):
            sys.exit(f"tst_orca: {tool} is missing: bash tools/setup --tests installs it")
    scratch = tempfile.mkdtemp(prefix="tst_orca-")
    os.environ["HOME"] = scratch
    os.environ["XDG_CONFIG_HOME"] = os.path.join(scratch, "config")
    os.environ["XDG_DATA_HOME"] = os.path.join(scratch, "data")
    os.environ["XDG_RUNTIME_DIR"] = os.path.join(scratch, "run")
    os.makedirs(os.environ["XDG_RUNTIME_DIR"], mode=0o700)
    # Role names and Orca's own words in English; the program's texts stay Russian.
    os.environ["LANG"] = os.environ["LC_ALL"] = "C.UTF-8"
    log = os.path.join(scratch, ORCA_LOG)
    speech = Speech(log)
    server = orca = program = None
    try:
        server = speech_dispatcher(scratch)
        if not check(server.poll() is None, "speech-dispatcher runs"):
            return
        orca = subprocess.Popen([sys.executable, __file__, "--orca", log,
                                 os.path.join(scratch, "orca-prefs")],
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        if not check(speech.log_has("ORCA: Initialized", 30) and speech.wait(0, [r"."], 20)[0],
                     "Orca starts and speaks"):
            return
        check(speech.log_has("Using speech server factory: speechdispatcherfactory", 5),
              "Orca speaks through speech-dispatcher")
        # The window's name and what it offers, as the window comes up.
        mark = speech.mark()
        program = subprocess.Popen([sys.argv[1]])
        heard, said = speech.wait(mark, [r"Кавардашка", r"Пробел: играть или пауза"], 20)
        check(heard, f"arrival: the window and its keys are spoken ({said})")

        def step(what, keys, patterns, seconds=8):
            mark = speech.mark()
            key(*keys)
            heard, said = speech.wait(mark, patterns, seconds)
            check(heard, f"{what}: {patterns} in {said}")
            return said

        step("Space plays", ["space"], [r"notification Играет"])
        time.sleep(2.5)
        step("Space again pauses", ["space"], [r"notification Пауза"])
        step("Tab reaches the picture", ["Tab"], [r"Кавардашка", r"image",
                                                 rf"кадр \d+ из {FRAME_COUNT}\b"])
        step("Tab reaches the banner", ["Tab"], [r"Перейти на сайт создателя", r"link"])
        step("Tab reaches Play", ["Tab"], [r"Играть", r"push button"])
        step("Tab reaches Pause", ["Tab"], [r"Пауза", r"push button"])
        step("Tab reaches Stop", ["Tab"], [r"Стоп", r"push button"])
        # Flat review's current line is the buttons' row, the time label with them.
        step("review reads the time", ["KP_Up"], [r"00:0[1-9]/" + re.escape(LABEL_TOTAL)])
        step("Shift+Tab goes back to Pause", ["shift+Tab"], [r"Пауза push button"])
        step("Shift+Tab goes back to Play", ["shift+Tab"], [r"Играть push button"])
        step("Space on Play plays", ["space"], [r"notification Играет"])
        step("Enter on Pause pauses", ["Tab", "Return"], [r"notification Пауза"])
        step("Space on Play plays on", ["shift+Tab", "space"], [r"notification Играет"])
        # The rest of the cartoon, with room for a loaded machine.
        mark = speech.mark()
        heard, said = speech.wait(mark, [r"notification Мульт окончен"], PLAYBACK + 20)
        # Alone: nothing is spoken as the time and the bar move.
        check(heard and len(said) == 1, f"the end is spoken, and nothing before it ({said})")
        step("Enter on Stop stops", ["Tab", "Tab", "Return"], [r"notification Остановлен"])
        step("the Menu key opens the menu on its item", ["Menu"], [r"О Мульте"])
        step("Enter opens About", ["Return"], [r'О мульте "Кавардашка"', r"OK"])
        step("Tab reaches the site link", ["Tab"], [r"http://", r"link"])
        step("Tab reaches the mail link", ["Tab"], [r"@", r"link"])
        step("Tab reaches OK", ["Tab"], [r"OK", r"push button"])
        step("Enter on OK closes About", ["Return"], [r"Кавардашка"])
    finally:
        stop(program)
        stop(orca)
        stop(server)
        if failures:
            print("Orca said:", *speech.since(0), sep="\n  ", flush=True)
            if os.environ.get("KAVARDASHKA_ORCA_LOG"):
                shutil.copy(log, os.environ["KAVARDASHKA_ORCA_LOG"])
        shutil.rmtree(scratch, ignore_errors=True)


if __name__ == "__main__":
    if len(sys.argv) == 4 and sys.argv[1] == "--orca":
        run_orca(sys.argv[2], sys.argv[3])
        sys.exit(0)
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    main()
    sys.exit(1 if failures else 0)
