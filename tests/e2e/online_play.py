"""Online play for end-to-end tests: a tangram-server of the test's own, accounts on it, games
signed in to them on data folders prepared before they start, and what such tests do with the
objects those games show while the server answers in real time."""
import json
import os
import subprocess
import tempfile
import time
import unittest
import urllib.request

import saves
from control import Game, seen_tutorial, tangram_path
from hand_play import tap_middle, walk
from test_main_menu import KeptFolder

# Seconds of real time a device waits for the server before the test gives up.
PATIENCE = 20
SHOTS = os.environ.get("TANGRAM_SHOTS", os.path.join(os.path.dirname(__file__), "..", "..", "build-shots"))
# The password of accounts named after they are made, as the game's sign-up dialog would.
PASSWORD = "Pharaoh-2027!"


def server_path():
    return os.path.join(os.path.dirname(tangram_path()), "tangram-server")


class LocalServer:
    """tangram-server on a free loopback port with its data in a folder of its own."""

    def __init__(self):
        self.folder = tempfile.TemporaryDirectory(prefix="tangram-e2e-server-")
        self.process = subprocess.Popen(
            [server_path(), "--listen", "127.0.0.1:0", "--data-dir", self.folder.name],
            stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
        line = self.process.stdout.readline()
        if not line.startswith("listening on "):
            raise AssertionError("the server did not start: %r %s" % (line, self.process.stderr.read()))
        self.url = "http://" + line.split()[-1]

    def admin(self, *arguments):
        done = subprocess.run([server_path(), *arguments, "--data-dir", self.folder.name],
                              capture_output=True, text=True, timeout=60)
        if done.returncode != 0:
            raise AssertionError("tangram-server %s: %s" % (" ".join(arguments), done.stderr))
        return json.loads(done.stdout)

    def post(self, path, body, account=None):
        """The server's answer to a request, as the account when one is given."""
        headers = {"Content-Type": "application/json"}
        if account is not None:
            headers["Authorization"] = "Bearer " + account["accessToken"]
        request = urllib.request.Request(self.url + path, data=json.dumps(body).encode(), headers=headers)
        with urllib.request.urlopen(request, timeout=10) as answer:
            return json.load(answer)

    def event(self, token, key):
        return self.post("/v1/event", {"eventKey": key}, {"accessToken": token})

    def register(self, user_name, display_name, password):
        """An account as a player registers it."""
        return self.post("/v1/registration", {"userName": user_name, "displayName": display_name,
                                              "password": password})

    def named_account(self, display_name, user_name):
        """An account made by the administration, then given a name and a password."""
        account = self.admin("create-account")
        self.post("/v1/account-details", {"userName": user_name, "displayName": display_name,
                                          "newPassword": PASSWORD}, account)
        return account

    def stop(self):
        self.process.terminate()
        code = self.process.wait(timeout=30)
        self.process.stdout.close()
        self.process.stderr.close()
        self.folder.cleanup()
        return code


def signed_in_folder(account):
    """A data folder whose save and engine preferences hold a profile signed in to the account."""
    folder = tempfile.mkdtemp(prefix="tangram-e2e-device-")
    seen_tutorial(folder)
    saves.prefs(folder, "set", "ProfileUserId", "string", account["userId"])
    # The engine's own preferences are a plain JSON object, which the save tool does not write.
    with open(os.path.join(folder, "engineprefs.json"), "w", encoding="utf-8") as engine:
        json.dump({"Backend.AccessToken": account["accessToken"],
                   "Backend.PlayerId": account["userId"]}, engine)
    return folder


class DeviceGame(Game):
    """A game on a data folder prepared before it starts, talking to the test's server."""

    def __init__(self, folder, url):  # pylint: disable=super-init-not-called
        self.data_dir = KeptFolder(folder)
        self.process = subprocess.Popen(
            [tangram_path(), "--headless", "--control", "--seed", "1", "--size", "720x1280",
             "--data-dir", folder, "--server", url],
            stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)


def find(game, name):
    """The object of that name as the game dumps it, or None."""
    answer = game.send("dump %s" % name)
    return answer["object"] if answer["ok"] else None


def message_texts(dialog):
    """Title and text of an information dialog."""
    texts = {node["name"]: node.get("text") for node in walk(dialog) if node["active"]}
    return texts.get("ph_Title"), texts.get("ph_Text")


class OnlineTest(unittest.TestCase):
    """Players on the test's own server, each game on a data folder of its own; the server must
    stop cleanly. `FRAME` is what passes in a game between two looks for an answer."""

    FRAME = "step 2"

    def setUp(self):
        self.server = LocalServer()
        self.folders = []
        self.games = []

    def tearDown(self):
        for game in self.games:
            game.close()
        self.assertEqual(self.server.stop(), 0, "the server stopped cleanly")
        for folder in self.folders:
            subprocess.run(["rm", "-rf", folder], check=False)

    def start(self, account):
        """A game signed in to the account on a new device."""
        folder = signed_in_folder(account)
        self.folders.append(folder)
        return self.start_on(folder)

    def start_on(self, folder):
        """A game on a data folder prepared before."""
        game = DeviceGame(folder, self.server.url)
        self.games.append(game)
        game.send("wait 1.5")
        return game

    def quit(self, game):
        game.send("quit")
        game.close()
        self.games.remove(game)

    find = staticmethod(find)

    def tap(self, game, name, within=None):
        """Taps the middle of the object of that name (the first below `within` when given),
        which must be shown."""
        node = self.find(game, name) if within is None else next(
            (node for node in walk(self.find(game, within)) if node["name"] == name), None)
        self.tap_shown(game, node, name)

    def tap_shown(self, game, node, what):
        self.assertIsNotNone(node, what)
        self.assertTrue(node["active"], "%s is shown" % what)
        tap_middle(game, node)

    def until(self, game, what, check):
        """Frames until the check holds; the server answers in real time between them."""
        deadline = time.monotonic() + PATIENCE
        while time.monotonic() < deadline:
            found = check()
            if found:
                return found
            game.send(self.FRAME)
            time.sleep(0.05)
        self.fail("no %s within %d s" % (what, PATIENCE))

    def message(self, game):
        """Title and text of the information dialog open, once it is there."""
        return message_texts(self.until(game, "message", lambda: self.find(game, "GeneralMessageOkButton(Clone)")))

    def code_shown(self, game):
        """The invitation code, once the server has sent it (ten characters)."""
        def code():
            text = self.find(game, "Code").get("text")
            return text if text and len(text) == 10 else None
        return self.until(game, "invitation code", code)

    @staticmethod
    def shoot(game, name):
        os.makedirs(SHOTS, exist_ok=True)
        game.send("screenshot " + os.path.join(SHOTS, name))
