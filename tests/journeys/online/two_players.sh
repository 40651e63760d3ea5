#!/usr/bin/env bash
# Two players on one fresh server: they become friends and members of one group, and a card goes from its
# mint through a listing to the other player's purchase and into both trade histories. Each player is a
# drive run with a data folder of their own; the balances the game shows are checked against the server's.
#   two_players.sh DRIVE SERVER
set -euo pipefail
drive=$1
server=$2
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
source "$(dirname "$0")/../stop_processes.sh"
trap 'stop_processes $server_pid; rm -rf "$work"' EXIT
port=$(python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1",0)); print(s.getsockname()[1])')
cp -r "$(dirname "$server")/pitchfall-server-data" "$work/content"
cp "$here/two_players.content"/* "$work/content/"
"$server" --port "$port" --data-dir "$work/server" --speed 4 --seed 7 --content-dir "$work/content" \
  >"$work/server.log" 2>&1 &
server_pid=$!
# A sanitized server on a busy machine may take a while to start: wait for it, up to half a minute.
for _ in $(seq 1 300); do
  "$server" --probe --port "$port" >/dev/null 2>&1 && break
  sleep 0.1
done
printf '{"apiServerHost":"127.0.0.1","apiServerPort":"%s","realtimeServerHost":"127.0.0.1","realtimeServerPort":"%s","useSecureProtocol":false,"autoRecordCassette":false,"GameWebApiUrl":"http://127.0.0.1:%s"}\n' \
  "$port" "$port" "$port" >"$work/settings.json"

# play PLAYER STEP: the journey lines on standard input, as that player.
play() {
  if ! (cd "$work" && "$drive" --data-dir "$work/$1" --settings "$work/settings.json"); then
    echo "two_players: $1's $2 failed" >&2
    tail -30 "$work/server.log" >&2
    exit 1
  fi
}

# The server's own balance of a currency for a player, read over its REST API.
balance() {
  python3 - "$port" "$1" "$2" "$3" <<'PY'
import json, sys, urllib.request
port, email, password, code = sys.argv[1:]
base = f"http://127.0.0.1:{port}/api/v1"
def call(path, body=None, token=None):
    req = urllib.request.Request(base + path, data=None if body is None else json.dumps(body).encode(),
                                 headers={"content-type": "application/json", "user-agent": "orvane-client-sdk/journey",
                                          **({"authorization": "Bearer " + token} if token else {})})
    return json.load(urllib.request.urlopen(req, timeout=10))
token = call("/auth/email/login", {"email": email, "password": password})["token"]
print(next((i["value"] for i in call("/users/me/inventories", token=token) if i["code"] == code), 0))
PY
}

expect_balance() {
  local got
  got=$(balance "$1" "$2" "$3")
  if [ "$got" != "$4" ]; then
    echo "two_players: the server holds $got $3 for $1, the game showed $4" >&2
    exit 1
  fi
}

signup() {
  cat <<JOURNEY
wait "Sign in"
signup "$1" $2 $3
wait 1000
JOURNEY
}

# A custodial wallet: the market asks the game web service for one and waits for its address.
wallet() {
  cat <<'JOURNEY'
tap OnShopClick
tap GoToNftStore
wait "Link a wallet"
tap CreateCustodialWallet
wait "Creating your wallet"
gone "Creating your wallet" 100
gone "Link a wallet"
tap CloseStore
JOURNEY
}

# Ben signs up and gets a wallet.
{ signup "Ben Okafor" ben@example.com square-cut; wallet; } | play ben "sign-up"

# Asha asks Ben to be friends, makes a group, gets a wallet, takes the Flick to Rare, claims it as a token
# and lists it for 20 stars.
{
  signup "Asha Rao" asha@example.com cover-drive
  cat <<'JOURNEY'
tap OpenSocial
tap OnFriendsBtnClick
wait FRIENDS
tap OpenAddFriendsPanel
type HandleId ben_okafor
tap SendFriendRequestM
wait ok
tap OnGroupsBtnClick
wait GROUPS
tap OpenCreateGroupsPanel
type NewGroupName "Nets Club"
type Description "Sunday nets"
tap CreateGroup
wait "Created Group Successfully"
tap OpenGroupsPanel
wait "Nets Club"
tap CloseGroupsPanel
tap CloseFriendsPanel
JOURNEY
  wallet
  # A purchase reloads the deck, early or late, and a reload selects its All tab again. Flick shows under
  # both tabs, so the second upgrade taps it in whichever the deck shows, as a player would.
  cat <<'JOURNEY'
tap OnEquipmentClick
tap ShowUpgradable
tap flick/ShowConfirmation
tap UnlockOrUpgradeCard
wait "successfully Upgraded"
tap ConfirmPurchasePanel/Panel/Close
tap flick/ShowConfirmation
wait Rare
tap UnlockOrUpgradeCard
wait "is upgraded!"
tap ClaimNft
wait "on its way"
tap ClaimedNftPanel/Panel/Close
tap ConfirmPurchasePanel/Panel/Close
tap CloseDeck
wait 300
tap OnShopClick
tap GoToNftStore
tap my_nft
tapwhen Content/flick 15
wait "List for sale"
tap termsCondition
type cardSellAmount 20
tap ListCard
tap YesButton
tap listed_cards
wait 20
tap CloseStore
JOURNEY
} | play asha "friend request, group, token and listing"

# Ben accepts, joins the group through the search, buys the Flick and finds it in his history.
play ben "acceptance, joining and purchase" <<'JOURNEY'
wait "Ben Okafor" 15
gone "Loading your kit" 15
tap OpenSocial
tap OnFriendsBtnClick
wait FRIENDS
tap InvitesToggle
wait "Asha Rao"
tap asha_rao/FriendItemintoActionNow
tap AcceptBtn
gone "Asha Rao"
tap FriendsToggle
wait "Asha Rao"
tap OnGroupsBtnClick
tap OpenSearchGroupsPanel
type Search Nets
tap SearchGroupBtn
wait "Nets Club"
tap "Nets Club/HandleInfoBtn"
tap HandleJoinBtn
wait "Ben Okafor (You)"
tap GroupInfoPanel/Panel/Close
tap OpenGroupsPanel
wait "Nets Club"
tap CloseGroupsPanel
tap CloseFriendsPanel
tap OnShopClick
tap GoToNftStore
# The market comes from the game web service in the background; the house's listings come with Asha's.
wait "Lofted Drive" 15
tapwhen Content/flick 15
tap BuyCard
wait "20 Stars"
tap YesButton
tap history
wait "You bought Flick from Asha Rao" 15
tap CloseStore
wait 30
JOURNEY
expect_balance ben@example.com square-cut star 30

# Asha finds Ben among her friends, both in the group, and the sale in her history.
play asha "friends, group and history" <<'JOURNEY'
wait "Asha Rao" 15
gone "Loading your kit" 15
wait 70
tap OpenSocial
tap OnFriendsBtnClick
wait "Ben Okafor"
tap OnGroupsBtnClick
tap "Nets Club/HandleInfoBtn"
wait "Asha Rao (You)"
wait "Ben Okafor"
tap GroupInfoPanel/Panel/Close
tap CloseGroupsPanel
tap CloseFriendsPanel
tap OnShopClick
tap GoToNftStore
tap history
wait "You Sold Flick to Ben Okafor" 15
wait +20
JOURNEY
expect_balance asha@example.com cover-drive star 70
expect_balance asha@example.com cover-drive coin 300
echo "two_players: friends, group and the Flick's trade done"
