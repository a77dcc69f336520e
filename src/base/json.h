#pragma once

#include <boost/json/value.hpp>
#include <cstddef>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

namespace quill {

/// A JSON value. Its `==` ignores the order of members and tells 1 from 1.0.
using Json = boost::json::value;

/// The text of one JSON value, ready to be sent or stored.
struct JsonText {
  std::string text = "null";
};

/// Parses exactly one value (RFC 8259) in UTF-8, with only JSON white space around it. Nesting is
/// limited, so no input can exhaust the stack. Of a repeated member the last counts.
std::optional<Json> parse_json(std::string_view text);

/// The member of that name; null when there is none or the value is not an object.
const Json* find_member(const Json& value, std::string_view name);

/// The member of that name, if there is one and it is a string.
std::optional<std::string_view> find_string(const Json& value, std::string_view name);

/// How often the outermost object of a valid JSON text gives the member. Parsing hides repeats.
std::size_t count_member(std::string_view text, std::string_view name);

/// Compact text, with the members of every object in ascending byte order of their names.
JsonText write_json(const Json& value);

struct RecordField {
  std::string_view name;
  const Json& value;
};

/// Compact text of an object whose own members keep the given order.
JsonText write_json_record(std::initializer_list<RecordField> fields);

}  // namespace quill
