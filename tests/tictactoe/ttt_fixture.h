/*
 * Lets a test drive Ann's client without a network by feeding hand-written JSON frames in and
 * reading back the frames the client sent. A test calls `BuildTicTacToe`, then `JoinGame`, then
 * usually `StartGame`, since each step needs the channels or the model the one before it set up.
 * Incoming frames go through `Push` or `Reply`, which also run two frames, so a check can follow
 * at once. Outgoing frames are searched by text in `RefOf` and `GamePushes`. `Shows` and `Board`
 * turn the grid into short strings. Scene objects are kept as plain pointers that are filled while
 * the scene is built.
 */
#pragma once
// The tic-tac-toe scene's realtime half on the real engine and a stepped clock: the realtime manager over a
// fake websocket (the test plays the server), the board controller, the HUD's cards and the board. Helpers
// join a game and send the server's state and tick frames the way the local server writes them.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/net/fake_websocket.h"
#include "platform/phoenix/response.h"
#include "platform/support/device_fixture.h"
#include "support/ui_fixture.h"
#include "tictactoe/board/board_screen.h"
#include "tictactoe/board/game_play_manager.h"
#include "tictactoe/board/grid_script.h"
#include "tictactoe/game_manager.h"
#include "tictactoe/hud/hud_script.h"

namespace pf::test {

// One mark in the frames a test writes. `role` is a bare char, 'x' or 'o'; the JSON templates put
// the quotes around it.
struct Pawn {
  std::string id;
  char role;
  int cell;
};

// Ann is the local player with id p1 and Bob the opponent with id p2. The per-player topics and
// the seating below have these ids written in, so a test can change the seats but not the ids.
class TicTacToeFixture : public UiFixture {
 protected:
  static constexpr const char* kGame = "tic-AAA111";

  // Builds the scene; `extra` adds more of it after the board.
  void BuildTicTacToe(const std::function<void(engine::Node& root)>& extra = {}) {
    // The token has to be stored before the scene is built, because the manager opens its socket
    // during the build.
    Orvane::SessionPreferences::SetAccessToken(TokenFor("ann"));
    BuildScene([this, extra](engine::Scene& scene) {
      engine::Node& root = scene.Root();
      auto& manager = root.AddChild("GameManager").Add<TicTacToe::GameManager>();
      auto settings = std::make_shared<Orvane::OrvaneServerSettings>();
      settings->useSecureProtocol = false;
      settings->autoRecordCassette = false;
      manager._orvaneServerSettings = settings;
      Orvane::Phoenix::SocketEnvironment env;
      env.timers = &runtime.Timers();
      env.dispatcher = &runtime.Dispatcher();
      env.dataFolder = storage.folder;
      env.makeWebSocket = [this](const std::string& url, const engine::net::Headers& headers) {
        auto ws = std::make_unique<engine::net::FakeWebSocket>(url, headers, runtime.Dispatcher());
        // The client owns the socket; the fixture keeps only a plain pointer to the newest one
        // made. After a reconnection `server` would point to the new socket, and the frames sent
        // on the old one are no longer searched.
        server = ws.get();
        return ws;
      };
      manager.environment = env;
      this->manager = &manager;
      auto& controller = root.AddChild("GamePlayManager").Add<TicTacToe::GamePlayManager>();
      this->controller = &controller;
      auto& hud = root.AddChild("HUD").Add<TicTacToe::HUDScript>();
      for (int i = 0; i < 2; ++i) {
        engine::Node& card = hud.node().AddChild("Card" + std::to_string(i));
        auto& player = card.Add<TicTacToe::PlayerScript>();
        player.Name = card.AddChild("Name").Add<engine::ui::Text>();
        player.TimerText = card.AddChild("TimerText").Add<engine::ui::Text>();
        player.PlayerScore = card.AddChild("PlayerScore").Add<engine::ui::Text>();
        player.TimerImage = card.AddChild("TimerImage").Add<engine::ui::Image>();
        player.AvatarImage = card.AddChild("AvatarImage").Add<engine::ui::Image>();
        hud.Players[static_cast<size_t>(i)] = player;
      }
      this->hud = &hud;
      auto parts = TicTacToe::BuildBoard(root, controller);
      grid = parts.grid;
      manager.Grid = parts.grid;
      manager.GamePlayManager = controller;
      // With `extra`, the handler in the other branch is not added, so a test that passes `extra`
      // and needs a board has to add its own `OnGamePhase` handler. `extra` runs after the members
      // are set, so it may use `manager`, `controller`, `hud` and `grid`.
      if (extra) {
        extra(root);
      } else {
        // What the lobby does when a game begins.
        manager.OnGamePhase.Add([this] { this->manager->BuildBoardForGame(pickedSize, 0); });
      }
    });
    // A null `server` here means that building the scene opened no socket. The assertion leaves
    // only this function, not the calling test.
    ASSERT_TRUE(server);
    server->AcceptOpen();
    Frames(2);
    // The ref is written as "1" because the player channel's join is the first request on the new
    // socket. The push after it gives the client its player id, p1, which the topic
    // "gp:tic-AAA111:p1" depends on.
    Reply("player:ann", "1", "ok");
    Push("player:ann", "player", R"({"Id":"p1","Handle":"ann","Name":"Ann","Avatar":"Avatar_01"})");
  }

