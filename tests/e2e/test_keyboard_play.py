"""Levels played with the keyboard only, in a tall and a wide window: levels 1 to 13 one after
another (the results' next button between them is tapped, the board is only ever touched by
keys), and what undo, redo and reset do to the board."""
import unittest

import hand_play
import keyboard_play
from control import Game


class KeyboardLevels:
    size = None

    def setUp(self):
        self.game = Game("--size", "%dx%d" % self.size)
        self.game.send("wait 1")
        self.hand = keyboard_play.KeyHand(self.game, seed=5)
        self.hand.open_first_level()

    def tearDown(self):
        code, log = self.game.close()
        self.assertEqual(code, 0, log)

    def test_levels_1_to_13_are_solved_with_the_keyboard(self):
        hand = self.hand
        for level in range(1, 14):
            touches = dict(hand.touches)
            problems = hand.play_board(level)
            self.assertEqual(problems, [], "level %d" % level)
            self.assertEqual(hand.touches, touches, "level %d was touched" % level)
            self.assertIsNotNone(hand.results(), "level %d did not end" % level)
            if level != 13:
                hand.send("wait 2")
                hand.next_level()
        self.assertGreater(hand.keys, 0)


class PadLevel:
    size = None

    def test_level_2_is_solved_with_the_gamepad(self):
        game = Game("--size", "%dx%d" % self.size)
        try:
            game.send("wait 1")
            hand = keyboard_play.PadHand(game, seed=9)
            hand.open_first_level()
            self.assertEqual(hand.play_board(1), [])
            self.assertIsNotNone(hand.results())
            hand.send("wait 2")
            hand.next_level()
            touches = dict(hand.touches)
            self.assertEqual(hand.play_board(2), [])
            self.assertEqual(hand.touches, touches, "the board was touched")
            self.assertIsNotNone(hand.results(), "level 2 did not end")
        finally:
            code, log = game.close()
        self.assertEqual(code, 0, log)


class TallPadLevel(PadLevel, unittest.TestCase):
    size = (720, 1280)


class WidePadLevel(PadLevel, unittest.TestCase):
    size = (1280, 720)


class UndoAndReset(unittest.TestCase):
    """On level 1: a drop onto the place, a drop beside it, a turn there and the scarab, each
    undone and redone, leave the board as it was at each step; the scarab once used stays used
    and the clock runs on; a reset sends both pieces back to their tray slots."""

    def setUp(self):
        self.game = Game("--size", "720x1280")
        self.game.send("wait 1")
        self.hand = keyboard_play.KeyHand(self.game, seed=7)
        self.hand.open_first_level()

    def tearDown(self):
        code, log = self.game.close()
        self.assertEqual(code, 0, log)

    def board(self):
        """Every player piece's place: where it lies (board or tray), position and angle."""
        hints, on_board = self.hand.board()
        places = {piece["name"]: ("board", piece["position"], piece["rotation"] % 360) for piece in on_board}
        places.update({piece["name"]: ("tray", piece["position"], piece["rotation"] % 360)
                       for piece in self.hand.tray_pieces()})
        return places

    def assert_board(self, expected, when):
        shown = self.board()
        self.assertEqual(sorted(shown), sorted(expected), when)
        for name, (where, position, rotation) in expected.items():
            self.assertEqual(shown[name][0], where, "%s %s" % (name, when))
            for axis in (0, 1):
                self.assertAlmostEqual(shown[name][1][axis], position[axis], 3, "%s %s" % (name, when))
            self.assertAlmostEqual(shown[name][2], rotation, 3, "%s %s" % (name, when))

    def layout(self):
        layout = self.game.send("dump Portrait")["object"]
        return layout if layout["active"] else self.game.send("dump Landscape")["object"]

    def scarabs(self):
        boost = hand_play.part(self.layout(), "Boost-scrab")
        return [node["text"] for node in hand_play.walk(boost) if node.get("text")]

    def test_steps_undone_and_redone_and_the_reset(self):
        hand = self.hand
        hints, _ = hand.board()
        first, second = hints[0], hints[1]
        chosen = hand.choose_pieces(hints)
        states = [self.board()]
        self.assertIsNone(hand.place(first, chosen[first["name"]]))
        states.append(self.board())
        hand.focus(chosen[second["name"]])
        hand.pick_up()
        hand.bring_over(chosen[second["name"]], (second["position"][0] + 1.5, second["position"][1] - 1.5))
        hand.drop()
        hand.send(keyboard_play.SETTLE)
        states.append(self.board())
        hand.key("e")
        hand.send(keyboard_play.SETTLE)
        states.append(self.board())
        scarabs = self.scarabs()
        hand.tap(hand_play.part(self.layout(), "Boost-scrab"))
        hand.send("wait 1.5")
        states.append(self.board())
        used = self.scarabs()
        self.assertNotEqual(used, scarabs, "the scarab was used")
        self.assertNotEqual(states[-1], states[-2], "the scarab turned the piece")

        clock = hand_play.part(self.layout(), "Timer")["text"]
        for back in range(len(states) - 2, -1, -1):
            hand.key("ctrl+z")
            self.assert_board(states[back], "undone to step %d" % back)
        hand.key("ctrl+z")
        self.assert_board(states[0], "with nothing left to undo")
        for forth in range(1, len(states)):
            hand.key("ctrl+shift+z" if forth % 2 else "ctrl+y")
            self.assert_board(states[forth], "redone to step %d" % forth)
        self.assertEqual(self.scarabs(), used, "undo never gives a boost back")
        hand.send("wait 1.5")
        self.assertGreater(hand_play.part(self.layout(), "Timer")["text"], clock, "nor time")

        hand.key("ctrl+r")
        self.assert_board(states[0], "after the reset")
        hand.key("ctrl+z")
        self.assert_board(states[-1], "after undoing the reset")

        # The pause window's reset, reached by the keys: the level plays on from the tray.
        hand.key("escape")
        hand.send("wait 1")
        reset = hand_play.part(hand.find("PauseWindow(Clone)"), "ResetPieces")
        for _ in range(8):
            ring = self.game.send("dump ButtonFocusRing")
            if ring["ok"] and keyboard_play.rect_distance(ring["object"]["rect"], reset["rect"]) < 1:
                break
            hand.key("tab")
        hand.key("enter")
        hand.send("wait 1")
        self.assert_board(states[0], "after the pause window's reset")
        self.assertFalse(hand_play.part(hand.find("PauseWindow(Clone)"), "Dialog")["active"])
        hand.key("tab")
        self.assertIsNotNone(hand.focused(), "the keys move the pieces again")


class TallKeyboardLevels(KeyboardLevels, unittest.TestCase):
    size = (720, 1280)


class WideKeyboardLevels(KeyboardLevels, unittest.TestCase):
    size = (1280, 720)


if __name__ == "__main__":
    unittest.main()
