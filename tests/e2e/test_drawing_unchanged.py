"""Pictures of the level selection, a level in play and the results dialog, tall and wide,
compared pixel for pixel with reference pictures of the same moments taken by a build from
before a change to drawing. TANGRAM_REFERENCE_PICTURES names the folder of the references: a
picture missing there is recorded from this build (run the reference build first), one present
must come out exactly the same. Without the folder there is nothing to compare and the test is
skipped. Every moment is reached by fixed steps with a fixed seed, so nothing moves between
two builds that draw alike. Every frame is drawn (--draw), as a window draws it, so a picture
kept from the frames before shows in the screenshots too."""
import os
import shutil
import tempfile
import unittest

from PIL import Image, ImageChops

from control import Game

REFERENCES = os.environ.get("TANGRAM_REFERENCE_PICTURES")
SIZES = {"tall": (720, 1280), "wide": (1280, 720)}


def centre(game, name):
    x, y, w, h = game.send("dump " + name)["object"]["rect"]
    return "%d %d" % (x + w / 2, y + h / 2)


def first_piece(game):
    """The window point of the first piece in the tray."""
    def walk(tree):
        yield tree
        for child in tree["children"]:
            yield from walk(child)
    objects = [o for root in game.send("dump")["objects"] for o in walk(root)]
    return next("%d %d" % tuple(o["screen"]) for o in objects if o["tag"] == "Piece" and o["active"])


def levels(game):
    game.send("scene Levels")
    game.send("wait 1")


def level_in_play(game):
    """Level 1 with one piece picked up from the tray and held over the board."""
    game.send("scene Game")
    game.send("wait 1")
    game.send("press " + first_piece(game))
    game.send("step 10")
    game.send("move " + centre(game, "BoardPanel"))
    game.send("step 10")


def results(game):
    """The pyramid boost solves level 1; the results open after the sparkle."""
    game.send("scene Game")
    game.send("wait 1")
    game.send("tap " + centre(game, "Boost-pyramid"))
    for _ in range(20):
        if game.send("dump LevelCompleted(Clone)")["ok"]:
            break
        game.send("wait 0.5")
    game.send("wait 4")


MOMENTS = {"levels": levels, "level-in-play": level_in_play, "results": results}


@unittest.skipUnless(REFERENCES, "TANGRAM_REFERENCE_PICTURES names no folder of reference pictures")
class DrawingUnchanged(unittest.TestCase):
    def setUp(self):
        self.scratch = tempfile.TemporaryDirectory(prefix="tangram-pictures-")
        os.makedirs(REFERENCES, exist_ok=True)

    def tearDown(self):
        self.scratch.cleanup()

    def take(self, moment, size, path):
        game = Game("--size", "%dx%d" % size, "--draw")
        try:
            MOMENTS[moment](game)
            self.assertTrue(game.send("screenshot " + path)["ok"])
        finally:
            code, log = game.close()
        self.assertEqual(code, 0, log)

    def test_pictures_are_those_of_the_reference_build(self):
        recorded = []
        for moment in MOMENTS:
            for orientation, size in SIZES.items():
                with self.subTest(moment=moment, orientation=orientation):
                    name = "%s-%s.png" % (moment, orientation)
                    taken = os.path.join(self.scratch.name, name)
                    self.take(moment, size, taken)
                    reference = os.path.join(REFERENCES, name)
                    if not os.path.exists(reference):
                        shutil.copy(taken, reference)
                        recorded.append(name)
                        continue
                    with Image.open(reference) as before, Image.open(taken) as after:
                        self.assertEqual(before.size, after.size)
                        changed = ImageChops.difference(before.convert("RGBA"), after.convert("RGBA")).getbbox()
                    self.assertIsNone(changed, "%s differs from the reference within %s" % (name, changed))
        if recorded:
            self.skipTest("recorded the references " + ", ".join(recorded))


if __name__ == "__main__":
    unittest.main()
