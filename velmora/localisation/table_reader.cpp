/*
 * Splits table text into rows in a single forward pass. ReadAll looks at the character at pos_ to
 * choose between a line end, an empty cell, a quoted cell and an unquoted one; the cell readers
 * leave pos_ just after what they took. Cells gather in row_ until EndRow moves them to rows_.
 */
#include "velmora/localisation/table_reader.h"

namespace Velmora::Localisation {

namespace {

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

[[nodiscard]] bool IsLineEnd(char c) {
    return c == '\r' || c == '\n';
}

class RowReader {
public:
    explicit RowReader(std::string_view text) : text_(text) {
        if (text_.substr(0, ByteOrderMark.size()) == ByteOrderMark) pos_ = ByteOrderMark.size();
    }

    std::vector<TableRow> ReadAll() {
        while (!AtEnd()) {
            const char c = text_[pos_];
            if (IsLineEnd(c)) {
                ++pos_;
                EndRow();
            } else if (c == ',') {
                ++pos_;
                // A comma met here has no cell before it: "a,,b" gives a, an empty cell and b,
                // while "a," gives only a.
                row_.emplace_back();
            } else if (c == '"' || c == '\'') {
                ++pos_;
                row_.push_back(QuotedCell(c));
                // Uses up the separator after the cell; otherwise the loop would read it as
                // another empty cell.
                SkipComma();
            } else {
                row_.push_back(UnquotedCell());
                SkipComma();
            }
        }
        // The last row may end without a line end.
        EndRow();
        return std::move(rows_);
    }

private:
    [[nodiscard]] bool AtEnd() const { return pos_ >= text_.size(); }

    void EndRow() {
        // "\r\n" ends a row twice, and the second time row_ is empty. A row holding just "" has
        // one empty cell and is kept.
        if (!row_.empty()) rows_.push_back(std::move(row_));
        row_.clear();
    }

    void SkipComma() {
        if (!AtEnd() && text_[pos_] == ',') ++pos_;
    }

    std::string QuotedCell(char quote) {
        std::string cell;
        while (!AtEnd()) {
            const char c = text_[pos_++];
            if (c != quote) {
                cell += c;
            } else if (!AtEnd() && text_[pos_] == quote) {
                cell += quote;
                ++pos_;
            } else {
                return cell;
            }
        }
        // Unclosed up to the end: a separator as the very last character still only separates.
        if (!cell.empty() && (cell.back() == ',' || IsLineEnd(cell.back()))) cell.pop_back();
        return cell;
    }

    std::string UnquotedCell() {
        // The first character is neither a comma nor a line end, so each call advances. Quotes
        // further in are plain text, as in don't.
        const std::size_t start = pos_;
        while (!AtEnd() && text_[pos_] != ',' && !IsLineEnd(text_[pos_])) ++pos_;
        return std::string(text_.substr(start, pos_ - start));
    }

    std::string_view text_;
    std::size_t pos_ = 0;
    TableRow row_;
    std::vector<TableRow> rows_;
};

}  // namespace

std::vector<TableRow> ReadTableRows(std::string_view text) {
    return RowReader(text).ReadAll();
}

}  // namespace Velmora::Localisation
