"""Progress that follows the account from one device to another: a local tangram-server, an
account made by its administration, and two data folders that hold the same signed-in profile.
The first plays a level and pauses, which uploads its progress; the second starts, takes that
progress over and its level selection shows the stars won on the first."""
import json
import os
import subprocess
import tempfile
import time
import unittest
import urllib.request

import saves
import test_level_selection
from control import Game, open_level_selection, seen_tutorial, tangram_path
from test_main_menu import KeptFolder

# Seconds of real time a device waits for the server before the test gives up.
PATIENCE = 20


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

    def event(self, token, key):
        request = urllib.request.Request(
            self.url + "/v1/event", data=json.dumps({"eventKey": key}).encode(),
            headers={"Authorization": "Bearer " + token, "Content-Type": "application/json"})
        with urllib.request.urlopen(request, timeout=10) as answer:
            return json.load(answer)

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


class ProgressSync(unittest.TestCase):
    play = test_level_selection.LevelSelection.play
    close_results = test_level_selection.LevelSelection.close_results
    stars_shown = test_level_selection.LevelSelection.stars_shown
    level_button = test_level_selection.LevelSelection.level_button
    part = staticmethod(test_level_selection.LevelSelection.part)
    tap = test_level_selection.LevelSelection.tap
    scene = test_level_selection.LevelSelection.scene
    hints = test_level_selection.LevelSelection.hints
    player_piece = test_level_selection.LevelSelection.player_piece
    place = test_level_selection.LevelSelection.place
    continue_the_course = test_level_selection.LevelSelection.continue_the_course
    find = test_level_selection.LevelSelection.find
    screenshot = test_level_selection.LevelSelection.screenshot

    def setUp(self):
        self.size = (720, 1280)
        self.server = LocalServer()
        self.account = self.server.admin("create-account")
        self.folders = []
        self.game = None

    def tearDown(self):
        if self.game is not None:
            self.game.close()
        self.assertEqual(self.server.stop(), 0, "the server stopped cleanly")
        for folder in self.folders:
            subprocess.run(["rm", "-rf", folder], check=False)

    def start(self, url=None):
        folder = signed_in_folder(self.account)
        self.folders.append(folder)
        self.game = DeviceGame(folder, url or self.server.url)
        self.game.send("wait 1.5")

    def until_synced(self, what):
        """Frames until the engine preferences record a sync (an upload accepted or a restore
        applied); answers come in real time, so real time passes between the frames."""
        deadline = time.monotonic() + PATIENCE
        while time.monotonic() < deadline:
            if "LastProgressSyncDate" in self.game.send("prefs")["engine"]:
                return
            self.game.send("step 2")
            time.sleep(0.05)
        self.fail("no %s within %d s" % (what, PATIENCE))

    def finish(self):
        self.game.send("quit")
        code, log = self.game.close()
        self.game = None
        self.assertEqual(code, 0, log)

    def test_a_pause_uploads_and_a_second_device_restores_the_stars(self):
        # The first device: nothing on the server yet, so nothing is restored.
        self.start()
        open_level_selection(self.game)
        self.assertEqual(self.stars_shown(1), [False, False, False])
        self.play(1)
        self.close_results()
        self.assertEqual(self.stars_shown(1), [True, True, True], "a quick play wins every star")
        self.game.send("app pause")
        self.until_synced("upload")
        stored = self.server.event(self.account["accessToken"], "LoadPlayerProgress")["scriptData"]
        self.assertIn("data", stored, "the pause uploaded the progress")
        uploaded = self.game.send("prefs")
        self.assertEqual(stored["data"]["LastProgressSyncDate"],
                         uploaded["engine"]["LastProgressSyncDate"],
                         "the document and the device hold the same sync date")
        self.game.send("app resume")
        # Quitting later uploads again; the device records that upload's date too, though the
        # game has ended by the time the answer comes.
        self.game.send("wait 2")
        self.finish()
        stored = self.server.event(self.account["accessToken"], "LoadPlayerProgress")["scriptData"]
        with open(os.path.join(self.folders[0], "engineprefs.json"), encoding="utf-8") as engine:
            recorded = json.load(engine)["LastProgressSyncDate"]
        self.assertNotEqual(recorded, uploaded["engine"]["LastProgressSyncDate"])
        self.assertEqual(recorded, stored["data"]["LastProgressSyncDate"])

        # The second device, fresh but for the profile: the account's progress replaces its own.
        self.start()
        self.until_synced("restore")
        self.game.send("wait 1")
        self.assertEqual(self.scene(), "Menu", "the restore loads the scene again")
        open_level_selection(self.game)
        self.assertEqual(self.stars_shown(1), [True, True, True])
        self.assertFalse(self.part(self.level_button(2), "Lock")["active"], "level 2 is open")
        self.screenshot("progress-restored-720x1280.png")
        self.game.send("resize 1280 720")
        self.game.send("wait 1")
        self.screenshot("progress-restored-1280x720.png")
        self.finish()

    def test_a_signed_in_player_without_a_server_plays_offline(self):
        self.start("http://127.0.0.1:9")
        open_level_selection(self.game)
        self.play(1)
        self.close_results()
        self.game.send("app pause")
        self.game.send("step 30")
        self.assertNotIn("LastProgressSyncDate", self.game.send("prefs")["engine"])
        self.assertEqual(self.stars_shown(1), [True, True, True])
        self.finish()


if __name__ == "__main__":
    unittest.main()
