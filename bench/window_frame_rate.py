#!/usr/bin/env python3
"""Frames per second of the game in a real window under Xvfb with the software renderer, side by
side with an empty SDL program of the same size, in the same run.

Usage: bench/window_frame_rate.py BUILD_FOLDER [--runs N] [--seconds S] [--size WxH]
(a release build: RelWithDebInfo). Needs Xvfb.

Pacing, as the game's window loop has it: a frame that changes the picture is presented at once
and the loop goes straight on (the renderer is made with the vsync flag, which SDL's software
renderer keeps by waiting for the display's refresh); a frame that draws what the last one drew
is not presented and the loop sleeps to the next 1/60 s step. The empty program opens the same
window and renderer and presents a cleared frame every time round, so it is paced as the game's
presented frames are.

The game is driven by `--control` on standard input. Two rates are printed for it: frames/s,
the window loop's frames (from the frame number the answers report; the pointer commands that
move the finger run one frame each of their own, without drawing, and are taken off), and
shown/s, the frames presented in the window (`presented`). An idle scene shows nothing new and
presents nothing: its frames/s is what compares; a moving scene presents what changed, and its
shown/s is what compares with the empty program, which presents every frame.
"""
import argparse
import json
import os
import statistics
import subprocess
import sys
import tempfile
import time


class Display:
    """A virtual X display of its own, larger than the window so that the window is not shrunk."""

    def __init__(self, width, height):
        read, write = os.pipe()
        self.process = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write), "-screen", "0", "%dx%dx24" % (width + 200, height + 200),
             "-nolisten", "tcp"], pass_fds=(write,), stderr=subprocess.DEVNULL)
        os.close(write)
        with os.fdopen(read) as answer:
            self.name = ":" + answer.readline().strip()

    def close(self):
        self.process.terminate()
        self.process.wait(timeout=30)


def environment(display):
    return {**os.environ, "DISPLAY": display.name, "SDL_RENDER_DRIVER": "software",
            "SDL_AUDIODRIVER": "dummy"}


def empty_rate(build, display, size, seconds):
    done = subprocess.run([os.path.join(build, "bin", "tangram-empty-window"), "%dx%d" % size, str(seconds)],
                          env=environment(display), capture_output=True, text=True, timeout=seconds + 60)
    if done.returncode != 0:
        raise RuntimeError("the empty program failed: " + done.stderr[-2000:])
    frames, elapsed = done.stdout.split()
    return int(frames) / float(elapsed)


# What a save holds once the player has met the tutorial, whose panels would hold a level still.
TUTORIAL_SEEN = ["TutorialMenuShow", "BoostTutorial-scrab-Watched",
                 "BoostTutorial-time-machine-Watched", "BoostTutorial-pyramid-Watched",
                 "BoostTutorial-ra-Watched"]


def pass_phrase():
    """The secure save's pass phrase, as the start scene gives it to the game manager."""
    source = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "resources", "Scenes", "Start.json")
    with open(source, encoding="utf-8") as scene:
        found = []

        def walk(node):
            if isinstance(node, dict):
                if node.get("type") == "CustomGameManager" and "PreferencesPassPhrase" in node:
                    found.append(node["PreferencesPassPhrase"])
                for value in node.values():
                    walk(value)
            elif isinstance(node, list):
                for value in node:
                    walk(value)
        walk(json.load(scene))
    return found[0]


def seen_tutorial(build, data_dir):
    for key in TUTORIAL_SEEN:
        subprocess.run([os.path.join(build, "bin", "tangram-tool"), "prefs", os.path.join(data_dir, "playerprefs.json"),
                        "set", key, "int", "1", "--secure", "--pass", pass_phrase()],
                       check=True, capture_output=True, timeout=60)


