"""The boost shop bought from as a player would, in a tall and in a wide window: in a level, a
boost with none left opens the shop; its buy buttons take the coins, raise the counts and say
so, too few coins are explained, and after closing the level goes on with the new count on its
button; in the level selection, a player without lives buys one through the no-more-lives
dialog. The save file then holds the coins, counts and lives."""
import os
import subprocess
import tempfile
import unittest

import hand_play
import test_level_results
from control import TUTORIAL_SEEN, Game, open_level_selection, tangram_path, with_a_server
from test_start_up import run

SCREENSHOTS = test_level_results.test_game_level.SCREENSHOTS
ROWS = {"scrab": 0, "time-machine": 1, "pyramid": 2, "ra": 3}


def walk(tree):
    yield tree
    for child in tree["children"]:
        yield from walk(child)


class KeptFolder:
    """A data folder that outlives the game run on it (the test reads the save afterwards)."""

    def __init__(self, name):
        self.name = name

    def cleanup(self):
        pass


class ShopGame(Game):
    """A game over a data folder prepared before it starts."""

    def __init__(self, data_dir, *options):  # pylint: disable=super-init-not-called
        self.data_dir = KeptFolder(data_dir)
        self.process = subprocess.Popen(
            [tangram_path(), "--headless", "--control", "--seed", "1", "--data-dir", data_dir, *with_a_server(options)],
            stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)


