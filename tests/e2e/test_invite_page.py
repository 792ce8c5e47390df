"""The invitation link as a friend meets it: the link that the game's invitation panel copies
opens, in a real browser (headless Chromium), the server's page with the code shown large and the
way to enter it in the game; the same link with its code cut short opens a page saying that it is
no invitation, with status 404. Screenshots of both are taken tall and wide."""
import os
import subprocess
import unittest
import urllib.error
import urllib.request

from browser import Browser
from control import open_level_selection
from online_play import DeviceGame, LocalServer, signed_in_folder

SHOTS = os.environ.get("TANGRAM_SHOTS", os.path.join(os.path.dirname(__file__), "..", "..", "build-shots"))


def walk(tree):
    yield tree
    for child in tree.get("children", []):
        yield from walk(child)


class InvitePage(unittest.TestCase):
    def setUp(self):
        self.server = LocalServer()
        self.folder = signed_in_folder(self.server.admin("create-account"))
        self.game = None
        self.browsers = []

    def tearDown(self):
        for browser in self.browsers:
            browser.close()
        if self.game is not None:
            self.game.close()
        self.assertEqual(self.server.stop(), 0)
        subprocess.run(["rm", "-rf", self.folder], check=False)

    def tap(self, name):
        node = self.game.send("dump %s" % name)["object"]
        self.assertTrue(node["active"], "%s is shown" % name)
        x, y, w, h = node["rect"]
        self.game.send("tap %.1f %.1f" % (x + w / 2, y + h / 2))

    def copied_link(self):
        self.game = DeviceGame(self.folder, self.server.url)
        self.game.send("wait 1.5")
        open_level_selection(self.game)
        self.tap("InviteButton")
        for _ in range(200):
            code = self.game.send("dump Code")["object"].get("text") or ""
            if len(code) == 10:
                break
            self.game.send("wait 0.1")
        self.assertEqual(len(code), 10, "the panel shows the player's code")
        self.tap("CopyLinkButton")
        return code, self.game.send("clipboard")["text"]

    @staticmethod
    def status(url):
        try:
            with urllib.request.urlopen(url, timeout=10) as answer:
                return answer.status
        except urllib.error.HTTPError as refused:
            return refused.code

    def shoot(self, url, name):
        """Opens the page tall and wide; the tall browser's title and text."""
        os.makedirs(SHOTS, exist_ok=True)
        seen = None
        for width, height in ((720, 1280), (1280, 720)):
            browser = Browser(width, height)
            self.browsers.append(browser)
            browser.open(url)
            browser.screenshot(os.path.join(SHOTS, "%s-%dx%d.png" % (name, width, height)))
            seen = seen or (browser.title(), browser.text())
        return seen

    def test_the_copied_link_opens_the_code_and_a_cut_one_says_it_is_none(self):
        code, link = self.copied_link()
        self.assertEqual(self.status(link), 200)
        title, text = self.shoot(link, "invite-page")
        self.assertEqual(title, "You are invited to play Tangram")
        self.assertIn(code, text)
        self.assertIn("invitation panel", text)

        cut = link[:-3]
        self.assertEqual(self.status(cut), 404)
        title, text = self.shoot(cut, "invite-page-not-an-invitation")
        self.assertEqual(title, "This link is not an invitation")
        self.assertNotIn(code[:-3], text, "the address is not repeated")


if __name__ == "__main__":
    unittest.main()
