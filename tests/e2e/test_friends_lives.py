"""Three players on one tangram-server of the test's own, as they meet friends in the game. Anna
(A) reads her invitation code in the invitation panel and Ben (B) types it into his: they are
friends, Cleo (C) is nobody's. All three solve level 1 by hand, course and all; Anna, last, sees
Ben's time among her results' friends and not Cleo's. Ben, out of lives, asks Anna for one from
the ask-for-lives dialog; Anna's inbox shows the request and she accepts it, which sends Ben a
life; Ben's inbox finds it at its next look and accepting it gives him the life. The monthly
leaderboard lists the three in the order of their scores. The inbox is shot tall and wide with
real requests in it."""
import unittest

import saves
from control import open_level_selection
from hand_play import Hand, part, walk
from online_play import OnlineTest, signed_in_folder

# Seconds of game time between two looks of the inbox at the server.
INBOX_PERIOD = 30


class FriendsAndLives(OnlineTest):
    # --- players and their games -------------------------------------------------------------

    def player(self, name):
        """A named account of the server (as one made in the game's sign-up dialog)."""
        account = self.server.named_account(name, name.split()[0].lower() + "@example.org")
        account["name"] = name
        account["folder"] = signed_in_folder(account)
        self.folders.append(account["folder"])
        return account

    def start(self, account):
        """A game on the player's own device: the same data folder at every start."""
        return self.start_on(account["folder"])

    def inside(self, game, within, name):
        tree = self.find(game, within)
        self.assertIsNotNone(tree, within)
        return next((node for node in walk(tree) if node["name"] == name and node["active"]), None)

    def press(self, game, node, what="it"):
        self.tap_shown(game, node, what)
        game.send("wait 0.6")

    def lives(self, game):
        return int(self.inside(game, self.header(game), "Lives")["text"])

    def header(self, game):
        portrait = self.find(game, "Portrait")
        return "Portrait" if portrait is not None and portrait["active"] else "Landscape"

    # --- what the players do -------------------------------------------------------------------

    def befriend(self, a, b):
        """B types A's code, read from A's invitation panel, into his own."""
        game_a = self.start(a)
        open_level_selection(game_a)
        self.press(game_a, self.find(game_a, "InviteButton"), "the invitation button")
        code = self.code_shown(game_a)
        self.quit(game_a)

        game_b = self.start(b)
        open_level_selection(game_b)
        self.press(game_b, self.find(game_b, "InviteButton"), "the invitation button")
        self.press(game_b, self.find(game_b, "CodeField"), "the code field")
        game_b.send("type " + code)
        self.press(game_b, self.find(game_b, "AcceptButton"), "accept")
        self.until(game_b, "new friend's message", lambda: self.find(game_b, "GeneralMessageOkButton(Clone)"))
        self.quit(game_b)

    def solve_level_one(self, account, dawdle=0):
        """Level 1 by hand, after `dawdle` seconds of looking at it; the game stays on its
        results."""
        game = self.start(account)
        hand = Hand(game, seed=len(account["name"]))
        hand.open_first_level()
        game.send("wait %d" % dawdle)
        self.assertEqual(hand.play_board(1), [])
        results = hand.results()
        self.assertIsNotNone(results, "%s solved level 1" % account["name"])
        return game, results

    def open_inbox(self, game, count):
        """The level selection's envelope, once its badge counts the requests; the open inbox."""
        def counted():
            envelope = self.inside(game, self.header(game), "InboxButton")
            counter = part(envelope, "Counter")
            return envelope if counter["active"] and part(counter, "Text")["text"] == str(count) else None
        self.press(game, self.until(game, "a badge of %d" % count, counted), "the envelope")
        game.send("wait 1")
        rows = [node for node in walk(self.find(game, "Inbox"))
                if node["name"].startswith("MessageRow") and node["active"]]
        self.assertEqual(len(rows), count)
        return rows

    def accept_all(self, game, rows):
        for row in rows:
            self.press(game, row, "a request's row")
        accept = self.inside(game, "Inbox", "Accept")
        self.press(game, accept, "accept")
        game.send("wait 0.5")

    # --- the story -----------------------------------------------------------------------------

    def test_friends_play_ask_for_lives_and_send_them(self):
        anna = self.player("Anna Archer")
        ben = self.player("Ben Baker")
        cleo = self.player("Cleo Carter")
        self.befriend(anna, ben)

        # Cleo takes longer than three stars allow on level 1 (43 s), so her score is lower.
        for account, dawdle in ((ben, 0), (cleo, 50)):
            game, _ = self.solve_level_one(account, dawdle)
            self.quit(game)
        game_a, results = self.solve_level_one(anna)
        playing = self.until(game_a, "friends on level 1",
                             lambda: self.inside(game_a, "LevelCompleted(Clone)", "FriendsPlaying"))
        game_a.send("wait 0.5")
        names = [node["text"] for node in walk(playing) if node["name"] == "Name" and node["active"]]
        times = [node["text"] for node in walk(playing) if node["name"] == "Time" and node["active"]]
        self.assertTrue(any("Ben" in name for name in names), names)
        self.assertFalse(any("Cleo" in name for name in names), "only friends: %s" % names)
        self.assertTrue(all(len(text) == 5 and text[2] == ":" for text in times), times)
        self.shoot(game_a, "friends-playing-720x1280.png")
        self.quit(game_a)

        # Ben is out of lives: he asks Anna for one.
        saves.store(ben["folder"], {"P0.Lives": 0})
        game_b = self.start(ben)
        open_level_selection(game_b)
        self.assertEqual(self.lives(game_b), 0)
        page = self.find(game_b, "LevelsPage-1")
        self.press(game_b, part(page, "Buttons")["children"][0], "level 1")
        self.press(game_b, self.inside(game_b, "NoMoreLivesDialog(Clone)", "AskFriends"), "ask friends")
        asking = self.until(game_b, "Anna in the ask-for-lives dialog", lambda: (
            lambda rows: rows if rows else None)([node for node in walk(self.find(game_b, "Friends"))
                                                  if node["name"] == "FriendRow(Clone)"]))
        self.assertEqual([part(row, "Name")["text"] for row in asking], ["Anna Archer"])
        self.press(game_b, asking[0], "Anna's row")
        self.press(game_b, self.inside(game_b, "AskForLives(Clone)", "Send"), "send")
        game_b.send("wait 1")

        # Anna's inbox shows it; she accepts, which sends Ben a life.
        game_a = self.start(anna)
        open_level_selection(game_a)
        rows = self.open_inbox(game_a, 1)
        self.assertEqual(part(rows[0], "Text")["text"], "Ben is asking you for a life.")
        self.shoot(game_a, "inbox-720x1280.png")
        game_a.send("resize 1280 720")
        game_a.send("wait 1")
        self.shoot(game_a, "inbox-1280x720.png")
        game_a.send("resize 720 1280")
        game_a.send("wait 1")
        lives_a = self.lives(game_a)
        self.accept_all(game_a, rows)
        self.assertEqual(self.lives(game_a), lives_a, "sending a life costs nothing")
        self.assertFalse(part(self.inside(game_a, self.header(game_a), "InboxButton"), "Counter")["active"],
                         "nothing waits")

        # Ben's inbox finds the life at its next look, and accepting gives it to him.
        game_b.send("wait %d" % INBOX_PERIOD)
        rows = self.open_inbox(game_b, 1)
        self.assertEqual(part(rows[0], "Text")["text"], "Anna sent you a life.")
        self.accept_all(game_b, rows)
        self.assertEqual(self.lives(game_b), 1)
        self.quit(game_b)
        self.assertEqual(saves.stored(ben["folder"], "P0.Lives"), 1)

        # The month's leaderboard: the three in score order.
        self.press(game_a, self.inside(game_a, "Inbox", "CloseButton"), "the inbox's close button")
        game_a.send("wait 1.2")
        self.assertIsNone(self.inside(game_a, "Inbox", "Panel"), "the inbox is closed")
        settings = next(n for n in walk(self.find(game_a, self.header(game_a))) if n["name"] == "SettingsButton")
        self.press(game_a, settings, "the settings")
        game_a.send("wait 1")
        panel = next(n for n in walk(self.find(game_a, "SettingsContainer"))
                     if n["name"] == "Leaderboard" and n["active"])
        self.press(game_a, panel, "the leaderboard button")

        def board():
            content = self.find(game_a, "MonthlyContent")
            rows = [n for n in walk(content) if n["name"].startswith("PlayerRow") and n["active"]] if content else []
            return rows if len(rows) == 3 else None
        rows = self.until(game_a, "three on the monthly board", board)
        names = [part(row, "Username")["text"] for row in rows]
        scores = [int(part(row, "Score")["text"]) for row in rows]
        self.assertEqual(scores, sorted(scores, reverse=True), names)
        self.assertEqual([name.split(". ", 1)[0] for name in names], ["1", "2", "3"])
        self.assertEqual([name.split(". ", 1)[1] for name in names], ["Ben Baker", "Anna Archer", "Cleo Carter"],
                         "the better score first; of equal ones, who reached it first")
        self.assertLess(scores[2], scores[1])
        self.shoot(game_a, "monthly-leaderboard-720x1280.png")


if __name__ == "__main__":
    unittest.main()
