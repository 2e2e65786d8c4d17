#include "cli/batch_rows.hpp"

#include <algorithm>
#include <new>
#include <string>
#include <vector>

#include "calculation/number_text.hpp"
#include "calculation/pressure_ratio_cache.hpp"
#include "cli/batch_header.hpp"
#include "cli/batch_line.hpp"
#include "cli/batch_totals_row.hpp"
#include "cli/console_output.hpp"
#include "cli/filling_result.hpp"
#include "cli/gas_finding_cache.hpp"
#include "cli/result_csv.hpp"
#include "cli/result_json.hpp"

namespace gasfill::cli {
namespace {

// Results go out in blocks of about this size rather than a line at a time.
constexpr std::size_t kOutputBlock = 64 * 1024;

// At most this many lines before the first record are held back while it is
// not yet known whether a header follows them.
constexpr std::size_t kMostLinesBeforeHeader = 64;

// Writes the results not yet written once they fill a block, and everything
// when the input has no more to give without waiting: a script that writes a
// line and waits for its result gets it. Only whole rows are written, and a
// file whose write fails is cut back to its last whole row.
class PendingOutput {
  public:
    // A quarter more than the block size, so the row that takes the text past 64 KiB fits without
    // a new allocation if it is under 16 KiB.
    PendingOutput() { text_.reserve(kOutputBlock + kOutputBlock / 4); }

    // The reference stays good for the life of this object, since flush() empties the string but
    // does not replace it. The JSON writer relies on that.
    std::string& text() { return text_; }

    void headerDone() { rowEnds_.push_back({text_.size(), true}); }
    void rowDone(const BatchInput& input) {
        rowEnds_.push_back({text_.size(), false});
        if (text_.size() >= kOutputBlock || input.wouldWait()) flush();
    }

    // Drops what was added after the last whole row (a row cut short by a
    // failure while it was being made).
    void dropUnfinishedRow() { text_.resize(rowEnds_.empty() ? 0 : rowEnds_.back().end); }

    void flush() {
        if (text_.empty()) return;
        try {
            writeStandardOutput(text_);
        } catch (OutputFailure& failure) {
            if (!failure.readerLeft) keepWholeRows(failure);
            throw;
        }
        countRows(rowEnds_.size());
        text_.clear();
        rowEnds_.clear();
    }

  private:
    struct RowEnd {
        std::size_t end;  // in text_
        bool header;
    };

    void countRows(std::size_t whole) {
        for (std::size_t i = 0; i < whole; ++i) (rowEnds_[i].header ? headerWritten_ : rows_) += 1;
    }

    // A file that took part of the text is cut back to the end of the last
    // row that went out whole, and the message says what it holds.
    void keepWholeRows(OutputFailure& failure) {
        std::size_t whole = 0;
        while (whole < rowEnds_.size() && rowEnds_[whole].end <= failure.written) ++whole;
        const std::size_t kept = whole == 0 ? 0 : rowEnds_[whole - 1].end;
        if (!cutStandardOutputBack(failure.written - kept)) return;
        countRows(whole);
        failure.error += "; the file was cut back to its last whole row and holds, of this batch, ";
        if (headerWritten_ > 0) failure.error += "the header and ";
        failure.error += std::to_string(rows_) + (rows_ == 1 ? " row" : " rows");
    }

