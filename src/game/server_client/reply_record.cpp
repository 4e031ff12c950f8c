/*
 * Splits lists into text fields and converts a field at the moment it is read. Missing fields and
 * texts that are no number are absorbed here, so callers can ask for a position without checking
 * the length of the list.
 */
#include "game/server_client/reply_record.h"

#include "base/list.h"
#include "base/number.h"
#include "protocol/lists.h"

namespace server_client {
namespace {

std::vector<ReplyRecord> records(const protocol::Fields& fields, int record_size) {
    std::vector<ReplyRecord> result;
    // Taken by reference so that the fields of each record can be moved into its ReplyRecord.
    for (protocol::Fields& record : protocol::records_of(fields, record_size))
        result.emplace_back(std::move(record));
    return result;
}

}  // namespace

ReplyRecord::ReplyRecord(std::string_view open_list, std::string_view separator)
    : fields_(protocol::split_open(open_list, separator)) {}

std::string ReplyRecord::text(int field) const {
    return base::has_index(fields_, field) ? fields_[field] : std::string();
}

double ReplyRecord::number(int field) const {
    // A missing field arrives as empty text, which is no number and so gives 0.
    return number_in(text(field));
}

int ReplyRecord::integer(int field) const {
    return integer_in(text(field));
}

double number_in(std::string_view field) {
    return base::parse_number(field).value_or(0);
}

int integer_in(std::string_view field) {
    // Parses as a number first, so both readings accept the same texts and fall back to 0 alike.
    return base::to_int(number_in(field));
}

std::vector<ReplyRecord> open_records(std::string_view list, int record_size, std::string_view separator) {
    return records(protocol::split_open(list, separator), record_size);
}

}  // namespace server_client
