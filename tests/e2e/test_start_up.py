"""The program's start: the start scene sets the game up and goes on to its first scene, the
preferences are kept scrambled and survive restarts, and a damaged file is kept aside."""
import datetime
import glob
import json
import os
import subprocess
import tempfile
import unittest

from control import tangram_path

DATE_FORM = "%m/%d/%Y %H:%M:%S"


def run(data_dir, lines):
    """One run of the program over a data folder; the parsed answers and the log."""
    done = subprocess.run(
        [tangram_path(), "--headless", "--control", "--seed", "1", "--data-dir", data_dir],
        input="".join(line + "\n" for line in lines), capture_output=True, text=True, timeout=120)
    if done.returncode != 0:
        raise AssertionError("exit %d; log: %s" % (done.returncode, done.stderr))
    return [json.loads(line) for line in done.stdout.splitlines()], done.stderr


class StartUp(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.TemporaryDirectory(prefix="tangram-e2e-start-")
        self.data_dir = self.folder.name

    def tearDown(self):
        self.folder.cleanup()

    def prefs_file(self):
        with open(os.path.join(self.data_dir, "playerprefs.json"), encoding="utf-8") as file:
            return file.read()

    def test_the_start_scene_goes_on_to_the_main_menu(self):
        answers, log = run(self.data_dir, ["scene", "wait 1", "scene", "dump GameManager", "quit"])
        self.assertEqual(answers[0]["scene"], "Start")
        self.assertEqual(answers[2]["scene"], "Menu", log)
        manager = answers[3]
        self.assertTrue(manager["ok"], "the game manager survives the scene change: %s" % manager)
        self.assertIn("Dialogs", [child["name"] for child in manager["object"]["children"]])

    def test_the_preferences_are_scrambled_and_kept_across_runs(self):
        first, _ = run(self.data_dir, ["wait 1", "prefs", "quit"])
        document = first[1]["prefs"]
        self.assertTrue(document, "the start stored its dates and counters")
        for readable in ["TimesAppStarted", "FirstAppStartDate", "TimesGamePlayed"]:
            self.assertNotIn(readable, document)
        self.assertIn("engine", first[1])
        # The volumes stay readable, capped at the start.
        self.assertIn("\"BackGroundAudioVolume\":0.25", self.prefs_file())
        first_file = json.loads(self.prefs_file())

        second, _ = run(self.data_dir, ["prefs", "quit"])
        kept = second[0]["prefs"]
        changed = [key for key in first_file if first_file[key] != kept.get(key)]
        # Only the start counter and dates move on; nothing is lost.
        self.assertTrue(set(first_file) <= set(kept), "keys lost: %s" % (set(first_file) - set(kept)))
        self.assertGreaterEqual(len(changed), 1, "the start counter changes")
        self.assertLessEqual(len(changed), 2, "only the counter and the latest start date: %s" % changed)

    def test_the_clock_moves_forward_without_frames(self):
        answers, _ = run(self.data_dir, ["clock +0", "clock +3600", "step 1", "clock +0",
                                         "clock -5", "clock 10", "quit"])
        before = datetime.datetime.strptime(answers[0]["utc"], DATE_FORM)
        after = datetime.datetime.strptime(answers[1]["utc"], DATE_FORM)
        self.assertEqual(answers[2]["frame"], 1)
        self.assertAlmostEqual((after - before).total_seconds(), 3600, delta=1)
        self.assertFalse(answers[4]["ok"])
        self.assertFalse(answers[5]["ok"])

    def test_waiting_moves_the_clock_with_the_game(self):
        answers, _ = run(self.data_dir, ["clock +0", "wait 120", "clock +0", "quit"])
        before = datetime.datetime.strptime(answers[0]["utc"], DATE_FORM)
        after = datetime.datetime.strptime(answers[2]["utc"], DATE_FORM)
        self.assertAlmostEqual((after - before).total_seconds(), 120, delta=1)

    def test_a_damaged_file_is_kept_aside_and_the_game_starts_fresh(self):
        damaged = "{\"TimesAppStarted\":"
        with open(os.path.join(self.data_dir, "playerprefs.json"), "w", encoding="utf-8") as file:
            file.write(damaged)
        answers, log = run(self.data_dir, ["wait 1", "scene", "quit"])
        self.assertEqual(answers[1]["scene"], "Menu")
        kept = glob.glob(os.path.join(self.data_dir, "playerprefs.json.*.corrupt"))
        self.assertEqual(len(kept), 1, "kept aside under the time")
        with open(kept[0], encoding="utf-8") as file:
            self.assertEqual(file.read(), damaged)
        self.assertTrue(json.loads(self.prefs_file()), "a fresh document was stored")
        self.assertIn("playerprefs.json", log)


if __name__ == "__main__":
    unittest.main()