    std::string text_;
    std::vector<RowEnd> rowEnds_;
    std::size_t rows_ = 0, headerWritten_ = 0;  // rows in the output so far
};

std::string recordProblem(const BatchRecord& record, TextEncoding encoding) {
    switch (record.kind) {
        case BatchRecord::Kind::text:
            break;
        case BatchRecord::Kind::tooLong:
            return "the line is longer than 64 KiB";
        case BatchRecord::Kind::openQuote:
            return "a quoted field is not closed within 64 KiB";
        case BatchRecord::Kind::strayQuote: {
            const std::string lines = record.lastLine == record.line
                                          ? "line " + std::to_string(record.line)
                                          : "lines " + std::to_string(record.line) + "–" +
                                                std::to_string(record.lastLine);
            return "a quoted field is not closed by the end of " + lines +
                   ", and the next line is a record of its own: the quote is taken as a stray one "
                   "and " +
                   lines + " as one faulty record";
        }
        case BatchRecord::Kind::undecodable:
            if (encoding == TextEncoding::utf8)
                return "line " + std::to_string(record.line) +
                       " is not UTF-8 text, which --encoding utf-8 says the input is; without "
                       "--encoding a line that is not UTF-8 is read as GB18030 (GBK)";
            return "line " + std::to_string(record.line) +
                   " is not UTF-8, GB18030 or UTF-16 text (see --encoding)";
    }
    return {};
}

// A line held back before the first record until it is known whether a
// header follows it.
struct HeldLine {
    std::size_t line = 0;
    std::string text;
    std::vector<std::string> fields;
    std::string problem;  // a line that could not be read; kept whatever follows
};

class BatchRows {
  public:
    // jsonWriter_ is built on output_'s string, so output_ has to stay declared before it.
    BatchRows(BatchInput& input, const BatchOptions& options)
        : input_(input), options_(options), json_(options.json), jsonWriter_(output_.text()) {
        layout_.lineColumn = layout_.tareColumns = layout_.inputColumns = true;
    }

    int run() {
        try {
            return readAll();
        } catch (const std::bad_alloc&) {
            // The rows made before are whole and true: they go out.
            output_.dropUnfinishedRow();
            output_.flush();
            reportError("out of memory at line " + std::to_string(line_) + " of " + input_.name() +
                        ": the batch stopped there; the rows written are whole");
            return kExitIoError;
        }
    }

  private:
    int readAll() {
        if (options_.bom) output_.text() += "\xEF\xBB\xBF";
        BatchRecord record;
        while (true) {
            const BatchInput::Step step = input_.next(record);
            if (step == BatchInput::Step::failed) {
                // The rows of the records read so far are whole and true.
                if (releaseHeld()) output_.flush();
                reportError(input_.failure());
                return kExitIoError;
            }
            if (step == BatchInput::Step::end) break;
            line_ = record.line;
            if (!take(record)) {
                output_.flush();
                return kExitInputError;
            }
        }
        if (!releaseHeld()) {
            output_.flush();
            return kExitInputError;
        }
        startOutput(nullptr);
        output_.flush();
        return allOk_ ? kExitOk : kExitInputError;
    }

    // The output's header, once the first record shows which columns there are.
    void startOutput(const BatchFilling* firstFilling) {
        if (started_) return;
        started_ = true;
        if (!columns_) columns_ = defaultColumns();
        // Without a header, the pressure column when the first filling has one.
        layout_.pressureColumn = columns_->fromHeader
                                     ? columns_->of(BatchColumn::pressure).has_value()
                                     : firstFilling && firstFilling->pressure.has_value();
        if (json_) return;
        for (const std::size_t i : columns_->passedThrough)
            layout_.extraNames.push_back(columns_->nameOf(i));
        if (firstFilling && !columns_->fromHeader)
            for (std::size_t i = 0; i < firstFilling->extra.size(); ++i)
                layout_.extraNames.push_back(columns_->nameOf(kBatchColumnCount + i));
        output_.text() += resultCsvHeader(layout_);
        output_.headerDone();
        totalsRow_.emplace(layout_);
    }

    void badRow(std::size_t line, std::string_view text, std::string_view problem) {
        // A bad record can come first, and its row needs the header above it.
        startOutput(nullptr);
        allOk_ = false;
        if (json_)
            jsonWriter_.writeBadLine(line, text, problem);
        else
            appendBadLineCsvRow(output_.text(), layout_, line, text, problem);
        output_.rowDone(input_);
    }

    void totals(std::size_t line) {
        startOutput(nullptr);
        const std::vector<std::string>& fields = parsed_.fields;
        const std::string& label =
            *std::ranges::find_if(fields, [](const std::string& f) { return !f.empty(); });
        if (json_) {
            appendTotalsJsonLine(output_.text(), line, label, fields);
        } else {
            TotalsLine totals{label, {}, {}};
            for (std::size_t i = 0; i < kBatchColumnCount; ++i) {
                const auto position = columns_->position[i];
                if (position && *position < fields.size()) totals.typed[i] = fields[*position];
            }
            for (const std::size_t i : columns_->passedThrough)
                totals.extra.push_back(i < fields.size() ? std::string_view(fields[i]) : "");
            totalsRow_->append(output_.text(), line, totals);
        }
        output_.rowDone(input_);
    }

