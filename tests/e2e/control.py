"""Drives `tangram --headless --control` for end-to-end tests."""
import json
import os
import subprocess
import tempfile


def tangram_path():
    return os.environ["TANGRAM"]


class Game:
    """One running game; each command returns the parsed JSON answer line."""

    def __init__(self, *options):
        self.data_dir = tempfile.TemporaryDirectory(prefix="tangram-e2e-")
        self.process = subprocess.Popen(
            [tangram_path(), "--headless", "--control", "--seed", "1",
             "--data-dir", self.data_dir.name, *options],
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


def run_script(lines, *options):
    """Runs a whole script through standard input; returns (exit code, answer lines, log)."""
    with tempfile.TemporaryDirectory(prefix="tangram-e2e-") as data_dir:
        done = subprocess.run(
            [tangram_path(), "--headless", "--control", "--data-dir", data_dir, *options],
            input="".join(line + "\n" for line in lines), capture_output=True, text=True, timeout=120)
    return done.returncode, done.stdout.splitlines(), done.stderr
