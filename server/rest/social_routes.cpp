// Friends, groups and friend groups.
#include "server/rest/records.h"
#include "server/rest/routes.h"

namespace pfserver {
namespace {

// Keeps the store's order; no members gives an empty array, not null.
json::array MemberList(const std::vector<MemberEntry>& members) {
  json::array a;
  for (const auto& m : members) a.emplace_back(records::MemberItem(m));
  return a;
}

// Runs a request whose reply says how it went: "ok" with the store's message, or "error" with the refusal.
HttpResponse StatusReply(json::object o, const std::function<std::string()>& run) {
  // The store call has to happen inside `run`, since only refusals thrown there become a status
  // record. A DatabaseError is not caught here and goes on to Guard, which answers 500.
  try {
    std::string msg = run();
    o["status"] = "ok";
    o["msg"] = msg;
    return Ok(o);
  } catch (const Refusal& r) {
    // Fields the caller put in `o` beforehand survive, so a refusal still says which ids it
    // concerns. The HTTP status is the refusal's own, not 200.
    o["status"] = "error";
    o["msg"] = r.what();
    return HttpResponse{r.status(), json::Write(o)};
  }
}

// Both ids are set before `add` runs, so success and refusal replies carry them alike.
HttpResponse AddMemberReply(const std::string& group, const std::string& member,
                            const std::function<std::string()>& add) {
  json::object o;
  o["id"] = group;
  o["member_id"] = member;
  return StatusReply(std::move(o), add);
}

// Adds the two keys beside the record's own fields, at the top level. Callers pass a record built
// from the store's result, so a refusal is thrown before this function is entered and comes out as
// Guard's error reply, not as a record with status "error".
HttpResponse Done(json::object o, const char* msg) {
  o["status"] = "ok";
  o["msg"] = msg;
  return Ok(o);
}

// Echoes the request. Callers run the store action first, so this reply is reached only when the
// store did not throw.
HttpResponse ActionReply(const std::string& id, const std::string& action) {
  json::object o;
  o["id"] = id;
  o["action"] = action;
  return Ok(o);
}

using SocialOf = std::function<Social()>;

// `social` is a factory, not a shared object: handlers copy it and call it per request, so no
// Social lives on between requests. The copy matters, because the reference parameter is gone once
// registration ends.
void AddFriendRoutes(Router& router, RestContext& ctx, const SocialOf& social) {
  router.Add("POST", "/api/v1/friends",
             Authed(ctx, [social](const HttpRequest& req, const PathParams&, const UserRecord& u) {
               // Parsed outside StatusReply, so a malformed body gets Guard's plain error reply,
               // without the status and msg record.
               auto body = Body(req);
               // Starts from an empty object, so the reply holds only status and msg.
               return StatusReply(
                   {}, [&] { return social().SendFriendRequest(u.id, json::Str(body, "handle")); });
             }));

  router.Add("GET", "/api/v1/friends",
             Authed(ctx, [social](const HttpRequest&, const PathParams&, const UserRecord& u) {
               json::array a;
               for (const auto& f : social().Friends(u.id)) a.emplace_back(records::FriendItem(f));
               return Ok(a);
             }));

  router.Add("DELETE", "/api/v1/friends/{id}",
             Authed(ctx, [social](const HttpRequest&, const PathParams& p, const UserRecord& u) {
               // The result may be empty. The reply is then still 200, with the id from the path
               // and empty name and handle.
               auto f = social().RemoveFriend(u.id, p.at("id"));
               json::object o;
               o["id"] = p.at("id");
               o["name"] = f ? f->name : "";
               // Email, phone, lang and role are sent as empty strings: the keys stay present for
               // the client, but no values are disclosed.
               o["email"] = "";
               o["phone"] = "";
               o["handle"] = f ? f->handle : "";
               o["lang"] = "";
               o["role"] = "";
               // Nested object naming what was done, with the same two keys that ActionReply sends
               // at the top level.
               json::object actions;
               actions["id"] = p.at("id");
               actions["action"] = "remove";
               o["actions"] = std::move(actions);
               return Ok(o);
             }));

  router.Add("POST", "/api/v1/friends/{id}/actions",
             Authed(ctx, [social](const HttpRequest& req, const PathParams& p, const UserRecord& u) {
               auto body = Body(req);
               std::string action = json::Str(body, "action");
               // The action text goes to the store as sent; this route has no list of accepted
               // actions. A refusal skips the echo below.
               social().FriendAction(u.id, p.at("id"), action);
               return ActionReply(p.at("id"), action);
             }));
}

void AddGroupRoutes(Router& router, RestContext& ctx, const SocialOf& social) {
  router.Add("GET", "/api/v1/groups",
             Authed(ctx, [social](const HttpRequest&, const PathParams&, const UserRecord& u) {
               json::array a;
               for (const auto& g : social().Groups(u.id)) a.emplace_back(records::GroupItem(g));
               return Ok(a);
             }));

  router.Add("POST", "/api/v1/groups",
             Authed(ctx, [social](const HttpRequest& req, const PathParams&, const UserRecord& u) {
               auto body = Body(req);
               auto g = social().CreateGroup(u.id, json::Str(body, "name"), json::Str(body, "desc"),
                                             json::Str(body, "avatar"), json::Bool(body, "access"));
               // Create and search share one record builder; the second argument tells the client
               // which request the reply answers.
               return Ok(records::Groups(g, "create"));
             }));

  router.Add("POST", "/api/v1/groups/search",
             Authed(ctx, [social](const HttpRequest& req, const PathParams&, const UserRecord& u) {
               auto body = Body(req);
               // Yields at most one group, not a list. No match is a 404 here, not an empty
               // success.
               auto g = social().FindGroup(u.id, json::Str(body, "name"));
               if (!g) return ErrorReply(404, "not_found", "No group matches");
               return Ok(records::Groups(*g, "search"));
             }));

  router.Add("GET", "/api/v1/groups/{id}",
             Authed(ctx, [social](const HttpRequest&, const PathParams& p, const UserRecord& u) {
               // The caller's id goes along because the returned GroupInfo carries the caller's
               // role as well as the group's data.
               auto g = social().Group(u.id, p.at("id"));
               if (!g) return ErrorReply(404, "not_found", "No such group");
               return Ok(records::GroupItem(*g));
             }));

  router.Add("PUT", "/api/v1/groups/{id}",
             Authed(ctx, [social](const HttpRequest& req, const PathParams& p, const UserRecord& u) {
               auto body = Body(req);
               // All four fields are passed on each PUT, not just those the body contains, so this
               // route does not tell an omitted field from one the client left blank.
               auto g =
                   social().UpdateGroup(u.id, p.at("id"), json::Str(body, "name"), json::Str(body, "desc"),
                                        json::Str(body, "avatar"), json::Bool(body, "access"));
               return Done(records::GroupItem(g), "Group updated");
             }));

  router.Add("DELETE", "/api/v1/groups/{id}",
             Authed(ctx, [social](const HttpRequest&, const PathParams& p, const UserRecord& u) {
               // DeleteGroup hands back the group's data, which lets the reply describe a group
               // that can no longer be looked up.
               return Done(records::GroupItem(social().DeleteGroup(u.id, p.at("id"))), "Group deleted");
             }));

  router.Add("GET", "/api/v1/groups/{id}/info",
             Authed(ctx, [social](const HttpRequest&, const PathParams& p, const UserRecord& u) {
               // One Social serves both the group lookup and the member list below.
               auto s = social();
               auto g = s.Group(u.id, p.at("id"));
               if (!g) return ErrorReply(404, "not_found", "No such group");
               json::array members;
               // Only these two stored roles count as belonging to the group; with any other role
               // the caller is treated as an outsider.
               bool member = g->role == kAdmin || g->role == kMember;
               // A private group seen by an outsider still answers 200 with its info, but with an
               // empty members array. For example, private with role kMember lists the members,
               // private with another role gives [], and a group that is not private lists them
               // for either.
               if (!g->isPrivate || member) {
                 // Uses the "all" filter and the Member record, whereas the members route below
                 // uses "members" and MemberItem. The two replies are not interchangeable.
                 for (const auto& m : s.Members(u.id, g->id, "all")) members.emplace_back(records::Member(m));
               }
               json::object o;
               o["info"] = records::GroupItem(*g);
               o["members"] = std::move(members);
               return Ok(o);
             }));

  router.Add("POST", "/api/v1/groups/{id}/actions",
             Authed(ctx, [social](const HttpRequest& req, const PathParams& p, const UserRecord& u) {
               auto body = Body(req);
               std::string action = json::Str(body, "action");
               // Runs before the reply is built, so an action the store refuses is never echoed as
               // done.
               social().GroupAction(u.id, p.at("id"), action);
               return ActionReply(p.at("id"), action);
             }));

  router.Add("POST", "/api/v1/groups/{id}/members",
             Authed(ctx, [social](const HttpRequest& req, const PathParams& p, const UserRecord& u) {
               auto body = Body(req);
               std::string member = json::Str(body, "member_id");
               // The lambda captures by reference, which is sound because AddMemberReply calls it
               // before returning. It must not be stored or deferred in this form.
               return AddMemberReply(p.at("id"), member,
                                     [&] { return social().AddMember(u.id, p.at("id"), member); });
             }));

  router.Add("GET", "/api/v1/groups/{id}/members",
             Authed(ctx, [social](const HttpRequest&, const PathParams& p, const UserRecord& u) {
               // Same reply as the filter route below, with the filter fixed to "members".
               return Ok(MemberList(social().Members(u.id, p.at("id"), "members")));
             }));

  router.Add("GET", "/api/v1/groups/{id}/members/filter/{filter}",
             Authed(ctx, [social](const HttpRequest&, const PathParams& p, const UserRecord& u) {
               // The filter comes straight from the path; which names are accepted is up to the
               // store.
               return Ok(MemberList(social().Members(u.id, p.at("id"), p.at("filter"))));
             }));

  router.Add("DELETE", "/api/v1/groups/{id}/members/{member}",
             Authed(ctx, [social](const HttpRequest&, const PathParams& p, const UserRecord& u) {
               // The store returns the removed entry, so the reply can still describe the member
               // after removal.
               return Ok(records::MemberItem(social().RemoveMember(u.id, p.at("id"), p.at("member"))));
             }));

  router.Add("POST", "/api/v1/groups/{id}/members/{member}/actions",
             Authed(ctx, [social](const HttpRequest& req, const PathParams& p, const UserRecord& u) {
               auto body = Body(req);
               std::string action = json::Str(body, "action");
               social().MemberAction(u.id, p.at("id"), p.at("member"), action);
               // Built by hand because ActionReply has no place for member_id; a group id alone
               // would not say whom the action was applied to.
               json::object o;
               o["id"] = p.at("id");
               o["member_id"] = p.at("member");
               o["action"] = action;
               return Ok(o);
             }));
}

void AddFriendGroupRoutes(Router& router, RestContext& ctx, const SocialOf& social) {
  router.Add("GET", "/api/v1/friendgroups",
             Authed(ctx, [social](const HttpRequest&, const PathParams&, const UserRecord& u) {
               json::array a;
               for (const auto& f : social().FriendGroups(u.id)) a.emplace_back(records::FriendGroupItem(f));
               return Ok(a);
             }));

  router.Add("POST", "/api/v1/friendgroups",
             Authed(ctx, [social](const HttpRequest& req, const PathParams&, const UserRecord& u) {
               auto body = Body(req);
               // `list` is read as one string, not as a JSON array, and is handed to the store in
               // that form.
               auto f = social().CreateFriendGroup(u.id, json::Str(body, "name"), json::Str(body, "desc"),
                                                   json::Str(body, "avatar"), json::Str(body, "list"));
               // Built field by field from the created group instead of through FriendGroupItem,
               // so a change to that builder does not reach this reply.
               json::object o;
               o["name"] = f.name;
               o["list"] = f.list;
               o["id"] = f.id;
               o["desc"] = f.desc;
               o["avatar"] = f.avatar;
               return Ok(o);
             }));

  router.Add("GET", "/api/v1/friendgroups/{id}",
             Authed(ctx, [social](const HttpRequest&, const PathParams& p, const UserRecord& u) {
               auto s = social();
               // A plain value, not an optional as with Group above, so there is no 404 branch
               // here. A refusal from the store reaches the client through Guard.
               auto f = s.FriendGroup(u.id, p.at("id"));
               json::array members;
               // Members are read with the id of the group just fetched, through the same Social.
               for (const auto& m : s.FriendGroupMembers(u.id, f.id))
                 members.emplace_back(records::Member(m));
               json::object o;
               o["info"] = records::FriendGroupItem(f);
               o["members"] = std::move(members);
               return Ok(o);
             }));

  router.Add("PUT", "/api/v1/friendgroups/{id}",
             Authed(ctx, [social](const HttpRequest& req, const PathParams& p, const UserRecord& u) {
               auto body = Body(req);
               // Only the name is read from the body; a desc, avatar or list sent along has no
               // effect.
               return Done(records::FriendGroupItem(
                               social().RenameFriendGroup(u.id, p.at("id"), json::Str(body, "name"))),
                           "Friend group renamed");
             }));

  router.Add("DELETE", "/api/v1/friendgroups/{id}",
             Authed(ctx, [social](const HttpRequest&, const PathParams& p, const UserRecord& u) {
               // As with groups, the deleted record comes back from the store to fill the reply.
               return Done(records::FriendGroupItem(social().DeleteFriendGroup(u.id, p.at("id"))),
                           "Friend group deleted");
             }));

  // This path and the DELETE below use the singular "friendgroup", unlike the routes above.
  // Clients depend on the exact path, so making it plural would break them.
  router.Add("POST", "/api/v1/friendgroup/{id}/friends",
             Authed(ctx, [social](const HttpRequest& req, const PathParams& p, const UserRecord& u) {
               auto body = Body(req);
               std::string member = json::Str(body, "member_id");
               // Store refusals come back as a status record with both ids, the same as when
               // adding a group member.
               return AddMemberReply(p.at("id"), member,
                                     [&] { return social().AddToFriendGroup(u.id, p.at("id"), member); });
             }));

  router.Add(
      "DELETE", "/api/v1/friendgroup/{id}/friends/{friend}",
      Authed(ctx, [social](const HttpRequest&, const PathParams& p, const UserRecord& u) {
        // Replies with the bare member record, without the status and msg that adding returns.
        return Ok(records::MemberItem(social().RemoveFromFriendGroup(u.id, p.at("id"), p.at("friend"))));
      }));
}

}  // namespace

void AddSocialRoutes(Router& router, RestContext& ctx) {
  // Captures ctx by reference, so ctx must outlive the handlers. The local `social` itself may go
  // out of scope, since the handlers hold copies of it.
  SocialOf social = [&ctx] { return Social(ctx.store); };
  AddFriendRoutes(router, ctx, social);
  AddGroupRoutes(router, ctx, social);
  AddFriendGroupRoutes(router, ctx, social);
}

}  // namespace pfserver
