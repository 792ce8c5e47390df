"""The contact form as a player sends it: the settings panel's "Contact us" opens the form, the
typed name, address and message go to the game's backend (a tangram-server of the test's own)
and the server's store holds them as typed. Screenshots of the form are taken tall and wide."""
import json
import os
import subprocess
import unittest

from control import Game
from online_play import LocalServer, server_path

SHOTS = os.environ.get("TANGRAM_SHOTS", os.path.join(os.path.dirname(__file__), "..", "..", "build-shots"))


def walk(tree):
    yield tree
    for child in tree.get("children", []):
        yield from walk(child)


class ContactForm(unittest.TestCase):
    def setUp(self):
        self.server = LocalServer()
        self.game = None

    def tearDown(self):
        if self.game:
            code, log = self.game.close()
            self.assertEqual(code, 0, log)
        self.assertEqual(self.server.stop(), 0)

    def start(self, width, height, *options):
        self.game = Game("--size", "%dx%d" % (width, height), *(options or ("--server", self.server.url)))
        self.game.send("wait 1.5")

    def find(self, name):
        answer = self.game.send("dump %s" % name)
        self.assertTrue(answer["ok"], name)
        return answer["object"]

    def tap(self, node):
        x, y, w, h = node["rect"]
        self.game.send("tap %.1f %.1f" % (x + w / 2, y + h / 2))

    def shown(self, tree, name):
        return next(o for o in walk(tree) if o["name"] == name and o["active"])

    def open_form(self):
        orientation = "Portrait" if self.game.send("dump Portrait")["object"]["active"] else "Landscape"
        self.tap(self.shown(self.find(orientation), "SettingsButton"))
        self.game.send("wait 0.6")
        panel = self.find("SettingsContainer" + orientation)
        self.tap(self.shown(panel, "Contact"))
        self.game.send("wait 0.6")
        form = self.find("ContactDialog(Clone)")
        self.assertTrue(self.shown(form, "Dialog")["active"], "the form is open")
        return form

    def type_into(self, form, field, text):
        self.tap(self.shown(form, field))
        self.game.send("type " + text)

    def stored(self):
        """The messages of the server's store, from its contact-messages command."""
        done = subprocess.run([server_path(), "contact-messages", "--data-dir", self.server.folder.name],
                              capture_output=True, text=True, timeout=60)
        self.assertEqual(done.returncode, 0, done.stderr)
        return [json.loads(line) for line in done.stdout.splitlines() if line.strip()]

    def info_text(self):
        answer = self.game.send("dump GeneralMessageOkButton(Clone)")
        self.assertTrue(answer["ok"], "an information dialog is open")
        return self.shown(answer["object"], "ph_Text")["text"]

    def test_the_typed_form_arrives_in_the_servers_store(self):
        self.start(720, 1280)
        form = self.open_form()
        os.makedirs(SHOTS, exist_ok=True)
        self.game.send("screenshot " + os.path.join(SHOTS, "contact-empty-tall.png"))
        self.type_into(form, "NameField", "Ada Lovelace")
        self.type_into(form, "EmailField", "ada@example.org")
        self.type_into(form, "MessageField", "Level 7 & the rest = fun")
        self.game.send("key enter")
        self.game.send("screenshot " + os.path.join(SHOTS, "contact-typed-tall.png"))
        self.tap(self.shown(self.find("ContactDialog(Clone)"), "SendButton"))
        for _ in range(50):
            self.game.send("wait 0.1")
            if self.game.send("dump GeneralMessageOkButton(Clone)")["ok"]:
                break
        self.game.send("wait 0.5")
        self.assertEqual(self.info_text(), "Thank you! We've received your message.")
        self.assertEqual(self.stored(), [{"game": self.stored()[0]["game"], "name": "Ada Lovelace",
                                          "email": "ada@example.org",
                                          "message": "Level 7 & the rest = fun"}])
        self.assertTrue(self.stored()[0]["game"])

    def test_wide_and_offline_the_form_says_it_could_not_send(self):
        self.start(1280, 720, "--offline")
        form = self.open_form()
        os.makedirs(SHOTS, exist_ok=True)
        self.type_into(form, "NameField", "Ada Lovelace")
        self.type_into(form, "EmailField", "ada@example.org")
        self.type_into(form, "MessageField", "Hello")
        self.game.send("key enter")
        self.game.send("screenshot " + os.path.join(SHOTS, "contact-typed-wide.png"))
        self.tap(self.shown(self.find("ContactDialog(Clone)"), "SendButton"))
        self.game.send("wait 0.6")
        self.assertEqual(self.info_text(), "Your message couldn't be sent. Please check your connection and try again.")
        self.game.send("screenshot " + os.path.join(SHOTS, "contact-error-wide.png"))
        form = self.find("ContactDialog(Clone)")
        self.assertEqual(self.shown(form, "MessageField")["children"][0]["text"], "Hello", "kept")
        self.assertEqual(self.stored(), [])


if __name__ == "__main__":
    unittest.main()
