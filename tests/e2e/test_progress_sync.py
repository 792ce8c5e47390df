"""Progress that follows the account from one device to another: a local tangram-server, an
account made by its administration, and two data folders that hold the same signed-in profile.
The first plays a level and pauses, which uploads its progress; the second starts, takes that
progress over and its level selection shows the stars won on the first."""
import json
import os
import subprocess
import time
import unittest

import test_level_selection
from control import open_level_selection
from online_play import PATIENCE, DeviceGame, LocalServer, signed_in_folder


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
