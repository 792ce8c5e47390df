"""The puzzle scene "Puzzle" solved through the control protocol, as a player would: every
player piece is laid beside the board, turned by taps, and dragged onto its hint."""
import unittest

from control import Game

SIZE = "720x1280"
# Between the board and the tray (world point (0, -0.8) under the scene's camera): a piece
# released here is not judged.
BESIDE_THE_BOARD = (360, 713)
PIECES = ["LargeTriangle1", "LargeTriangle2", "MediumTriangle", "SmallTriangle1", "SmallTriangle2",
          "Square", "Parallelogram"]


def walk(tree):
    yield tree
    for child in tree["children"]:
        yield from walk(child)


class PuzzleScene(unittest.TestCase):
    def setUp(self):
        self.game = Game("--size", SIZE)
        self.assertEqual(self.game.send("scene Puzzle")["scene"], "Puzzle")
        self.game.send("step 5")

    def tearDown(self):
        code, log = self.game.close()
        self.assertEqual(code, 0, log)

    def objects(self):
        return list(walk(self.game.send("dump Hint")["object"])) + \
            list(walk(self.game.send("dump TrayArea")["object"]))

    def player_piece(self, name):
        return next(o for o in self.objects() if o["name"] == name and o["tag"] == "Piece")

    def hint_piece(self, name):
        pivot = next(o for o in self.objects() if o["name"] == name + "Pivot")
        return pivot["children"][0]

    def test_dragging_every_piece_onto_its_hint_solves_the_board(self):
        for name in PIECES:
            piece = self.player_piece(name)
            x, y = piece["screen"]
            self.game.send("drag %d %d %d %d" % (x, y, *BESIDE_THE_BOARD))
            self.game.send("step 20")
            hint = self.hint_piece(name)
            for _ in range(round(hint["rotation"] / 45) % 8):
                self.game.send("tap %d %d" % BESIDE_THE_BOARD)
            self.game.send("step 20")
            self.assertAlmostEqual(self.player_piece(name)["rotation"] % 360, hint["rotation"] % 360, delta=0.5)
            hx, hy = hint["screen"]
            self.game.send("drag %d %d %d %d" % (*BESIDE_THE_BOARD, hx, hy))
            self.game.send("step 20")
            placed = self.player_piece(name)
            self.assertAlmostEqual(placed["position"][0], hint["position"][0], delta=0.01, msg=name)
            self.assertAlmostEqual(placed["position"][1], hint["position"][1], delta=0.01, msg=name)
        solved = self.game.send("dump Solved")["object"]
        self.assertTrue(solved["active"], "the board reports completion")


if __name__ == "__main__":
    unittest.main()