    void stop(std::size_t line, std::string_view problem) {
        reportError(input_.name() + " line " + std::to_string(line) + ": " + std::string(problem));
    }

    bool beforeHeader() const { return !columns_ && !started_; }

    // A line that cannot be a filling in the order without a header: fewer
    // than three fields (a title, a one-cell note), or neither a temperature
    // nor a volume where they would stand.
    static bool isPreamble(const std::vector<std::string>& fields) {
        const auto filled = std::ranges::count_if(fields, [](const auto& f) { return !f.empty(); });
        if (filled < 3) return true;
        return !readTemperature(fields[1]) && !readVolume(fields[2]);
    }

    // Three filled fields or more, none of them a number: a header, or a
    // record that would give no result anyway.
    static bool isTextsOnly(const std::vector<std::string>& fields) {
        std::size_t filled = 0;
        for (const std::string& field : fields) {
            if (field.empty()) continue;
            ++filled;
            if (readNumber(field) || readTemperature(field) || readVolume(field)) return false;
        }
        return filled >= 3;
    }

    // The lines held back, read as records: no header came. false when the
    // batch cannot go on.
    bool releaseHeld() {
        if (held_.empty()) return true;
        for (const HeldLine& line : held_) {
            // A listed gas first makes it a filling with faulty numbers.
            if (!line.problem.empty() || !isTextsOnly(line.fields) ||
                gases_.find(line.fields.front()).finding.found.match)
                continue;
            stop(line.line, unknownHeaderProblem(line.fields));
            held_.clear();
            return false;
        }
        std::vector<HeldLine> held = std::move(held_);
        held_.clear();
        // The record being read waits in `current` while the held lines go first.
        std::vector<std::string> current = std::move(parsed_.fields);
        for (HeldLine& line : held) {
            if (!line.problem.empty()) {
                badRow(line.line, line.text, line.problem);
                continue;
            }
            parsed_.fields = std::move(line.fields);
            if (!takeFields(line.line, line.text, false)) return false;
        }
        parsed_.fields = std::move(current);
        return true;
    }

    void tellAssumedOrder() {
        if (toldAssumedOrder_) return;
        toldAssumedOrder_ = true;
        writeStandardError("gasfill-cli: " + input_.name() +
                           " has no header line naming its columns: its fields are read as " +
                           std::string(defaultOrderText()) + ", in that order\n");
    }

    // A line that names the columns. false when the batch cannot go on.
    bool takeHeader(std::size_t line) {
        std::string problem;
        if (beforeHeader()) {
            columns_ = headerColumns(parsed_.fields, problem);
            if (!columns_) {
                stop(line, problem);
                return false;
            }
            headerLine_ = line;
            std::size_t skipped = 0;
            for (const HeldLine& heldLine : held_) skipped += heldLine.problem.empty() ? 1 : 0;
            if (skipped > 0)
                writeStandardError("gasfill-cli: " + input_.name() + ": the header is line " +
                                   std::to_string(line) + "; " + std::to_string(skipped) +
                                   (skipped == 1 ? " line above it is" : " lines above it are") +
                                   " skipped as a title or a note\n");
            startOutput(nullptr);
            // Lines above it that could not be read at all are still faults.
            for (const HeldLine& heldLine : held_)
                if (!heldLine.problem.empty())
                    badRow(heldLine.line, heldLine.text, heldLine.problem);
            held_.clear();
            return true;
        }
        if (!columns_ || !columns_->fromHeader) {
            stop(line, "this line names the columns, but the lines above it were read as " +
                           std::string(defaultOrderText()) +
                           ", in that order: put the header first");
            return false;
        }
        auto again = repeatedHeaderColumns(*columns_, parsed_.fields, problem);
        if (!again) {
            stop(line, problem + " (the header is line " + std::to_string(headerLine_) + ")");
            return false;
        }
        columns_ = std::move(again);
        return true;
    }

