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

WINDOW_KEYS = "Пробел: играть или пауза. Tab: кнопки. Меню: клавиша контекстного меню или Shift+F10"
PLAY_KEYS = "Клавиши: пробел, «Воспроизведение», «Воспроизведение/пауза»"
PAUSE_KEYS = "Клавиши: пробел, «Пауза», «Воспроизведение/пауза»"
STOP_KEYS = "Клавиша «Стоп»"
ABOUT = ('О мульте "Кавардашка" dialog Название мульта: "Кавардашка" Описание мульта: о том, как '
         "иногда не следует ходить в... э-э-э... Ну, в общем, после просмотра все поймете...:)")
BANNER = ["Перейти на сайт создателя link.", "http://kavardashka.example."]
SITE_LINK = ["http://kavardashka.example link.",
             "Щелкните по этой ссылке для открытия моего сайта."]
MAIL_LINK = ["avtor@example.com link.", "Щелкните по этой ссылке для отправки мне письма."]
# The player whole, as where am I says it.
PLAYER = f"Кавардашка frame {WINDOW_KEYS}."
# The frame the picture shows, and the time on the label, depend on when the keys went in.
FRAME = rf"кадр \d+ из {FRAME_COUNT}"
REVIEW = re.compile(r"Играть Пауза Стоп 00:0[1-9]/" + re.escape(LABEL_TOTAL))


class OneOf:
    """Words that Orca says in one of several ways, depending on timing; each way was seen."""

    def __init__(self, *ways):
        self.ways = ways


def orca_words(version):
    """What Orca `version` says at each step, one utterance a line, as its log has them (key
    echo off). A text is said as it stands; a pattern is matched whole. None: not known here."""
    if version not in (43, 48):
        return None
    button = "push button" if version == 43 else "button"
    play = [f"Играть {button}.", PLAY_KEYS]
    pause = [f"Пауза {button}.", PAUSE_KEYS]
    stop = [f"Стоп {button}.", STOP_KEYS]
    ok = [f"OK {button}."]
    if version == 43:
        ready = "ORCA: Initialized"

        def notice(state):
            return [f"notification {state}."]

        arrival = ["Кавардашка frame.", WINDOW_KEYS + "."]
        picture = ["Кавардашка image.", re.compile(FRAME + r"\.")]
        about = [ABOUT, *ok]
        back = arrival
    else:
        ready = "ORCA: Starting Atspi main event loop"

        # Orca 48 speaks a notice's role and text apart.
        def notice(state):
            return ["notification", state]

        # It leaves out the description of a window that holds the focus itself, even with
        # the focus coming from another window, and says it when asked where the user is.
        arrival = ["Кавардашка frame"]
        picture = [re.compile(r"Кавардашка image " + FRAME + r"\.")]
        # It looks for the active window again as it takes each key: when the program has
        # closed the menu or About by then, it first says the player it finds active.
        about = OneOf([ABOUT, *ok], [PLAYER, ABOUT, *ok])
        # Back in the player, the focus is on Stop again.
        back = OneOf(["Кавардашка", *stop], [PLAYER, *stop])
    return {
        "ready": ready,
        "arrival": arrival,
        "where am I says what the window offers": [PLAYER],
        "Space plays": notice("Играет"),
        "Space again pauses": notice("Пауза"),
        "Tab reaches the picture": picture,
        "Tab reaches the banner": BANNER,
        "Tab reaches Play": play,
        "Tab reaches Pause": pause,
        "Tab reaches Stop": stop,
        "review reads the time": [REVIEW],
        "Shift+Tab goes back to Pause": pause,
        "Shift+Tab goes back to Play": play,
        "Space on Play plays": notice("Играет"),
        "Enter on Pause pauses": pause + notice("Пауза"),
        "Space on Play plays on": play + notice("Играет"),
        "the end, and nothing before it": notice("Мульт окончен"),
        "Enter on Stop stops": pause + stop + notice("Остановлен"),
        "the Menu key opens the menu on its item": ["О Мульте."],
        "Enter opens About": about,
        "Tab reaches the site link": SITE_LINK,
        "Tab reaches the mail link": MAIL_LINK,
        "Tab reaches OK": ok,
        "Enter on OK closes About": back,
    }


def orca_version():
    from orca import orca_platform

    return int(orca_platform.version.split(".")[0])


