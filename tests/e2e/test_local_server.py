"""run.sh's local server (scripts/local_server.sh, sourced as run.sh does): a tangram-server is
started beside the game when nothing answers at the address and the game would use it, with its
data in the game's data folder, and stopped when the game ends; the game starts in every case.
A stand-in game (a small script) records what it found while it ran."""
import json
import os
import signal
import socket
import sqlite3
import subprocess
import tempfile
import textwrap
import time
import unittest

from control import tangram_path

HERE = os.path.dirname(os.path.abspath(__file__))
FUNCTIONS = os.path.join(HERE, "..", "..", "scripts", "local_server.sh")

# Signs in at the port it is given, writes what it got, then waits for a stop signal when asked,
# and exits with status 3 so that the status is seen to pass through.
STAND_IN_GAME = textwrap.dedent("""\
    #!/usr/bin/env python3
    import json, os, signal, sys, time, urllib.request
    record = {"arguments": sys.argv[1:]}
    try:
        request = urllib.request.Request(
            "http://127.0.0.1:%s/v1/device-sign-in" % os.environ["PORT"], data=b"{}",
            headers={"Content-Type": "application/json"})
        record["answer"] = json.load(urllib.request.urlopen(request, timeout=5))
    except Exception as error:
        record["error"] = str(error)
    if os.environ.get("WAIT_FOR_SIGNAL"):
        stopped = []
        signal.signal(signal.SIGTERM, lambda number, frame: stopped.append(number))
        with open(os.environ["RECORD"] + ".ready", "w"):
            pass
        while not stopped:
            time.sleep(0.05)
        record["signal"] = stopped[0]
    with open(os.environ["RECORD"], "w") as out:
        json.dump(record, out)
    sys.exit(3)
""")


def free_port():
    with socket.socket() as probe:
        probe.bind(("127.0.0.1", 0))
        return probe.getsockname()[1]


def answers(port):
    try:
        with socket.create_connection(("127.0.0.1", port), timeout=1):
            return True
    except OSError:
        return False


def functions(script, *arguments, env=None):
    """Runs `script` in bash with the functions sourced; arguments are $1, $2, …"""
    return subprocess.run(["bash", "-c", 'source "$0"; ' + script, FUNCTIONS, *arguments],
                          capture_output=True, text=True, timeout=60, env=env)


