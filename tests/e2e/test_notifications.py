"""The reminders the game schedules, as the desktop keeps them: a start leaves the come-back and
daily-prize reminders in notifications.json in the data folder; while the game runs, those that
come due are shown (logged, headless: there is no desktop) and leave the file."""
import datetime
import json
import os
import unittest

from control import Game


class Notifications(unittest.TestCase):
    def setUp(self):
        self.game = Game("--offline")

    def pending(self):
        with open(os.path.join(self.game.data_dir.name, "notifications.json"), encoding="utf-8") as f:
            return {entry["id"]: entry for entry in json.load(f)["notifications"]}

    def test_a_start_schedules_the_reminders_and_the_due_ones_are_shown_and_forgotten(self):
        game = self.game
        game.send("wait 1")
        pending = self.pending()
        self.assertEqual(sorted(pending),
                         [1003, 1006, 1009, 1031, 2002, 2004, 2008, 2011, 2031])
        for entry in pending.values():
            self.assertEqual(entry["title"], "Tangram")
            self.assertEqual(entry["largeIcon"], "anp_tangram")
            self.assertTrue(entry["text"])
        # At 17:00 four days on, the reminders of the third evening and of the second and fourth
        # afternoons are due.
        now = datetime.datetime.strptime(game.send("clock +0")["local"], "%m/%d/%Y %H:%M:%S")
        then = datetime.datetime.combine(now.date() + datetime.timedelta(days=4),
                                         datetime.time(17, 0))
        game.send("clock +%d" % (then - now).total_seconds())
        game.send("wait 0.1")
        self.assertEqual(sorted(self.pending()), [1006, 1009, 1031, 2008, 2011, 2031])
        code, log = game.close()
        self.assertEqual(code, 0, log)
        for shown in (1003, 2002, 2004):
            self.assertIn("Notification %d (no notification service)" % shown, log)
        self.assertNotIn("Notification 1006", log)


if __name__ == "__main__":
    unittest.main()
