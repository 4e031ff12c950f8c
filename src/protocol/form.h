// URL-encoded variables: the body of every request and of every reply.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace protocol {

class Form {
public:
    // Takes any text: a broken escape stays as it is written, and a repeated name keeps its last value.
    static Form decode(std::string_view body);
    std::string encode() const;
    // How long a text is once escaped for a body.
    static std::size_t encoded_size(std::string_view text);

    Form& set(std::string name, std::string value);
    Form& set(std::string name, double number);

    bool has(std::string_view name) const;
    const std::string& operator[](std::string_view name) const;  // empty when absent

    // The usual test of a reply: `err` is present and reads as 0, as an empty one does.
    bool succeeded() const;

private:
    std::map<std::string, std::string, std::less<>> variables_;
};

}  // namespace protocol
