"""Drives `tangram --headless --control` for end-to-end tests."""
import json
import os
import subprocess
import tempfile


def tangram_path():
    return os.environ["TANGRAM"]


# What a save holds once the player has met the tutorial: the opening step from the menu and the
# explanation of every boost (level 1's course comes with every play of it).
TUTORIAL_SEEN = {"TutorialMenuShow": 1, "BoostTutorial-scrab-Watched": 1,
                 "BoostTutorial-time-machine-Watched": 1, "BoostTutorial-pyramid-Watched": 1,
                 "BoostTutorial-ra-Watched": 1}

# A backend address where nothing listens (no unprivileged server can take port 1): a game under
# test is offline unless the test gives it a server, whatever a developer runs at the default.
NO_SERVER = "http://127.0.0.1:1"


def with_a_server(options):
    """The options, with the address where nothing listens unless they name a server or say
    offline."""
    named = any(option in ("--server", "--offline") or option.startswith("--server=") for option in options)
    return list(options) if named else [*options, "--server", NO_SERVER]


def seen_tutorial(data_dir):
    """Writes into the save of a data folder that its player has met the whole tutorial."""
    import saves  # pylint: disable=import-outside-toplevel (saves reaches this module round about)
    saves.store(data_dir, TUTORIAL_SEEN)


class Game:
    """One running game; each command returns the parsed JSON answer line. The player has met
    the tutorial unless `new_player` is given, as most tests play on as a returning player."""

    def __init__(self, *options, new_player=False):
        self.data_dir = tempfile.TemporaryDirectory(prefix="tangram-e2e-")
        if not new_player:
            seen_tutorial(self.data_dir.name)
        self.process = subprocess.Popen(
            [tangram_path(), "--headless", "--control", "--seed", "1",
             "--data-dir", self.data_dir.name, *with_a_server(options)],
            stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)

    def send(self, line):
        self.process.stdin.write(line + "\n")
        self.process.stdin.flush()
        answer = self.process.stdout.readline()
        if not answer:
            raise AssertionError("no answer to %r; stderr: %s" % (line, self.process.stderr.read()))
        return json.loads(answer)

    def close(self):
        """Quits if still running; returns the exit code and the log."""
        if self.process.poll() is None:
            self.process.stdin.close()
        code = self.process.wait(timeout=60)
        log = self.process.stderr.read()
        self.process.stdout.close()
        self.process.stderr.close()
        self.data_dir.cleanup()
        return code, log


def open_level_selection(game):
    """From the main menu the game opens on to the level selection, through the play button."""
    layouts = [game.send("dump %s" % name)["object"] for name in ("Portrait", "Landscape")]
    layout = next(shown for shown in layouts if shown["active"])
    play = next(child for child in layout["children"] if child["name"] == "PlayButton")
    x, y, w, h = play["rect"]
    game.send("tap %.1f %.1f" % (x + w / 2, y + h / 2))
    game.send("wait 1")


def run_script(lines, *options, tutorial_seen=False):
    """Runs a whole script through standard input, on a fresh data folder or one whose player
    has met the tutorial; returns (exit code, answer lines, log)."""
    with tempfile.TemporaryDirectory(prefix="tangram-e2e-") as data_dir:
        if tutorial_seen:
            seen_tutorial(data_dir)
        done = subprocess.run(
            [tangram_path(), "--headless", "--control", "--data-dir", data_dir, *with_a_server(options)],
            input="".join(line + "\n" for line in lines), capture_output=True, text=True, timeout=120)
    return done.returncode, done.stdout.splitlines(), done.stderr
