"""The game's save file read and written from outside, as tangram-tool does it."""
import os
import subprocess

import test_level_results
from control import tangram_path


def prefs(data_dir, *arguments):
    """Runs `tangram-tool prefs` on the save of a data folder; its output, or AssertionError."""
    tool = os.path.join(os.path.dirname(tangram_path()), "tangram-tool")
    done = subprocess.run([tool, "prefs", os.path.join(data_dir, "playerprefs.json"), *arguments,
                           "--secure", "--pass", test_level_results.pass_phrase()],
                          capture_output=True, text=True, timeout=60)
    if done.returncode != 0:
        raise AssertionError("tangram-tool prefs %s: %s" % (" ".join(arguments), done.stderr))
    return done.stdout.strip()


def store(data_dir, values):
    """Whole numbers into the save, by key."""
    for key, value in values.items():
        prefs(data_dir, "set", key, "int", str(value))


def stored(data_dir, key):
    return int(prefs(data_dir, "get", key, "int"))
