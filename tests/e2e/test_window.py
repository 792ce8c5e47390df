"""The game in a real window under Xvfb draws what the headless game's screenshot shows."""
import os
import shutil
import subprocess
import tempfile
import time
import unittest

from control import run_script, tangram_path
from pictures import cell_averages, largest_difference

SIZE = (540, 960)


def window_picture(path, data_dir):
    """Starts the game windowed on a virtual display and grabs its window."""
    script = (
        f'"{tangram_path()}" --size {SIZE[0]}x{SIZE[1]} --seed 1 --data-dir "{data_dir}" & '
        "game=$!; "
        "for i in $(seq 1 100); do sleep 0.1; xwininfo -name Tangram >/dev/null 2>&1 && break; done; "
        "sleep 1.5; "  # let a few frames settle after the window appeared
        f'import -window "$(xwininfo -name Tangram | sed -n \'s/.*Window id: \\(0x[0-9a-f]*\\).*/\\1/p\')" "{path}"; '
        "result=$?; kill $game; wait $game; exit $result")
    return subprocess.run(
        ["xvfb-run", "-a", "-s", "-screen 0 1000x1200x24", "sh", "-c", script],
        capture_output=True, text=True, timeout=120)


@unittest.skipUnless(all(shutil.which(tool) for tool in ("xvfb-run", "import", "xwininfo")),
                     "needs Xvfb, ImageMagick and xwininfo")
class WindowAgainstHeadless(unittest.TestCase):
    def test_the_window_shows_what_the_headless_screenshot_shows(self):
        with tempfile.TemporaryDirectory(prefix="tangram-window-") as folder:
            headless_png = os.path.join(folder, "headless.png")
            window_png = os.path.join(folder, "window.png")
            code, answers, log = run_script(
                ["step 90", f"screenshot {headless_png}", "quit"],
                "--size", f"{SIZE[0]}x{SIZE[1]}", "--seed", "1")
            self.assertEqual(code, 0, log)
            grabbed = window_picture(window_png, os.path.join(folder, "data"))
            self.assertEqual(grabbed.returncode, 0, grabbed.stderr[-2000:])
            difference = largest_difference(cell_averages(headless_png), cell_averages(window_png))
            self.assertLessEqual(difference, 24, "the two pictures differ by %d in some region" % difference)


if __name__ == "__main__":
    unittest.main()