    // false when the batch cannot go on.
    bool take(const BatchRecord& record) {
        if (record.fromGb18030 && !toldGb18030_) {
            toldGb18030_ = true;
            writeStandardError("gasfill-cli: " + input_.name() + " is not UTF-8 at line " +
                               std::to_string(record.line) +
                               ": read as GB18030 (GBK); --encoding sets the encoding\n");
        }
        std::string problem;
        if (record.kind != BatchRecord::Kind::text) {
            problem = recordProblem(record, input_.encoding());
        } else {
            if (!separator_) {
                std::string_view content = record.text;
                while (!content.empty() && (content.front() == ' ' || content.front() == '\t'))
                    content.remove_prefix(1);
                if (!content.empty() && content.front() != '#') separator_ = separatorOf(content);
            }
            readBatchLine(record.text, separator_.value_or(','), parsed_);
            if (parsed_.kind == BatchLineKind::skipped) return true;
            if (parsed_.kind == BatchLineKind::bad) problem = parsed_.problem;
        }
        if (!problem.empty()) {
            if (beforeHeader() && held_.size() < kMostLinesBeforeHeader) {
                held_.push_back({record.line, record.text, {}, problem});
                return true;
            }
            badRow(record.line, record.text, problem);
            return true;
        }
        return takeFields(record.line, record.text, true);
    }

    // The fields of `parsed_`. false when the batch cannot go on.
    bool takeFields(std::size_t line, std::string_view text, bool mayHold) {
        if (isHeaderRow(parsed_.fields)) return takeHeader(line);
        if (beforeHeader() && mayHold && isPreamble(parsed_.fields) &&
            held_.size() < kMostLinesBeforeHeader) {
            held_.push_back({line, std::string(text), parsed_.fields, {}});
            return true;
        }
        if (!columns_ && !releaseHeld()) return false;
        if (isTotalsRow(parsed_.fields)) {
            totals(line);
            return true;
        }
        if (!columns_) columns_ = defaultColumns();
        std::string problem;
        if (!readFilling(*columns_, parsed_.fields, filling_, problem)) {
            badRow(line, text, problem);
            return true;
        }
        if (!columns_->fromHeader) tellAssumedOrder();
        startOutput(&filling_);
        std::optional<std::string_view> tare = options_.tare;
        if (filling_.tare) tare = filling_.tare;
        const CachedFinding& gas = gases_.find(filling_.gas);
        // The default pressure only for the gases the pressure rule is for: a
        // pressure the line itself gives is never left out.
        std::optional<std::string_view> pressure = filling_.pressure;
        if (!pressure && options_.workingPressure && gas.fillsByPressure)
            pressure = options_.workingPressure;
        const FillingRequest request{filling_.gas, filling_.temperature, filling_.volume,
                                     pressure,     std::nullopt,         tare};
        const FillingResult result = computeFilling(request, gas.finding, &solves_);
        allOk_ = allOk_ && result.ok();
        const std::string note = answerNote(result.answer);
        if (json_)
            jsonWriter_.write({result, line, note, filling_.extra});
        else
            appendResultCsvRow(output_.text(), layout_, line, result, note, filling_.extra);
        output_.rowDone(input_);
        return true;
    }

    BatchInput& input_;
    const BatchOptions& options_;
    const bool json_;
    PendingOutput output_;
    ResultJsonWriter jsonWriter_;
    CsvLayout layout_;
    std::optional<TotalsCsvRow> totalsRow_;
    std::optional<BatchColumns> columns_;
    std::size_t headerLine_ = 0, line_ = 0;
    std::vector<HeldLine> held_;
    std::optional<char> separator_;
    BatchLine parsed_;
    BatchFilling filling_;
    GasFindingCache gases_;
    PressureRatioCache solves_;
    bool started_ = false, allOk_ = true, toldGb18030_ = false, toldAssumedOrder_ = false;
};

}  // namespace

int writeBatchRows(BatchInput& input, const BatchOptions& options) {
    return BatchRows(input, options).run();
}

}  // namespace gasfill::cli