def run_orca(log, prefs):
    """Orca as /usr/bin/orca starts it, its debug log written a line at a time."""
    import builtins

    real_open = builtins.open

    def line_buffered(file, mode="r", *args, **kwargs):
        if file == log and "w" in mode:
            return real_open(file, mode, buffering=1, encoding="utf-8")
        return real_open(file, mode, *args, **kwargs)

    builtins.open = line_buffered
    # Without the echo of each key typed, every utterance is the program's.
    sys.argv = ["orca", "-u", prefs, "--debug-file", log, "--disable", "key-echo"]
    launcher = runpy.run_path("/usr/bin/orca", run_name="orca_launcher")
    # The launcher will not start beside, and with --replace kills, every other Orca of the user:
    # the user's own screen reader, or this suite's in another build tree. This one has a session
    # bus and a display of its own, so it minds none of them.
    launcher["main"].__globals__["otherOrcas"] = lambda: []
    sys.exit(launcher["main"]())


def said_as(word, said):
    return word == said if isinstance(word, str) else word.fullmatch(said) is not None


class Speech:
    """What Orca has said, read from its log and taken in turn: each utterance belongs to exactly
    one step, so one more anywhere fails the step it falls in."""

    def __init__(self, path):
        self.path = path
        self.offset = 0
        self.said = []
        self.taken = 0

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
                self.said.append(found.group(1).strip())

    def expect(self, ways, seconds):
        """Waits at most `seconds` for the next utterances to be the words of one of `ways`, in
        order, and takes them: whether they were, and what was said."""
        end = time.monotonic() + seconds
        longest = max(map(len, ways))
        while True:
            self.read()
            said = self.said[self.taken:]
            for words in ways:
                if len(said) >= len(words) and all(map(said_as, words, said)):
                    self.taken += len(words)
                    return True, said[:len(words)]
            if len(said) >= longest or time.monotonic() >= end:
                # The next step starts from what has been said by now.
                self.taken = len(self.said)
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
    version = orca_version()
    words = orca_words(version)
    if words is None:
        sys.exit(f"tst_orca: what Orca {version} says is not known here; "
                 "docs/accessibility.md has Orca 43's and 48's words")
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
        if not check(speech.log_has(words["ready"], 30)
                     and speech.expect([["Screen reader on."]], 20)[0],
                     f"Orca {version} starts and says so"):
            return
        check(speech.log_has("Using speech server factory: speechdispatcherfactory", 5),
              "Orca speaks through speech-dispatcher")

        def step(what, keys, seconds=8):
            if keys:
                key(*keys)
            ways = words[what].ways if isinstance(words[what], OneOf) else [words[what]]
            heard, said = speech.expect(ways, seconds)
            wanted = " or ".join(map(str, ways))
            check(heard, f"{what}: {said}" if heard else f"{what}: {wanted} in {said}")

        # The window's name and what it offers, as the window comes up.
        program = subprocess.Popen([sys.argv[1]])
        step("arrival", [], 20)
        step("where am I says what the window offers", ["KP_Enter"])
        step("Space plays", ["space"])
        time.sleep(2.5)
        step("Space again pauses", ["space"])
        step("Tab reaches the picture", ["Tab"])
        step("Tab reaches the banner", ["Tab"])
        step("Tab reaches Play", ["Tab"])
        step("Tab reaches Pause", ["Tab"])
        step("Tab reaches Stop", ["Tab"])
        # Flat review's current line is the buttons' row, the time label with them.
        step("review reads the time", ["KP_Up"])
        step("Shift+Tab goes back to Pause", ["shift+Tab"])
        step("Shift+Tab goes back to Play", ["shift+Tab"])
        step("Space on Play plays", ["space"])
        step("Enter on Pause pauses", ["Tab", "Return"])
        step("Space on Play plays on", ["shift+Tab", "space"])
        # The rest of the cartoon, with room for a loaded machine; nothing is spoken as the time
        # and the bar move.
        step("the end, and nothing before it", [], PLAYBACK + 20)
        step("Enter on Stop stops", ["Tab", "Tab", "Return"])
        step("the Menu key opens the menu on its item", ["Menu"])
        step("Enter opens About", ["Return"])
        step("Tab reaches the site link", ["Tab"])
        step("Tab reaches the mail link", ["Tab"])
        step("Tab reaches OK", ["Tab"])
        step("Enter on OK closes About", ["Return"])
    finally:
        stop(program)
        stop(orca)
        stop(server)
        if failures:
            speech.read()
            print("Orca said:", *speech.said, sep="\n  ", flush=True)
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