class BoostShop(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.TemporaryDirectory(prefix="tangram-e2e-shop-")
        run(self.folder.name, ["wait 1", "quit"])  # a real save with the starting boosts
        self.store(TUTORIAL_SEEN)  # a player who has met the tutorial
        self.game = None

    def tearDown(self):
        if self.game is not None:
            self.quit()
        self.folder.cleanup()

    def prefs(self, *arguments):
        tool = os.path.join(os.path.dirname(tangram_path()), "tangram-tool")
        done = subprocess.run([tool, "prefs", os.path.join(self.folder.name, "playerprefs.json"), *arguments,
                               "--secure", "--pass", test_level_results.pass_phrase()],
                              capture_output=True, text=True, timeout=60)
        self.assertEqual(done.returncode, 0, done.stderr)
        return done.stdout.strip()

    def store(self, values):
        for key, value in values.items():
            self.prefs("set", key, "int", str(value))

    def saved(self, key):
        return int(self.prefs("get", key, "int"))

    def start(self, width, height):
        self.size = (width, height)
        self.game = ShopGame(self.folder.name, "--size", "%dx%d" % self.size)
        self.game.send("wait 1.5")

    def quit(self):
        code, log = self.game.close()
        self.game = None
        self.assertEqual(code, 0, log)

    def objects(self):
        return [node for root in self.game.send("dump")["objects"] for node in walk(root)]

    def shown(self, name):
        """The first object of that name that is shown, or None."""
        return next((node for node in self.objects() if node["name"] == name and node["active"]), None)

    def tap(self, node):
        x, y, width, height = node["rect"]
        self.game.send("tap %d %d" % (x + width / 2, y + height / 2))
        self.game.send("wait 0.6")

    def shop(self):
        return self.game.send("dump BoostShop")["object"]

    def panel_open(self):
        return next(node for node in walk(self.shop()) if node["name"] == "Dialog")["active"]

    def row(self, key):
        rows = [node for node in walk(self.shop()) if node["name"] == "Items"][0]["children"]
        if key == "life":
            return next(node for node in rows if node["name"] == "BuyLifes")
        return rows[ROWS[key]]

    @staticmethod
    def part(tree, name):
        return next(node for node in walk(tree) if node["name"] == name)

    def buy(self, key):
        self.tap(self.part(self.row(key), "Buy"))
        message = self.shown("GeneralMessageOkButton(Clone)")
        self.assertIsNotNone(message, "buying %s answers with a message" % key)
        return message

    def close_message(self, message):
        self.tap(self.part(message, "OkButton"))
        self.assertIsNone(self.shown("GeneralMessageOkButton(Clone)"))

    def assert_whole_in_window(self, node):
        x, y, width, height = node["rect"]
        self.assertTrue(0 <= x and 0 <= y and x + width <= self.size[0] and y + height <= self.size[1],
                        "%s at %s in a %dx%d window" % (node["name"], node["rect"], *self.size))

    def screenshot(self, name):
        os.makedirs(SCREENSHOTS, exist_ok=True)
        self.assertTrue(self.game.send("screenshot " + os.path.join(SCREENSHOTS, name))["ok"])

    def test_a_boost_with_none_left_opens_the_shop_in_the_level(self):
        for width, height in [(720, 1280), (1920, 1080)]:
            with self.subTest(size=(width, height)):
                # A player who has had the starting gift and used up the time machines.
                self.store({"P0.TotalCoins": 3000, "StartupBoosts": 1, "boost-time-machine": 0,
                            "boost-scrab": 3})
                self.start(width, height)
                self.assertEqual(self.game.send("scene Game")["scene"], "Game")
                self.game.send("wait 1")
                self.assertTrue(hand_play.continue_the_course_start(self.game), "level 1 begins its course")
                self.tap(self.shown("Boost-time-machine"))
                self.assertTrue(self.panel_open(), "no time machine left: the shop opens")
                self.assert_whole_in_window(self.part(self.shop(), "Panel"))
                for key in ROWS:
                    self.assert_whole_in_window(self.part(self.row(key), "Buy"))
                self.assertEqual(self.part(self.shop(), "Title")["text"], "Boosts")
                self.screenshot("boost-shop-%dx%d.png" % self.size)

                message = self.buy("scrab")
                self.assertEqual(self.part(message, "ph_Title")["text"], "Success!")
                self.screenshot("boost-shop-bought-%dx%d.png" % self.size)
                self.close_message(message)
                self.assertEqual(self.part(self.row("scrab"), "Badge")["children"][0]["text"], "x8")
                self.close_message(self.buy("time-machine"))

                # 2700 coins with 800 left: the coin market comes in over the shop.
                self.tap(self.part(self.row("pyramid"), "Buy"))
                self.assertIsNone(self.shown("GeneralMessageOkButton(Clone)"))
                market = self.game.send("dump Market")["object"]
                self.assertTrue(self.part(market, "Dialog")["active"], "the coin market")
                self.assertEqual(self.part(market, "CoinsText")["text"], "800")
                self.assert_whole_in_window(self.part(market, "Panel"))
                self.screenshot("boost-shop-too-few-coins-%dx%d.png" % self.size)
                self.tap(self.part(market, "Close"))
                self.assertFalse(self.part(self.game.send("dump Market")["object"], "Dialog")["active"])

                self.tap(self.part(self.shop(), "Close"))
                self.assertFalse(self.panel_open())
                button = self.shown("Boost-time-machine")
                self.assertEqual(self.part(button, "Badge")["children"][0]["text"], "x5", "the level's button shows it")
                self.quit()
                self.assertEqual(self.saved("P0.TotalCoins"), 800)
                self.assertEqual(self.saved("boost-scrab"), 8)
                self.assertEqual(self.saved("boost-time-machine"), 5)
                self.assertEqual(self.saved("boost-pyramid"), 0, "too few coins bought none")

    def test_without_lives_a_life_is_bought_from_the_level_selection(self):
        self.store({"P0.Lives": 0, "P0.TotalCoins": 500})
        self.start(720, 1280)
        self.assertEqual(self.game.send("scene")["scene"], "Menu")
        open_level_selection(self.game)
        self.assertEqual(self.game.send("scene")["scene"], "Levels")
        page = self.game.send("dump LevelsPage-1")["object"]
        self.tap(self.part(page, "Buttons")["children"][0])
        offer = self.shown("NoMoreLivesDialog(Clone)")
        self.assertIsNotNone(offer, "no lives: the offer instead of the level")
        self.tap(self.part(offer, "BuyLife"))
        self.assertTrue(self.panel_open(), "the shop that sells a life")
        self.screenshot("boost-shop-levels-%dx%d.png" % self.size)
        message = self.buy("life")
        self.assertEqual(self.part(message, "ph_Title")["text"], "Success!")
        self.close_message(message)
        self.assertEqual(self.part(self.row("life"), "Badge")["children"][0]["text"], "x1")
        self.quit()
        self.assertEqual(self.saved("P0.Lives"), 1)
        self.assertEqual(self.saved("P0.TotalCoins"), 100)


if __name__ == "__main__":
    unittest.main()
