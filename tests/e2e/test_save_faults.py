"""The save file on real files when things go wrong: a save the game may not read is left as it
is and the player is told; the player's progress is never replaced by a fresh start."""
import json
import os
import resource
import stat
import subprocess
import tempfile
import unittest

from control import tangram_path, with_a_server

# Who runs the game when the tests run as the superuser, who reads every file.
OTHER_USER = 65534

NOT_WRITTEN = ("Your progress could not be saved (is the disk full?). "
               "The last saved progress is kept; the game goes on.")

def texts_of(tree):
    """Every text shown below an object of a dump."""
    found = [tree["text"]] if tree.get("text") else []
    for child in tree.get("children", []):
        found += texts_of(child)
    return found


class SaveFaults(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.TemporaryDirectory(prefix="tangram-e2e-save-")
        self.data_dir = self.folder.name
        self.save = os.path.join(self.data_dir, "playerprefs.json")

    def tearDown(self):
        self.folder.cleanup()

    def run_game(self, lines, as_other_user=False, no_room=False):
        """One run over the data folder; the parsed answers and the log."""
        options = {}
        if as_other_user and os.geteuid() == 0:
            os.chmod(self.data_dir, 0o777)
            options["user"] = OTHER_USER
        if no_room:  # as under `ulimit -f 0`
            options["preexec_fn"] = lambda: resource.setrlimit(resource.RLIMIT_FSIZE, (0, 0))
        done = subprocess.run(
            [tangram_path(), "--headless", "--control", "--seed", "1", "--data-dir", self.data_dir,
             *with_a_server(())],
            input="".join(line + "\n" for line in lines), capture_output=True, text=True,
            timeout=120, **options)
        self.assertEqual(done.returncode, 0, done.stderr)
        return [json.loads(line) for line in done.stdout.splitlines()], done.stderr

    def read_save(self):
        os.chmod(self.save, stat.S_IRUSR | stat.S_IWUSR)
        with open(self.save, encoding="utf-8") as file:
            return file.read()

    def test_a_save_the_game_may_not_read_is_left_as_it_is_and_the_player_is_told(self):
        self.run_game(["wait 1", "quit"])
        good = self.read_save()
        os.chmod(self.save, 0)
        answers, log = self.run_game(["wait 2", "dump Dialogs", "quit"], as_other_user=True)
        shown = texts_of(answers[1]["object"])
        self.assertIn("Your saved progress cannot be read, so it is left as it is. "
                      "Play on: nothing you do now is saved over it.", shown, log)
        self.assertEqual(1, log.count("playerprefs.json"), log)
        self.assertEqual(stat.S_IMODE(os.stat(self.save).st_mode), 0, "the file is not touched")
        self.assertEqual(self.read_save(), good)
        self.assertEqual(sorted(os.listdir(self.data_dir)),
                         ["analytics.jsonl", "engineprefs.json", "notifications.json", "playerprefs.json"])

        # Once it can be read again, the game goes on from it instead of starting fresh.
        answers, log = self.run_game(["prefs", "quit"])
        self.assertLessEqual(set(json.loads(good)), set(answers[0]["prefs"]), log)

    def test_with_no_room_to_write_the_old_save_stays_and_the_game_goes_on(self):
        self.run_game(["wait 1", "quit"])
        good = self.read_save()
        answers, log = self.run_game(
            ["wait 2", "scene Game", "wait 1", "app pause", "app resume", "scene Levels", "wait 1",
             "dump Dialogs", "quit"], no_room=True)
        self.assertTrue(all(answer["ok"] for answer in answers), answers)
        shown = texts_of(answers[-2]["object"])
        self.assertEqual(1, shown.count(NOT_WRITTEN), "told once, however often it saved: %s" % log)
        self.assertIn("cannot write", log)
        self.assertIn("File too large", log)
        self.assertEqual(self.read_save(), good)
        self.assertEqual(sorted(os.listdir(self.data_dir)),
                         ["analytics.jsonl", "engineprefs.json", "notifications.json", "playerprefs.json"])

    def test_two_games_on_one_save_each_save_whole_files(self):
        self.run_game(["wait 1", "quit"])
        # Each pause saves; both games save a hundred times at once.
        script = "wait 0.1\n" + "app pause\napp resume\n" * 100 + "quit\n"
        games = []
        for seed in ["1", "2"]:
            lines = tempfile.TemporaryFile("w+", encoding="utf-8")
            lines.write(script)
            lines.seek(0)
            games.append(subprocess.Popen(
                [tangram_path(), "--headless", "--control", "--seed", seed,
                 "--data-dir", self.data_dir, *with_a_server(())],
                stdin=lines, stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True))
            lines.close()
        for game in games:
            answers, log = game.communicate(timeout=240)
            self.assertEqual(game.returncode, 0, log)
            self.assertEqual(len(answers.splitlines()), 202, log)
            self.assertNotIn("cannot write", log)
        self.assertIsInstance(json.loads(self.read_save()), dict)
        self.assertEqual(sorted(os.listdir(self.data_dir)),
                         ["analytics.jsonl", "engineprefs.json", "notifications.json", "playerprefs.json"])


if __name__ == "__main__":
    unittest.main()
