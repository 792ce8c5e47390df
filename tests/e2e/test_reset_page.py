"""The password-reset page as a player meets it in a real browser (headless Chromium): the link
of the recovery mail in the server's outbox opens a form that sets a new password, after which
the old one no longer signs in; the same link used again, or a link past its hour, shows a page
that says so. Screenshots of the form and of the spent link's page are taken."""
import json
import os
import re
import sqlite3
import time
import unittest
import urllib.error
import urllib.request

from browser import Browser
from online_play import LocalServer

SHOTS = os.environ.get("TANGRAM_SHOTS", os.path.join(os.path.dirname(__file__), "..", "..", "build-shots"))


class ResetPage(unittest.TestCase):
    EMAIL = "Ada.reset@example.org"
    OLD = "old pyramid"
    NEW = "new pyramid 2"

    def setUp(self):
        self.server = LocalServer()
        self.browser = None
        self.assertEqual(self.post("/v1/registration",
                                   {"userName": self.EMAIL, "displayName": "Adareset", "password": self.OLD})[0], 200)

    def tearDown(self):
        if self.browser:
            self.browser.close()
        self.assertEqual(self.server.stop(), 0)

    def post(self, path, body):
        request = urllib.request.Request(self.server.url + path, data=json.dumps(body).encode(),
                                         headers={"Content-Type": "application/json"})
        try:
            with urllib.request.urlopen(request, timeout=10) as answer:
                return answer.status, json.load(answer)
        except urllib.error.HTTPError as refused:
            return refused.code, json.load(refused)

    def sign_in(self, password):
        status, body = self.post("/v1/sign-in", {"userName": self.EMAIL, "password": password})
        return status, sorted(body.get("errors", {}))

    def recovery_link(self):
        """Asks for the mail as the game's forgot-password dialog does; the link in the newest one."""
        status, body = self.post("/v1/sign-in", {"userName": "", "password": "",
                                                 "scriptData": {"email": self.EMAIL,
                                                                "action": "passwordRecoveryRequest"}})
        self.assertEqual((status, sorted(body["errors"])), (202, ["passwordRecovery"]))
        mails = [json.loads(line) for line in self.server_command("outbox").splitlines() if line]
        self.assertTrue(mails, "a mail waits in the outbox")
        links = re.findall(r"(http://\S+/reset\?token=[A-Za-z0-9_-]+)", mails[-1]["body"])
        self.assertEqual(len(links), 1, mails[-1]["body"])
        return links[0]

    def server_command(self, *arguments):
        import subprocess  # pylint: disable=import-outside-toplevel
        from online_play import server_path  # pylint: disable=import-outside-toplevel
        done = subprocess.run([server_path(), *arguments, "--data-dir", self.server.folder.name],
                              capture_output=True, text=True, timeout=60)
        self.assertEqual(done.returncode, 0, done.stderr)
        return done.stdout

    def status_of(self, url):
        try:
            with urllib.request.urlopen(url, timeout=10) as answer:
                return answer.status
        except urllib.error.HTTPError as refused:
            return refused.code

    def test_the_mailed_form_sets_the_password_once(self):
        os.makedirs(SHOTS, exist_ok=True)
        link = self.recovery_link()
        self.browser = Browser()
        self.browser.open(link)
        self.assertEqual(self.browser.title(), "Choose a new password")
        self.browser.screenshot(os.path.join(SHOTS, "reset-page-form.png"))

        # Two different passwords: the form again, saying why.
        self.browser.type_into("#password", self.NEW)
        self.browser.type_into("#repeat", self.NEW + "!")
        self.browser.click("#submit")
        self.assertEqual(self.browser.title(), "Choose a new password")
        self.assertTrue(self.browser.evaluate("document.querySelector('#problem') !== null"), self.browser.text())
        self.assertEqual(self.sign_in(self.OLD), (200, []), "nothing changed yet")

        self.browser.type_into("#password", self.NEW)
        self.browser.type_into("#repeat", self.NEW)
        self.browser.click("#submit")
        self.assertEqual(self.browser.title(), "Your password is changed", self.browser.text())
        self.assertEqual(self.sign_in(self.OLD), (401, ["DETAILS"]), "the old password stopped working")
        self.assertEqual(self.sign_in(self.NEW)[0], 200)

        self.browser.open(link)
        self.assertEqual(self.browser.title(), "This link does not work any more")
        self.assertIn("expired or has been used", self.browser.text())
        self.assertEqual(self.browser.evaluate("document.forms.length"), 0, "no form to send again")
        self.assertEqual(self.status_of(link), 410)
        self.browser.screenshot(os.path.join(SHOTS, "reset-page-spent.png"))

    def test_a_link_past_its_hour_shows_the_spent_page(self):
        link = self.recovery_link()
        database = sqlite3.connect(os.path.join(self.server.folder.name, "tangram-server.sqlite3"), timeout=10)
        with database:
            database.execute("UPDATE tokens SET expires_at = created_at - 1 WHERE purpose = 'reset'")
        database.close()
        self.browser = Browser()
        self.browser.open(link)
        self.assertEqual(self.browser.title(), "This link does not work any more")
        self.assertEqual(self.browser.evaluate("document.forms.length"), 0)
        self.assertEqual(self.sign_in(self.OLD)[0], 200, "the password is as it was")


if __name__ == "__main__":
    unittest.main()