  // Joins the game channel: the manager's model exists afterwards.
  void JoinGame(const std::string& config = R"({"Id":"ttt-classic-random","Name":"Tic-tac-toe"})") {
    manager->ConnectGame(kGame);
    Frames(2);
    // The join's ref is read from the sent frame rather than counted, so earlier requests, such as
    // a lobby join, don't disturb it.
    std::string ref = RefOf(fmt::format("\"game:{}\",\"phx_join\"", kGame));
    Reply(fmt::format("game:{}", kGame), ref, "ok", R"({"Status":"joined","Config":)" + config + "}");
    Reply(fmt::format("gp:{}:p1", kGame), RefOf(fmt::format("\"gp:{}:p1\",\"phx_join\"", kGame)), "ok");
    ASSERT_TRUE(manager->Game());
  }

  // A state message of the room with ann (p1) and bob (p2) seated as given.
  std::string State(const std::string& phase, const std::vector<Pawn>& pawns, const std::string& turn,
                    const std::string& variant = "classic", int annSeat = 0) {
    // `rows` goes into the outer format call as an argument, so its own braces are not read as
    // format fields there.
    std::string rows = fmt::format(R"(["d-variant",null,"variant",{{"variant":"{}"}}],)", variant) +
                       R"(["d-board",null,"board",{"data":"---------"}])";
    // Each pawn adds a row after the two fixed ones: {"a", 'x', 4} gives
    // ,["a",null,"pawn",{"role":"x","cell":4}].
    for (const auto& p : pawns)
      rows += fmt::format(R"(,["{}",null,"pawn",{{"role":"{}","cell":{}}}])", p.id, p.role, p.cell);
    // Bob takes the seat Ann leaves: `annSeat` 1 gives p1 position 1 and p2 position 0. `version`
    // goes up before it is written, so the first state carries 1 and later ones always carry a
    // higher number, even if a test builds a state and sends it late.
    return fmt::format(
        R"({{"entities":[{}],"Id":"{}","Phase":"{}","GamePhase":"","Players":{{"Players":[)"
        R"({{"Id":"p1","Handle":"ann","Name":"Ann","Avatar":"Avatar_01"}},{{"Id":"p2","Handle":"bob","Name":"Bob","Avatar":"Avatar_02"}}],)"
        R"("Roles":[],"Seating":[{{"Id":"p1","Pos":{}}},{{"Id":"p2","Pos":{}}}]}},)"
        R"("Turns":{{"CurrentTurn":"{}","State":""}},"Results":[],"Scores":[],"TurnPhase":{{"From":"","To":""}},"Version":{}}})",
        rows, kGame, phase, annSeat, 1 - annSeat, turn, ++version);
  }
  // `perPlayer` sends the same state on Ann's own channel instead of the room's.
  void SendState(const std::string& state, bool perPlayer = false) {
    Push(perPlayer ? fmt::format("gp:{}:p1", kGame) : fmt::format("game:{}", kGame), "state", state);
  }
  // One tick of events, each "[ctx,type,name,body]" without the time.
  void Tick(const std::vector<std::string>& events) {
    // Two events A and B become {"events":[[1,A],[1,B]]}. They keep the order of the list, which
    // matters when a later event depends on an earlier one.
    std::string list;
    for (const auto& e : events) list += (list.empty() ? "" : ",") + ("[1," + e + "]");
    Push(fmt::format("game:{}", kGame), "tick", "{\"events\":[" + list + "]}");
  }
  static std::string PhaseEvent(const std::string& from, const std::string& to) {
    return fmt::format(R"("phases","phase","set",{{"From":"{}","To":"{}"}})", from, to);
  }
  static std::string TurnEvent(const std::string& id) {
    return fmt::format(R"("turns","current_turn","set",{{"Id":"{}","PlayerId":"{}"}})", id, id);
  }
  static std::string PawnEvent(const Pawn& p) {
    return fmt::format(
        R"("entities","pawn","set",{{"Id":"{}","Type":"pawn","Parent":"","Data":{{"role":"{}","cell":{}}}}})",
        p.id, p.role, p.cell);
  }
  // The event refers to its pawn by id alone, so the pawn's entity should arrive before it, as in
  // `ServerMark`.
  static std::string MarkEvent(const Pawn& p) {
    return fmt::format(R"("game","event","mark",{{"cell":{},"pawn_id":"{}","role":"{}"}})", p.cell, p.id,
                       p.role);
  }
  // The server's mark: the pawn's entity, then the mark event.
  void ServerMark(const Pawn& p) { Tick({PawnEvent(p), MarkEvent(p)}); }
  // A game that began: the phase tick, then the state that opens the first turn.
  void StartGame(const std::string& turn, const std::string& variant = "classic", int annSeat = 0) {
    // The ready state seats both players before the phase changes. The phase tick is what runs the
    // `OnGamePhase` handlers, so the board is built before the game state and the turn arrive.
    SendState(State("ready", {}, "", variant, annSeat));
    Tick(
        {PhaseEvent("ready", "game"),
         fmt::format(
             R"("entities","variant","set",{{"Id":"d-variant","Type":"variant","Parent":"","Data":{{"variant":"{}"}}}})",
             variant)});
    SendState(State("game", {}, turn, variant, annSeat));
    Tick({TurnEvent(turn)});
  }

