"""The demonstration scene played through the control protocol, as a player would."""
import os
import tempfile
import unittest

from control import Game
from pictures import has_colour_near

SIZE = "540x960"


def find(tree, name):
    if tree["name"] == name:
        return tree
    for child in tree["children"]:
        found = find(child, name)
        if found:
            return found
    return None


class DemoScene(unittest.TestCase):
    def setUp(self):
        self.game = Game("--size", SIZE)
        # Straight in, before the start scene's own way there begins.
        self.game.send("scene Demo")
        self.game.send("step 5")

    def tearDown(self):
        code, log = self.game.close()
        self.assertEqual(code, 0, log)

    def text_of(self, name):
        return self.game.send("dump " + name)["object"].get("text")

    def centre_of(self, name):
        x, y, width, height = self.game.send("dump " + name)["object"]["rect"]
        return x + width / 2, y + height / 2

    def test_the_button_counts_taps(self):
        x, y = self.centre_of("TapButton")
        self.game.send("tap %d %d" % (x, y))
        self.game.send("tap %d %d" % (x, y))
        self.assertEqual(self.text_of("TapCount"), "Taps: 2")
        self.game.send("drag %d %d %d %d" % (x, y, x + 150, y))
        self.assertEqual(self.text_of("TapCount"), "Taps: 2", "a drag is no click")

    def test_the_slider_and_the_input_field_are_echoed(self):
        handle_x, handle_y = self.centre_of("Handle")
        left, _, width, _ = self.game.send("dump Slider")["object"]["rect"]
        self.game.send("drag %d %d %d %d" % (handle_x, handle_y, left + width, handle_y))
        self.game.send("step 2")
        self.assertIn("Volume 100%", self.text_of("Echo"))
        field_x, field_y = self.centre_of("Input")
        self.game.send("tap %d %d" % (field_x, field_y))
        self.game.send("type Ada")
        self.game.send("step 2")
        self.assertTrue(self.text_of("Echo").endswith("Name: Ada"), self.text_of("Echo"))

    def test_a_swipe_turns_the_page(self):
        x, y = self.centre_of("Pages")
        self.game.send("drag %d %d %d %d 0.2" % (x + 150, y, x - 150, y))
        self.game.send("wait 0.5")
        page_left = self.game.send("dump Page2")["object"]["rect"][0]
        view_left = self.game.send("dump Pages")["object"]["rect"][0]
        self.assertAlmostEqual(page_left, view_left, delta=1.0)

    def test_tapping_the_hexagon_bursts_particles(self):
        with tempfile.TemporaryDirectory() as folder:
            before = os.path.join(folder, "before.png")
            after = os.path.join(folder, "after.png")
            self.game.send("screenshot " + before)
            hexagon = self.game.send("dump Hexagon")["object"]["screen"]
            self.game.send("tap %d %d" % tuple(hexagon))
            self.game.send("step 6")
            self.game.send("screenshot " + after)
            sparkle = (0xFF, 0xD3, 0x6E)  # fading particles blend it with what lies below
            self.assertFalse(has_colour_near(before, sparkle, 16))
            self.assertTrue(has_colour_near(after, sparkle, 16))


if __name__ == "__main__":
    unittest.main()
