"""tangram-tool gallery: the designed figures on one contact sheet, each silhouette upright in its
own square with its number and name below."""
import json
import os
import subprocess
import tempfile
import unittest

from PIL import Image

CELL, CAPTION, COLUMNS = 220, 40, 8
BACKGROUND_TOLERANCE = 24


def tool():
    return os.path.join(os.path.dirname(os.environ["TANGRAM"]), "tangram-tool")


class Gallery(unittest.TestCase):
    def gallery(self, *range_):
        """The tool's exit code, its answer and the sheet (None when none was written)."""
        with tempfile.TemporaryDirectory(prefix="tangram-gallery-") as folder:
            path = os.path.join(folder, "sheet.png")
            done = subprocess.run([tool(), "gallery", path, *map(str, range_)],
                                  capture_output=True, text=True, timeout=120)
            self.assertNotIn("warning", done.stderr)
            answer = json.loads(done.stdout) if done.returncode == 0 else done.stderr
            if not os.path.exists(path):
                return done.returncode, answer, None
            with Image.open(path) as image:
                return done.returncode, answer, image.convert("RGB")

    def drawn(self, image, left, top, width, height):
        """The rows of the box, each as the count of its pixels that are not background."""
        pixels = image.load()
        background = pixels[0, 0]
        return [sum(1 for x in range(left, left + width)
                    if sum(abs(a - b) for a, b in zip(pixels[x, y], background)) > BACKGROUND_TOLERANCE)
                for y in range(top, top + height)]

    def test_a_range_puts_each_figure_in_its_square_with_a_caption(self):
        code, answer, image = self.gallery(29, 36)
        self.assertEqual(code, 0, answer)
        self.assertEqual(answer["levels"], list(range(29, 37)))
        self.assertEqual(image.size, (CELL * COLUMNS, CELL + CAPTION))
        for column in range(COLUMNS):
            with self.subTest(level=29 + column):
                figure = self.drawn(image, column * CELL, 0, CELL, CELL)
                caption = self.drawn(image, column * CELL, CELL, CELL, CAPTION)
                self.assertGreater(sum(figure), CELL * CELL // 10, "a silhouette fills its square")
                self.assertGreater(sum(caption), 50, "a caption is written below it")
        # Level 33 is a pyramid: narrow at its top, widest at its foot (a sheet drawn upside
        # down would have it the other way round).
        rows = [count for count in self.drawn(image, 4 * CELL, 0, CELL, CELL) if count > 0]
        self.assertLess(rows[len(rows) // 10], rows[-len(rows) // 10])

    def test_without_a_range_every_designed_level_is_on_the_sheet(self):
        code, answer, image = self.gallery()
        self.assertEqual(code, 0, answer)
        self.assertEqual(answer["levels"], list(range(1, 49)))
        self.assertEqual(image.size, (CELL * COLUMNS, (CELL + CAPTION) * 6))
        # Pieces drawn one by one leave hairlines where one's side runs along two of another's.
        # A seam pixel is background between two drawn pixels; the tip of a notch has one or
        # two, a hairline a line of them.
        for index, level in enumerate(answer["levels"]):
            left, top = index % COLUMNS * CELL, index // COLUMNS * (CELL + CAPTION)
            with self.subTest(level=level):
                self.assertLessEqual(self.longest_seam(image, left, top), 3)

    def longest_seam(self, image, left, top):
        """The most seam pixels that touch one another in the figure's square."""
        pixels = image.load()
        background = pixels[0, 0]

        def ink(x, y):
            return sum(abs(a - b) for a, b in zip(pixels[x, y], background)) > BACKGROUND_TOLERANCE

        seam = {(x, y) for y in range(top + 1, top + CELL - 1) for x in range(left + 1, left + CELL - 1)
                if not ink(x, y) and any(ink(x - dx, y - dy) and ink(x + dx, y + dy)
                                         for dx, dy in ((1, 0), (0, 1), (1, 1), (1, -1)))}
        longest, seen = 0, set()
        for start in seam:
            if start in seen:
                continue
            seen.add(start)
            line, size = [start], 0
            while line:
                x, y = line.pop()
                size += 1
                for near in ((x + dx, y + dy) for dx in (-1, 0, 1) for dy in (-1, 0, 1)):
                    if near in seam and near not in seen:
                        seen.add(near)
                        line.append(near)
            longest = max(longest, size)
        return longest

    def test_an_empty_or_reversed_range_writes_no_sheet(self):
        for range_ in ((60, 70), (20, 17)):
            with self.subTest(range_=range_):
                code, answer, image = self.gallery(*range_)
                self.assertNotEqual(code, 0)
                self.assertIsNone(image)
                self.assertIn(str(range_[0]), answer)


if __name__ == "__main__":
    unittest.main()
