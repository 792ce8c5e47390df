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
    # A busy machine (the sanitizer build, tests in parallel) can take long to show the window;
    # without one, `import` would wait for a click forever, so the script gives up instead.
    script = (
        f'"{tangram_path()}" --size {SIZE[0]}x{SIZE[1]} --seed 1 --data-dir "{data_dir}" & '
        "game=$!; window=; "
        "for i in $(seq 1 600); do sleep 0.1; "
        "window=$(xwininfo -name Tangram 2>/dev/null | sed -n 's/.*Window id: \\(0x[0-9a-f]*\\).*/\\1/p'); "
        '[ -n "$window" ] && break; done; '
        'if [ -z "$window" ]; then echo "no Tangram window appeared" >&2; kill $game; exit 3; fi; '
        "sleep 3; "  # let the start scene hand over to the first scene after the window appeared
        f'import -window "$window" "{path}"; '
        "result=$?; kill $game; "
        "for i in $(seq 1 200); do kill -0 $game 2>/dev/null || break; sleep 0.1; done; "
        'if kill -0 $game 2>/dev/null; then echo "the game did not quit when asked" >&2; kill -9 $game; exit 4; fi; '
        "exit $result")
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
