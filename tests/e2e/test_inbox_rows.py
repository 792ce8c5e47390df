"""The inbox's rows with a friend of a long name: in each language the request's title and
sentence are drawn left of the row's tick box, tall and wide, and the sentence is the one the
table gives."""
import json
import os
import subprocess
import tempfile
import time
import unittest
import urllib.request

from PIL import Image

from hand_play import part, walk
from test_dialog_languages import table
from test_progress_sync import PATIENCE, DeviceGame, LocalServer, signed_in_folder

# Fourteen characters, the longest a user name may be, and one word, as a row names a friend.
FRIEND = "Hans-Friedrich"
TEXT_COLOUR = (0x4A, 0x44, 0x39)


def ink(path, area, colour, tolerance=40):
    """The columns of the pixels near the colour inside an area (x, y, width, height)."""
    image = Image.open(path).convert("RGB")
    x0, y0, width, height = (int(value) for value in area)
    return [x for y in range(y0, y0 + height) for x in range(x0, x0 + width)
            if all(abs(a - b) <= tolerance for a, b in zip(image.getpixel((x, y)), colour))]


class InboxRows(unittest.TestCase):
    TEXTS = table()

    def setUp(self):
        self.server = LocalServer()
        self.folders = []

    def tearDown(self):
        self.assertEqual(self.server.stop(), 0)
        for folder in self.folders:
            subprocess.run(["rm", "-rf", folder], check=False)

    def post(self, account, path, body):
        request = urllib.request.Request(
            self.server.url + path, data=json.dumps(body).encode(),
            headers={"Authorization": "Bearer " + account["accessToken"],
                     "Content-Type": "application/json"})
        with urllib.request.urlopen(request, timeout=10) as answer:
            return json.load(answer)

    def account(self, name):
        account = self.server.admin("create-account")
        self.post(account, "/v1/account-details", {"userName": name.lower() + "@example.org",
                                                   "displayName": name, "newPassword": "Pharaoh-2027!"})
        return account

    def test_a_long_name_stays_left_of_the_tick_box_in_every_language(self):
        player, friend = self.account("Player"), self.account(FRIEND)
        self.post(player, "/v1/friends/accept", {"code": self.post(friend, "/v1/friends/code", {})["code"]})
        self.post(friend, "/v1/requests/send", {"type": "asklife", "to": [player["userId"]]})
        self.post(friend, "/v1/requests/send", {"type": "sendlife", "to": [player["userId"]]})
        for language in ("English", "German", "French", "Spanish"):
            with self.subTest(language=language):
                self.look(player, language)

    def look(self, player, language):
        folder = signed_in_folder(player)
        self.folders.append(folder)
        tool = os.path.join(os.path.dirname(os.environ["TANGRAM"]), "tangram-tool")
        subprocess.run([tool, "prefs", os.path.join(folder, "playerprefs.json"), "set", "Language",
                        "string", language], check=True, capture_output=True)
        game = DeviceGame(folder, self.server.url)
        try:
            game.send("scene Levels")
            deadline = time.monotonic() + PATIENCE
            rows = []
            while len(rows) < 2 and time.monotonic() < deadline:
                game.send("step 10")
                inbox = self.open_inbox(game)
                rows = [node for node in walk(inbox) if node["name"].startswith("MessageRow")
                        and node["active"]] if inbox else []
            self.assertEqual(len(rows), 2, "both requests listed")
            sentences = sorted(part(row, "Text")["text"] for row in rows)
            self.assertEqual(sentences, sorted(self.TEXTS[key][language].replace("{0}", FRIEND)
                                               for key in ("Messages.AskLifeText", "Messages.SendLifeText")))
            with tempfile.TemporaryDirectory() as shots:
                for width, height in ((720, 1280), (1280, 720)):
                    game.send("resize %d %d" % (width, height))
                    game.send("wait 0.8")
                    picture = os.path.join(shots, "inbox.png")
                    game.send("screenshot " + picture)
                    inbox = game.send("dump Inbox")["object"]
                    for row in (node for node in walk(inbox) if node["name"].startswith("MessageRow")
                                and node["active"]):
                        x, y, w, h = row["rect"]
                        box = part(row, "CheckboxSelect")["rect"]
                        drawn = ink(picture, (x, y, w, h), TEXT_COLOUR)
                        self.assertTrue(drawn, "the sentence shows (%dx%d)" % (width, height))
                        self.assertLess(max(drawn), box[0], "left of the tick box (%dx%d)" % (width, height))
        finally:
            game.close()

    @staticmethod
    def open_inbox(game):
        """Opens the inbox from the level selection's envelope once it counts two requests."""
        layouts = [game.send("dump %s" % name)["object"] for name in ("Portrait", "Landscape")]
        layout = next(shown for shown in layouts if shown and shown["active"])
        envelope = next((node for node in walk(layout) if node["name"] == "InboxButton"), None)
        if envelope is None:
            return None
        counter = part(envelope, "Counter")
        if not counter["active"] or part(counter, "Text")["text"] != "2":
            return None
        x, y, w, h = envelope["rect"]
        game.send("tap %.1f %.1f" % (x + w / 2, y + h / 2))
        game.send("wait 1")
        answer = game.send("dump Inbox")
        return answer["object"] if answer["ok"] else None


if __name__ == "__main__":
    unittest.main()
