"""The update check as a player meets it: a game started against a tangram-server that publishes
no newer version offers nothing; after `tangram-server set-version` with a higher number the next
start offers the update, and "Later" closes the offer. Screenshots of the offer, tall and wide."""
import os
import subprocess
import unittest

from control import Game, tangram_path
from online_play import LocalServer

SHOTS = os.environ.get("TANGRAM_SHOTS", os.path.join(os.path.dirname(__file__), "..", "..", "build-shots"))


def walk(tree):
    yield tree
    for child in tree.get("children", []):
        yield from walk(child)


def installed_version_code():
    done = subprocess.run([tangram_path(), "--version"], capture_output=True, text=True, timeout=60)
    return int(done.stdout.split("version code ")[1].split(")")[0])


class UpdateOffer(unittest.TestCase):
    def setUp(self):
        self.server = LocalServer()
        self.games = []

    def tearDown(self):
        for game in self.games:
            code, log = game.close()
            self.assertEqual(code, 0, log)
        self.assertEqual(self.server.stop(), 0)

    def start(self, width, height):
        game = Game("--size", "%dx%d" % (width, height), "--server", self.server.url)
        self.games.append(game)
        for _ in range(30):
            game.send("wait 0.1")
            if self.offer(game):
                break
        game.send("wait 0.5")
        return game

    def offer(self, game):
        answer = game.send("dump UpdateDialog(Clone)")
        if not answer["ok"]:
            return None
        dialog = next(o for o in walk(answer["object"]) if o["name"] == "Dialog")
        return answer["object"] if dialog["active"] else None

    def test_a_higher_published_number_is_offered_at_the_next_start(self):
        installed = installed_version_code()
        self.server.admin("set-version", str(installed), "installed")
        before = self.start(720, 1280)
        self.assertIsNone(self.offer(before), "the installed version is the latest")

        self.server.admin("set-version", str(installed + 1), "next")
        os.makedirs(SHOTS, exist_ok=True)
        for width, height in ((720, 1280), (1280, 720)):
            game = self.start(width, height)
            offer = self.offer(game)
            self.assertIsNotNone(offer, "offered at %dx%d" % (width, height))
            texts = [o.get("text") for o in walk(offer) if o.get("text")]
            self.assertIn("Update Available", texts)
            self.assertIn("Later", texts)
            game.send("screenshot " + os.path.join(SHOTS, "update-offer-%dx%d.png" % (width, height)))
            later = next(o for o in walk(offer) if o["name"] == "LaterButton")
            x, y, w, h = later["rect"]
            game.send("tap %.1f %.1f" % (x + w / 2, y + h / 2))
            game.send("wait 1")
            self.assertIsNone(self.offer(game), "later closes the offer")


if __name__ == "__main__":
    unittest.main()
