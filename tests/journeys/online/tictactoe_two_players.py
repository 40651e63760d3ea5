#!/usr/bin/env python3
"""Two players in two game processes on one local server: Ann makes a friends' room, Bob joins it by its
code having picked another board, Ann wins the first game, the rematch is drawn, and in the third game
Ann's game restarts in the middle and comes back to the same board.
    tictactoe_two_players.py DRIVE SERVER"""
import os
import re
import shutil
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from players import Player, end, start_server  # noqa: E402

DRIVE, SERVER = sys.argv[1], sys.argv[2]
work = tempfile.mkdtemp(prefix="ttt-two-")
server, settings = start_server(SERVER, work, "--speed", "1", "--seed", "7")


def fail(why):
    print("two players: " + why, file=sys.stderr)
    for p in (ann, bob):
        print("--- " + p.name + "\n" + p.tail(), file=sys.stderr)
    server.kill()
    shutil.rmtree(work, ignore_errors=True)
    sys.exit(1)


def sign_up(p, name, email):
    p.run('wait "Sign in"', 'signup "%s" %s noughts-1' % (name, email), "drag ScrollLayoutPanel -500 0")


def friends_room(p, variant, theme):
    p.run("tapwhen Game_TicTacToe 20", 'wait "Choose a board" 20', "tap Variant_" + variant, "tap " + theme,
          "tap SelectInviteMatchMaking", 'wait "Play a friend" 10')


def cells_shown(p):
    """The board as Ann's or Bob's screen shows it, read from the tree: 'x', 'o' or '.' per cell."""
    tree = p.run("tree")
    cells, current, depth = {}, None, 0
    for line in tree:
        indent = len(line) - len(line.lstrip(" "))
        name = line.strip().split("  ")[0]
        m = re.fullmatch(r"Cell(\d+)", name)
        if m:
            current, depth = int(m.group(1)), indent
            cells[current] = "."
            continue
        if current is not None and indent <= depth:
            current = None
        if current is not None and name in ("XImageOne", "OImage"):
            cells[current] = "x" if name == "XImageOne" else "o"
    return "".join(cells[i] for i in sorted(cells))


def marks(sequence, first, second):
    """Plays the cells in order, the first player starting; each waits until its cell opens."""
    for k, cell in enumerate(sequence):
        (first if k % 2 == 0 else second).run("tapwhen Cell%d 40" % cell)


ann, bob = Player("ann", DRIVE, work, settings, fail), Player("bob", DRIVE, work, settings, fail)
try:
    sign_up(ann, "Ann Ash", "ann@example.com")
    sign_up(bob, "Bob Birch", "bob@example.com")
    # Paper is the store's: Bob buys it to pick it.
    bob.run("tap OnShopClick", "tap TTT2/OnPurchaseClickedVoid", 'wait "Paper purchase successful"', "tap CloseStore")

    # Ann makes a classic room; its code is on her matchmaking screen.
    friends_room(ann, "classic", "Board")
    texts = ann.run("tap SelectNewGame", 'wait "Waiting for opponent" 20', "texts")
    code = next((m.group(0) for t in texts for m in [re.search(r"tic-[A-Z0-9]{6}", t)] if m), None)
    if not code:
        fail("no room code on Ann's screen: %s" % texts)

    # Bob picked the 4x4 board but joins Ann's room by its code: both cards, then Ann's classic board.
    friends_room(bob, "4x4", "Paper")
    bob.run("type GameCodeInput " + code, "tap SelectJoinGame", 'wait "Ann Ash" 20', 'wait "Bob Birch" 5')
    ann.run('wait "Bob Birch" 20')
    ann.run('wait "Your turn" 30')
    bob.run('wait "turn" 30')
    if cells_shown(bob) != "." * 9:
        fail("Bob's board is not the room's empty 3x3: " + cells_shown(bob))

    # Game 1: Ann (x) takes the top row.
    marks([0, 3, 1, 4, 2], ann, bob)
    ann.run('wait "YOU WON" 15')
    bob.run('wait "YOU LOST" 15')
    if cells_shown(ann)[:5] != "xxxoo":
        fail("Ann's board after her win: " + cells_shown(ann))

    # Game 2, the rematch: Bob starts, and nobody gets a line.
    ann.run('wait "Rematch in" 15')
    bob.run('wait "Your turn" 30')
    marks([4, 0, 2, 6, 3, 5, 1, 7, 8], bob, ann)
    ann.run('wait "DRAW" 15')
    bob.run('wait "DRAW" 15')
    if cells_shown(bob) != "xooooxxxo":
        fail("the drawn board: " + cells_shown(bob))

    # Game 3: Ann starts; after three marks her game restarts and comes back to the room.
    ann.run('wait "Your turn" 30')
    marks([0, 1, 3], ann, bob)
    before = cells_shown(ann)
    ann.run("relaunch", 'wait "Ann Ash" 30')
    friends_room(ann, "3in5", "Board")
    ann.run("type GameCodeInput " + code, "tap SelectJoinGame", 'wait "turn" 30')

    def came_back(board):
        return len(board) == 9 and all(b == "." or a == b for a, b in zip(board, before))

    # The room's state follows the turn text; it is waited for, not slept for.
    deadline = time.monotonic() + 30
    after = cells_shown(ann)
    while not came_back(after) and time.monotonic() < deadline:
        ann.run("sleep 0.1")
        after = cells_shown(ann)
    if not came_back(after):
        fail("the board did not come back: before %s, after %s" % (before, after))
    ann.run('tapuntil Cell "Game over" 90')
    bob.run('tapuntil Cell "Game over" 30')
    ann.run('tapwhen BackButtonClick 15', "tap Home", "tap YesButtonClick", 'wait "Ann Ash" 30')
finally:
    end((ann, bob), server, work)
print("two players: ok")
