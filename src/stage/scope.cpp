/*
 * Fills the braces in a layout text with values. expand() cuts out what stands between two braces,
 * and evaluate() tries it as a name, then as a value with a fallback after "?", then as a number
 * to pad after ":", and last as arithmetic. Names are looked up from the innermost scope outwards.
 * An expression that cannot be worked out throws a LayoutError.
 */
#include "stage/scope.h"

#include <algorithm>
#include <cmath>

#include "base/number.h"
#include "base/text.h"
#include "stage/element.h"

namespace stage {
namespace {

// Sums, products, brackets and floor() over numbers and the names of a scope.
class Arithmetic {
public:
    Arithmetic(std::string_view expression, const Scope& scope)
        : whole_(expression), rest_(expression), scope_(scope) {}

    // The whole expression must be used up: the ")" left over in "2)" is an error.
    double value() {
        const double result = sum();
        if (!rest_.empty()) fail();
        return result;
    }

private:
    // sum() asks product() for its terms and product() asks factor(), which makes "*", "/" and "%"
    // bind tighter. The loops work from the left, so "7-2-1" is 4.
    double sum() {
        for (double total = product();;) {
            if (take("+")) {
                total += product();
            } else if (take("-")) {
                total -= product();
            } else {
                return total;
            }
        }
    }

    double product() {
        for (double total = factor();;) {
            if (take("*")) {
                total *= factor();
            } else if (take("/")) {
                total /= factor();
            } else if (take("%")) {
                // fmod() keeps the sign of the left side: -1 % 3 is -1, not 2.
                total = std::fmod(total, factor());
            } else {
                return total;
            }
        }
    }

    double factor() {
        if (take("-")) return -factor();
        if (take("(")) return bracketed();
        if (take("floor(")) return std::floor(bracketed());

        // The take() calls above have already skipped the spaces, so the word begins at once.
        const std::string_view word = rest_.substr(0, rest_.find_first_of("+-*/%() "));
        rest_.remove_prefix(word.size());
        const std::string* const named = scope_.find(word);
        const auto number = base::parse_number(named ? *named : word);
        if (!number) fail();
        return *number;
    }

    double bracketed() {
        const double inner = sum();
        if (!take(")")) fail();
        return inner;
    }

    // Spaces are dropped even when the token does not match, so those at the end do not trip the
    // check in value().
    bool take(std::string_view token) {
        while (rest_.starts_with(' ')) rest_.remove_prefix(1);
        if (!rest_.starts_with(token)) return false;
        rest_.remove_prefix(token.size());
        return true;
    }

    [[noreturn]] void fail() const { throw LayoutError(base::cat("cannot work out {", whole_, "}")); }

    std::string_view whole_;
    std::string_view rest_;
    const Scope& scope_;
};

}  // namespace

void Scope::set(std::string_view name, std::string value) {
    for (auto& [known, old] : values_) {
        if (known != name) continue;
        old = std::move(value);
        return;
    }
    // Only a view of the name is kept, so its characters must outlive the scope.
    values_.emplace_back(name, std::move(value));
}

// An inner value hides an outer one of the same name. The pointer may dangle once set() adds a
// name to the scope that holds the value.
const std::string* Scope::find(std::string_view name) const {
    for (const auto& [known, value] : values_) {
        if (known == name) return &value;
    }
    return outer_ ? outer_->find(name) : nullptr;
}

std::string Scope::expand(std::string_view text) const {
    std::string out;
    for (auto open = text.find('{'); open != std::string_view::npos; open = text.find('{')) {
        const auto close = text.find('}', open);
        if (close == std::string_view::npos) throw LayoutError(base::cat("unclosed brace in '", text, "'"));
        out += text.substr(0, open);
        out += evaluate(text.substr(open + 1, close - open - 1));
        // Scanning goes on after the closing brace, so braces inside an inserted value are left as
        // they are.
        text.remove_prefix(close + 1);
    }
    return out += text;
}

std::string Scope::evaluate(std::string_view expression) const {
    // A plain name gives its text untouched, so it need not be a number.
    if (const std::string* const value = find(expression)) return *value;
    if (const auto mark = expression.find('?'); mark != std::string_view::npos) {
        const std::string first = evaluate(expression.substr(0, mark));
        // Splitting at "?" before ":" means that in "a?b:2" the padding applies to b alone.
        return first.empty() ? evaluate(expression.substr(mark + 1)) : first;
    }
    if (const auto mark = expression.find(':'); mark != std::string_view::npos) {
        const std::string digits = evaluate(expression.substr(0, mark));
        // With n at 7, "{n:3}" needs 3 - 1 = 2 zeros and gives "007".
        return base::repeat("0", base::to_int(expression.substr(mark + 1)) - base::utf16_length(digits)) +
               digits;
    }
    return base::number_text(Arithmetic(expression, *this).value());
}

}  // namespace stage
