"""Level 1 of the "Game" scene played through the control protocol as a player would: every
tray piece is laid beside the board, turned by taps and dragged onto its hint; then the
sparkle runs round the silhouette and the level ends. Also at 540 x 960 and 1920 x 1080, and with
the window turned from tall to wide in the middle of the level. The mummy's course comes with the
level; each of its steps is read and continued as the player's moves bring it."""
import os
import unittest

import hand_play
from control import Game

# Where a piece is laid to be turned: near the top-left corner of the board's panel, off the
# silhouette's pieces, the tray and the buttons at every size.
BESIDE = (0.08, 0.08)
SCREENSHOTS = os.path.join(os.path.dirname(os.environ.get("TANGRAM", ".")), "..", "game-screenshots")


def walk(tree):
    yield tree
    for child in tree["children"]:
        yield from walk(child)


class GameLevel(unittest.TestCase):
    def start(self, width, height):
        self.size = (width, height)
        self.game = Game("--size", "%dx%d" % (width, height))
        self.assertEqual(self.game.send("scene Game")["scene"], "Game")
        self.game.send("wait 1")
        self.assertFalse(self.find("LoadingOverlay")["active"], "the puzzle is ready")
        self.assertTrue(hand_play.continue_the_course_start(self.game), "level 1 begins its course")

    def tearDown(self):
        code, log = self.game.close()
        self.assertEqual(code, 0, log)

    def find(self, name):
        return self.game.send("dump " + name)["object"]

    def continue_the_course(self):
        """The step of level 1's course that the last move brought, read and continued."""
        hand_play.continue_a_shown_step(self.game)

    def hints(self):
        return [pivot["children"][0] for pivot in self.find("Hint")["children"] if "Pivot" in pivot["name"]]

    def player_piece(self, name):
        """The tray piece of that name, wherever it lies now (the tray moves between layouts)."""
        objects = [o for root in self.game.send("dump")["objects"] for o in walk(root)]
        return next(o for o in objects if o["name"] == name and o["tag"] == "Piece" and o["active"])

    def place(self, hint):
        x, y = self.player_piece(hint["name"])["screen"]
        left, top, width, height = self.find("BoardPanel")["rect"]
        self.game.send("drag %d %d %d %d" % (x, y, left + BESIDE[0] * width, top + BESIDE[1] * height))
        self.game.send("step 20")
        self.continue_the_course()
        # Laid beside the board, the piece may have been kept inside the window.
        beside = self.player_piece(hint["name"])["screen"]
        for _ in range(8):
            if abs((self.player_piece(hint["name"])["rotation"] - hint["rotation"]) % 360) < 0.5:
                break
            self.game.send("tap %d %d" % tuple(beside))
            self.game.send("step 20")
            self.continue_the_course()
        hx, hy = hint["screen"]
        self.game.send("drag %d %d %d %d" % (*beside, hx, hy))
        self.game.send("step 20")
        self.continue_the_course()
        placed = self.player_piece(hint["name"])
        self.assertAlmostEqual(placed["position"][0], hint["position"][0], delta=0.01, msg=hint["name"])
        self.assertAlmostEqual(placed["position"][1], hint["position"][1], delta=0.01, msg=hint["name"])

    def screenshot(self, name):
        os.makedirs(SCREENSHOTS, exist_ok=True)
        self.assertTrue(self.game.send("screenshot " + os.path.join(SCREENSHOTS, name))["ok"])

    def assert_level_ends_with_the_sparkle(self):
        self.game.send("wait 1")
        point = self.find("Point")
        self.assertTrue(point["active"], "the sparkle runs round the silhouette")
        self.screenshot("game-sparkle-%dx%d.png" % self.size)
        self.game.send("wait 4")
        self.assertFalse(self.find("Point")["active"], "the level has ended")
        self.assertFalse(self.find("Point2")["active"])

    def assert_on_screen(self, piece):
        width, height = self.size
        x, y = piece["screen"]
        self.assertTrue(0 <= x <= width and 0 <= y <= height, "%s at %s" % (piece["name"], piece["screen"]))

    def solve_in_portrait(self, width, height):
        self.start(width, height)
        self.assertTrue(self.find("Portrait")["active"])
        self.screenshot("game-portrait-%dx%d.png" % self.size)
        for hint in self.hints():
            self.place(hint)
        self.assert_level_ends_with_the_sparkle()

    def test_solving_level_1_in_portrait(self):
        self.solve_in_portrait(720, 1280)

    def test_solving_level_1_in_a_small_portrait_window(self):
        self.solve_in_portrait(540, 960)

    def test_solving_level_1_in_landscape(self):
        self.start(1920, 1080)
        self.assertTrue(self.find("Landscape")["active"])
        self.assertFalse(self.find("Portrait")["active"])
        self.screenshot("game-landscape.png")
        for hint in self.hints():
            self.place(hint)
        self.assert_level_ends_with_the_sparkle()

    def test_turning_the_window_in_the_middle_of_a_level(self):
        self.start(720, 1280)
        first, *rest = self.hints()
        self.place(first)
        self.game.send("resize 1920 1080")
        self.size = (1920, 1080)
        self.game.send("wait 0.5")
        self.assertTrue(self.find("Landscape")["active"], "the layout switches")
        self.assertFalse(self.find("Portrait")["active"])
        self.assert_on_screen(self.player_piece(first["name"]))
        for hint in rest:
            self.assert_on_screen(self.player_piece(hint["name"]))
        self.screenshot("game-resized.png")
        for hint in self.hints()[1:]:
            self.place(hint)
        self.assert_level_ends_with_the_sparkle()


if __name__ == "__main__":
    unittest.main()
