"""The leaderboards and the friends' times as players meet them, on a tangram-server of the
test's own: players registered and scored there fill the monthly and the all-time tab in score
order, reached from the settings panel; a friend's best time on level 1 shows in the results
once the level is solved, and the results' heart sends that friend a life, which lands in the
friend's inbox on the server. Screenshots of both are taken tall and wide."""
import unittest

import hand_play
import saves
from hand_play import walk
from online_play import OnlineTest, signed_in_folder

# Best first; the device's own player scores nothing and is not among them.
PLAYERS = [("Anna Maria", 1860), ("Bastian", 1725), ("Chloe", 1610), ("Diego", 1488)]


class Leaderboards(OnlineTest):
    def setUp(self):
        super().setUp()
        self.players = {name: self.register(name, index) for index, (name, _) in enumerate(PLAYERS)}
        for name, score in PLAYERS:
            self.server.post("/v1/event", {"eventKey": "SubmitScore",
                                           "attributes": {"score": score, "levelScore": 7}}, self.players[name])
        self.me = self.register("Myself", len(PLAYERS))

    def register(self, name, index):
        return self.server.register("player%d@example.com" % index, name, "secret-%d-pass" % index)

    def start_as_me(self, social=False):
        """A game signed in to the device's own player, on the social network too if asked."""
        folder = signed_in_folder(self.me)
        if social:
            saves.prefs(folder, "set", "ProfileFBUserId", "string", self.me["userId"])
        self.folders.append(folder)
        return self.start_on(folder)

    def rows(self, game, content):
        """"rank. name | score" of a tab's rows, top down."""
        tab = self.find(game, content)
        return ["%s | %s" % (next(n for n in walk(row) if n["name"] == "Username")["text"],
                             next(n for n in walk(row) if n["name"] == "Score")["text"])
                for row in tab["children"]]

    def test_both_tabs_rank_the_players_by_score(self):
        game = self.start_as_me()
        self.tap(game, "SettingsButton", within="Portrait")
        game.send("wait 0.6")
        self.tap(game, "Leaderboard", within="SettingsContainerPortrait")
        expected = ["%d. %s | %d" % (rank, name, score) for rank, (name, score) in enumerate(PLAYERS, 1)]
        self.assertEqual(self.until(game, "monthly rows", lambda: self.rows(game, "MonthlyContent")), expected)
        self.assertTrue(self.find(game, "MonthlyPage")["active"])
        self.assertFalse(self.find(game, "TotalPage")["active"])
        self.shoot(game, "leaderboard-monthly-720x1280.png")
        self.tap(game, "TotalTab")
        self.assertEqual(self.until(game, "all-time rows", lambda: self.rows(game, "TotalContent")), expected)
        self.assertFalse(self.find(game, "MonthlyPage")["active"])
        game.send("resize 1280 720")
        game.send("wait 0.5")
        self.shoot(game, "leaderboard-alltime-1280x720.png")
        self.tap(game, "InfoButton")
        self.until(game, "rewards", lambda: self.find(game, "LeaderboardRewardsDialog(Clone)"))
        game.send("wait 0.6")
        self.shoot(game, "leaderboard-rewards-1280x720.png")

    def test_the_results_show_a_friends_time_and_send_that_friend_a_life(self):
        bastian = self.players["Bastian"]
        code = self.server.post("/v1/friends/code", {}, bastian)["code"]
        self.server.post("/v1/friends/accept", {"code": code}, self.me)
        self.server.post("/v1/event", {"eventKey": "UserPlayedLevels", "attributes": {
            "levels": {"levels": [{"level": 1, "time": 75.4}], "max": 1}}}, bastian)
        game = self.start_as_me(social=True)
        self.assertEqual(game.send("scene Game")["scene"], "Game")
        game.send("wait 1")
        self.assertTrue(hand_play.continue_the_course_start(game))
        hand = hand_play.Hand(game, 7)
        hand.in_course = True
        self.assertEqual(hand.play_board(1), [])
        self.assertIsNotNone(hand.results(12), "the results open")
        playing = self.until(game, "friends on the level",
                             lambda: (lambda node: node if node["active"] else None)(self.find(game, "FriendsPlaying")))
        texts = {node["name"]: node.get("text") for node in walk(playing) if node["active"]}
        self.assertEqual(texts["Name"], "1. Bastian")
        self.assertEqual(texts["Time"], "01:15")
        game.send("wait 1")
        self.shoot(game, "results-friends-720x1280.png")
        self.tap(game, "SendLife", within="FriendsPlaying")
        game.send("wait 0.5")
        self.assertFalse(next(node for node in walk(self.find(game, "FriendsPlaying"))
                              if node["name"] == "SendLife")["active"], "a life goes once")
        inbox = self.until(game, "the life in the friend's inbox",
                           lambda: self.server.post("/v1/requests/inbox", {}, bastian)["requests"])
        self.assertEqual([(r["data"]["type"], r["from"]["id"]) for r in inbox], [("sendlife", self.me["userId"])])
        game.send("resize 1280 720")
        game.send("wait 0.5")
        self.shoot(game, "results-friends-1280x720.png")


if __name__ == "__main__":
    unittest.main()
