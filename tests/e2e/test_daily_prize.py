"""The daily prize taken from the main menu as a player would: on the first day the menu counts
down to the end of the day; past midnight its button opens the prize dialog with the week of
days in a row, tall and wide; taking it goes on to the level selection, where the coins fly into
the counter; back on the menu it is not offered again that day, and is once the clock has moved
past the next midnight."""
import datetime
import os
import re
import unittest

from control import Game
from test_game_level import SCREENSHOTS


def walk(tree):
    yield tree
    for child in tree["children"]:
        yield from walk(child)


def named(tree, name):
    return next(node for node in walk(tree) if node["name"] == name)


def centre(node):
    x, y, w, h = node["rect"]
    return "%.1f %.1f" % (x + w / 2, y + h / 2)


class DailyPrize(unittest.TestCase):
    def setUp(self):
        self.game = Game("--offline", "--draw")
        self.addCleanup(self.close)

    def close(self):
        code, log = self.game.close()
        self.assertEqual(code, 0, log)

    def screenshot(self, name):
        os.makedirs(SCREENSHOTS, exist_ok=True)
        self.assertTrue(self.game.send("screenshot " + os.path.join(SCREENSHOTS, name))["ok"])

    def prize_button(self):
        """The menu's prize parts of the layout that shows: (button, countdown)."""
        layout = next(tree for tree in (self.game.send("dump %s" % name)["object"]
                                        for name in ("Portrait", "Landscape")) if tree["active"])
        prize = named(layout, "FreePrize")
        return named(prize, "Button"), named(prize, "Countdown")

    def past_midnight(self):
        """Moves the game's clock to five seconds after the next midnight."""
        now = datetime.datetime.strptime(self.game.send("clock +0")["local"], "%m/%d/%Y %H:%M:%S")
        midnight = datetime.datetime.combine(now.date() + datetime.timedelta(days=1),
                                             datetime.time(0, 0, 5))
        self.assertTrue(self.game.send("clock +%d" % (midnight - now).total_seconds())["ok"])
        self.game.send("wait 1")

    def on_to_the_level_selection(self):
        """Past the story the first Play tells on the menu, when it tells one."""
        for _ in range(10):
            if self.game.send("scene")["scene"] == "Levels":
                return
            roots = self.game.send("dump")["objects"]
            goes_on = [node for root in roots for node in walk(root)
                       if node["active"] and node.get("text") == "Continue" and "rect" in node]
            self.assertTrue(goes_on, "neither the level selection nor a story to go on from")
            self.game.send("tap " + centre(goes_on[0]))
            self.game.send("wait 1.5")
        self.fail("the level selection did not open")

    def test_the_prize_is_taken_once_a_day_and_its_coins_fly_into_the_level_selection(self):
        game = self.game
        game.send("wait 2")
        self.assertEqual(game.send("scene")["scene"], "Menu")
        button, countdown = self.prize_button()
        self.assertFalse(button["active"], "the first day counts down to its end")
        self.assertTrue(countdown["active"])
        self.assertRegex(named(countdown, "Time")["text"], r"^Next prize in \d\d:\d\d:\d\d$")

        self.past_midnight()
        button, countdown = self.prize_button()
        self.assertTrue(button["active"])
        self.assertFalse(countdown["active"])
        game.send("tap " + centre(button))
        game.send("wait 1")

        days = game.send("dump Days")["object"]
        today = [day["name"] for day in days["children"] if named(day, "Today")["active"]]
        self.assertEqual(today, ["Day1"])
        self.assertEqual([named(day, "Text")["text"] for day in days["children"]],
                         ["50", "100", "150", "200", "250", "300", "500"])
        prize_text = game.send("dump ph_Text")["object"]["text"]
        won = re.fullmatch(r"You won (\d+) coins!", prize_text)
        expected = (int(won.group(1)) if won else 0) + 50
        self.screenshot("daily-prize-tall.png")
        game.send("resize 1280 720")
        game.send("wait 0.5")
        self.screenshot("daily-prize-wide.png")
        self.assertEqual(game.send("dump Days")["object"]["children"][0]["name"], "Day1")
        game.send("resize 720 1280")
        game.send("wait 0.5")

        game.send("tap " + centre(game.send("dump OkButton")["object"]))
        game.send("wait 1.5")
        # Coins won go on as Play does.
        self.on_to_the_level_selection()
        counter = named(game.send("dump Portrait")["object"], "CoinsText")
        self.assertEqual(counter["text"], "0", "not counted before they land")
        flying = game.send("dump BonusCoins")
        if flying["ok"]:
            self.assertTrue(flying["object"]["active"], "the coins fly into the counter")
            self.assertEqual(named(flying["object"], "Coin")["text"], "+ %d" % expected)
            self.screenshot("daily-prize-coins-flying-tall.png")
        game.send("wait 2")
        counter = named(game.send("dump Portrait")["object"], "CoinsText")
        self.assertEqual(counter["text"], str(expected))

        game.send("scene Menu")
        game.send("wait 1")
        button, countdown = self.prize_button()
        self.assertFalse(button["active"], "one prize a day")
        self.assertTrue(countdown["active"])
        self.past_midnight()
        button, _ = self.prize_button()
        self.assertTrue(button["active"], "the next day's prize")


if __name__ == "__main__":
    unittest.main()
