"""The level selection's title is in the player's language, as the device gives it."""
import json
import os
import subprocess
import tempfile
import unittest

from control import tangram_path, with_a_server


class LevelSelectionTitle(unittest.TestCase):
    def test_the_title_follows_the_device_language(self):
        for locale, title in [("de_DE.UTF-8", "Level"), ("fr_FR.UTF-8", "Niveaux"), ("es_ES.UTF-8", "Niveles"),
                              ("en_GB.UTF-8", "Levels")]:
            environment = dict(os.environ, LC_ALL="", LC_MESSAGES="", LANG=locale)
            with self.subTest(locale=locale), tempfile.TemporaryDirectory(prefix="tangram-e2e-") as data_dir:
                done = subprocess.run([tangram_path(), "--headless", "--control", "--data-dir", data_dir,
                                       *with_a_server(())],
                                      input="wait 1.5\nscene Levels\nwait 1\ndump Title\nquit\n", env=environment,
                                      capture_output=True, text=True, timeout=120)
                self.assertEqual(done.returncode, 0, done.stderr[-2000:])
                answer = json.loads(done.stdout.splitlines()[3])
                self.assertEqual(answer["object"]["text"], title)


if __name__ == "__main__":
    unittest.main()
