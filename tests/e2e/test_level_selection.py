"""The level selection as a new player meets it: "Play" on the main menu opens it, level 1 is played
and closed, its stars show and level 2 opens; levels finished without their third star cost
the lives, a tap then offers lives instead of a level, and time brings a life back."""
import os
import unittest

import hand_play
import test_game_level
from control import Game, open_level_selection

SCREENSHOTS = test_game_level.SCREENSHOTS
# Seconds past the three-star limit of the first pack's levels (43 s).
SLOW_PLAY = 50


def walk(tree):
    yield tree
    for child in tree["children"]:
        yield from walk(child)


class LevelSelection(unittest.TestCase):
    # The level is solved as the level-play test solves it.
    hints = test_game_level.GameLevel.hints
    player_piece = test_game_level.GameLevel.player_piece
    place = test_game_level.GameLevel.place
    continue_the_course = test_game_level.GameLevel.continue_the_course
    find = test_game_level.GameLevel.find
    screenshot = test_game_level.GameLevel.screenshot

    def setUp(self):
        self.size = (720, 1280)
        self.game = Game("--size", "%dx%d" % self.size)
        self.game.send("wait 1.5")
        self.assertEqual(self.scene(), "Menu", "the game opens on the main menu")
        open_level_selection(self.game)

    def tearDown(self):
        code, log = self.game.close()
        self.assertEqual(code, 0, log)

    def scene(self):
        return self.game.send("scene")["scene"]

    def level_button(self, number):
        page = self.find("LevelsPage-1")
        buttons = next(child for child in page["children"] if child["name"] == "Buttons")
        return buttons["children"][number - 1]

    @staticmethod
    def part(tree, name):
        return next(node for node in walk(tree) if node["name"] == name)

    def stars_shown(self, number):
        button = self.level_button(number)
        return [self.part(button, "Star%dWon" % star)["active"] for star in (1, 2, 3)]

    def lives(self):
        return int(self.part(self.find("Portrait"), "Lives")["text"])

    def tap(self, node):
        self.game.send("tap %d %d" % tuple(node["screen"]))

    def play(self, number, seconds_before_solving=0):
        """Opens the level from the selection and solves it; the results dialog is then up."""
        self.tap(self.level_button(number))
        self.game.send("wait 1.5")
        self.assertEqual(self.scene(), "Game")
        music = self.find("GameManager")["sounds"][0]
        self.assertIn(music["clip"], ["Audio/Music/Nile", "Audio/Music/Dunes"], "a level plays one of its tunes")
        self.assertTrue(music["playing"])
        if number == 1:
            self.assertTrue(hand_play.continue_the_course_start(self.game), "level 1 begins its course")
        if seconds_before_solving:
            self.game.send("wait %d" % seconds_before_solving)
        for hint in self.hints():
            self.place(hint)
        for _ in range(20):
            results = self.game.send("dump LevelCompleted(Clone)")
            if results["ok"] and self.part(results["object"], "Dialog")["active"]:
                break
            self.continue_the_course()  # level 1's well-done step comes first
            self.game.send("wait 0.5")
        else:
            self.fail("the results did not open")
        self.game.send("wait 2.5")  # the entrance

    def close_results(self):
        self.tap(self.part(self.find("LevelCompleted(Clone)"), "Close"))
        self.game.send("wait 1.5")
        self.assertEqual(self.scene(), "Levels")

    def test_the_selection_looks_whole_in_both_orientations(self):
        self.assertEqual(self.scene(), "Levels")
        controllers = self.game.send("dump Controllers")
        self.assertTrue(controllers["ok"], "the scene's controllers are not taken for duplicates of the lasting ones")
        self.assertIn("LevelsListController", controllers["object"]["components"])
        music = self.find("GameManager")["sounds"][0]
        self.assertEqual(music, {"clip": "Audio/Music/Oasis", "playing": True}, "the menus' tune plays")
        for size in [(720, 1280), (1920, 1080)]:
            self.game.send("resize %d %d" % size)
            self.game.send("wait 1")
            width, height = size
            for number in range(1, 17):
                x, y = self.level_button(number)["screen"]
                self.assertTrue(0 < x < width and 0 < y < height, "level %d at %s" % (number, (x, y)))
            self.screenshot("levels-%dx%d.png" % size)
        self.game.send("drag 600 700 150 700 0.2")
        self.game.send("wait 0.5")
        self.assertEqual(self.find("PageNumber")["text"], "2 / 6", "a swipe over the levels turns the page")
        self.game.send("wheel 960 500 15")
        self.game.send("wait 0.5")
        self.assertEqual(self.find("PageNumber")["text"], "1 / 6", "so does the mouse wheel")
        self.tap(self.find("NextPage"))
        self.game.send("wait 0.5")
        self.assertEqual(self.find("PageNumber")["text"], "2 / 6", "the arrow turns to the second pack")
        self.assertTrue(self.find("UnlockLevelsPack")["active"], "whose page is still locked")
        self.screenshot("levels-locked-pack.png")

    def test_leaving_a_level_costs_a_life_and_goes_back_to_the_main_menu(self):
        self.tap(self.level_button(1))
        self.game.send("wait 1.5")
        self.assertEqual(self.scene(), "Game")
        hand_play.continue_the_course_start(self.game)  # read before leaving
        self.tap(self.find("Back"))
        self.game.send("wait 0.5")
        self.tap(self.part(self.find("GameQuitMessage(Clone)"), "OkButton"))
        self.game.send("wait 1.5")
        self.assertEqual(self.scene(), "Menu")
        self.assertEqual(self.lives(), 2, "the menu shows the lives left")

    def test_a_new_player_plays_loses_the_lives_and_gets_one_back(self):
        self.assertEqual(self.scene(), "Levels", "play leads to the level selection")
        self.assertEqual(self.part(self.level_button(1), "Name")["text"], "1")
        self.assertTrue(self.part(self.level_button(2), "Lock")["active"])

        self.play(1)
        self.close_results()
        self.assertEqual(self.stars_shown(1), [True, True, True], "a quick first play wins every star")
        self.assertFalse(self.part(self.level_button(2), "Lock")["active"], "level 2 is open")
        self.assertEqual(self.lives(), 3)

        for lives_left in (2, 1, 0):
            self.play(2, SLOW_PLAY)
            self.close_results()
            self.assertEqual(self.lives(), lives_left, "a play without the third star costs a life")
        self.assertEqual(self.stars_shown(2), [True, True, False])

        self.tap(self.level_button(1))
        self.game.send("wait 1")
        self.assertEqual(self.scene(), "Levels", "without lives no level starts")
        offer = self.game.send("dump NoMoreLivesDialog(Clone)")
        self.assertTrue(offer["ok"] and offer["object"]["active"], "lives are offered instead")
        self.screenshot("levels-no-more-lives.png")

        self.game.send("clock +1860")
        self.game.send("wait 2")
        self.assertEqual(self.lives(), 1, "half an hour later a life is back")


if __name__ == "__main__":
    unittest.main()
