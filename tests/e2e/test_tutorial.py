"""The tutorial as a new player meets it: on a fresh install "Play" shows the mummy's opening step
over the menu; level 1 walks through every step of the course, each continued with the bubble's
button and each followed by what it asks for, done by really dragging, turning and placing the
pieces; the level-done step comes when the puzzle is solved, and the results after it. Steps 2 and
6 are pictured tall and wide. A returning player who plays level 1 again meets its course again,
from its first step."""
import os
import unittest

import test_game_level
from control import Game
import hand_play
from hand_play import BESIDE, part, walk

SCREENSHOTS = test_game_level.SCREENSHOTS
TALL = (720, 1280)
WIDE = (1280, 720)
POP_IN = "wait 1.5"  # the bubble grows in after half a second, for 0.8 s


class NewPlayerTutorial(unittest.TestCase):
    def setUp(self):
        self.size = TALL
        self.game = Game("--size", "%dx%d" % TALL, new_player=True)
        self.game.send("wait 1.5")

    def tearDown(self):
        code, log = self.game.close()
        self.assertEqual(code, 0, log)

    # What the game shows.
    def find(self, name):
        answer = self.game.send("dump " + name)
        self.assertTrue(answer["ok"], name)
        return answer["object"]

    def scene(self):
        return self.game.send("scene")["scene"]

    def tutorial(self):
        return self.find("Tutorial")

    def overlay_shown(self):
        return part(self.tutorial(), "Content")["active"]

    def mummy(self):
        """The character panel shown, which must be the one of the window's shape."""
        content = part(self.tutorial(), "Content")
        shown = [panel for panel in content["children"] if panel["name"].endswith("Mummy") and panel["active"]]
        self.assertEqual(len(shown), 1, "one character panel at a time")
        wide = self.size[0] > self.size[1]
        self.assertEqual(shown[0]["name"], "LandscapeMummy" if wide else "PortraitMummy")
        return shown[0]

    def said(self):
        return part(self.mummy(), "Text")["text"]

    def figure(self):
        return [f["name"] for f in self.mummy()["children"] if f["name"].startswith("Boy") and f["active"]]

    def hints(self):
        return [pivot["children"][0] for pivot in self.find("Hint")["children"] if "Pivot" in pivot["name"]]

    def player_piece(self, name):
        objects = [o for root in self.game.send("dump")["objects"] for o in walk(root)]
        return next(o for o in objects if o["name"] == name and o["tag"] == "Piece" and o["active"])

    def screenshot(self, name):
        os.makedirs(SCREENSHOTS, exist_ok=True)
        self.assertTrue(self.game.send("screenshot " + os.path.join(SCREENSHOTS, name))["ok"])

    # What the player does.
    def tap(self, node):
        x, y, w, h = node["rect"]
        self.game.send("tap %.1f %.1f" % (x + w / 2, y + h / 2))

    def continue_step(self, closes=True):
        self.tap(part(self.mummy(), "Continue"))
        self.game.send("step 2")
        if closes:
            self.assertFalse(self.overlay_shown(), "the step closes")

    def expect_step(self, text, figure="Boy"):
        self.game.send(POP_IN)
        self.assertTrue(self.overlay_shown(), text)
        self.assertEqual(self.said(), text)
        self.assertEqual(self.figure(), [figure])

    def lay_beside(self, name):
        x, y = self.player_piece(name)["screen"]
        left, top, width, height = self.find("BoardPanel")["rect"]
        self.game.send("drag %d %d %d %d" % (x, y, left + BESIDE[0] * width, top + BESIDE[1] * height))
        self.game.send("step 20")

    def turn_once(self, name):
        self.game.send("tap %d %d" % tuple(self.player_piece(name)["screen"]))
        self.game.send("step 20")

    def turn_to(self, hint):
        for _ in range(8):
            if abs((self.player_piece(hint["name"])["rotation"] - hint["rotation"]) % 360) < 0.5:
                return
            self.turn_once(hint["name"])
        self.fail("%s never reached its angle" % hint["name"])

    def drop_on(self, hint):
        self.game.send("drag %d %d %d %d" % (*self.player_piece(hint["name"])["screen"], *hint["screen"]))
        self.game.send("step 20")

    def turn_window(self, size):
        self.size = size
        self.game.send("resize %d %d" % size)
        self.game.send("wait 1.1")  # the step comes again a second after the turn

    def test_a_new_player_is_walked_from_the_menu_through_the_first_level_to_the_results(self):
        # The opening step holds the menu until the player continues.
        self.assertEqual(self.scene(), "Menu")
        self.tap(part(self.find("Portrait"), "PlayButton"))
        self.expect_step("I'm a mummy under the pharaoh's curse. Solve his puzzles and, piece by piece, "
                         "I'll become a real boy again!")
        self.assertTrue(part(self.tutorial(), "Tutorial1")["active"])
        self.assertEqual(self.scene(), "Menu")
        self.screenshot("tutorial-opening-720x1280.png")
        self.continue_step(closes=False)  # the menu goes, the overlay with it
        self.game.send("wait 1")
        self.assertEqual(self.scene(), "Levels")

        # Level 1 from the level selection; the course starts a second after the puzzle is ready.
        page = self.find("LevelsPage-1")
        first = next(child for child in page["children"] if child["name"] == "Buttons")["children"][0]
        self.game.send("tap %d %d" % tuple(first["screen"]))
        self.game.send("wait 1.5")
        self.assertEqual(self.scene(), "Game")
        self.expect_step("Drag a piece from the tray onto the silhouette.")
        self.assertTrue(part(self.tutorial(), "Tutorial2")["active"])
        self.assertTrue(part(part(self.tutorial(), "Content"), "Hole")["active"], "the spotlight is on a piece")
        self.screenshot("tutorial-step2-720x1280.png")
        self.turn_window(WIDE)
        self.expect_step("Drag a piece from the tray onto the silhouette.")
        landscape = part(part(self.tutorial(), "Tutorial2"), "Landscape")
        self.assertTrue(landscape["active"], "the wide half of the step")
        self.screenshot("tutorial-step2-1280x720.png")
        self.turn_window(TALL)
        self.expect_step("Drag a piece from the tray onto the silhouette.")
        self.continue_step()

        first, second = self.hints()
        self.lay_beside(first["name"])
        self.expect_step("Tap a piece to turn it.")
        self.continue_step()
        self.turn_once(first["name"])
        self.expect_step("Well done! When a piece fits, it snaps into place.")
        self.continue_step()
        self.turn_to(first)
        self.drop_on(first)
        self.expect_step("Watch the clock: the faster you finish, the more stars you earn.")
        self.continue_step()
        self.lay_beside(second["name"])
        self.expect_step("Stuck? Boosts like the scarab help you out.")
        self.screenshot("tutorial-step6-720x1280.png")
        self.turn_window(WIDE)
        self.expect_step("Stuck? Boosts like the scarab help you out.")
        self.screenshot("tutorial-step6-1280x720.png")
        self.continue_step()

        # Solving the puzzle shows the level-done step; the results wait for it.
        self.turn_to(self.hints()[1])
        self.drop_on(self.hints()[1])
        self.expect_step("It's working! Every puzzle brings me closer to being a real boy.")
        self.game.send("wait 5")
        self.assertFalse(self.game.send("dump LevelCompleted(Clone)")["ok"], "no results yet")
        self.game.send("key escape")  # the back key continues too
        self.game.send("step 2")
        self.assertFalse(self.overlay_shown())
        self.game.send("wait 5")
        self.assertTrue(self.find("LevelCompleted(Clone)")["active"], "the results follow")


