/*
 * Parses JSON with Boost.JSON, and writes it with code of its own that fixes the order of members.
 * `append_value` sends each value to the writer for its kind, and the writers for objects and
 * arrays call it again for what they hold. Sorted objects and records in a given order meet in
 * `append_fields`. `count_member` reads the raw text instead of a parsed value, in which repeated
 * members are already lost.
 */
#include "base/json.h"

#include <array>
#include <boost/json/parse.hpp>
#include <boost/json/serializer.hpp>
#include <map>
#include <span>
#include <vector>

namespace quill {
namespace {

// The writers recurse with the nesting, so this also bounds their stack use for values that came
// from `parse_json`.
constexpr std::size_t kMaxDepth = 128;

/// The length of the string token at the start of a valid JSON text, both quotes included.
std::size_t string_token_length(std::string_view text) {
  // A backslash takes the next character with it, so an escaped quote does not end the token. The
  // text must be valid, as only a closing quote stops the loop.
  std::size_t end = 1;
  while (text[end] != '"') end += text[end] == '\\' ? 2 : 1;
  return end + 1;
}

void append_scalar(std::string& out, const Json& value) {
  // Room for the rest of a document too, so that a long string is not copied again as it grows.
  constexpr std::size_t kSpareRoom = 1024;
  if (value.is_string() && value.get_string().size() > kSpareRoom) {
    out.reserve(out.size() + value.get_string().size() + kSpareRoom);
  }

  boost::json::serializer serializer;
  serializer.reset(&value);
  std::array<char, 4096> buffer{};
  while (!serializer.done()) out += serializer.read(buffer.data(), buffer.size());
}

void append_value(std::string& out, const Json& value);

void append_fields(std::string& out, std::span<const RecordField> fields) {
  out += '{';
  for (const auto& field : fields) {
    if (&field != fields.data()) out += ',';
    append_scalar(out, Json(field.name));
    out += ':';
    append_value(out, field.value);
  }
  out += '}';
}

void append_object(std::string& out, const boost::json::object& object) {
  // Holds only views and pointers into the object. Names compare as unsigned bytes, so "Z" comes
  // before "a".
  std::map<std::string_view, const Json*> sorted;
  for (const auto& member : object) sorted.emplace(member.key(), &member.value());

  std::vector<RecordField> fields;
  fields.reserve(sorted.size());
  for (const auto& [name, value] : sorted) fields.push_back({name, *value});
  append_fields(out, fields);
}

void append_array(std::string& out, const boost::json::array& array) {
  out += '[';
  for (const auto& element : array) {
    if (&element != array.data()) out += ',';
    append_value(out, element);
  }
  out += ']';
}

void append_value(std::string& out, const Json& value) {
  if (value.is_object()) {
    append_object(out, value.get_object());
  } else if (value.is_array()) {
    append_array(out, value.get_array());
  } else {
    append_scalar(out, value);
  }
}

}  // namespace

std::optional<Json> parse_json(std::string_view text) {
  boost::json::parse_options options;
  options.max_depth = kMaxDepth;
  boost::json::error_code error;
  Json value = boost::json::parse(text, error, {}, options);
  if (error) return std::nullopt;
  return value;
}

const Json* find_member(const Json& value, std::string_view name) {
  return value.is_object() ? value.get_object().if_contains(name) : nullptr;
}

std::optional<std::string_view> find_string(const Json& value, std::string_view name) {
  const Json* member = find_member(value, name);
  if (member == nullptr || !member->is_string()) return std::nullopt;
  // The view points into `value` and must not outlive it.
  return std::string_view(member->get_string());
}

std::size_t count_member(std::string_view text, std::string_view name) {
  std::size_t count = 0;
  int depth = 0;
  std::string_view token;
  std::string_view last_string;
  for (; !text.empty(); text.remove_prefix(token.size())) {
    token = text.substr(0, text.front() == '"' ? string_token_length(text) : 1);
    if (token.front() == '"') last_string = token;
    if (token == "{") ++depth;
    if (token == "}") --depth;
    // The name is parsed, because it may be spelled with escapes.
    if (token == ":" && depth == 1 && parse_json(last_string) == Json(name)) ++count;
  }
  return count;
}

JsonText write_json(const Json& value) {
  std::string out;
  append_value(out, value);
  return {std::move(out)};
}

// Only the outermost object keeps the given order; objects inside the fields are sorted.
JsonText write_json_record(std::initializer_list<RecordField> fields) {
  std::string out;
  append_fields(out, fields);
  return {std::move(out)};
}

}  // namespace quill
