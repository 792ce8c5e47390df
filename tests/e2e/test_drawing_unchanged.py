"""Pictures of the level selection (still, its pages held mid-swipe and let go), a level in
play and the results dialog, tall and wide, compared pixel for pixel.

Drawn frame by frame (--draw), as a window draws them, a frame draws only what changed over
kept pictures of the frames before and copies of images scaled in earlier frames, and pages
moved by whole pixels move the last picture; the picture
must be exactly the one the same moment gives drawn whole, once, by a game that drew no frame
before the screenshot.

Against another build: TANGRAM_REFERENCE_PICTURES names a folder of reference pictures of the
same moments taken by a build from before a change to drawing. A picture missing there is
recorded from this build (run the reference build first), one present must come out exactly
the same; without the folder that test is skipped. Every moment is reached by fixed steps with
a fixed seed, so nothing moves between two builds that draw alike."""
import os
import shutil
import subprocess
import tempfile
import unittest

from PIL import Image, ImageChops

import hand_play
from control import Game, seen_tutorial, tangram_path, with_a_server
from test_window_control import window_environment

REFERENCES = os.environ.get("TANGRAM_REFERENCE_PICTURES")
SIZES = {"tall": (720, 1280), "wide": (1280, 720)}
# The benchmarks' size, where the pages lie on whole pixels (elsewhere they fall between).
WHOLE_PIXEL_SIZES = {"tall-1080": (1080, 1920)}


def sizes_of(moment):
    return dict(SIZES, **(WHOLE_PIXEL_SIZES if moment.startswith("levels-swiped") else {}))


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
    """Level 1, its course's first step continued, with one piece picked up from the tray and
    held over the board."""
    game.send("scene Game")
    game.send("wait 1")
    hand_play.continue_the_course_start(game)
    game.send("press " + first_piece(game))
    game.send("step 10")
    game.send("move " + centre(game, "BoardPanel"))
    game.send("step 10")


def results(game):
    """The pyramid boost solves level 1; the results open after the sparkle and the course's
    well-done step, each step continued."""
    game.send("scene Game")
    game.send("wait 1")
    hand_play.continue_the_course_start(game)
    game.send("tap " + centre(game, "Boost-pyramid"))
    for _ in range(20):
        if game.send("dump LevelCompleted(Clone)")["ok"]:
            break
        hand_play.continue_a_shown_step(game)
        game.send("wait 0.5")
    game.send("wait 4")


def levels_swiped(game):
    """The level pages held by a finger: swiped on by a page's width, then back in small
    steps, so that the buttons cross the window's edge while they move."""
    levels(game)
    x, y, w, h = game.send("dump ScrollView")["object"]["rect"]
    x, y = int(x + w / 2), int(y + h / 2)
    game.send("press %d %d" % (x, y))
    for step in [-300] + [7] * 12 + [-3] * 4:
        x += step
        game.send("move %d %d" % (x, y))
    return x, y


def levels_swiped_and_let_go(game):
    """The pages let go mid-swipe, settling on a page."""
    x, y = levels_swiped(game)
    game.send("release %d %d" % (x, y))
    game.send("step 10")


MOMENTS = {"levels": levels, "level-in-play": level_in_play, "results": results,
           "levels-swiped": levels_swiped, "levels-swiped-and-let-go": levels_swiped_and_let_go}


def changed_area(first, second):
    """The box where two pictures differ; None when they are the same."""
    with Image.open(first) as before, Image.open(second) as after:
        if before.size != after.size:
            return "another size"
        difference = ImageChops.difference(before.convert("RGBA"), after.convert("RGBA"))
    # Per band: the box of an RGBA picture is that of its alpha alone, which two opaque
    # pictures never differ in.
    boxes = [box for box in (band.getbbox() for band in difference.split()) if box]
    if not boxes:
        return None
    return (min(box[0] for box in boxes), min(box[1] for box in boxes),
            max(box[2] for box in boxes), max(box[3] for box in boxes))


