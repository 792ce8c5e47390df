"""The results of a solved level, played through the control protocol: level 1 is solved by
hand and its results show the stars won and the time; the next button goes on to level 2 and
the retry button plays level 1 again, its course with it; there the pyramid boost solves the
board by itself and spends one pyramid, and the results open again; the save file then holds the levels' stars and
the new pyramid count. Screenshots of the results are taken in portrait and landscape."""
import json
import os
import re
import subprocess
import unittest

import hand_play
import test_game_level
from control import Game

RESOURCES = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "resources")
STAR_BITS = {"Star1": 1, "Star2": 2, "Star3": 4}


def components(entry):
    yield from entry.get("components", [])
    for child in entry.get("children", []):
        yield from components(child)


def pass_phrase():
    """The secure save's pass phrase, as the start scene configures the game manager."""
    with open(os.path.join(RESOURCES, "Scenes", "Start.json"), encoding="utf-8") as scene:
        return next(c["PreferencesPassPhrase"] for c in components(json.load(scene))
                    if c["type"] == "CustomGameManager")


def overlap(a, b):
    """Whether two window rectangles (x, y, width, height) share more than an edge."""
    return a[0] < b[0] + b[2] and b[0] < a[0] + a[2] and a[1] < b[1] + b[3] and b[1] < a[1] + a[3]


