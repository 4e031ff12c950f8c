// Reads the lists in the server's replies field by field. Replies are taken as they come: a field
// that is missing, or is no number, reads as empty or 0.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace server_client {

class ReplyRecord {
public:
    explicit ReplyRecord(std::vector<std::string> fields) : fields_(std::move(fields)) {}
    ReplyRecord(std::string_view open_list, std::string_view separator);

    std::string text(int field) const;
    double number(int field) const;
    int integer(int field) const;

private:
    std::vector<std::string> fields_;
};

// A field as ReplyRecord::number and ReplyRecord::integer read it.
double number_in(std::string_view field);
int integer_in(std::string_view field);

// The complete records of a list that has separators only between its fields.
std::vector<ReplyRecord> open_records(std::string_view list, int record_size, std::string_view separator);

}  // namespace server_client
