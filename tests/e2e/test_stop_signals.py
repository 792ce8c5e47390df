"""The program's own edges: asked to stop by the system, the game saves as on quit and exits 0 in
every mode; an empty data folder path is refused."""
import json
import os
import shutil
import signal
import subprocess
import tempfile
import time
import unittest

from control import tangram_path

MODES = {"headless": ["--headless"], "controlled": ["--headless", "--control"]}
SIGNALS = [signal.SIGTERM, signal.SIGINT, signal.SIGHUP]


class StopSignals(unittest.TestCase):
    def setUp(self):
        self.modes = dict(MODES)
        self.display = None
        if shutil.which("Xvfb"):
            # A display of its own, whose number Xvfb chooses and writes.
            self.display = subprocess.Popen(
                ["Xvfb", "-displayfd", "1", "-screen", "0", "1000x1400x24"],
                stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
            number = self.display.stdout.readline().strip()
            self.modes["windowed"] = ["--size", "360x640"]
            # Closing a real window leaves 128 bytes of a graphics library that was unloaded
            # already, so the leak checker cannot name it; the headless modes are checked.
            options = os.environ.get("ASAN_OPTIONS", "")
            self.environment = dict(os.environ, DISPLAY=":" + number,
                                    ASAN_OPTIONS=(options + ":" if options else "") + "detect_leaks=0")

    def tearDown(self):
        if self.display:
            self.display.terminate()
            self.display.wait(timeout=30)

    def wait_for(self, path, process):
        for _ in range(600):
            if os.path.exists(path) or process.poll() is not None:
                return
            time.sleep(0.05)

    def test_each_stop_signal_saves_and_exits_cleanly_in_every_mode(self):
        for mode, options in self.modes.items():
            for stop in SIGNALS:
                with self.subTest(mode=mode, signal=stop.name), \
                        tempfile.TemporaryDirectory(prefix="tangram-e2e-stop-") as data_dir:
                    # A controlled game waits for its next line when the signal comes.
                    process = subprocess.Popen(
                        [tangram_path(), *options, "--seed", "1", "--data-dir", data_dir],
                        stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                        env=self.environment if mode == "windowed" else None)
                    self.wait_for(os.path.join(data_dir, "playerprefs.json"), process)
                    self.assertFalse(os.path.exists(os.path.join(data_dir, "engineprefs.json")),
                                     "written only as the game quits")
                    process.send_signal(stop)
                    try:
                        _, log = process.communicate(timeout=60)
                    finally:
                        process.kill()
                    self.assertEqual(process.returncode, 0, log)
                    with open(os.path.join(data_dir, "engineprefs.json"), encoding="utf-8") as file:
                        self.assertIsInstance(json.load(file), dict, "the quit saved")
                    with open(os.path.join(data_dir, "playerprefs.json"), encoding="utf-8") as file:
                        self.assertTrue(json.load(file), "the progress is saved")

    def test_an_empty_data_folder_is_refused(self):
        with tempfile.TemporaryDirectory(prefix="tangram-e2e-cwd-") as working:
            done = subprocess.run([tangram_path(), "--headless", "--data-dir", ""], cwd=working,
                                  capture_output=True, text=True, timeout=60)
            self.assertEqual(done.returncode, 2)
            self.assertIn("--data-dir", done.stderr)
            self.assertEqual(os.listdir(working), [], "nothing is written where it was started")


if __name__ == "__main__":
    unittest.main()
