"""The installed game: `cmake --install` into a fresh prefix, then the installed program, started
from an unrelated folder, finds its content beside itself and plays level 1."""
import json
import os
import subprocess
import tempfile
import unittest

import test_game_level


def build_folder():
    return os.path.dirname(os.path.dirname(os.path.abspath(os.environ["TANGRAM"])))


class InstalledGame(unittest.TestCase):
    def setUp(self):
        self.prefix = tempfile.TemporaryDirectory(prefix="tangram-install-")
        self.elsewhere = tempfile.TemporaryDirectory(prefix="tangram-cwd-")
        done = subprocess.run(["cmake", "--install", build_folder(), "--prefix", self.prefix.name],
                              capture_output=True, text=True, timeout=120)
        self.assertEqual(done.returncode, 0, done.stdout + done.stderr)
        self.saved = os.environ["TANGRAM"], os.getcwd()

    def tearDown(self):
        os.environ["TANGRAM"], folder = self.saved
        os.chdir(folder)
        self.elsewhere.cleanup()
        self.prefix.cleanup()

    def installed(self, *parts):
        return os.path.join(self.prefix.name, *parts)

    def test_the_install_has_the_programs_their_content_and_a_desktop_entry(self):
        for path in (("bin", "tangram"), ("bin", "tangram-tool")):
            self.assertTrue(os.access(self.installed(*path), os.X_OK), path)
        for path in (("share", "tangram", "resources", "Scenes", "Game.json"),
                     ("share", "tangram", "resources", "Pieces"),
                     ("share", "applications", "tangram.desktop"),
                     ("share", "icons", "hicolor", "scalable", "apps", "tangram.svg")):
            self.assertTrue(os.path.exists(self.installed(*path)), path)

    def test_the_installed_game_plays_level_1_from_another_folder(self):
        os.environ["TANGRAM"] = self.installed("bin", "tangram")
        os.chdir(self.elsewhere.name)
        result = unittest.TestResult()
        test_game_level.GameLevel("test_solving_level_1_in_portrait").run(result)
        self.assertTrue(result.wasSuccessful(), result.failures + result.errors)

    def test_the_installed_tool_reads_the_installed_content(self):
        # The installed level 1 is made another figure, so an answer from the source tree's own
        # content would show.
        levels = self.installed("share", "tangram", "resources", "Level")
        with open(os.path.join(levels, "Level_2.json")) as other:
            figure = json.load(other)
        with open(os.path.join(levels, "Level_1.json"), "w") as level_1:
            json.dump(figure, level_1)
        os.chdir(self.elsewhere.name)
        done = subprocess.run([self.installed("bin", "tangram-tool"), "generate", "1", "--seed", "1"],
                              capture_output=True, text=True, timeout=60)
        self.assertEqual(done.returncode, 0, done.stdout + done.stderr)
        names = [piece["name"] for piece in json.loads(done.stdout)["pieces"]]
        self.assertEqual(names, [piece["name"] for piece in figure["pieces"]])

if __name__ == "__main__":
    unittest.main()
