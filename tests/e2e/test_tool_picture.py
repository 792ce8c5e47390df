"""tangram-tool generate --png draws the board as the game shows it: the silhouette's pieces and
its outline around them, and nothing beyond."""
import os
import subprocess
import tempfile
import unittest

from PIL import Image

BACKGROUND_TOLERANCE = 24  # colour distance still counted as the window's background
MARGIN = 12  # pixels the outline may reach past the pieces: its width, and its mitres at sharp tips


def tool():
    return os.path.join(os.path.dirname(os.environ["TANGRAM"]), "tangram-tool")


class GeneratedPicture(unittest.TestCase):
    def picture(self, level):
        with tempfile.TemporaryDirectory(prefix="tangram-picture-") as folder:
            path = os.path.join(folder, "board.png")
            done = subprocess.run([tool(), "generate", str(level), "--png", path],
                                  capture_output=True, text=True, timeout=120)
            self.assertEqual(done.returncode, 0, done.stderr)
            self.assertNotIn("warning", done.stderr)
            with Image.open(path) as image:
                return image.convert("RGB")

    def test_outline_and_pieces_stay_together(self):
        for level in (3, 11, 40):
            with self.subTest(level=level):
                image = self.picture(level)
                pixels = image.load()
                background = pixels[0, 0]
                drawn, white = [], []
                for y in range(image.height):
                    for x in range(image.width):
                        colour = pixels[x, y]
                        if sum(abs(a - b) for a, b in zip(colour, background)) <= BACKGROUND_TOLERANCE:
                            continue
                        (white if min(colour) > 230 else drawn).append((x, y))
                self.assertTrue(drawn, "the pieces are drawn")
                self.assertTrue(white, "the outline is drawn")
                left, right = min(x for x, _ in drawn), max(x for x, _ in drawn)
                top, bottom = min(y for _, y in drawn), max(y for _, y in drawn)
                strays = [(x, y) for x, y in white
                          if not (left - MARGIN <= x <= right + MARGIN and top - MARGIN <= y <= bottom + MARGIN)]
                self.assertEqual(strays[:5], [], "outline pixels far from the pieces")


if __name__ == "__main__":
    unittest.main()
