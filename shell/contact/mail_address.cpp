/*
 * Checks an address in two stages: Decode turns the UTF-8 bytes into code points, then Parser
 * walks them with a single cursor, i_, through the local part and the @, and Domain judges what
 * remains. Working on code points lets one character test cover letters of any byte length.
 * Utf16Length stands apart from this and measures names for the forms' limits.
 */
#include "shell/contact/mail_address.h"

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

namespace Contact {

namespace {

// The text as code points; none for invalid UTF-8.
std::optional<std::vector<char32_t>> Decode(std::string_view text) {
    std::vector<char32_t> points;
    for (std::size_t i = 0; i < text.size();) {
        // The lead byte gives the length and the top bits, and each following byte adds six more.
        // For "é", bytes C3 A9, the point starts as 3 and becomes 3 * 64 + 41 = 233, U+00E9.
        const auto lead = static_cast<unsigned char>(text[i]);
        int length = 0;
        char32_t point = 0;
        if (lead < 0x80) {
            length = 1;
            point = lead;
        } else if ((lead & 0xE0u) == 0xC0) {
            length = 2;
            point = lead & 0x1Fu;
        } else if ((lead & 0xF0u) == 0xE0) {
            length = 3;
            point = lead & 0x0Fu;
        } else if ((lead & 0xF8u) == 0xF0) {
            length = 4;
            point = lead & 0x07u;
        } else {
            // A continuation byte in lead position, or a byte from F8 up, starts no character.
            return std::nullopt;
        }
        // Must come before the inner loop, which would otherwise read past the end of a text cut
        // off inside a character.
        if (i + static_cast<std::size_t>(length) > text.size()) return std::nullopt;
        for (int k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
            if ((next & 0xC0u) != 0x80) return std::nullopt;
            point = (point << 6u) | (next & 0x3Fu);
        }
        points.push_back(point);
        i += static_cast<std::size_t>(length);
    }
    return points;
}

// The gaps leave out the surrogates, the private use area up to U+F8FF and U+FDD0 to U+FDEF.
// Nothing above U+FFEF is accepted, so an emoji such as U+1F600 makes an address invalid.
bool Wide(char32_t c) {
    return (c >= 0xA0 && c <= 0xD7FF) || (c >= 0xF900 && c <= 0xFDCF) ||
           (c >= 0xFDF0 && c <= 0xFFEF);
}
bool Lower(char32_t c) {
    return c >= 'a' && c <= 'z';
}
bool Upper(char32_t c) {
    return c >= 'A' && c <= 'Z';
}
bool Digit(char32_t c) {
    return c >= '0' && c <= '9';
}
// The dot is missing on purpose of the grammar: LocalPart handles it as the separator between
// atoms.
bool Symbol(char32_t c) {
    return std::u32string_view(U"!#$%&'*+-/=?^_`{|}~").find(c) != std::u32string_view::npos;
}

// Good for one address per object, as the cursor only moves forward. It keeps a reference to the
// points, which must outlive it.
class Parser {
public:
    explicit Parser(const std::vector<char32_t>& points) : p_(points) {}

    bool Address() {
        if (!LocalPart()) return false;
        if (!Take('@')) return false;
        return Domain();
    }

private:
    [[nodiscard]] bool End() const { return i_ >= p_.size(); }
    // Past the end it gives 0, which none of the character tests accepts, so callers can look
    // ahead without checking the length.
    [[nodiscard]] char32_t Peek(std::size_t ahead = 0) const {
        return i_ + ahead < p_.size() ? p_[i_ + ahead] : 0;
    }
    bool Take(char32_t c) {
        if (End() || p_[i_] != c) return false;
        ++i_;
        return true;
    }

    // Takes atom, dot, atom and so on, and stops at the first character that fits neither.
    // "John.smith@" passes; in "john.Smith@" the second atom is empty because capitals count only
    // in the first, so it fails.
    bool LocalPart() {
        if (Peek() == '"') return Quoted();
        bool first = true;
        for (;;) {
            const std::size_t start = i_;
            while (!End() && (Lower(Peek()) || Digit(Peek()) || Symbol(Peek()) || Wide(Peek()) ||
                              (first && Upper(Peek()))))
                ++i_;
            // An empty atom: a leading dot, two dots in a row, or nothing before the @.
            if (i_ == start) return false;
            first = false;
            // Without a dot the local part is complete, and Address then checks for the @. A dot
            // directly before the @ is refused here.
            if (Peek() != '.' || Peek(1) == '@') return Peek() != '.';
            ++i_;
        }
    }

