"""The control protocol drives the game in a real window under Xvfb as it drives the headless game."""
import json
import os
import shutil
import subprocess
import tempfile
import time
import unittest

from control import Game, open_level_selection, run_script, seen_tutorial, tangram_path, with_a_server
from pictures import cell_averages, largest_difference

SIZE = (540, 960)


def window_environment():
    """The software renderer, as the frame-rate measurement uses. A real window's X libraries,
    which SDL loads and unloads itself, leave a few hundred bytes that the leak check of the
    sanitizer build reports from unknown modules (so no suppression can name them) and turns into
    exit code 1, with or without control: the leak check stays on for the headless runs."""
    environment = {**os.environ, "SDL_RENDER_DRIVER": "software"}
    options = environment.get("ASAN_OPTIONS", "")
    environment["ASAN_OPTIONS"] = (options + ":" if options else "") + "detect_leaks=0"
    return environment


class WindowGame(Game):
    """The windowed game on its own virtual display, its control lines on standard input."""

    def __init__(self):  # pylint: disable=super-init-not-called
        self.data_dir = tempfile.TemporaryDirectory(prefix="tangram-e2e-window-")
        seen_tutorial(self.data_dir.name)
        self.process = subprocess.Popen(
            ["xvfb-run", "-a", "-s", "-screen 0 1000x1200x24",
             tangram_path(), "--control", "--seed", "1", "--size", "%dx%d" % SIZE,
             "--data-dir", self.data_dir.name, *with_a_server(())],
            stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True,
            env=window_environment())

    def quit_saved(self):
        """The engine's preferences are written only as the game quits."""
        return os.path.exists(os.path.join(self.data_dir.name, "engineprefs.json"))


@unittest.skipUnless(shutil.which("xvfb-run"), "needs Xvfb")
class WindowDrivenByControl(unittest.TestCase):
    def test_the_window_answers_as_the_headless_game_and_quits_with_a_save(self):
        game = WindowGame()
        try:
            self.assertEqual(game.send("step 90")["frame"], 90, "step runs exactly its frames")
            self.assertEqual(game.send("scene")["scene"], "Menu")
            open_level_selection(game)  # dumps the menu's layout, taps Play, waits
            self.assertEqual(game.send("scene")["scene"], "Levels")
            self.assertIn("LevelsListController", game.send("dump Controllers")["object"]["components"])
            self.assertFalse(game.send("dump NoSuchObject")["ok"])
            self.assertFalse(game.send("bogus")["ok"], "unknown commands fail here too")
            with tempfile.TemporaryDirectory(prefix="tangram-window-shot-") as folder:
                window_png = os.path.join(folder, "window.png")
                headless_png = os.path.join(folder, "headless.png")
                shot = game.send("screenshot %s" % window_png)
                self.assertTrue(shot["ok"], shot)
                code, answers, log = run_script(
                    ["step 90", "dump Portrait", "dump Landscape"], "--size", "%dx%d" % SIZE, "--seed", "1")
                self.assertEqual(code, 0, log)
                layout = next(json.loads(line)["object"] for line in answers[1:] if json.loads(line)["object"]["active"])
                play = next(child for child in layout["children"] if child["name"] == "PlayButton")
                x, y, w, h = play["rect"]
                code, _, log = run_script(
                    ["step 90", "tap %.1f %.1f" % (x + w / 2, y + h / 2), "wait 1", "wait 2",
                     "screenshot %s" % headless_png], "--size", "%dx%d" % SIZE, "--seed", "1",
                    tutorial_seen=True)
                self.assertEqual(code, 0, log)
                difference = largest_difference(cell_averages(headless_png), cell_averages(window_png))
                self.assertLessEqual(difference, 24, "the window's level selection differs by %d" % difference)
            self.assertFalse(game.quit_saved())
            self.assertEqual(game.send("quit"), {"ok": True})
            code = game.process.wait(timeout=60)
            self.assertEqual(code, 0, game.process.stderr.read())
            self.assertTrue(game.quit_saved(), "quitting saved")
        finally:
            game.close()

    def test_frames_go_on_between_commands_and_the_end_of_input_quits(self):
        game = WindowGame()
        try:
            before = game.send("presented")
            time.sleep(1.0)
            after = game.send("presented")
            # About 60 frames pass in a second; a loop that waited for input would show none.
            self.assertGreaterEqual(after["frame"] - before["frame"], 10,
                                    "the window stood still while the input was quiet")
            self.assertGreaterEqual(after["presented"], 1, "the window showed its first frame")
            self.assertLessEqual(after["presented"], after["frame"])
            game.send("tap 5 5")  # the command's frames are shown once the loop goes on
            time.sleep(0.5)
            self.assertGreater(game.send("presented")["presented"], after["presented"])
            self.assertFalse(game.quit_saved())
            game.process.stdin.close()
            code = game.process.wait(timeout=60)
            self.assertEqual(code, 0, game.process.stderr.read())
            self.assertTrue(game.quit_saved(), "the end of the input saved as a quit does")
        finally:
            game.close()


class PresentedHeadless(unittest.TestCase):
    def test_headless_frames_are_shown_only_when_drawn(self):
        for options, shown in ((), 0), (("--draw",), 5):
            code, answers, log = run_script(["step 5", "presented"], "--seed", "1", *options)
            self.assertEqual(code, 0, log)
            answer = json.loads(answers[-1])
            self.assertEqual((answer["frame"], answer["presented"]), (5, shown), options)
        code, answers, log = run_script(["presented now"], "--seed", "1")
        self.assertEqual(code, 0, log)
        self.assertFalse(json.loads(answers[0])["ok"])


if __name__ == "__main__":
    unittest.main()