class LocalServer(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.TemporaryDirectory(prefix="tangram-e2e-local-server-")
        self.server = os.path.join(os.path.dirname(tangram_path()), "tangram-server")
        self.game = os.path.join(self.folder.name, "game")
        with open(self.game, "w") as out:
            out.write(STAND_IN_GAME)
        os.chmod(self.game, 0o755)
        self.data = os.path.join(self.folder.name, "data")
        self.record = os.path.join(self.folder.name, "record.json")
        self.port = free_port()
        self.env = dict(os.environ, PORT=str(self.port), RECORD=self.record)

    def tearDown(self):
        # A failed case may leave its server or stand-in game running: both name the folder.
        for pid in filter(str.isdigit, os.listdir("/proc")):
            try:
                with open(f"/proc/{pid}/cmdline", "rb") as source:
                    if self.folder.name.encode() in source.read():
                        os.kill(int(pid), signal.SIGKILL)
            except OSError:
                pass
        self.folder.cleanup()

    def run_game(self, *options, server=None):
        return functions('run_with_local_server "$@"', server or self.server, "127.0.0.1",
                         str(self.port), self.game, *options, env=self.env)

    def recorded(self):
        with open(self.record) as source:
            return json.load(source)

    def server_log(self):
        with open(os.path.join(self.data, "server", "tangram-server.log")) as source:
            return source.read()

    def test_the_game_decides_whether_it_wants_the_local_server(self):
        cases = [
            ([], True),
            (["--headless", "--seed", "4"], True),
            (["--server", "http://127.0.0.1:8787"], True),
            (["--server=http://127.0.0.1:8787/"], True),
            (["--offline"], False),
            (["--server", "http://127.0.0.1:9999"], False),
            (["--server=https://games.example.org"], False),
            (["--help"], False),
            (["--version"], False),
        ]
        for options, wanted in cases:
            with self.subTest(options=options):
                done = functions('local_server_wanted 127.0.0.1 8787 "$@"', *options)
                self.assertEqual(done.returncode == 0, wanted, done.stderr)

    def test_the_servers_data_goes_to_the_games_data_folder(self):
        home = os.path.join(self.folder.name, "home")
        cases = [
            (["--data-dir", "/d/one"], {}, "/d/one"),
            (["--size", "720x1280", "--data-dir=/d/two"], {}, "/d/two"),
            ([], {"XDG_DATA_HOME": "/xdg"}, "/xdg/tangram"),
            ([], {"XDG_DATA_HOME": ""}, home + "/.local/share/tangram"),
        ]
        for options, env, folder in cases:
            with self.subTest(options=options, env=env):
                environment = dict(os.environ, HOME=home)
                environment.pop("XDG_DATA_HOME", None)
                environment.update(env)
                done = functions('tangram_data_dir "$@"', *options, env=environment)
                self.assertEqual(done.stdout.strip(), folder, done.stderr)

    def test_a_server_starts_when_none_answers_and_stops_cleanly_when_the_game_ends(self):
        done = self.run_game("--data-dir", self.data)
        self.assertEqual(done.returncode, 3, done.stderr)
        record = self.recorded()
        self.assertEqual(record["arguments"], ["--data-dir", self.data])
        self.assertIn("accessToken", record.get("answer", {}), record)
        self.assertTrue(os.path.isfile(os.path.join(self.data, "server", "tangram-server.sqlite3")))
        self.assertEqual(os.stat(os.path.join(self.data, "server")).st_mode & 0o777, 0o700)
        self.assertFalse(answers(self.port))
        self.assertIn(" info stopped", self.server_log())

    def test_no_server_is_started_when_one_answers_or_the_game_plays_offline(self):
        for case in ("answering", "offline"):
            with self.subTest(case=case), socket.socket() as other:
                options = ["--data-dir", self.data]
                if case == "answering":
                    other.bind(("127.0.0.1", self.port))
                    other.listen()
                else:
                    options.append("--offline")
                done = self.run_game(*options)
                self.assertEqual(done.returncode, 3, done.stderr)
                self.assertNotIn("answer", self.recorded())
                self.assertFalse(os.path.exists(os.path.join(self.data, "server")))
                if case == "answering":
                    self.assertTrue(answers(self.port), "the other server was disturbed")

    def test_the_game_still_starts_when_the_server_cannot(self):
        not_a_folder = os.path.join(self.folder.name, "file")
        with open(not_a_folder, "w"):
            pass
        taken = os.path.join(self.folder.name, "newer")
        os.makedirs(os.path.join(taken, "server"))
        # A database of a schema newer than the program knows: the server refuses to start.
        with sqlite3.connect(os.path.join(taken, "server", "tangram-server.sqlite3")) as db:
            db.execute("CREATE TABLE schema_migrations (version INTEGER PRIMARY KEY, "
                       "applied_at INTEGER NOT NULL)")
            db.execute("INSERT INTO schema_migrations VALUES (999, 0)")
        cases = [
            ("no program", os.path.join(self.folder.name, "missing-server"), self.data),
            ("data folder is a file", self.server, not_a_folder),
            ("server refuses its database", self.server, taken),
        ]
        for name, server, data in cases:
            with self.subTest(case=name):
                started = time.monotonic()
                done = self.run_game("--data-dir", data, server=server)
                self.assertEqual(done.returncode, 3, done.stderr)
                self.assertIn("plays offline", done.stderr)
                self.assertIn("error", self.recorded())
                self.assertLess(time.monotonic() - started, 20)
                self.assertFalse(answers(self.port))

    def test_a_stop_signal_reaches_the_game_and_then_the_server_stops(self):
        env = dict(self.env, WAIT_FOR_SIGNAL="1")
        runner = subprocess.Popen(
            ["bash", "-c", 'source "$0"; run_with_local_server "$@"', FUNCTIONS, self.server,
             "127.0.0.1", str(self.port), self.game, "--data-dir", self.data],
            env=env, stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
        try:
            for _ in range(200):
                if os.path.exists(self.record + ".ready"):
                    break
                time.sleep(0.05)
            self.assertTrue(answers(self.port))
            runner.send_signal(signal.SIGTERM)
            _, errors = runner.communicate(timeout=30)
        finally:
            if runner.poll() is None:
                runner.kill()
        self.assertEqual(runner.returncode, 3, errors)
        record = self.recorded()
        self.assertEqual(record.get("signal"), signal.SIGTERM)
        self.assertIn("accessToken", record.get("answer", {}), record)
        self.assertFalse(answers(self.port))
        self.assertIn(" info stopped", self.server_log())


if __name__ == "__main__":
    unittest.main()
