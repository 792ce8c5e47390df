"""With the game's server reachable, the level results' double-coins button plays the house
video: watched to its end it doubles the level's coins once, closed early it pays nothing and the
button stays. The analytics file of the data folder then holds the completed level with its
attributes. Screenshots of the house video are taken tall and wide."""
import json
import os
import unittest

import hand_play
import online_play
import test_level_results
from control import Game


class DoubleCoins(test_level_results.LevelResults):
    """Against a local server: videos are offered only while the game reaches it."""

    def setUp(self):
        self.server = online_play.LocalServer()

    def tearDown(self):
        super().tearDown()
        self.assertEqual(self.server.stop(), 0)

    def start(self, width, height):
        self.size = (width, height)
        self.game = Game("--size", "%dx%d" % (width, height), "--server", self.server.url)
        self.assertEqual(self.game.send("scene Game")["scene"], "Game")
        self.game.send("wait 1")
        self.assertFalse(self.find("LoadingOverlay")["active"], "the puzzle is ready")
        self.assertTrue(hand_play.continue_the_course_start(self.game), "level 1 begins its course")

    def solved_results(self, width, height):
        """Level 1 solved at once by the pyramid boost of the starting gift: a quick first play
        that pays coins."""
        self.start(width, height)
        button, _ = self.pyramid_badge("Portrait" if height > width else "Landscape")
        self.tap(button)
        return self.results()

    def video(self):
        answer = self.game.send("dump HouseVideo(Clone)")
        return answer["object"] if answer["ok"] and answer["object"]["active"] else None

    def analytics(self):
        path = os.path.join(self.game.data_dir.name, "analytics.jsonl")
        with open(path, encoding="utf-8") as lines:
            return [json.loads(line) for line in lines]

    def test_watched_to_the_end_the_coins_double_once(self):
        results = self.solved_results(720, 1280)
        earned = int(self.part(results, "CoinsResult")["text"])
        self.assertGreater(earned, 0, "a quick first play pays coins")
        before = self.saved("P0.TotalCoins")
        double = self.part(results, "DoubleButton")
        self.assertTrue(double["active"], "offered with a network")

        self.tap(double)
        self.game.send("wait 0.5")
        video = self.video()
        self.assertIsNotNone(video, "the house video covers the window")
        self.assertEqual(video["rect"], [0.0, 0.0, 720.0, 1280.0])
        self.screenshot("house-video-tall.png")
        self.game.send("wait 5")
        self.assertIsNone(self.video(), "over once watched")

        after = self.game.send("dump LevelCompleted(Clone)")["object"]
        self.assertEqual(self.part(after, "CoinsResult")["text"], str(2 * earned))
        self.assertFalse(self.part(after, "DoubleButtonContainer")["active"], "once is all")
        self.assertEqual(self.saved("P0.TotalCoins"), before + earned)

        completed = [line for line in self.analytics() if line["event"] == "LevelCompleted"]
        self.assertEqual(len(completed), 1, self.analytics())
        attributes = completed[0]["attributes"]
        self.assertEqual(attributes["level"], 1)
        self.assertEqual(attributes["Coins"], earned)
        self.assertEqual(attributes["score"], bin(self.saved("P0.L1.SW")).count("1"), "the stars won")
        self.assertAlmostEqual(attributes["time"], self.saved("P0.L1.TimeBest", "float"), places=3)
        self.assertEqual(completed[0]["service"], "analytics")
        self.assertRegex(completed[0]["time"], r"^\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3}Z$")

    def test_closed_early_nothing_is_paid_and_the_button_stays(self):
        results = self.solved_results(1280, 720)
        earned = int(self.part(results, "CoinsResult")["text"])
        before = self.saved("P0.TotalCoins")

        self.tap(self.part(results, "DoubleButton"))
        self.game.send("wait 1.5")
        video = self.video()
        self.assertIsNotNone(video)
        self.assertEqual(video["rect"], [0.0, 0.0, 1280.0, 720.0])
        self.screenshot("house-video-wide.png")
        self.tap(self.part(video, "Close"))
        self.game.send("wait 0.5")
        self.assertIsNone(self.video(), "closed")
        self.game.send("wait 6")

        after = self.game.send("dump LevelCompleted(Clone)")["object"]
        self.assertEqual(self.part(after, "CoinsResult")["text"], str(earned))
        self.assertTrue(self.part(after, "DoubleButton")["active"], "still offered")
        self.assertEqual(self.saved("P0.TotalCoins"), before)


def load_tests(loader, tests, pattern):
    """Only the tests of this file; the level tests' own run with their files."""
    return unittest.TestSuite(DoubleCoins(name) for name in vars(DoubleCoins) if name.startswith("test"))


if __name__ == "__main__":
    unittest.main()
