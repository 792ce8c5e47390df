"""The main menu as a new player meets it: the game opens on it, the settings panel slides in and
out, German changes the menu's texts at once and after a restart, "Play" leads to the level
selection and the panel's main-menu button brings the player back."""
import os
import subprocess
import unittest

import test_game_level
from control import Game, tangram_path, with_a_server

SCREENSHOTS = test_game_level.SCREENSHOTS


def walk(tree):
    yield tree
    for child in tree["children"]:
        yield from walk(child)


def part(tree, name):
    return next(node for node in walk(tree) if node["name"] == name)


class KeptFolder:
    """A data folder that outlives one game run on it."""

    def __init__(self, name):
        self.name = name

    def cleanup(self):
        pass


class KeptGame(Game):
    """A game on the data folder of an earlier one; the folder goes with this game."""

    def __init__(self, folder):  # pylint: disable=super-init-not-called
        self.data_dir = folder
        self.process = subprocess.Popen(
            [tangram_path(), "--headless", "--control", "--seed", "1", "--size", "720x1280",
             "--data-dir", folder.name, *with_a_server(())],
            stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)


class MainMenu(unittest.TestCase):
    def setUp(self):
        self.game = Game("--size", "720x1280")
        self.game.send("wait 1.5")

    def tearDown(self):
        code, log = self.game.close()
        self.assertEqual(code, 0, log)

    def find(self, name):
        answer = self.game.send("dump %s" % name)
        self.assertTrue(answer["ok"], name)
        return answer["object"]

    def tap(self, node):
        x, y, w, h = node["rect"]
        self.game.send("tap %.1f %.1f" % (x + w / 2, y + h / 2))

    def scene(self):
        return self.game.send("scene")["scene"]

    def panel(self):
        return self.find("SettingsContainerPortrait")

    def play_label(self):
        return part(self.find("PlayButton"), "Label")["text"]

    def test_opens_on_the_menu_and_the_panel_slides_in_and_out(self):
        self.assertEqual(self.scene(), "Menu")
        portrait = self.find("Portrait")
        for shown in ["MenuTitle", "PlayButton", "Mummy", "SettingsButton", "Coins", "Heart"]:
            self.assertTrue(part(portrait, shown)["active"], shown)
        self.assertEqual(part(portrait, "Lives")["text"], "3")
        self.assertEqual(self.panel()["scale"][0], 0.0, "the panel waits hidden")
        content_x = self.find("Container")["rect"][0]

        self.tap(self.find("SettingsButton"))
        self.game.send("wait 0.15")
        halfway = self.panel()["rect"]
        self.assertLess(halfway[0], 0, "still sliding in from the left edge")
        self.game.send("wait 0.3")
        opened = self.panel()["rect"]
        self.assertAlmostEqual(opened[0], 0, delta=1)
        self.assertGreater(self.find("Container")["rect"][0], content_x + 300, "the menu is pushed aside")
        os.makedirs(SCREENSHOTS, exist_ok=True)
        self.game.send("screenshot %s" % os.path.join(SCREENSHOTS, "menu-settings-portrait.png"))

        self.game.send("key escape")
        self.game.send("wait 0.5")
        self.assertAlmostEqual(self.find("Container")["rect"][0], content_x, delta=1)
        self.assertEqual(self.panel()["scale"][0], 0.0, "closed by the back key")

    def test_german_changes_the_menu_at_once_and_after_a_restart(self):
        self.assertEqual(self.play_label(), "Play")
        self.tap(self.find("SettingsButton"))
        self.game.send("wait 0.5")
        self.tap(part(self.panel(), "Language"))
        self.game.send("wait 0.5")
        languages = self.find("Language(Clone)")
        self.assertTrue(part(part(languages, "English"), "Selected")["active"])
        self.tap(part(languages, "German"))
        self.game.send("step 2")
        self.assertEqual(self.play_label(), "Spielen", "the menu follows at once")
        self.assertEqual(part(self.panel(), "PanelTitle")["text"], "Einstellungen")
        self.tap(part(self.find("Language(Clone)"), "OkButton"))
        self.game.send("wait 0.5")
        self.assertFalse(self.game.send("dump Language(Clone)")["ok"], "the language panel closed")

        # Quit and start again on the same data folder.
        self.game.send("quit")
        folder = self.game.data_dir
        self.game.data_dir = KeptFolder(folder.name)
        self.game.close()
        self.game = KeptGame(folder)
        self.game.send("wait 1.5")
        self.assertEqual(self.play_label(), "Spielen", "the choice outlives the game")

    def test_play_leads_to_the_levels_and_the_panel_brings_the_player_back(self):
        self.tap(self.find("PlayButton"))
        self.game.send("wait 1")
        self.assertEqual(self.scene(), "Levels")
        # The level selection's own gear opens the panel that came along from the menu.
        self.tap(part(self.find("Portrait"), "SettingsButton"))
        self.game.send("wait 0.5")
        self.assertAlmostEqual(self.panel()["rect"][0], 0, delta=1)
        self.assertGreater(self.find("Container")["rect"][0], 300, "the pages are pushed aside")
        self.tap(part(self.panel(), "MainMenu"))
        self.game.send("wait 1")
        self.assertEqual(self.scene(), "Menu")
        self.assertTrue(part(self.find("Portrait"), "PlayButton")["active"])


if __name__ == "__main__":
    unittest.main()
