"""Accounts as two players use them on one local server: A signs up from the settings panel,
plays levels 1 and 2 (the first with the mummy's course) and quits; B, on another device (data
folder), signs in with A's address and password, first mistyping the password, and finds A's stars
and coins in the level selection; B signs out and is back on the main menu, signed out, with
nothing played. Screenshots of the sign-up dialog with an error are taken tall and wide."""
import csv
import os
import time
import unittest

import hand_play
from control import Game, open_level_selection
from hand_play import walk
from online_play import SHOTS, LocalServer, find

TABLE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "resources", "Default",
                     "Localisation.csv")
GAME_TABLE = os.path.join(os.path.dirname(TABLE), "..", "Localisation.csv")


def english(key):
    for table in (TABLE, GAME_TABLE):
        with open(table, encoding="utf-8") as rows:
            for row in csv.DictReader(rows):
                if row["KEY"] == key:
                    return row["English"]
    raise KeyError(key)


class Player:
    """One player's game: the settings panel's account row and the account dialogs."""

    def __init__(self, test, server, size=(720, 1280)):
        self.test = test
        self.game = Game("--size", "%dx%d" % size, "--server", server.url, new_player=True)
        self.game.send("wait 1.5")

    def find(self, name):
        return find(self.game, name)

    def tap(self, node):
        hand_play.tap_middle(self.game, node)

    @staticmethod
    def shown(tree, name):
        return next((o for o in walk(tree) if o["name"] == name and o["active"]), None)

    def orientation(self):
        return "Portrait" if self.find("Portrait")["active"] else "Landscape"

    def panel(self):
        return self.find("SettingsContainer" + self.orientation())

    def open_panel(self):
        self.tap(self.shown(self.find(self.orientation()), "SettingsButton"))
        self.game.send("wait 0.6")
        return self.panel()

    def close_panel(self):
        self.tap(self.shown(self.panel(), "ClosePanel"))
        self.game.send("wait 0.6")

    def account_row(self):
        """Which of the panel's account buttons show: signed out, or the sign-out."""
        row = self.shown(self.panel(), "Account")
        return sorted(o["name"] for o in row["children"] if o["active"])

    def dialog(self, name):
        dialog = self.find(name + "(Clone)")
        self.test.assertIsNotNone(dialog, name)
        self.test.assertTrue(self.shown(dialog, "Dialog"), "%s is open" % name)
        return dialog

    def fill(self, name, fields):
        for field, text in fields:
            self.tap(self.shown(self.dialog(name), field))
            self.game.send("type " + text)

    def press(self, name, button):
        """Presses the dialog's button and waits, frames and real time, for what the backend
        answers: the dialog closes or a message opens."""
        self.tap(self.shown(self.dialog(name), button))
        self.settle(lambda: self.find(name + "(Clone)") is None or self.info() is not None)

    def settle(self, done, seconds=15):
        end = time.monotonic() + seconds
        while not done():
            self.test.assertLess(time.monotonic(), end, "nothing came of it")
            self.game.send("wait 0.1")
            time.sleep(0.02)
        self.game.send("wait 0.6")

    def info(self):
        """The text of the information dialog that is open, or None."""
        message = self.find("GeneralMessageOkButton(Clone)")
        if message is None or not self.shown(message, "Dialog"):
            return None
        return self.shown(message, "ph_Text")["text"]

    def dismiss_info(self):
        self.tap(self.shown(self.find("GeneralMessageOkButton(Clone)"), "OkButton"))
        self.game.send("wait 0.6")

    def level_selection(self):
        """Stars of levels 1 to 3 and the coins, as the level selection shows them."""
        self.test.assertEqual(self.game.send("scene")["scene"], "Levels")
        page = self.find("LevelsPage-1")
        buttons = next(child for child in page["children"] if child["name"] == "Buttons")
        stars = [sum(1 for star in (1, 2, 3) if hand_play.part(buttons["children"][n], "Star%dWon" % star)["active"])
                 for n in range(3)]
        coins = int(hand_play.part(self.find(self.orientation()), "CoinsText")["text"])
        return stars, coins

    def close(self):
        code, log = self.game.close()
        self.test.assertEqual(code, 0, log)
        return log


