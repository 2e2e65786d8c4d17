#include "cli/batch_rows.hpp"

#include <string>

#include "calculation/pressure_ratio_cache.hpp"
#include "cli/batch_header.hpp"
#include "cli/batch_line.hpp"
#include "cli/console_output.hpp"
#include "cli/filling_result.hpp"
#include "cli/gas_finding_cache.hpp"
#include "cli/result_csv.hpp"
#include "cli/result_json.hpp"

namespace gasfill::cli {
namespace {

// Results go out in blocks of about this size rather than a line at a time.
constexpr std::size_t kOutputBlock = 64 * 1024;

// Writes the results not yet written once they fill a block, and everything
// when the input has no more to give without waiting: a script that writes a
// line and waits for its result gets it. Only whole rows are written.
class PendingOutput {
  public:
    PendingOutput() { text_.reserve(kOutputBlock + kOutputBlock / 4); }

    std::string& text() { return text_; }

    void rowDone(const BatchInput& input) {
        if (text_.size() >= kOutputBlock || input.wouldWait()) flush();
    }

    void flush() {
        if (text_.empty()) return;
        writeStandardOutput(text_);
        text_.clear();
    }

  private:
    std::string text_;
};

std::string_view recordProblem(const BatchRecord& record) {
    switch (record.kind) {
        case BatchRecord::Kind::text:
            break;
        case BatchRecord::Kind::tooLong:
            return "the line is longer than 64 KiB";
        case BatchRecord::Kind::openQuote:
            return "a quoted field is not closed within 64 KiB";
        case BatchRecord::Kind::undecodable:
            return "the line is not UTF-8, GB18030 or UTF-16 text (see --encoding)";
    }
    return {};
}

class BatchRows {
  public:
    BatchRows(BatchInput& input, const BatchOptions& options)
        : input_(input), options_(options), json_(options.json), jsonWriter_(output_.text()) {
        layout_.lineColumn = layout_.tareColumns = layout_.inputColumns = true;
    }

    int run() {
        if (options_.bom) output_.text() += "\xEF\xBB\xBF";
        BatchRecord record;
        while (true) {
            const BatchInput::Step step = input_.next(record);
            if (step == BatchInput::Step::failed) {
                // The rows of the records read so far are whole and true.
                output_.flush();
                reportError(input_.failure());
                return kExitIoError;
            }
            if (step == BatchInput::Step::end) break;
            if (!take(record)) {
                output_.flush();
                return kExitInputError;
            }
        }
        startOutput(nullptr);
        output_.flush();
        return allOk_ ? kExitOk : kExitInputError;
    }

  private:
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
        for (std::size_t i = 0; i < columns_->headerNames.size(); ++i)
            if (!columns_->isKnown(i)) layout_.extraNames.push_back(columns_->nameOf(i));
        if (firstFilling && !columns_->fromHeader)
            for (std::size_t i = 0; i < firstFilling->extra.size(); ++i)
                layout_.extraNames.push_back(columns_->nameOf(kBatchColumnCount + i));
        output_.text() += resultCsvHeader(layout_);
        output_.rowDone(input_);
    }

    void badRow(std::size_t line, std::string_view text, std::string_view problem) {
        startOutput(nullptr);
        allOk_ = false;
        if (json_)
            jsonWriter_.writeBadLine(line, text, problem);
        else
            appendBadLineCsvRow(output_.text(), layout_, line, text, problem);
        output_.rowDone(input_);
    }

    // false when the batch cannot go on.
    bool take(const BatchRecord& record) {
        if (record.fromGb18030 && !toldGb18030_) {
            toldGb18030_ = true;
            writeStandardError("gasfill-cli: " + input_.name() + " is not UTF-8 at line " +
                               std::to_string(record.line) +
                               ": read as GB18030 (GBK); --encoding sets the encoding\n");
        }
        if (record.kind != BatchRecord::Kind::text) {
            badRow(record.line, record.text, recordProblem(record));
            return true;
        }
        if (!separator_) {
            std::string_view content = record.text;
            while (!content.empty() && (content.front() == ' ' || content.front() == '\t'))
                content.remove_prefix(1);
            if (!content.empty() && content.front() != '#') separator_ = separatorOf(content);
        }
        readBatchLine(record.text, separator_.value_or(','), parsed_);
        if (parsed_.kind == BatchLineKind::skipped) return true;
        if (parsed_.kind == BatchLineKind::bad) {
            badRow(record.line, record.text, parsed_.problem);
            return true;
        }
        if (!started_ && !columns_ && isHeaderRow(parsed_.fields)) {
            std::string problem;
            columns_ = headerColumns(parsed_.fields, problem);
            if (!columns_) {
                reportError(input_.name() + " line " + std::to_string(record.line) + ": " +
                            problem);
                return false;
            }
            startOutput(nullptr);
            return true;
        }
        if (!columns_) columns_ = defaultColumns();
        std::string problem;
        if (!readFilling(*columns_, parsed_.fields, filling_, problem)) {
            badRow(record.line, record.text, problem);
            return true;
        }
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
            jsonWriter_.write({result, record.line, note, filling_.extra});
        else
            appendResultCsvRow(output_.text(), layout_, record.line, result, note, filling_.extra);
        output_.rowDone(input_);
        return true;
    }

    BatchInput& input_;
    const BatchOptions& options_;
    const bool json_;
    PendingOutput output_;
    ResultJsonWriter jsonWriter_;
    CsvLayout layout_;
    std::optional<BatchColumns> columns_;
    std::optional<char> separator_;
    BatchLine parsed_;
    BatchFilling filling_;
    GasFindingCache gases_;
    PressureRatioCache solves_;
    bool started_ = false, allOk_ = true, toldGb18030_ = false;
};

}  // namespace

int writeBatchRows(BatchInput& input, const BatchOptions& options) {
    return BatchRows(input, options).run();
}

}  // namespace gasfill::cli
