"""The save file on real files when things go wrong: a save the game may not read is left as it
is and the player is told; the player's progress is never replaced by a fresh start."""
import json
import os
import stat
import subprocess
import tempfile
import unittest

from control import tangram_path

# Who runs the game when the tests run as the superuser, who reads every file.
OTHER_USER = 65534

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

    def run_game(self, lines, as_other_user=False):
        """One run over the data folder; the parsed answers and the log."""
        options = {}
        if as_other_user and os.geteuid() == 0:
            os.chmod(self.data_dir, 0o777)
            options["user"] = OTHER_USER
        done = subprocess.run(
            [tangram_path(), "--headless", "--control", "--seed", "1", "--data-dir", self.data_dir],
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
        self.assertEqual(sorted(os.listdir(self.data_dir)), ["engineprefs.json", "playerprefs.json"])

        # Once it can be read again, the game goes on from it instead of starting fresh.
        answers, log = self.run_game(["prefs", "quit"])
        self.assertLessEqual(set(json.loads(good)), set(answers[0]["prefs"]), log)


if __name__ == "__main__":
    unittest.main()
