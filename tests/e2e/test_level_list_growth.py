"""The level list grows by one page at a time and keeps its length across restarts: a save with
levels added on earlier starts is opened, the list grows where the game grows it (when the
level selection opens, and when a level is finished), and the next start shows the same list."""
import tempfile
import unittest

import control
import saves
from test_start_up import run

ADDED = "NumberOfAdditionalCreatedLevels"
STARTUP_LEVELS = 96
PAGE = 16


class LevelListGrowth(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.TemporaryDirectory(prefix="tangram-e2e-growth-")
        self.data_dir = self.folder.name
        run(self.data_dir, ["wait 1", "quit"])  # a real save to start from
        self.store(control.TUTORIAL_SEEN)  # a player who has met the tutorial

    def tearDown(self):
        self.folder.cleanup()

    def store(self, values):
        saves.store(self.data_dir, values)

    def stored_added(self):
        return saves.stored(self.data_dir, ADDED)

    @staticmethod
    def page_dumps():
        return ["dump LevelsPage-%d" % page for page in range(1, 13)]

    @staticmethod
    def pages_in(answers):
        return sum(1 for answer in answers if answer["ok"])

    def pages_shown(self):
        """The pages of the level selection of a fresh start."""
        answers, log = run(self.data_dir, ["wait 1.5", "scene Levels", "wait 1"] + self.page_dumps() + ["quit"])
        self.assertEqual(answers[1]["scene"], "Levels", log)
        return self.pages_in(answers[3:-1])

    def test_the_page_added_when_the_selection_opens_is_there_after_a_restart(self):
        # 16 levels added before, and level 107 (five from the end of 112) open.
        self.store({ADDED: PAGE, "P0.L107.IsU": 1})
        self.assertEqual(self.pages_shown(), 8, "112 levels and one page more")
        self.assertEqual(self.stored_added(), 2 * PAGE)
        self.assertEqual(self.pages_shown(), 8, "the next start shows the same 128 levels")
        self.assertEqual(self.stored_added(), 2 * PAGE)

    def test_the_page_added_when_a_level_is_finished_is_there_after_a_restart(self):
        # 128 levels; level 123, five from the end, is open, chosen, and solved by the pyramid.
        self.store({ADDED: 2 * PAGE, "P0.L123.IsU": 1, "P0.SelectedLevel": 123, "boost-pyramid": 3})
        answers, log = run(self.data_dir, ["scene Game", "wait 1.5", "dump Boost-pyramid"])
        pyramid = answers[2]
        self.assertTrue(pyramid["ok"], log)
        x, y, w, h = pyramid["object"]["rect"]
        answers, log = run(self.data_dir, ["scene Game", "wait 1.5", "tap %d %d" % (x + w / 2, y + h / 2),
                                           "wait 6", "dump LevelCompleted(Clone)", "scene Levels", "wait 1"] +
                           self.page_dumps() + ["quit"])
        self.assertTrue(answers[4]["ok"], "the level was solved and its results opened: %s" % log[-2000:])
        grown = (STARTUP_LEVELS + 3 * PAGE) // PAGE
        self.assertEqual(self.pages_in(answers[7:-1]), grown, "one page more in the same run")
        self.assertEqual(self.stored_added(), 3 * PAGE)
        self.assertEqual(self.pages_shown(), grown)
        self.assertEqual(self.stored_added(), 3 * PAGE)


if __name__ == "__main__":
    unittest.main()
