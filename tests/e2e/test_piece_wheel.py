"""The mouse wheel over a piece turns it, in 45-degree steps both ways, and leaves it where it
lies; over a piece in the tray it does nothing. Level 1 is then finished by pieces dropped on
their places turned wrong and turned right there by the wheel."""
import unittest

import hand_play
from control import Game


class PieceWheel(unittest.TestCase):
    def setUp(self):
        self.game = Game("--size", "720x1280")
        self.hand = hand_play.Hand(self.game, seed=3)
        self.game.send("wait 1")
        self.hand.open_first_level()

    def tearDown(self):
        code, log = self.game.close()
        self.assertEqual(code, 0, log)

    def wheel(self, piece, degrees):
        x, y = piece["screen"]
        self.hand.send("wheel %.1f %.1f %d" % (x + 3, y - 2, degrees))
        self.hand.send("step 2")
        self.hand.continue_the_course()
        return self.hand.piece(piece["name"])

    def assert_turned(self, before, after, degrees):
        self.assertAlmostEqual((after["rotation"] - before["rotation"] - degrees) % 360, 0, delta=0.5,
                               msg="%s from %g to %g" % (after["name"], before["rotation"], after["rotation"]))
        self.assertEqual(after["position"], before["position"], "the wheel does not move the piece")

    def test_the_wheel_turns_a_piece_on_the_board_both_ways(self):
        name = self.hand.tray_pieces()[0]["name"]
        self.hand.drag(self.hand.piece(name)["screen"], self.hand.beside_the_board())
        laid = self.hand.piece(name)
        up = self.wheel(laid, 45)
        self.assert_turned(laid, up, 45)
        down = self.wheel(up, -45)
        self.assert_turned(up, down, -45)
        further = self.wheel(down, -45)
        self.assert_turned(down, further, -45)
        self.assert_turned(laid, self.wheel(self.wheel(further, 90), 45), 90)

    def test_the_wheel_over_the_tray_leaves_the_piece_there(self):
        piece = self.hand.tray_pieces()[0]
        after = self.wheel(piece, 45)
        self.assertEqual(after["rotation"], piece["rotation"])
        self.assertIn(after["name"], [p["name"] for p in self.hand.tray_pieces()], "still in the tray")

    def test_pieces_turned_onto_their_places_by_the_wheel_finish_the_level(self):
        hints, _ = self.hand.board()
        for hint, degrees in zip(hints, (45, -45, 90, -90, 135, -135, 180)):
            piece = self.hand.piece(hint["name"])
            if hand_play.turn_steps(piece["rotation"], hint["rotation"] - degrees) != 0:
                self.hand.drag(piece["screen"], self.hand.beside_the_board())
                piece = self.hand.turn(hint["name"], hint["rotation"] - degrees)
            self.hand.drag(piece["screen"], hint["screen"])
            dropped = self.hand.piece(hint["name"])
            for _ in range(abs(degrees) // hand_play.STEP):
                dropped = self.wheel(dropped, hand_play.STEP if degrees > 0 else -hand_play.STEP)
            self.assertAlmostEqual(dropped["position"][0], hint["position"][0], delta=0.01, msg=hint["name"])
            self.assertAlmostEqual(dropped["position"][1], hint["position"][1], delta=0.01, msg=hint["name"])
        self.assertIsNotNone(self.hand.results(), "the level ends with its results")


if __name__ == "__main__":
    unittest.main()
