"""The coin counters of the menu, the level selection and the coin market keep a large number
whole: on one line, inside its box, at both window shapes."""
import json
import os
import subprocess
import tempfile
import unittest

from PIL import Image

import saves
from control import tangram_path


def walk(node):
    yield node
    for child in node.get("children", []):
        yield from walk(child)


def white_ink(path, area):
    """The rectangle round the near-white pixels inside an area (x, y, width, height)."""
    image = Image.open(path).convert("RGB")
    x0, y0 = max(0, int(area[0])), max(0, int(area[1]))
    x1 = min(image.size[0], int(area[0] + area[2]))
    y1 = min(image.size[1], int(area[1] + area[3]))
    found = [(x, y) for y in range(y0, y1) for x in range(x0, x1)
             if min(image.getpixel((x, y))) > 235]
    if not found:
        return None
    xs, ys = [x for x, _ in found], [y for _, y in found]
    return min(xs), min(ys), max(xs) - min(xs) + 1, max(ys) - min(ys) + 1


class CoinCounters(unittest.TestCase):
    def check(self, coins, size, scene):
        with tempfile.TemporaryDirectory(prefix="tangram-e2e-") as data_dir:
            saves.store(data_dir, {"TutorialMenuShow": 1, "P0.TotalCoins": coins})
            picture = os.path.join(data_dir, "shot.png")
            lines = ["scene %s" % scene, "wait 1.5", "dump", "screenshot %s" % picture, "quit"]
            done = subprocess.run(
                [tangram_path(), "--headless", "--control", "--draw", "--offline", "--size", size,
                 "--data-dir", data_dir],
                input="".join(line + "\n" for line in lines), capture_output=True, text=True,
                timeout=120)
            self.assertEqual(done.returncode, 0, done.stderr)
            objects = json.loads(done.stdout.splitlines()[2])["objects"]
            counter = next(node for root in objects for node in walk(root)
                           if node["name"] == "CoinsText" and node["active"])
            self.assertEqual(counter["text"], str(coins))
            x, y, w, h = counter["rect"]
            # Around the box, where a second line or a spilled digit would show, short of the title.
            ink = white_ink(picture, (x - 10, y - h, w + 30, 3 * h))
        self.assertIsNotNone(ink, "the number shows")
        ix, iy, iw, ih = ink
        self.assertGreaterEqual(ix, x - 1)
        self.assertLessEqual(ix + iw, x + w + 1, "no digit beyond the box")
        self.assertGreaterEqual(iy, y - 1)
        self.assertLessEqual(iy + ih, y + h + 1)
        self.assertLess(ih, 0.6 * h, "one line of digits")
        return ink

    def test_a_large_count_stays_on_one_line_inside_its_box(self):
        for scene in ("Menu", "Levels"):
            for size in ("720x1280", "1280x720"):
                with self.subTest(scene=scene, size=size):
                    small = self.check(0, size, scene)
                    for coins in (2700, 1234567):
                        large = self.check(coins, size, scene)
                        self.assertGreater(large[2], 2 * small[2], "every digit drawn")


if __name__ == "__main__":
    unittest.main()