class Accounts(unittest.TestCase):
    EMAIL = "Anna.lovelace@example.org"
    PASSWORD = "pyramid of 7 stones"

    def setUp(self):
        self.server = LocalServer()
        self.players = []

    def tearDown(self):
        for player in self.players:
            if player.game.process.poll() is None:
                player.close()
        self.assertEqual(self.server.stop(), 0)

    def player(self, size=(720, 1280)):
        self.players.append(Player(self, self.server, size))
        return self.players[-1]

    def sign_up(self, a, name):
        panel = a.open_panel()
        self.assertEqual(a.account_row(), ["SignedOut"])
        a.tap(a.shown(panel, "SignUp"))
        a.game.send("wait 0.6")
        a.fill("SignUpDialog", [("EmailField", self.EMAIL), ("UsernameField", name),
                                ("PasswordField", self.PASSWORD), ("RepeatPasswordField", self.PASSWORD)])
        return a.dialog("SignUpDialog")

    def meet_the_mummy(self, player):
        """A new player's first "Play": the mummy's opening step over the menu, continued."""
        open_level_selection(player.game)
        self.assertIsNotNone(hand_play.shown_step(player.game), "a new player meets the mummy first")
        player.game.send(hand_play.POP_IN)
        player.tap(hand_play.part(hand_play.shown_step(player.game), "Continue"))
        player.game.send("wait 1.5")

    def test_a_player_signs_up_plays_and_signs_in_again_on_another_device(self):
        a = self.player()
        form = self.sign_up(a, "Anna")
        self.assertEqual(hand_play.part(form, "PasswordField")["children"][0]["text"], "•" * len(self.PASSWORD),
                         "the password shows as dots")
        a.press("SignUpDialog", "SaveButton")
        self.assertIsNone(a.info())
        self.assertIsNone(a.find("SignUpDialog(Clone)"), "the dialog closed")
        self.assertEqual(a.account_row(), ["SignOut"], "the panel offers signing out now")
        a.close_panel()

        self.meet_the_mummy(a)
        hand = hand_play.Hand(a.game, seed=22)
        hand.open_first_level()
        self.assertTrue(hand.in_course, "level 1 walks through its course")
        for level in (1, 2):
            self.assertEqual(hand.play_board(level), [])
            self.assertIsNotNone(hand.results(), "level %d is solved" % level)
            a.game.send("wait 2.5")
            if level == 1:
                hand.next_level()
        hand.tap(hand_play.part(hand.find("LevelCompleted(Clone)"), "Close"))
        a.game.send("wait 1.5")
        played_stars, played_coins = a.level_selection()
        self.assertTrue(all(played_stars[:2]) and played_stars[2] == 0, played_stars)
        self.assertGreater(played_coins, 0)
        a.close()

        b = self.player()
        panel = b.open_panel()
        b.tap(b.shown(panel, "SignIn"))
        b.game.send("wait 0.6")
        b.fill("SignInDialog", [("EmailField", self.EMAIL), ("PasswordField", "pyramid of 8 stones")])
        b.press("SignInDialog", "SaveButton")
        self.assertEqual(b.info(), english("Account.WrongData"), "a wrong password is told in the player's words")
        b.game.send("screenshot %s" % os.path.join(SHOTS, "sign-in-wrong-password-720x1280.png"))
        b.dismiss_info()
        field = hand_play.part(b.dialog("SignInDialog"), "PasswordField")
        b.tap(field)
        for _ in range(len("pyramid of 8 stones")):
            b.game.send("key backspace")
        b.game.send("type " + self.PASSWORD)
        b.press("SignInDialog", "SaveButton")
        self.assertIsNone(b.info())
        self.assertIsNone(b.find("SignInDialog(Clone)"))
        self.assertEqual(b.account_row(), ["SignOut"])
        b.close_panel()
        hand_play.tap_middle(b.game, hand_play.part(b.find(b.orientation()), "PlayButton"))
        b.game.send("wait 1.5")
        self.assertEqual(b.level_selection(), (played_stars, played_coins), "A's stars and coins came along")

        b.open_panel()
        b.tap(b.shown(b.panel(), "SignOut"))
        b.game.send("wait 0.6")
        question = b.find("GameQuitMessage(Clone)")
        self.assertEqual(b.shown(question, "ph_Title")["text"], english("Text.Logout"))
        b.tap(b.shown(question, "OkButton"))
        b.settle(lambda: b.shown(b.panel(), "Account") is not None and b.account_row() == ["SignedOut"])
        self.assertEqual(b.game.send("scene")["scene"], "Menu")
        self.assertEqual(b.account_row(), ["SignedOut"], "the menu's panel is signed out")
        self.assertNotIn("LastProgressSyncDate", b.game.send("prefs")["engine"])
        b.close_panel()
        self.meet_the_mummy(b)  # a new player on this device again
        self.assertEqual(b.level_selection(), ([0, 0, 0], 0), "nothing played on this device")

    def test_the_sign_up_dialog_shows_an_error_tall_and_wide(self):
        os.makedirs(SHOTS, exist_ok=True)
        for size in ((720, 1280), (1280, 720)):
            player = self.player(size)
            self.sign_up(player, "Ann")
            player.press("SignUpDialog", "SaveButton")
            self.assertEqual(player.info(), english("Account.UsernameNotValid"))
            self.assertIsNotNone(player.find("SignUpDialog(Clone)"), "the form stays open under the message")
            player.game.send("screenshot %s" % os.path.join(SHOTS, "sign-up-error-%dx%d.png" % size))
            player.close()


if __name__ == "__main__":
    unittest.main()