class DrawingUnchanged(unittest.TestCase):
    def setUp(self):
        self.scratch = tempfile.TemporaryDirectory(prefix="tangram-pictures-")

    def tearDown(self):
        self.scratch.cleanup()

    def take(self, moment, size, path, every_frame=True):
        game = Game("--size", "%dx%d" % size, *(["--draw"] if every_frame else []))
        try:
            MOMENTS[moment](game)
            self.assertTrue(game.send("screenshot " + path)["ok"])
        finally:
            code, log = game.close()
        self.assertEqual(code, 0, log)

    def test_pictures_drawn_frame_by_frame_are_those_drawn_whole(self):
        for moment in MOMENTS:
            for orientation, size in sizes_of(moment).items():
                with self.subTest(moment=moment, orientation=orientation):
                    name = "%s-%s" % (moment, orientation)
                    framed = os.path.join(self.scratch.name, name + "-frames.png")
                    whole = os.path.join(self.scratch.name, name + "-whole.png")
                    self.take(moment, size, framed)
                    self.take(moment, size, whole, every_frame=False)
                    changed = changed_area(whole, framed)
                    self.assertIsNone(changed, "%s drawn frame by frame differs within %s" % (name, changed))

    @unittest.skipUnless(REFERENCES, "TANGRAM_REFERENCE_PICTURES names no folder of reference pictures")
    def test_pictures_are_those_of_the_reference_build(self):
        os.makedirs(REFERENCES, exist_ok=True)
        recorded = []
        for moment in MOMENTS:
            for orientation, size in sizes_of(moment).items():
                with self.subTest(moment=moment, orientation=orientation):
                    name = "%s-%s.png" % (moment, orientation)
                    taken = os.path.join(self.scratch.name, name)
                    self.take(moment, size, taken)
                    reference = os.path.join(REFERENCES, name)
                    if not os.path.exists(reference):
                        shutil.copy(taken, reference)
                        recorded.append(name)
                        continue
                    changed = changed_area(reference, taken)
                    self.assertIsNone(changed, "%s differs from the reference within %s" % (name, changed))
        if recorded:
            self.skipTest("recorded the references " + ", ".join(recorded))


class WindowGame(Game):
    """The game in a real window with the software renderer, on a virtual display of its own:
    there the canvas moves the pixels of the window's own surface."""

    def __init__(self, size):  # pylint: disable=super-init-not-called
        self.data_dir = tempfile.TemporaryDirectory(prefix="tangram-e2e-window-")
        seen_tutorial(self.data_dir.name)
        self.process = subprocess.Popen(
            ["xvfb-run", "-a", "-s", "-screen 0 %dx%dx24" % (size[0] + 200, size[1] + 200),
             tangram_path(), "--control", "--seed", "1", "--size", "%dx%d" % size,
             "--data-dir", self.data_dir.name, *with_a_server(())],
            stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True,
            env=window_environment())


@unittest.skipUnless(shutil.which("xvfb-run"), "needs Xvfb")
class DrawingUnchangedInAWindow(unittest.TestCase):
    def test_pages_swiped_in_a_window_are_those_drawn_whole(self):
        with tempfile.TemporaryDirectory(prefix="tangram-pictures-") as folder:
            for size in [(540, 960), (1080, 1920)]:
                with self.subTest(size=size):
                    window_png = os.path.join(folder, "window-%d.png" % size[0])
                    whole_png = os.path.join(folder, "whole-%d.png" % size[0])
                    for game, path in [(WindowGame(size), window_png),
                                       (Game("--size", "%dx%d" % size), whole_png)]:
                        try:
                            levels_swiped(game)
                            self.assertTrue(game.send("screenshot " + path)["ok"])
                        finally:
                            game.close()
                    changed = changed_area(whole_png, window_png)
                    self.assertIsNone(changed, "the window's pages differ within %s" % (changed,))


if __name__ == "__main__":
    unittest.main()
