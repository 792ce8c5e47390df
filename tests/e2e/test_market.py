"""The coin market of the level selection against a local server: its coin counter opens it,
the free coins' row plays the house video and pays 20 coins once for the day, and the
watch-for-coins row pays 50 coins for a video watched to its end and nothing for one closed
early."""
import os
import unittest

import online_play
import test_game_level
from control import Game


class Market(unittest.TestCase):
    def setUp(self):
        self.server = online_play.LocalServer()
        self.game = Game("--size", "720x1280", "--server", self.server.url)
        self.assertEqual(self.game.send("scene Levels")["scene"], "Levels")
        self.game.send("wait 2")  # the server answers the probe, the videos load

    def tearDown(self):
        code, log = self.game.close()
        self.assertEqual(code, 0, log)
        self.assertEqual(self.server.stop(), 0)

    def find(self, name, tree=None):
        roots = [tree] if tree else self.game.send("dump")["objects"]
        return next((o for root in roots for o in test_game_level.walk(root)
                     if o["name"] == name and o["active"]), None)

    def tap(self, node, wait=1.0):
        x, y, w, h = node["rect"]
        self.game.send("tap %d %d" % (x + w / 2, y + h / 2))
        self.game.send("wait %s" % wait)

    def coins(self):
        return int(self.find("CoinsText", self.find("Portrait"))["text"])

    def market(self):
        return self.game.send("dump Market")["object"]

    def test_the_free_coins_pay_once_for_the_day(self):
        before = self.coins()
        self.tap(self.find("Coins", self.find("Portrait")))
        row = self.find("FreeCoins", self.market())
        self.assertIsNotNone(row, "offered with the server reachable")
        self.tap(self.find("Button", row))
        dialog = self.find("FreeCoinsDialog(Clone)")
        self.assertIsNotNone(dialog)
        self.tap(self.find("OkButton", dialog), 0.5)
        self.assertIsNotNone(self.find("HouseVideo(Clone)"), "the video plays")
        self.assertIsNone(self.find("FreeCoins", self.market()), "taken for today")
        self.game.send("wait 5.5")
        self.assertIsNone(self.find("HouseVideo(Clone)"))
        self.assertEqual(self.coins(), before + 20)

        self.tap(self.find("Close", self.find("Header", self.market())))
        self.tap(self.find("Coins", self.find("Portrait")))
        self.assertIsNone(self.find("FreeCoins", self.market()), "not again the same day")

    def test_a_video_watched_for_coins_pays_only_when_watched_to_its_end(self):
        before = self.coins()
        self.tap(self.find("Coins", self.find("Portrait")))
        watch = self.find("Button", self.find("WatchForCoins", self.market()))
        self.tap(watch)
        video = self.find("HouseVideo(Clone)")
        self.assertIsNotNone(video)
        self.tap(self.find("Close", video), 0.5)
        self.assertIsNone(self.find("HouseVideo(Clone)"))
        self.assertEqual(self.coins(), before, "closed early")

        self.game.send("wait 1.5")  # the next video loads
        self.tap(watch)
        self.assertIsNotNone(self.find("HouseVideo(Clone)"))
        self.game.send("wait 5.5")
        message = self.find("GeneralMessageOkButton(Clone)")
        self.assertIsNotNone(message, "the coins message")
        self.assertEqual(self.find("ph_Title", message)["text"], "Coins")
        self.assertIn("50", self.find("ph_Text", message)["text"])
        self.assertEqual(self.coins(), before + 50)
        os.makedirs(test_game_level.SCREENSHOTS, exist_ok=True)
        self.game.send("screenshot " + os.path.join(test_game_level.SCREENSHOTS, "market-coins-paid.png"))


if __name__ == "__main__":
    unittest.main()