  void Push(const std::string& topic, const std::string& event, const std::string& payload) {
    // The two leading nulls are the join ref and the ref: a message the server sends by itself
    // answers no request.
    server->Receive(fmt::format(R"([null,null,"{}","{}",{}])", topic, event, payload));
    Frames(2);
  }
  void Reply(const std::string& topic, const std::string& ref, const std::string& status,
             const std::string& response = "{}") {
    // The same ref fills both the join ref and the ref, which is how Phoenix answers a join, so
    // this helper suits join replies.
    server->Receive(fmt::format(R"(["{}","{}","{}","phx_reply",{{"response":{},"status":"{}"}}])", ref, ref,
                                topic, response, status));
    Frames(2);
  }
  // Searches from the newest frame back, so after a second join to the same topic the latest ref
  // is found. Gives "" when no frame matches or the match has no ref.
  std::string RefOf(const std::string& needle) {
    auto sent = server->Sent();
    for (auto it = sent.rbegin(); it != sent.rend(); ++it) {
      if (it->find(needle) == std::string::npos) continue;
      auto frame = Orvane::Phoenix::Response::Parse(*it);
      return frame && frame->RequestId ? *frame->RequestId : "";
    }
    return "";
  }
  // The game channel's pushes of that event, their payloads.
  std::vector<std::string> GamePushes(const std::string& event) {
    std::vector<std::string> out;
    std::string needle = fmt::format("\"game:{}\",\"{}\",", kGame, event);
    for (const auto& frame : server->Sent()) {
      // The needle ends just before the payload, and the last character of the frame is the
      // array's closing bracket, which is cut off: ...,"chat",{"to":"p2"}] yields {"to":"p2"}.
      // Results are oldest first, so `back()` is the latest push.
      auto at = frame.find(needle);
      if (at != std::string::npos)
        out.push_back(frame.substr(at + needle.size(), frame.size() - at - needle.size() - 1));
    }
    return out;
  }
  // Taps a cell the way a player would; false when it can't be tapped.
  bool TapCell(int id) { return Tap("Cell" + std::to_string(id)); }
  TicTacToe::CellScript& Cell(int id) {
    auto* cell = grid->CellAt(id);
    // Throwing makes a wrong id fail the test with the cell's number instead of going on with a
    // null pointer.
    if (!cell) throw std::runtime_error("no cell " + std::to_string(id));
    return *cell;
  }
  // What a cell shows: "" free, "x"/"o" a confirmed pawn, "X"/"O" the local marker waiting.
  std::string Shows(int id) {
    auto& cell = Cell(id);
    // The waiting marker is checked first, so it wins over a pawn in the same cell. A pawn whose
    // node is switched off counts as free.
    if (cell.HoldsMarker) return controller->Marker() == controller->Temp_O.Get() ? "O" : "X";
    if (cell.Pawn && cell.Pawn->node().ActiveSelf()) return cell.Pawn->Pawn.Data.role;
    return "";
  }
  // One character per cell in id order, with "." for a free one: a confirmed x in cell 0 and a
  // waiting O in cell 4 of a 3x3 board read "x...O....".
  std::string Board() {
    std::string out;
    for (int i = 0; i < grid->GridSize * grid->GridSize; ++i) {
      std::string s = Shows(i);
      out += s.empty() ? "." : s;
    }
    return out;
  }
  // Counts since the test began, so a later check has to allow for sounds that already played.
  int Effects(const std::string& name) {
    return static_cast<int>(std::count(audio.effects.begin(), audio.effects.end(), name));
  }

  DeviceStorageScope storage{TestName()};
  engine::net::FakeWebSocket* server = nullptr;
  TicTacToe::GameManager* manager = nullptr;
  TicTacToe::GamePlayManager* controller = nullptr;
  TicTacToe::HUDScript* hud = nullptr;
  TicTacToe::GridScript* grid = nullptr;
  int version = 0;
  // Read when the phase handler runs, not when the scene is built, so a test can still change it
  // before the game phase. It is not used when `extra` is passed.
  int pickedSize = 3;
};

}  // namespace pf::test