class LevelResults(test_game_level.GameLevel):
    """Plays levels with the level test's helpers (start, place, find, screenshot, ...)."""

    def saved(self, key, kind="int"):
        """A value of the save file in the data folder, read back as the tools read it."""
        tool = os.path.join(os.path.dirname(os.environ["TANGRAM"]), "tangram-tool")
        done = subprocess.run([tool, "prefs", os.path.join(self.game.data_dir.name, "playerprefs.json"), "get",
                               key, kind, "--secure", "--pass", pass_phrase()],
                              capture_output=True, text=True, timeout=60)
        self.assertEqual(done.returncode, 0, done.stderr)
        return float(done.stdout) if kind == "float" else int(done.stdout)

    def results(self):
        """The results dialog once it has opened after the sparkle."""
        for _ in range(20):
            answer = self.game.send("dump LevelCompleted(Clone)")
            if answer["ok"] and self.part(answer["object"], "Dialog")["active"]:
                break
            self.continue_the_course()  # level 1's well-done step comes first
            self.game.send("wait 0.5")
        else:
            self.fail("the results did not open")
        self.game.send("wait 2.5")  # the entrance and the star animations
        return self.game.send("dump LevelCompleted(Clone)")["object"]

    def part(self, tree, name):
        return next(o for o in test_game_level.walk(tree) if o["name"] == name)

    def tap(self, target):
        x, y, w, h = target["rect"]
        self.game.send("tap %d %d" % (x + w / 2, y + h / 2))

    def assert_stars_shown(self, results, level):
        stars = self.saved("P0.L%d.SW" % level)
        self.assertNotEqual(stars, 0, "a quick play wins stars")
        for star, bit in STAR_BITS.items():
            won = self.part(self.part(results, star), "Won")["active"]
            self.assertEqual(won, bool(stars & bit), "%s of level %d" % (star, level))

    def assert_time_shown(self, results, level):
        milliseconds = round(self.saved("P0.L%d.TimeBest" % level, "float") * 1000)
        seconds = milliseconds // 1000
        shown = re.search(r"(\d\d):(\d\d)", self.part(results, "TimeResult")["text"])
        self.assertIsNotNone(shown, self.part(results, "TimeResult")["text"])
        self.assertEqual((int(shown.group(1)), int(shown.group(2))), ((seconds // 60) % 60, seconds % 60))

    def assert_level_on_board(self, number):
        with open(os.path.join(RESOURCES, "Level", "Level_%d.json" % number), encoding="utf-8") as definition:
            pieces = sorted(piece["name"] for piece in json.load(definition)["pieces"])
        self.assertEqual(sorted(hint["name"] for hint in self.hints()), pieces, "the pieces of level %d" % number)

    def pyramid_badge(self, layout):
        layout = self.find(layout)
        button = next(o for o in test_game_level.walk(layout) if o["name"] == "Boost-pyramid")
        return button, self.part(button, "Badge")

    def use_the_pyramid(self, layout):
        """Taps the pyramid boost; the board solves itself and the badge loses one pyramid."""
        pyramids = self.saved("boost-pyramid")
        self.assertGreater(pyramids, 0, "the starting gift holds a pyramid")
        button, badge = self.pyramid_badge(layout)
        self.assertEqual(self.part(badge, "Text")["text"], "x%d" % pyramids)
        self.tap(button)
        self.game.send("wait 1")
        for hint in self.hints():
            placed = self.player_piece(hint["name"])
            self.assertAlmostEqual(placed["position"][0], hint["position"][0], delta=0.01, msg=hint["name"])
            self.assertAlmostEqual(placed["position"][1], hint["position"][1], delta=0.01, msg=hint["name"])
        _, badge = self.pyramid_badge(layout)
        if pyramids > 1:
            self.assertEqual(self.part(badge, "Text")["text"], "x%d" % (pyramids - 1))
        else:
            self.assertFalse(badge["active"], "no pyramid left, no badge")
        return pyramids - 1

    def assert_fits_the_window(self, results):
        width, height = self.size
        for name in ("BackgroundImage", "NameContainer", "NextButton", "RetryButton", "Close", "Boy"):
            x, y, w, h = self.part(results, name)["rect"]
            self.assertTrue(0 <= x and x + w <= width and 0 <= y and y + h <= height,
                            "%s at %s in %s" % (name, (x, y, w, h), self.size))
        # The story figure stands beside the panel, over nothing the player reads or presses.
        boy = self.part(results, "Boy")["rect"]
        game = [o for root in self.game.send("dump")["objects"] for o in test_game_level.walk(root)]
        boosts = [o for o in game if o["name"].startswith("Boost-") and o["active"] and "rect" in o]
        self.assertEqual(len(boosts), 4, [o["name"] for o in boosts])
        for part in [*boosts, *(self.part(results, name) for name in ("BackgroundImage", "NameContainer"))]:
            self.assertFalse(overlap(boy, part["rect"]), "the figure at %s covers %s at %s in %s"
                             % (boy, part["name"], part["rect"], self.size))

    def test_next_level_after_the_results_solved_with_the_pyramid(self):
        self.start(720, 1280)
        self.assert_level_on_board(1)
        for hint in self.hints():
            self.place(hint)
        first = self.results()
        self.assertEqual(self.part(first, "LevelName")["text"], "Level 1 · Diamond")
        self.assert_stars_shown(first, 1)
        self.assert_time_shown(first, 1)
        self.assert_fits_the_window(first)
        self.screenshot("results-portrait.png")

        self.tap(self.part(first, "NextButton"))
        self.game.send("wait 1.5")
        self.assertEqual(self.game.send("scene")["scene"], "Game")
        self.assertFalse(self.game.send("dump LevelCompleted(Clone)")["ok"], "the results went with the level")
        self.assertFalse(self.find("LoadingOverlay")["active"], "the next level is ready")
        self.assert_level_on_board(2)

        left = self.use_the_pyramid("Portrait")
        second = self.results()
        self.assertEqual(self.part(second, "LevelName")["text"], "Level 2 · Arrow")
        self.assert_stars_shown(second, 2)
        self.assert_stars_shown(second, 1)
        self.assertEqual(self.saved("boost-pyramid"), left)

    def test_retry_in_landscape_then_the_pyramid(self):
        self.start(1920, 1080)
        for hint in self.hints():
            self.place(hint)
        first = self.results()
        self.assert_fits_the_window(first)
        self.screenshot("results-landscape.png")
        stars = self.saved("P0.L1.SW")

        self.tap(self.part(first, "RetryButton"))
        self.game.send("wait 1.5")
        self.assertFalse(self.find("LoadingOverlay")["active"], "the level is ready again")
        self.assert_level_on_board(1)
        self.assertTrue(hand_play.continue_the_course_start(self.game), "the course comes with every play")

        left = self.use_the_pyramid("Landscape")
        again = self.results()
        self.assertEqual(self.part(again, "LevelName")["text"], "Level 1 · Diamond")
        self.assert_stars_shown(again, 1)
        self.assertEqual(self.saved("P0.L1.SW") & stars, stars, "stars once won stay won")
        self.assertEqual(self.saved("boost-pyramid"), left)

        self.game.send("resize 720 1280")
        self.size = (720, 1280)
        self.game.send("wait 0.5")
        self.assert_fits_the_window(self.game.send("dump LevelCompleted(Clone)")["object"])
        self.screenshot("results-turned-portrait.png")
        # A squarer wide window leaves less room beside the dialog.
        self.game.send("resize 1024 768")
        self.size = (1024, 768)
        self.game.send("wait 0.5")
        self.assert_fits_the_window(self.game.send("dump LevelCompleted(Clone)")["object"])


def load_tests(loader, tests, pattern):
    """Only the tests of this file; the level test's own run with their file."""
    return unittest.TestSuite(LevelResults(name) for name in vars(LevelResults) if name.startswith("test"))


if __name__ == "__main__":
    unittest.main()
