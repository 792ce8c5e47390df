"""Invitations and awards as players meet them, on a tangram-server of the test's own. Player A
opens the invitation panel from the level selection (its balloon shows until then), reads the
invitation code and copies the link; player B pastes A's link into the panel and both are
friends on the server, B paid the day's 2700 coins once. The leaderboard's invite button opens
the same panel on the menu; asking friends for help in a level pays four times a day. An award granted by the server's
administration opens its dialog at the next start; claiming it adds the coins and boosts, and
the server has nothing more to hand out. Screenshots of both are taken tall and wide."""
import unittest

import hand_play
import saves
from control import open_level_selection
from hand_play import walk
from online_play import OnlineTest, message_texts


class Invitations(OnlineTest):
    def friends(self, account):
        """The account's friends as the server lists them."""
        return self.server.post("/v1/friends/list", {}, account)["friends"]

    def close_message(self, game):
        self.tap(game, "OkButton")
        game.send("wait 0.6")

    def coins(self, game):
        return int(self.find(game, "CoinsText")["text"])

    def boosts_shown(self, game, layout):
        """The boosts the level's buttons count, all four together."""
        boosts = next(node for node in walk(self.find(game, layout)) if node["name"] == "Boosts")
        return sum(int(node["text"].lstrip("x")) for node in walk(boosts)
                   if node["name"] == "Text" and node.get("text", "").startswith("x"))

    def test_a_friend_pastes_the_link_and_both_are_friends(self):
        account_a = self.server.admin("create-account")
        account_b = self.server.admin("create-account")

        a = self.start(account_a)
        open_level_selection(a)
        a.send("wait 1.2")
        self.assertTrue(self.find(a, "InviteBalloon")["active"], "never opened: the balloon shows")
        self.tap(a, "InviteButton")
        code = self.code_shown(a)
        a.send("wait 1.5")
        self.assertFalse(self.find(a, "InviteBalloon")["active"], "opening the panel hides it")
        reward = next(node for node in walk(self.find(a, "Reward")) if node["name"] == "Text")
        self.assertEqual(reward["text"], "Invite your friends and get 2700 coins and boosts!")
        self.shoot(a, "invite-panel-720x1280.png")
        a.send("resize 1280 720")
        a.send("wait 1")
        self.shoot(a, "invite-panel-1280x720.png")
        self.tap(a, "CopyLinkButton")
        link = a.send("clipboard")["text"]
        self.assertEqual(link, "%s/invite/%s" % (self.server.url, code), "the code as a link")
        self.assertEqual(self.message(a), (
            "Link copied", "The invitation link is on your clipboard. Send it to a friend and "
                           "solve the pharaoh's puzzles together!"))
        self.close_message(a)
        self.tap(a, "Close", within="InvitePanel")
        a.send("wait 0.7")
        self.assertFalse(next(node for node in walk(self.find(a, "InvitePanel"))
                              if node["name"] == "Dialog")["active"], "the panel is closed")

        b = self.start(account_b)
        open_level_selection(b)
        b.send("wait 1.2")
        self.tap(b, "InviteButton")
        self.assertNotEqual(self.code_shown(b), code, "each player has a code of their own")
        coins = self.coins(b)
        self.tap(b, "CodeField")
        b.send("type " + link.lower())
        self.tap(b, "AcceptButton")
        title, _ = self.message(b)
        self.assertEqual(title, "New friend")
        self.close_message(b)
        b.send("wait 2")
        self.assertEqual(self.coins(b), coins + 2700, "the day's first invitation pays")
        self.assertEqual([friend["id"] for friend in self.friends(account_b)], [account_a["userId"]])
        self.assertEqual([friend["id"] for friend in self.friends(account_a)], [account_b["userId"]])

        # Again the same day: friends already, and nothing more is paid.
        self.tap(b, "CodeField")
        b.send("type " + code)
        self.tap(b, "AcceptButton")
        self.assertEqual(self.message(b)[0], "New friend")
        self.close_message(b)
        b.send("wait 2")
        self.assertEqual(self.coins(b), coins + 2700)

        # A code nobody has is refused (and stays in the field to be corrected), and so is the
        # player's own.
        self.tap(b, "CodeField")
        b.send("type 0000000000")
        self.tap(b, "AcceptButton")
        self.assertEqual(self.message(b)[1], "No player has this code. Check it and try again.")
        self.close_message(b)
        own = self.find(b, "Code")["text"]
        self.tap(b, "CodeField")
        for _ in range(10):
            b.send("key backspace")
        b.send("type " + own)
        self.tap(b, "AcceptButton")
        self.assertEqual(self.message(b)[1], "That is your own code: send it to a friend instead.")

    def test_the_leaderboard_makes_way_for_the_panel(self):
        game = self.start(self.server.admin("create-account"))
        self.tap(game, "SettingsButton", within="Portrait")
        game.send("wait 0.6")
        self.tap(game, "Leaderboard", within="SettingsContainerPortrait")
        self.until(game, "leaderboard", lambda: self.find(game, "LeaderBoard(Clone)"))
        game.send("wait 0.6")
        self.tap(game, "InviteButton", within="LeaderBoard(Clone)")
        self.code_shown(game)
        game.send("wait 0.6")
        self.assertIsNone(self.find(game, "LeaderBoard(Clone)"), "the leaderboard has closed")
        panel = self.find(game, "InvitePanel(Clone)")
        self.assertTrue(next(node for node in walk(panel) if node["name"] == "Dialog")["active"])
        game.send("key escape")
        game.send("wait 0.7")
        panel = self.find(game, "InvitePanel(Clone)")
        self.assertFalse(next(node for node in walk(panel) if node["name"] == "Dialog")["active"],
                         "the back key closes the panel")

    def test_asking_friends_in_a_level_pays_four_boosts_a_day(self):
        game = self.start(self.server.admin("create-account"))
        self.games[-1].send("scene Game")
        self.assertTrue(hand_play.continue_the_course_start(game), "level 1 begins its course")
        layout = "Portrait"

        def balloon():
            return next(node for node in walk(self.find(game, layout)) if node["name"] == "AskFriendsDialog")

        shown = balloon()
        self.assertTrue(shown["active"])
        self.assertEqual([child.get("text") for child in shown["children"]], ["+1 boost"])
        self.shoot(game, "ask-friends-720x1280.png")
        before = self.boosts_shown(game, layout)
        for _ in range(5):
            self.tap(game, "AskFriends", within=layout)
            self.assertFalse(balloon()["active"], "asking hides the balloon")
            game.send("wait 2")
        self.assertEqual(self.boosts_shown(game, layout), before + 4, "four boosts flew in")
        game.send("app pause")
        self.assertEqual(saves.stored(self.folders[-1], "AskFriendsTotal"), 5, "every ask counts")
        game.send("app resume")
        game.send("resize 1280 720")
        game.send("wait 1")
        layout = "Landscape"
        self.assertFalse(balloon()["active"], "the day's asks are used up")

    def test_an_award_is_claimed_once(self):
        account = self.server.admin("create-account")
        self.server.admin("grant-award", account["userId"],
                          '{"boosterPack": {"key": "scrab", "amount": 2}, "coins": 500}')
        game = self.start(account)
        dialog = self.until(game, "award dialog", lambda: self.find(game, "AwardDialog(Clone)"))
        game.send("wait 1")
        self.assertEqual(message_texts(dialog)[1], "You received 500 coins!")
        self.shoot(game, "award-720x1280.png")
        game.send("resize 1280 720")
        game.send("wait 1")
        self.shoot(game, "award-1280x720.png")
        self.tap(game, "ClaimButton")
        game.send("wait 1")
        self.assertIsNone(self.find(game, "AwardDialog(Clone)"))
        self.assertEqual(self.coins(game), 500)
        self.assertEqual(saves.stored(self.folders[0], "boost-scrab"), 2, "saved with the claim")
        summary = self.server.admin("account", account["userId"])
        self.assertEqual((summary["pendingAwards"], summary["handedOutAwards"]), (0, 1))


if __name__ == "__main__":
    unittest.main()
