"""The menus and dialogs with the keyboard: Tab and the arrows move a ring from button to button
(only those a finger could press now, so none under an open dialog), Enter presses the one in
the ring. From the main menu to level 1, solved by the keys (its course's steps continued by the
back key), and on to level 2 through the results' next button, without a touch."""
import unittest

import hand_play
import keyboard_play
from control import Game


class ButtonFocus(unittest.TestCase):
    def setUp(self):
        self.game = Game("--size", "720x1280")
        self.game.send("wait 1")
        self.hand = keyboard_play.KeyHand(self.game, seed=11)

    def tearDown(self):
        code, log = self.game.close()
        self.assertEqual(code, 0, log)

    def ring(self):
        answer = self.game.send("dump ButtonFocusRing")
        if not answer["ok"] or not answer["object"]["active"]:
            return None
        return answer["object"]["rect"]

    def focus_on(self, node, keys=("tab",), tries=30):
        """Presses the keys in turn until the ring is round the node."""
        for attempt in range(tries):
            ring = self.ring()
            if ring is not None and keyboard_play.rect_distance(ring, node["rect"]) < 1:
                return
            self.hand.key(keys[attempt % len(keys)])
        self.fail("the ring never came round %s (at %s)" % (node["name"], self.ring()))

    def test_from_the_menu_to_level_2_by_the_keys_alone(self):
        hand = self.hand
        layout = next(shown for shown in (self.game.send("dump %s" % name)["object"]
                                          for name in ("Portrait", "Landscape")) if shown["active"])
        self.focus_on(hand_play.part(layout, "PlayButton"))
        hand.key("enter")
        hand.send("wait 1")
        self.assertEqual(self.game.send("scene")["scene"], "Levels")
        page = hand.find("LevelsPage-1")
        first = next(child for child in page["children"] if child["name"] == "Buttons")["children"][0]
        self.focus_on(first, keys=("right", "down", "left", "up", "tab"))
        hand.key("enter")
        hand.wait_for_the_board()
        self.assertTrue(hand.begin_the_course(), "level 1 begins its course")
        self.assertEqual(hand.play_board(1), [])
        results = hand.results()
        self.assertIsNotNone(results)
        hand.send("wait 2")  # the results come in
        self.focus_on(hand_play.part(hand.find("LevelCompleted(Clone)"), "NextButton"))
        hand.key("enter")
        hand.send("wait 1")
        hand.wait_for_the_board()
        self.assertEqual(hand.touches, {"drags": 0, "taps": 0, "wheel turns": 0})
        self.assertEqual(sorted(h["name"] for h in hand.board()[0]), hand_play.designed_pieces(2))

    def test_the_ring_keeps_to_the_open_dialog(self):
        hand = hand_play.Hand(self.game, seed=1)
        hand.open_first_level()
        layout = self.game.send("dump Portrait")["object"]
        hand.tap(hand_play.part(layout, "Back"))  # the level asks whether to leave
        self.game.send("wait 1")
        dialog = hand.find("GameQuitMessage(Clone)")
        self.assertIsNotNone(dialog)
        reached = []
        for _ in range(6):
            self.hand.key("tab")
            reached.append(self.ring())
        inside = [node["rect"] for node in hand_play.walk(dialog) if node.get("rect")]
        for ring in reached:
            self.assertIsNotNone(ring)
            self.assertTrue(any(keyboard_play.rect_distance(ring, rect) < 1 for rect in inside),
                            "the ring at %s is outside the dialog" % ring)
        self.assertGreater(len({tuple(ring) for ring in reached}), 1, "Tab goes round its buttons")
        self.hand.key("enter")  # whichever it is, the dialog closes
        self.game.send("wait 1")
        self.assertFalse(hand_play.part(hand.find("GameQuitMessage(Clone)"), "Dialog")["active"]
                         if hand.find("GameQuitMessage(Clone)") else False)


if __name__ == "__main__":
    unittest.main()
