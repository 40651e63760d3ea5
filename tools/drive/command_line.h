#pragma once
// One drive command a line: the command word, then arguments separated by blanks; an argument with blanks
// goes in double quotes (\" and \\ escape inside them). `type FIELD TEXT` takes the rest of the line as TEXT.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace drive {

struct Command {
  std::string name;
  std::vector<std::string> args;
};

// Empty and comment lines (starting with #) give no command; a malformed line gives an error text.
struct ParsedLine {
  std::optional<Command> command;
  std::string error;
};

ParsedLine ParseLine(std::string_view line);

}  // namespace drive
