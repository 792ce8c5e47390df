import json
import unittest

from control import Game, run_script


class ControlProtocol(unittest.TestCase):
    def test_a_short_script_answers_each_line_and_exits_cleanly(self):
        # The start scene goes on to the main menu by itself, through a short fade.
        code, answers, log = run_script(["wait 1", "scene", "dump", "quit"])
        self.assertEqual(code, 0, log)
        self.assertEqual(len(answers), 4, answers)
        parsed = [json.loads(line) for line in answers]
        self.assertTrue(all(answer["ok"] for answer in parsed), parsed)
        self.assertEqual(parsed[0]["frame"], 60)
        self.assertEqual(parsed[1]["scene"], "Menu")
        self.assertIn("Main Camera", [root["name"] for root in parsed[2]["objects"]])

    def test_bad_commands_are_answered_and_the_game_goes_on(self):
        game = Game()
        try:
            for bad in ["fly", "step", "step -3", "step many", "wait -1", "app sleep", "dump A B"]:
                answer = game.send(bad)
                self.assertFalse(answer["ok"], bad)
                self.assertTrue(answer["error"], bad)
            self.assertEqual(game.send("wait 0.5")["frame"], 30)
            self.assertEqual(game.send("scene Demo")["scene"], "Demo")
            hexagon = game.send("dump Hexagon")["object"]
            for got, expected in zip(hexagon["position"], [1.5, 3.3, 0.0]):
                self.assertAlmostEqual(got, expected, places=5)
            self.assertFalse(game.send("dump Nobody")["ok"])
            self.assertFalse(game.send("scene Nowhere")["ok"])
            self.assertEqual(game.send("scene Demo")["scene"], "Demo")
            self.assertTrue(game.send("app pause")["ok"])
            self.assertTrue(game.send("app resume")["ok"])
            self.assertTrue(game.send("prefs")["ok"])
            self.assertTrue(game.send("quit")["ok"])
        finally:
            code, log = game.close()
        self.assertEqual(code, 0, log)

    def test_command_line_errors_exit_with_a_message(self):
        for option, value in [("--size", "big"), ("--server", "127.0.0.1:8787"),
                              ("--server", "file:///etc/passwd")]:
            with self.subTest(option=option, value=value):
                code, _, log = run_script([], option, value)
                self.assertNotEqual(code, 0)
                self.assertIn(option, log)


if __name__ == "__main__":
    unittest.main()
