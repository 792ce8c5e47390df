"""run.sh's local server (scripts/local_server.sh, sourced as run.sh does): a tangram-server is
started beside the game when nothing answers at the address and the game would use it, with its
data in the game's data folder, and stopped when the game ends; the game starts in every case.
A second game run.sh starts meanwhile keeps the server until it ends too, and a run.sh that is
killed leaves no server behind. A stand-in game (a small script) records what it found while it
ran."""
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

# Signs in at the port it is given, writes what it got, then waits for a stop signal when asked
# (its pid in the ready file) and signs in once more, and exits with status 3 so that the status
# is seen to pass through.
STAND_IN_GAME = textwrap.dedent("""\
    #!/usr/bin/env python3
    import json, os, signal, sys, time, urllib.request
    def sign_in(key):
        try:
            request = urllib.request.Request(
                "http://127.0.0.1:%s/v1/device-sign-in" % os.environ["PORT"], data=b"{}",
                headers={"Content-Type": "application/json"})
            record[key] = json.load(urllib.request.urlopen(request, timeout=5))
        except Exception as error:
            record["error" + key[len("answer"):]] = str(error)
    record = {"arguments": sys.argv[1:]}
    sign_in("answer")
    if os.environ.get("WAIT_FOR_SIGNAL"):
        stopped = []
        signal.signal(signal.SIGTERM, lambda number, frame: stopped.append(number))
        with open(os.environ["RECORD"] + ".ready", "w") as ready:
            ready.write(str(os.getpid()))
        while not stopped:
            time.sleep(0.05)
        record["signal"] = stopped[0]
        sign_in("answer_at_end")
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


def answers_within(port, seconds, wanted):
    """Whether the port comes to answer (or stop answering) within the time."""
    end = time.monotonic() + seconds
    while answers(port) != wanted:
        if time.monotonic() > end:
            return False
        time.sleep(0.1)
    return True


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
        # The games' meeting place inside the case's folder, apart from the developer's own games.
        self.env = dict(os.environ, PORT=str(self.port), RECORD=self.record,
                        XDG_RUNTIME_DIR=self.folder.name)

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

    def recorded(self, record=None):
        with open(record or self.record) as source:
            return json.load(source)

    def stopped_within(self, seconds):
        """Whether the server's log says it stopped within the time: a server that ends by
        itself has stopped answering before it has finished."""
        end = time.monotonic() + seconds
        while " info stopped" not in self.server_log():
            if time.monotonic() > end:
                return False
            time.sleep(0.1)
        return True

    def start_waiting_game(self, record):
        """run.sh's functions with a game that plays until it gets SIGTERM; returns the runner
        once the game is ready, and the game's pid."""
        env = dict(self.env, WAIT_FOR_SIGNAL="1", RECORD=record)
        runner = subprocess.Popen(
            ["bash", "-c", 'source "$0"; run_with_local_server "$@"', FUNCTIONS, self.server,
             "127.0.0.1", str(self.port), self.game, "--data-dir", self.data],
            env=env, stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
        for _ in range(200):
            if os.path.exists(record + ".ready") and os.path.getsize(record + ".ready") > 0:
                break
            time.sleep(0.05)
        with open(record + ".ready") as ready:
            return runner, int(ready.read())

    def end(self, runner):
        """SIGTERM to a runner: the game ends and the runner with it; its standard error."""
        runner.send_signal(signal.SIGTERM)
        _, errors = runner.communicate(timeout=30)
        self.assertEqual(runner.returncode, 3, errors)
        return errors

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

    def test_the_server_stops_at_the_end_of_its_input_only_when_asked(self):
        for asked in (True, False):
            with self.subTest(asked=asked):
                port = free_port()
                log = os.path.join(self.folder.name, "server-%s.log" % asked)
                with open(log, "w") as errors:
                    server = subprocess.Popen(
                        [self.server, "--listen", "127.0.0.1:%d" % port, "--data-dir",
                         os.path.join(self.folder.name, "alone-%s" % asked),
                         *(["--stop-at-end-of-input"] if asked else [])],
                        stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=errors, text=True)
                try:
                    self.assertTrue(server.stdout.readline().startswith("listening on "))
                    server.stdin.write("what arrives is dropped\n")
                    server.stdin.flush()
                    time.sleep(0.5)
                    self.assertTrue(answers(port), "input that goes on is no end")
                    server.stdin.close()
                    if asked:
                        self.assertEqual(server.wait(timeout=10), 0)
                    else:
                        time.sleep(1)
                        self.assertTrue(answers(port), "without the option it serves on")
                        server.terminate()
                        self.assertEqual(server.wait(timeout=10), 0)
                finally:
                    if server.poll() is None:
                        server.kill()
                    server.stdout.close()
                with open(log) as errors:
                    self.assertIn(" info stopped", errors.read())

    def test_a_killed_run_sh_leaves_no_server_behind(self):
        runner, game = self.start_waiting_game(self.record)
        try:
            self.assertTrue(answers(self.port))
            runner.kill()
            runner.wait(timeout=30)
            self.assertTrue(answers_within(self.port, 10, False), "the server ends with run.sh")
            self.assertTrue(self.stopped_within(10), self.server_log())
        finally:
            # The game outlives run.sh, and holds its output open until it ends.
            os.kill(game, signal.SIGTERM)
            runner.communicate(timeout=30)

    def test_a_second_game_keeps_the_server_until_the_last_one_ends(self):
        for first in ("the starter", "the second game"):
            with self.subTest(first_to_end=first):
                self.port = free_port()
                self.env["PORT"] = str(self.port)
                self.data = os.path.join(self.folder.name, "data-" + first.split()[-1])
                records = [os.path.join(self.folder.name, "%s-%d.json" % (first.split()[-1], n))
                           for n in (1, 2)]
                starter, starter_game = self.start_waiting_game(records[0])
                other, other_game = self.start_waiting_game(records[1])
                try:
                    ending, last = (starter, other) if first == "the starter" else (other, starter)
                    errors = self.end(ending)
                    self.assertTrue(answers(self.port), "the other game still plays on it")
                    self.assertEqual("goes on serving" in errors, ending is starter, errors)
                    self.end(last)
                    self.assertTrue(answers_within(self.port, 10, False), "ended with the last game")
                finally:
                    # A runner ends with its game, which holds the runner's output open.
                    for runner, game in ((starter, starter_game), (other, other_game)):
                        if runner.poll() is None:
                            os.kill(game, signal.SIGTERM)
                            runner.communicate(timeout=30)
                for record in records:
                    done = self.recorded(record)
                    self.assertIn("accessToken", done.get("answer", {}), done)
                    self.assertIn("accessToken", done.get("answer_at_end", {}), done)
                self.assertTrue(self.stopped_within(10), self.server_log())
                self.assertEqual(self.server_log().count(" info stopped"), 1)


if __name__ == "__main__":
    unittest.main()
