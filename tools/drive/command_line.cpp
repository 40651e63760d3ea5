/*
 * Turns one line of text into a command word and its arguments, or into an error text. ParseLine
 * trims the line and keeps a view of what is left, and NextArg takes one argument at a time off
 * its front until only blanks remain. The `type` command skips that loop: after its field, the
 * rest is one argument.
 */
#include "command_line.h"

namespace drive {
namespace {

// Reads one argument from `rest`; returns false on an unterminated quote.
bool NextArg(std::string_view& rest, std::string& out) {
  while (!rest.empty() && (rest.front() == ' ' || rest.front() == '\t')) rest.remove_prefix(1);
  out.clear();
  if (rest.empty()) return true;
  if (rest.front() != '"') {
    // A quote opens a quoted argument only as its first character; in a"b it is an ordinary one.
    size_t end = rest.find_first_of(" \t");
    out = std::string(rest.substr(0, end));
    rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end);
    return true;
  }
  rest.remove_prefix(1);
  while (!rest.empty()) {
    char c = rest.front();
    rest.remove_prefix(1);
    if (c == '"') return true;
    // The character after a backslash is taken as it is, so an escaped quote doesn't end the
    // argument.
    if (c == '\\' && !rest.empty()) {
      out += rest.front();
      rest.remove_prefix(1);
      continue;
    }
    out += c;
  }
  return false;
}

std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r' || s.back() == '\n'))
    s.remove_suffix(1);
  return s;
}

}  // namespace

ParsedLine ParseLine(std::string_view line) {
  line = Trim(line);
  if (line.empty() || line.front() == '#') return {};
  Command cmd;
  std::string_view rest = line;
  std::string arg;
  NextArg(rest, cmd.name);
  if (cmd.name == "type") {
    if (!NextArg(rest, arg)) return {std::nullopt, "unterminated quote"};
    if (arg.empty()) return {std::nullopt, "type needs a field"};
    cmd.args.push_back(arg);
    std::string_view text = Trim(rest);
    // `type Name Ann Lee` gives the text Ann Lee; quotes come off only when they enclose all of
    // it.
    if (text.size() >= 2 && text.front() == '"' && text.back() == '"') {
      std::string_view quoted = text;
      if (!NextArg(quoted, arg) || !Trim(quoted).empty()) return {std::nullopt, "unterminated quote"};
      cmd.args.push_back(arg);
    } else {
      cmd.args.emplace_back(text);
    }
    return {cmd, {}};
  }
  while (!Trim(rest).empty()) {
    if (!NextArg(rest, arg)) return {std::nullopt, "unterminated quote"};
    cmd.args.push_back(arg);
  }
  return {cmd, {}};
}

}  // namespace drive
