"""Control lines that cannot be done are answered, one JSON line each, and the game goes on:
bytes that are not UTF-8, numbers out of range or not numbers at all, clock moves beyond a
century or backwards, files that cannot be written. Nothing but the answers reaches standard
output; the log goes to standard error."""
import json
import subprocess
import tempfile
import unittest

from control import tangram_path, with_a_server

CENTURY = int(100 * 365.25 * 24 * 3600)

# (line, whether it can be done)
LINES = [
    (b"\xff", False),
    (b"step 1", True),
    (b"dump \xff", False),
    (b"scene \xff", False),
    (b"key \xff", False),
    (b"key \xc3", False),  # a sequence cut short
    (b"type caf\xe9", True),  # no field has the focus: nothing to type into, but nothing wrong
    (b"step \xff\xfe", False),
    (b"\xef\xbb\xbfstep 1", False),  # a byte-order mark is no part of a command
    (b"clock +9.3e15", False),
    (b"clock -60", False),
    (b"clock +nan", False),
    (b"clock +inf", False),
    (b"clock +%d" % CENTURY, True),
    (b"clock +1", False),  # a century ahead in all is the most
    (b"wait 1e300", False),
    (b"wait nan", False),
    (b"step 99999999999999999999", False),
    (b"tap nan nan", False),
    (b"tap inf -inf", False),
    (b"press 1e39 0", False),
    (b"drag 0 0 10 10 nan", False),
    (b"wheel 10 10 nan", False),
    (b"resize 0 0", False),
    (b"orientation \xff", False),
    (b"screenshot /nonexistent-folder/picture.png", False),
    (b"scene Levels", True),
    (b"step 1", True),
]


class BadControlLines(unittest.TestCase):
    def test_every_line_gets_one_json_answer_and_the_game_goes_on(self):
        script = b"".join(line + b"\n" for line, _ in LINES) + b"quit\n"
        with tempfile.TemporaryDirectory(prefix="tangram-e2e-bad-") as data_dir:
            done = subprocess.run([tangram_path(), "--headless", "--control", "--seed", "1",
                                   "--data-dir", data_dir, *with_a_server(())],
                                  input=script, capture_output=True, timeout=300)
        log = done.stderr.decode("utf-8", "replace")
        self.assertEqual(done.returncode, 0, log[-3000:])
        self.assertNotIn("runtime error", log)
        self.assertNotIn("AddressSanitizer", log)
        answers = done.stdout.decode("utf-8").splitlines()  # the answers themselves are UTF-8
        self.assertEqual(len(answers), len(LINES) + 1, answers)
        for (line, can), answer in zip(LINES, answers):
            parsed = json.loads(answer)
            self.assertEqual(parsed["ok"], can, "%r: %s" % (line, answer))
            if not can:
                self.assertTrue(parsed["error"], line)
        self.assertIn("\ufffd", json.loads(answers[2])["error"], "the bad byte is shown, replaced")
        self.assertTrue(json.loads(answers[-1])["ok"], "quit")

    def test_a_picture_that_cannot_be_written_is_told_on_standard_error_only(self):
        with tempfile.TemporaryDirectory(prefix="tangram-e2e-bad-") as data_dir:
            done = subprocess.run([tangram_path(), "--headless", "--control", "--data-dir", data_dir,
                                   *with_a_server(())],
                                  input=b"step 2\nscreenshot /nonexistent-folder/picture.png\nquit\n",
                                  capture_output=True, timeout=120)
        self.assertEqual(done.returncode, 0)
        for line in done.stdout.decode("utf-8").splitlines():
            self.assertTrue(line.startswith("{"), "not an answer on standard output: %r" % line)
        self.assertIn("/nonexistent-folder/picture.png", done.stderr.decode("utf-8", "replace"))


if __name__ == "__main__":
    unittest.main()