class SecondPlay(unittest.TestCase):
    """Level 1 solved by hand, its course continued step by step, then played again through the
    results' retry button."""

    def setUp(self):
        self.game = Game("--size", "%dx%d" % TALL)
        self.game.send("wait 1")
        self.hand = hand_play.Hand(self.game, seed=4)

    def tearDown(self):
        code, log = self.game.close()
        self.assertEqual(code, 0, log)

    def said(self):
        shown = hand_play.shown_step(self.game)
        return None if shown is None else part(shown, "Text")["text"]

    def test_the_course_comes_again_on_the_second_play_of_level_1(self):
        hand = self.hand
        hand.open_first_level()
        self.assertTrue(hand.in_course, "the first play begins the course")
        self.assertEqual(hand.play_board(1), [])
        self.assertIsNotNone(hand.results())
        hand.send("wait 2.5")  # the entrance
        hand.tap(part(hand.find("LevelCompleted(Clone)"), "RetryButton"))
        hand.send("wait 1")
        hand.wait_for_the_board()

        hand.send(hand_play.COURSE_START)
        hand.send(POP_IN)
        self.assertEqual(self.said(), "Drag a piece from the tray onto the silhouette.")
        os.makedirs(SCREENSHOTS, exist_ok=True)
        self.game.send("screenshot " + os.path.join(SCREENSHOTS, "tutorial-second-play-step2-720x1280.png"))
        self.game.send("resize %d %d" % WIDE)
        self.game.send("wait 1.1")
        self.game.send(POP_IN)
        self.assertEqual(hand_play.shown_step(self.game)["name"], "LandscapeMummy")
        self.assertEqual(self.said(), "Drag a piece from the tray onto the silhouette.")
        self.game.send("screenshot " + os.path.join(SCREENSHOTS, "tutorial-second-play-step2-1280x720.png"))
        hand.continue_a_step()

        # The pieces' next move brings the turn step, as on the first play.
        hints, _ = hand.board()
        chosen = hand.choose_pieces(hints)
        first = chosen[hints[0]["name"]]
        hand.drag(hand.piece(first)["screen"], hand.beside_the_board())
        self.assertEqual(self.said(), "Tap a piece to turn it.")
        hand.continue_a_step()
        hand.in_course = True  # the hand goes on continuing the steps its moves bring
        self.assertEqual([hand.place(hint, chosen[hint["name"]]) for hint in hand.board()[0]], [None, None])
        results = hand.results()
        self.assertIsNotNone(results, "the second play ends with its results")
        self.assertEqual(part(results, "LevelName")["text"], "Level 1 · Diamond")


if __name__ == "__main__":
    unittest.main()
