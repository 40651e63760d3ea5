"""What the journeys of several players share: a fresh local server, and game processes driven a batch of
commands at a time, each batch ending when the drive echoes its marker."""
import os
import shutil
import socket
import subprocess
import time


def start_server(server, work, *flags):
    """Starts the server on a free port with its data in `work`; returns it and the game's settings file."""
    s = socket.socket()
    s.bind(("127.0.0.1", 0))
    port = s.getsockname()[1]
    s.close()
    process = subprocess.Popen([server, "--port", str(port), "--data-dir", os.path.join(work, "server")] +
                               list(flags), stdout=open(os.path.join(work, "server.log"), "w"),
                               stderr=subprocess.STDOUT)
    # A sanitized server on a busy machine may take a while to start: wait for it, up to half a minute.
    for _ in range(300):
        if subprocess.run([server, "--probe", "--port", str(port)], capture_output=True).returncode == 0:
            break
        time.sleep(0.1)
    settings = os.path.join(work, "settings.json")
    with open(settings, "w") as f:
        f.write('{"apiServerHost":"127.0.0.1","apiServerPort":"%d","realtimeServerHost":"127.0.0.1",'
                '"realtimeServerPort":"%d","useSecureProtocol":false,"autoRecordCassette":false,'
                '"GameWebApiUrl":"http://127.0.0.1:%d"}' % (port, port, port))
    return process, settings


class Player:
    """One game process. `fail(why)` is called when the process stops in the middle of a batch."""

    def __init__(self, name, drive, work, settings, fail):
        self.name = name
        self.batches = 0
        self.marker = None
        self.fail = fail
        self.log = os.path.join(work, name + ".log")
        self.proc = subprocess.Popen([drive, "--data-dir", os.path.join(work, name), "--settings", settings],
                                     stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=open(self.log, "w"),
                                     text=True, bufsize=1)

    def start(self, *commands):
        """Sends the commands without waiting for them, so that players can play at once."""
        self.batches += 1
        self.marker = "done-%s-%d" % (self.name, self.batches)
        for c in commands + ("echo " + self.marker,):
            self.proc.stdin.write(c + "\n")
        self.proc.stdin.flush()

    def finish(self):
        """Waits for the batch sent last and returns what it printed."""
        out = []
        while True:
            line = self.proc.stdout.readline()
            if not line:
                self.fail("%s stopped during batch %d" % (self.name, self.batches))
            if line.strip() == self.marker:
                return out
            out.append(line.rstrip("\n"))

    def run(self, *commands):
        """Runs the commands and returns what they printed."""
        self.start(*commands)
        return self.finish()

    def tail(self, lines=15):
        """The end of the process's log: the drive's lines, and the game's own warnings and errors."""
        if not os.path.exists(self.log):
            return ""
        kept = [l for l in open(self.log).readlines()
                if not l.startswith("[20") or "] [warning] " in l or "] [error] " in l]
        return "".join(l[:300] + ("...\n" if len(l) > 300 else "") for l in kept[-lines:])

    def close(self):
        try:
            self.proc.stdin.close()
        except OSError:
            pass
        self.proc.wait(timeout=30)


def end(players, server, work):
    """Closes the game processes (killing one that won't close), stops the server and removes `work`."""
    for p in players:
        try:
            p.close()
        except Exception:
            p.proc.kill()
    server.kill()
    shutil.rmtree(work, ignore_errors=True)
