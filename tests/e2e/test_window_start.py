"""The first window fits the screen it opens on, in the aspect asked for; a windowed start with
no display at all says so and ends with an error instead of running unseen."""
import os
import re
import shutil
import subprocess
import tempfile
import unittest

from control import tangram_path


def window_size(screen, *options):
    """Starts the game windowed on a virtual screen of that size; the window's (width, height)."""
    with tempfile.TemporaryDirectory(prefix="tangram-window-") as data_dir:
        script = (
            f'"{tangram_path()}" --data-dir "{data_dir}" {" ".join(options)} & game=$!; '
            "for i in $(seq 1 600); do sleep 0.1; "
            "info=$(xwininfo -name Tangram 2>/dev/null) && break; done; "
            'echo "$info"; kill $game; wait $game 2>/dev/null; exit 0')
        done = subprocess.run(["xvfb-run", "-a", "-s", "-screen 0 %dx%dx24" % screen, "sh", "-c", script],
                              capture_output=True, text=True, timeout=120)
    width = re.search(r"Width: (\d+)", done.stdout)
    height = re.search(r"Height: (\d+)", done.stdout)
    if not (width and height):
        raise AssertionError("no Tangram window appeared: %s" % done.stderr[-2000:])
    return int(width.group(1)), int(height.group(1))


class WindowStart(unittest.TestCase):
    def test_a_windowed_start_without_a_display_ends_with_an_error(self):
        environment = {key: value for key, value in os.environ.items() if key not in ("DISPLAY", "WAYLAND_DISPLAY")}
        with tempfile.TemporaryDirectory(prefix="tangram-window-") as data_dir:
            done = subprocess.run([tangram_path(), "--data-dir", data_dir], env=environment,
                                  capture_output=True, text=True, timeout=120)
        self.assertNotEqual(done.returncode, 0)
        self.assertIn("no display", done.stderr)

    @unittest.skipUnless(all(shutil.which(tool) for tool in ("xvfb-run", "xwininfo")), "needs Xvfb and xwininfo")
    def test_the_first_window_fits_the_screen_keeping_its_aspect(self):
        for screen, options, expected in [
                ((1280, 1024), (), (576, 1024)),  # the default 720x1280 is too tall
                ((1920, 1200), (), (675, 1200)),
                ((1920, 1440), (), (720, 1280)),  # fits: as asked
                ((1280, 1024), ("--size", "600x400"), (600, 400)),  # an explicit size that fits
                ((1280, 1024), ("--size", "2560x1080"), (1280, 540))]:  # one that does not
            with self.subTest(screen=screen, options=options):
                self.assertEqual(window_size(screen, *options), expected)


if __name__ == "__main__":
    unittest.main()
