#!/usr/bin/env python3
"""Rooms of the cricket match as players reach them from the home menu, each player in a game process of its
own against one local server at real speed.
  friends  Ann opens a friends' room; Cara's empty Join and wrong code are refused on the spot, without a
           deck picker; Bob types the code as Ann's screen shows it, blanks around it, and plays Ann; then
           Cara, a third player, types the same code and is told the room is full, back in the hub.
  partner  Ann and Bob meet in the partner's room by its code and pin (Bob's first pin is wrong), play the
           match out and, on the result, Ann sends Bob a friend request.
    rooms.py DRIVE SERVER friends|partner"""
import os
import re
import shutil
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from players import Player as Process, end, start_server  # noqa: E402

DRIVE, SERVER, SCENARIO = sys.argv[1], sys.argv[2], sys.argv[3]
work = tempfile.mkdtemp(prefix="rooms-")
players = []
server, settings = start_server(SERVER, work, "--speed", "1", "--seed", "5", "--no-bot")


def fail(why):
    print("rooms: " + why, file=sys.stderr)
    for p in players:
        print("--- " + p.name + "\n" + p.tail(20), file=sys.stderr)
    print("--- server\n" + "".join(open(os.path.join(work, "server.log")).readlines()[-15:]), file=sys.stderr)
    for p in players:
        p.proc.kill()
    server.kill()
    shutil.rmtree(work, ignore_errors=True)
    sys.exit(1)


class Player(Process):
    def __init__(self, name):
        super().__init__(name, DRIVE, work, settings, fail)
        players.append(self)

    def shown(self, node):
        """The text of a node as the player reads it on the screen."""
        for line in self.run("tree"):
            m = re.fullmatch(r"\s*%s  \"(.*)\"" % re.escape(node), line)
            if m:
                return m.group(1)
        fail("%s sees no %s" % (self.name, node))


def sign_up(p, name, email):
    p.run('wait "Sign in" 30', 'signup "%s" %s square-leg-7 40' % (name, email))


def deck(p):
    p.run('wait "Pick your deck" 30', "tap CloseTutorial", "tap Next")


def join_by_code(p, typed):
    p.run("tap Play_Pitchfall", "tap JoinByCode", 'type RoomCode "%s"' % typed, "tap JoinRoom")


def played(out):
    """How many of the balls the player played itself, and how many the server played for it."""
    m = next((re.search(r"played (\d+) card turns, (\d+) played by the server", l) for l in out
              if "card turns" in l), None)
    return (int(m.group(1)), int(m.group(2))) if m else (0, 0)


def friends():
    ann, bob, cara = Player("ann"), Player("bob"), Player("cara")
    sign_up(ann, "Ann Ash", "ann@example.com")
    sign_up(bob, "Bob Birch", "bob@example.com")
    sign_up(cara, "Cara Cole", "cara@example.com")

    ann.run("tap Play_Pitchfall", "tap FriendsRoom")
    deck(ann)
    ann.run('wait "Play a friend" 30', "tap SelectNewGame", 'wait "Your room is ready" 30')
    code = ann.shown("RoomCode")
    if not re.fullmatch(r"pit-[A-Za-z0-9]{6}", code):
        fail("Ann's popup shows the room code as %r" % code)
    # In the room the title goes "Joining game ...", "Waiting for opponent .." once her join is sent, and
    # "Searching for a game..." when the room's idle state comes back; the last is the one that stays, and on a
    # busy machine the two before it can come and go within one frame.
    ann.run("tap JoinCreatedRoom", 'wait "Searching for a game" 30')
    if ann.shown("RoomName") != code:
        fail("Ann's room shows its code as %r, the popup as %r" % (ann.shown("RoomName"), code))

    # An empty Join says so and stays; a wrong code is refused before any deck, and the form opens empty.
    cara.run("tap Play_Pitchfall", "tap JoinByCode", "tap JoinRoom", 'wait "Type the room code first" 5')
    cara.run('type RoomCode "pit-N0R00M"', "tap JoinRoom", 'wait "Invalid Room Code" 30', "absent Next", "leftmatch 20",
             'absent "Got it"', "back", 'gone "Invalid Room Code" 10')
    cara.run("tap Play_Pitchfall", "tap JoinByCode")
    if "pit-N0R00M" in "\n".join(cara.run("texts")):
        fail("the join form still holds the wrong code")
    cara.run("back")

    # Bob types what he sees, with the blanks a copy brings along.
    join_by_code(bob, "  %s " % code)
    deck(bob)
    bob.run('wait "Opponent Found." 60')
    ann.run('wait "Opponent Found." 60')

    # A third player at the full room: the hub's reason, and the hub again, with no search going on.
    join_by_code(cara, code)
    cara.run('wait "The Room you are trying to join is already" 60', "leftmatch 20",
             'absent "Got it"', "back",
             'gone "trying to join" 10', 'wait "Cara Cole" 10', 'absent LeaveMatch')


def partner():
    ann, bob = Player("ann"), Player("bob")
    sign_up(ann, "Ann Ash", "ann@example.com")
    sign_up(bob, "Bob Birch", "bob@example.com")
    for p in (ann, bob):
        p.run("tap Play_Pitchfall", "tap Arena", "tap PartnerInstant")
        deck(p)
        p.run('wait "Partner room" 30')
    ann.run("tap JoinBriskoroom", 'wait "Type the room code" 5')
    ann.run("type BriskoroomCodeText pit-Partner1", "type BriskoroomPinText 2468", "tap JoinBriskoroom",
            'wait "Searching for a game" 30')
    # A wrong pin is told on the partner panel, which stays for the right one.
    bob.run('type BriskoroomCodeText " pit-Partner1 "', "type BriskoroomPinText 1111", "tap JoinBriskoroom",
            'wait "That pin does not open this room" 30')
    bob.run("type BriskoroomPinText 2468", "tap JoinBriskoroom", 'wait "Opponent Found." 60')
    ann.run('wait "Opponent Found." 60')
    ann.start("playmatch")
    bob.start("playmatch")
    for p in (ann, bob):
        mine, server_played = played(p.finish())
        print("%s played %d balls, the server %d" % (p.name, mine, server_played))
        if server_played:
            fail("the server played %d of %s's balls" % (server_played, p.name))
    ann.run("tapwhen SendFriendRequest 15", 'wait "Friend request sent" 5')


try:
    {"friends": friends, "partner": partner}[SCENARIO]()
finally:
    end(players, server, work)
print("rooms %s: ok" % SCENARIO)
