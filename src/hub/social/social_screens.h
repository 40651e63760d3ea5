#pragma once
// The social screens' nodes: friends, friend groups and groups. Each page starts hidden; Open() shows it.
namespace engine {
class Node;
}

namespace hub {

class FriendsManagerScript;
class FriendGroupsManagerScript;
class GroupsManagerScript;

FriendsManagerScript& BuildFriendsScreen(engine::Node& parent);
FriendGroupsManagerScript& BuildFriendGroupsScreen(engine::Node& parent);
GroupsManagerScript& BuildGroupsScreen(engine::Node& parent);

}  // namespace hub
