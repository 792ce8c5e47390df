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

    def test_an_empty_or_reversed_range_writes_no_sheet(self):
        for range_ in ((60, 70), (20, 17)):
            with self.subTest(range_=range_):
                code, answer, image = self.gallery(*range_)
                self.assertNotEqual(code, 0)
                self.assertIsNone(image)
                self.assertIn(str(range_[0]), answer)


if __name__ == "__main__":
    unittest.main()