class WindowGame:
    """The game in a window, as a returning player who has met the tutorial."""

    def __init__(self, build, display, size):
        self.data_dir = tempfile.TemporaryDirectory(prefix="tangram-window-bench-")
        seen_tutorial(build, self.data_dir.name)
        self.process = subprocess.Popen(
            [os.path.join(build, "bin", "tangram"), "--control", "--seed", "1", "--size", "%dx%d" % size,
             "--data-dir", self.data_dir.name],
            env=environment(display), stdin=subprocess.PIPE, stdout=subprocess.PIPE,
            stderr=subprocess.DEVNULL, text=True)

    def send(self, line):
        self.process.stdin.write(line + "\n")
        self.process.stdin.flush()
        answer = json.loads(self.process.stdout.readline())
        if not answer.get("ok"):
            raise RuntimeError("%r: %s" % (line, answer))
        return answer

    def counts(self):
        answer = self.send("presented")
        return answer["frame"], answer["presented"]

    def centre_of(self, name):
        x, y, w, h = self.send("dump " + name)["object"]["rect"]
        return x + w / 2, y + h / 2

    def piece_point(self):
        open_objects = list(self.send("dump")["objects"])
        while open_objects:
            found = open_objects.pop()
            if found["tag"] == "Piece" and found["active"]:
                return found["screen"]
            open_objects.extend(found["children"])
        raise RuntimeError("no piece in the tray")

    def rate(self, seconds, motion=None):
        """Frames per second of the window loop over the given real time, the finger moving."""
        commands = 0
        (start_frame, start_shown), start = self.counts(), time.monotonic()
        index = 0
        while time.monotonic() - start < seconds:
            if motion is None:
                time.sleep(0.05)
                continue
            self.send(motion(index))
            commands += 1
            index += 1
            # About one finger position per frame at 60 frames a second.
            time.sleep(max(0.0, start + index / 60.0 - time.monotonic()))
        (end_frame, end_shown), end = self.counts(), time.monotonic()
        return ((end_frame - start_frame - commands) / (end - start),
                (end_shown - start_shown) / (end - start))

    def close(self):
        self.process.stdin.close()
        code = self.process.wait(timeout=60)
        self.data_dir.cleanup()
        if code != 0:
            raise RuntimeError("the game ended with %d" % code)


def one_run(build, size, seconds):
    display = Display(*size)
    try:
        empty = empty_rate(build, display, size, seconds)
        rates = {"empty SDL program (clear + present)": (empty, empty)}
        game = WindowGame(build, display, size)
        try:
            game.send("step 90")
            game.send("scene Levels")
            game.send("wait 1")
            time.sleep(1.0)
            rates['"Levels" idle'] = game.rate(seconds)
            _, y = game.centre_of("ScrollView")
            width = size[0]
            game.send("press %d %d" % (width / 2, y))
            rates['"Levels" paging (a finger swiping to and fro)'] = game.rate(
                seconds, lambda i: "move %d %d" % (width / 2 + ((i % 60) - 30) * width / 135, y))
            game.send("release %d %d" % (width / 2, y))
            game.send("scene Game")
            game.send("wait 2.5")
            game.send("key escape")  # continues level 1's first course step, which holds the board
            game.send("wait 0.5")
            time.sleep(1.0)
            rates["level in play, idle"] = game.rate(seconds)
            px, py = game.piece_point()
            game.send("press %d %d" % (px, py))
            rates["level in play, a piece dragged"] = game.rate(
                seconds, lambda i: "move %d %d" % (width * (0.28 + (i % 120) * 0.0037), size[1] * 0.47))
            game.send("release %d %d" % (width * 0.5, size[1] * 0.47))
        finally:
            game.close()
        return rates
    finally:
        display.close()


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("build")
    parser.add_argument("--runs", type=int, default=3)
    parser.add_argument("--seconds", type=float, default=4.0)
    parser.add_argument("--size", default="720x1280")
    arguments = parser.parse_args()
    size = tuple(int(side) for side in arguments.size.split("x"))
    runs = []
    for number in range(arguments.runs):
        runs.append(one_run(arguments.build, size, arguments.seconds))
        print("run %d: %s" % (number + 1, ", ".join("%s %.1f/%.1f" % (name, *rate) for name, rate in runs[-1].items())),
              file=sys.stderr)
    names = list(runs[0])
    empty_name = names[0]
    print("%dx%d, SDL_RENDER_DRIVER=software, Xvfb, %d runs of %.0f s each" % (*size, len(runs), arguments.seconds))
    print("| what | frames/s median (min-max) | of empty | shown/s median (min-max) | of empty |")
    print("| --- | --- | --- | --- | --- |")
    for name in names:
        cells = []
        for kind in (0, 1):
            values = [run[name][kind] for run in runs]
            shares = [run[name][kind] / run[empty_name][kind] * 100.0 for run in runs]
            cells.append("%.1f (%.1f-%.1f) | %.0f %%" % (statistics.median(values), min(values), max(values),
                                                        statistics.median(shares)))
        print("| %s | %s |" % (name, " | ".join(cells)))


if __name__ == "__main__":
    main()