    // Blanks, tabs and line breaks are left to FoldingSpace, and the quote and the backslash to
    // Quoted.
    static bool QuotedText(char32_t c) {
        return (c >= 0x01 && c <= 0x08) || c == 0x0B || c == 0x0C || (c >= 0x0E && c <= 0x1F) ||
               c == 0x7F || c == 0x21 || (c >= 0x23 && c <= 0x5B) || (c >= 0x5D && c <= 0x7E) ||
               Wide(c);
    }
    static bool Escaped(char32_t c) {
        return (c >= 0x01 && c <= 0x09) || c == 0x0B || c == 0x0C || (c >= 0x0D && c <= 0x7F) ||
               Wide(c);
    }
    static bool Blank(char32_t c) { return c == ' ' || c == '\t'; }

    // Folding white space: optionally blanks and CR LF, then at least one blank; nothing is
    // taken when it does not fit.
    void FoldingSpace() {
        // k runs ahead on trial; i_ moves only once the whole space fits.
        std::size_t k = i_;
        while (k < p_.size() && Blank(p_[k])) ++k;
        if (k + 1 < p_.size() && p_[k] == '\r' && p_[k + 1] == '\n') {
            k += 2;
            const std::size_t blanks = k;
            while (k < p_.size() && Blank(p_[k])) ++k;
            // A line break without a blank after it does not fold. The cursor stays put, and
            // Quoted then refuses the blank or CR it finds there.
            if (k == blanks) return;
        }
        i_ = k;
    }

    // Expects the cursor on the opening quote and leaves it behind the closing one. An empty pair
    // of quotes is accepted.
    bool Quoted() {
        ++i_;
        for (;;) {
            FoldingSpace();
            if (End()) return false;
            if (Peek() == '"') {
                ++i_;
                return true;
            }
            if (Peek() == '\\') {
                // A backslash at the very end sees 0 from Peek and is refused, so the step of two
                // stays within the text.
                if (!Escaped(Peek(1))) return false;
                i_ += 2;
            } else if (QuotedText(Peek())) {
                ++i_;
            } else {
                return false;
            }
        }
    }

    static bool LabelEnd(char32_t c) { return Lower(c) || Digit(c) || Wide(c); }
    static bool LabelInside(char32_t c) {
        return LabelEnd(c) || c == '-' || c == '.' || c == '_' || c == '~';
    }

    // The rest after @: labels each followed by a dot, a last label, an optional final dot.
    // Labels may hold dots themselves, so any prefix that starts and ends well is labels
    // enough: the domain needs a dot after a label's end that a last label's start follows.
    bool Domain() const {
        // A copy, so that the final dot can be dropped without touching the shared points.
        std::vector<char32_t> s(p_.begin() + static_cast<std::ptrdiff_t>(i_), p_.end());
        if (!s.empty() && s.back() == '.') s.pop_back();
        // The shortest domain is of the form "a.b", hence three characters.
        if (s.size() < 3 || !LabelEnd(s.front()) || !LastEnd(s.back())) return false;
        for (const char32_t c : s)
            if (!LabelInside(c)) return false;
        // In "example.com" the dot at index 7 has "e" before it and "c" after it, so it passes.
        // "example.1m" fails, since the last label may not start with a digit. The bounds keep
        // both neighbours inside the text.
        for (std::size_t dot = 1; dot + 1 < s.size(); ++dot)
            if (s[dot] == '.' && LabelEnd(s[dot - 1]) && LastEnd(s[dot + 1])) return true;
        return false;
    }
    static bool LastEnd(char32_t c) { return Lower(c) || Wide(c); }

    const std::vector<char32_t>& p_;
    std::size_t i_ = 0;
};

}  // namespace

bool IsMailValid(std::string_view mail) {
    const auto points = Decode(mail);
    if (!points || points->empty()) return false;
    Parser parser(*points);
    return parser.Address();
}

std::size_t Utf16Length(std::string_view text) {
    std::size_t units = 0;
    // Counts lead bytes only: "Zoë" gives 3, and a four-byte emoji gives 2. The text is not
    // checked for valid UTF-8.
    for (const char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        if ((c & 0xC0u) == 0x80) continue;  // a continuation byte
        // Beyond the basic plane a character is a surrogate pair.
        units += (c & 0xF8u) == 0xF0 ? 2 : 1;
    }
    return units;
}

}  // namespace Contact
