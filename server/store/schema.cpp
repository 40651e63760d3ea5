/*
 * Creates the tables and indexes that the stores work on, once per database. SQLite's user_version
 * number records whether that has happened: a new database reads 0, gets the whole schema in one
 * transaction and is then marked 1. Several constraints are part of the game's logic rather than
 * mere checks, because the economy and market code relies on them for upserts and single use.
 */
#include "server/store/store.h"

namespace pfserver {

void MigrateSchema(Database& db) {
  auto version = db.QueryInt("PRAGMA user_version").value_or(0);
  // A database marked 1 or higher never runs the text below again. Editing a table there affects
  // new databases alone; existing ones need a further step with a higher version number.
  if (version >= 1) return;
  // SQLite rolls back table creation and user_version together, so a failure halfway leaves the
  // version at 0 and the next start begins afresh.
  Transaction tx(db);
  // The primary keys of balances, daily and counters are the conflict targets of the upserts, and
  // that of once_keys makes ClaimOnce work. UNIQUE on listings.item_id allows a card one open
  // listing. The token columns of items stay nullable because null means "not a token", while an
  // empty tz_wallet means "no wallet". Trades and ledger lines copy ids without REFERENCES, so
  // they can outlast the listings they mention.
  db.Exec(R"SQL(
CREATE TABLE users(
  id TEXT PRIMARY KEY, handle TEXT NOT NULL UNIQUE, email TEXT UNIQUE, google_sub TEXT UNIQUE,
  password_hash TEXT, name TEXT NOT NULL, avatar TEXT NOT NULL DEFAULT '', lang TEXT NOT NULL DEFAULT 'en',
  loc TEXT NOT NULL DEFAULT '', phone TEXT NOT NULL DEFAULT '', tz TEXT NOT NULL DEFAULT 'UTC',
  kind TEXT NOT NULL DEFAULT 'player', tz_wallet TEXT NOT NULL DEFAULT '', active_deck TEXT NOT NULL DEFAULT '[]',
  rating INTEGER NOT NULL DEFAULT 1000, last_seen INTEGER NOT NULL DEFAULT 0, created_at INTEGER NOT NULL);
CREATE TABLE balances(
  user_id TEXT NOT NULL REFERENCES users(id), code TEXT NOT NULL,
  amount INTEGER NOT NULL CHECK(amount >= 0), PRIMARY KEY(user_id, code));
CREATE TABLE items(
  id TEXT PRIMARY KEY, user_id TEXT NOT NULL REFERENCES users(id), code TEXT NOT NULL, kind TEXT NOT NULL,
  level INTEGER NOT NULL DEFAULT 1, xp INTEGER NOT NULL DEFAULT 0, state TEXT NOT NULL DEFAULT '',
  tz_hash TEXT, tz_tokenid TEXT, uses INTEGER NOT NULL DEFAULT 0, runs INTEGER NOT NULL DEFAULT 0,
  wickets INTEGER NOT NULL DEFAULT 0, fours INTEGER NOT NULL DEFAULT 0, sixes INTEGER NOT NULL DEFAULT 0,
  dots INTEGER NOT NULL DEFAULT 0, created_at INTEGER NOT NULL);
CREATE INDEX items_user ON items(user_id);
CREATE TABLE ledger(
  id TEXT PRIMARY KEY, user_id TEXT NOT NULL, store_id INTEGER NOT NULL, ref_type INTEGER NOT NULL,
  ref_id TEXT NOT NULL, ref_code TEXT NOT NULL, quantity INTEGER NOT NULL, item TEXT NOT NULL,
  item_type INTEGER NOT NULL, cr INTEGER NOT NULL, description TEXT NOT NULL, inserted_at INTEGER NOT NULL);
CREATE INDEX ledger_user ON ledger(user_id);
CREATE TABLE once_keys(user_id TEXT NOT NULL, key TEXT NOT NULL, at INTEGER NOT NULL, PRIMARY KEY(user_id, key));
CREATE TABLE daily(user_id TEXT PRIMARY KEY, last_serial INTEGER NOT NULL, last_day INTEGER NOT NULL);
CREATE TABLE stats(
  user_id TEXT PRIMARY KEY, games INTEGER NOT NULL DEFAULT 0, wins INTEGER NOT NULL DEFAULT 0,
  losses INTEGER NOT NULL DEFAULT 0, ties INTEGER NOT NULL DEFAULT 0, runs INTEGER NOT NULL DEFAULT 0,
  wickets INTEGER NOT NULL DEFAULT 0, fours INTEGER NOT NULL DEFAULT 0, sixes INTEGER NOT NULL DEFAULT 0,
  balls_faced INTEGER NOT NULL DEFAULT 0, balls_bowled INTEGER NOT NULL DEFAULT 0,
  history TEXT NOT NULL DEFAULT '[]');
CREATE TABLE friends(
  user_id TEXT NOT NULL, other_id TEXT NOT NULL, state INTEGER NOT NULL, updated_at INTEGER NOT NULL,
  PRIMARY KEY(user_id, other_id));
CREATE TABLE groups_(
  id TEXT PRIMARY KEY, name TEXT NOT NULL, description TEXT NOT NULL, avatar TEXT NOT NULL,
  private INTEGER NOT NULL, created_at INTEGER NOT NULL);
CREATE TABLE group_members(
  group_id TEXT NOT NULL REFERENCES groups_(id) ON DELETE CASCADE, user_id TEXT NOT NULL REFERENCES users(id),
  role INTEGER NOT NULL, joined_at INTEGER NOT NULL, PRIMARY KEY(group_id, user_id));
CREATE TABLE friend_groups(
  id TEXT PRIMARY KEY, owner_id TEXT NOT NULL REFERENCES users(id), name TEXT NOT NULL,
  description TEXT NOT NULL, avatar TEXT NOT NULL, list TEXT NOT NULL, created_at INTEGER NOT NULL);
CREATE TABLE friend_group_members(
  group_id TEXT NOT NULL REFERENCES friend_groups(id) ON DELETE CASCADE, user_id TEXT NOT NULL REFERENCES users(id),
  PRIMARY KEY(group_id, user_id));
CREATE TABLE listings(
  id TEXT PRIMARY KEY, item_id TEXT NOT NULL UNIQUE REFERENCES items(id), seller_id TEXT NOT NULL,
  price INTEGER NOT NULL CHECK(price > 0), created_at INTEGER NOT NULL);
CREATE TABLE trades(
  id TEXT PRIMARY KEY, buyer_id TEXT NOT NULL, seller_id TEXT NOT NULL, item_id TEXT NOT NULL,
  item_code TEXT NOT NULL, price INTEGER NOT NULL, state TEXT NOT NULL, created_at INTEGER NOT NULL);
CREATE TABLE counters(name TEXT PRIMARY KEY, value INTEGER NOT NULL);
PRAGMA user_version = 1;
)SQL");
  tx.Commit();
}

}  // namespace pfserver
