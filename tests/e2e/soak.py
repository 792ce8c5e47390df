#!/usr/bin/env python3
"""A soak of the game: random taps, drags, wheel turns, keys, window sizes, orientations,
application pauses and scene changes, driven through the control protocol from a seed, until a
number of frames has run. Every command must get one JSON answer and succeed, the game must
quit cleanly with nothing from the sanitizers in its log, and the save it leaves must start
again.

    python3 tests/e2e/soak.py --tangram build-check/bin/tangram --seed 7 --frames 100000
"""
import argparse
import json
import os
import random
import subprocess
import sys
import tempfile

from control import with_a_server

SIZES = [(540, 960), (720, 1280), (1080, 1920), (1920, 1080), (2560, 1080), (768, 1024), (400, 300)]
ORIENTATIONS = ["portrait", "landscape-left", "landscape-right", "portrait-upside-down", "face-up"]
SCENES = ["Menu", "Levels", "Game"]
SANITIZER_MARKS = ["runtime error", "AddressSanitizer", "LeakSanitizer"]


class Soak:
    def __init__(self, tangram, seed, data_dir):
        self.random = random.Random(seed)
        self.size = SIZES[1]
        self.frames = 0
        self.commands = 0
        self.process = subprocess.Popen(
            [tangram, "--headless", "--control", "--seed", str(seed), "--data-dir", data_dir,
             "--size", "%dx%d" % self.size, *with_a_server(())],
            stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)

    def send(self, line):
        self.process.stdin.write(line + "\n")
        self.process.stdin.flush()
        answer = self.process.stdout.readline()
        if not answer:
            raise AssertionError("no answer to %r (the game ended)" % line)
        parsed = json.loads(answer)
        if not parsed.get("ok"):
            raise AssertionError("%r failed: %s" % (line, answer))
        self.frames = parsed.get("frame", self.frames)
        self.commands += 1
        return parsed

    def point(self):
        width, height = self.size
        # Now and then a little outside the window, as a mouse leaving it.
        return self.random.randint(-10, width + 10), self.random.randint(-10, height + 10)

    def one_command(self):
        choice = self.random.random()
        if choice < 0.30:
            self.send("tap %d %d" % self.point())
        elif choice < 0.50:
            seconds = self.random.choice([0.05, 0.2, 0.4])
            self.send("drag %d %d %d %d %s" % (*self.point(), *self.point(), seconds))
        elif choice < 0.58:
            self.send("wheel %d %d %d" % (*self.point(), self.random.choice([-90, -45, 45, 90])))
        elif choice < 0.66:
            self.send("key " + self.random.choice(["escape", "escape", "backspace", "enter"]))
        elif choice < 0.72:
            self.size = self.random.choice(SIZES)
            self.send("resize %d %d" % self.size)
        elif choice < 0.76:
            self.send("orientation " + self.random.choice(ORIENTATIONS))
        elif choice < 0.80:
            self.send("scene " + self.random.choice(SCENES))
        elif choice < 0.83:
            self.send("app pause")
            self.send("app resume")
        elif choice < 0.86:
            self.send("dump")
        else:
            self.send("step %d" % self.random.randint(1, 30))

    def run(self, frames):
        self.send("wait 1")  # the start scene hands over to the main menu
        while self.frames < frames:
            self.one_command()
        self.send("quit")
        code = self.process.wait(timeout=120)
        log = self.process.stderr.read()
        self.process.stdout.close()
        self.process.stderr.close()
        return code, log


def soak(tangram, seed, frames):
    """Runs one soak; raises AssertionError with what went wrong. Returns (frames, commands)."""
    with tempfile.TemporaryDirectory(prefix="tangram-soak-") as data_dir:
        run = Soak(tangram, seed, data_dir)
        try:
            code, log = run.run(frames)
        except BaseException:
            run.process.kill()
            run.process.wait()
            raise AssertionError("seed %d after %d commands, frame %d: %s\n%s" % (
                seed, run.commands, run.frames, sys.exc_info()[1], run.process.stderr.read()[-3000:]))
        found = [mark for mark in SANITIZER_MARKS if mark in log]
        if code != 0 or found:
            raise AssertionError("seed %d: exit %d, %s\n%s" % (seed, code, found, log[-3000:]))
        again = subprocess.run([tangram, "--headless", "--control", "--data-dir", data_dir, *with_a_server(())],
                               input="wait 1\nscene\nquit\n", capture_output=True, text=True, timeout=120)
        answers = [json.loads(line) for line in again.stdout.splitlines()]
        if again.returncode != 0 or len(answers) != 3 or answers[1].get("scene") != "Menu":
            raise AssertionError("seed %d: the save left behind does not start again: %s\n%s" % (
                seed, again.stdout, again.stderr[-3000:]))
        return run.frames, run.commands


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--tangram", default=os.environ.get("TANGRAM", "build/bin/tangram"))
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--frames", type=int, default=10000)
    arguments = parser.parse_args()
    frames, commands = soak(arguments.tangram, arguments.seed, arguments.frames)
    print("seed %d: %d frames, %d commands, no fault" % (arguments.seed, frames, commands))


if __name__ == "__main__":
    main()
