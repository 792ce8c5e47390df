"""The inbox's rows with a friend of a long name: in each language the request's title and
sentence are drawn left of the row's tick box, tall and wide, and the sentence is the one the
table gives."""
import os
import subprocess
import tempfile
import time
import unittest

from PIL import Image

from hand_play import part, tap_middle, walk
from online_play import PATIENCE, DeviceGame, OnlineTest, find, signed_in_folder
from test_dialog_languages import table

# Fourteen characters, the longest a user name may be, and one word, as a row names a friend.
FRIEND = "Hans-Friedrich"
TEXT_COLOUR = (0x4A, 0x44, 0x39)


def ink(path, area, colour, tolerance=40):
    """The columns of the pixels near the colour inside an area (x, y, width, height)."""
    image = Image.open(path).convert("RGB")
    x0, y0, width, height = (int(value) for value in area)
    return [x for y in range(y0, y0 + height) for x in range(x0, x0 + width)
            if all(abs(a - b) <= tolerance for a, b in zip(image.getpixel((x, y)), colour))]


class InboxRows(OnlineTest):
    TEXTS = table()

    def account(self, name):
        return self.server.named_account(name, name.lower() + "@example.org")

    def test_a_long_name_stays_left_of_the_tick_box_in_every_language(self):
        player, friend = self.account("Player"), self.account(FRIEND)
        self.server.post("/v1/friends/accept", {"code": self.server.post("/v1/friends/code", {}, friend)["code"]},
                         player)
        self.server.post("/v1/requests/send", {"type": "asklife", "to": [player["userId"]]}, friend)
        self.server.post("/v1/requests/send", {"type": "sendlife", "to": [player["userId"]]}, friend)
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
        layouts = [find(game, name) for name in ("Portrait", "Landscape")]
        layout = next(shown for shown in layouts if shown and shown["active"])
        envelope = next((node for node in walk(layout) if node["name"] == "InboxButton"), None)
        if envelope is None:
            return None
        counter = part(envelope, "Counter")
        if not counter["active"] or part(counter, "Text")["text"] != "2":
            return None
        tap_middle(game, envelope)
        game.send("wait 1")
        return find(game, "Inbox")


if __name__ == "__main__":
    unittest.main()
