#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace ondavel {

// Header lines in the order given. Names compare without regard to case, as HTTP wants; a name may appear more
// than once in a reply.
class HttpHeaders {
public:
    using Field = std::pair<std::string, std::string>;

    HttpHeaders() = default;
    HttpHeaders(std::initializer_list<Field> fields);

    // Drops every field called `name` and appends one of `value`.
    HttpHeaders& set(std::string_view name, std::string value);
    // Appends a field, keeping any of the same name.
    HttpHeaders& add(std::string name, std::string value);
    // The value of the first field called `name`.
    std::optional<std::string_view> find(std::string_view name) const;
    bool contains(std::string_view name) const { return find(name).has_value(); }
    void clear() { _fields.clear(); }

    bool empty() const { return _fields.empty(); }
    std::size_t size() const { return _fields.size(); }
    auto begin() const { return _fields.begin(); }
    auto end() const { return _fields.end(); }

private:
    std::vector<Field> _fields;
};

}  // namespace ondavel
