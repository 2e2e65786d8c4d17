// The records of a batch input: read in bounded chunks from a file or standard
// input, decoded to UTF-8 and cut at the line breaks that are not inside a
// quoted field, so that memory stays flat whatever the input holds.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace gasfill::cli {

enum class TextEncoding {
    automatic,  // a byte-order mark decides; else UTF-8, and GB18030 for a line that is not UTF-8
    utf8,
    gb18030,
    utf16,  // the byte-order mark decides the byte order; little-endian without one
};

// "utf-8", "gb18030", "utf-16" (any case, also without the hyphen).
std::optional<TextEncoding> textEncodingNamed(std::string_view name);

// A record longer than this is reported as such and skipped up to its next line break.
inline constexpr std::size_t kLongestRecord = 64 * 1024;

struct BatchRecord {
    enum class Kind {
        text,       // `text` holds the record
        tooLong,    // longer than kLongestRecord; `text` is empty
        openQuote,  // a quoted field went on past kLongestRecord; `text` is empty
        // A quoted field not closed by the end of its line, where the line
        // after it is a record of its own (a stray quote): `text` holds the
        // lines from `line` to `lastLine`, and reading goes on after them.
        strayQuote,
        undecodable,  // not text of the encoding; `text` shows it with U+FFFD for the bad bytes
    };
    Kind kind = Kind::text;
    std::string text;          // UTF-8, without its line break
    std::size_t line = 0;      // the line of the input it starts on, from 1
    std::size_t lastLine = 0;  // the line it ends on
    bool fromGb18030 = false;  // read as GB18030 because it is not UTF-8
};

class BatchInput {
  public:
    // Standard input without `path` or with "-".
    BatchInput(const std::optional<std::string>& path, TextEncoding encoding);
    ~BatchInput();
    BatchInput(const BatchInput&) = delete;
    BatchInput& operator=(const BatchInput&) = delete;

    enum class Step { record, end, failed };
    // The next record into `record`, reusing its string; `failed` when the
    // input could not be opened or read, and failure() says why.
    Step next(BatchRecord& record);

    // "cannot read \"name\": <the system's error>".
    const std::string& failure() const { return failure_; }
    // "standard input" or the quoted file name.
    const std::string& name() const { return name_; }
    TextEncoding encoding() const { return encoding_; }
    // Whether the next record needs another read, which may wait for input.
    bool wouldWait() const { return position_ == chunk_.size() && !atEnd_; }

  private:
    bool fill();
    bool readRaw();
    void startDecoding();
    void decodeUtf16(bool last);
    void finishRecord(BatchRecord& record);
    void resetRecordState();
    void startLine(const BatchRecord& record);
    void scanLineAlone(char c);
    bool lineIsRecordOfItsOwn() const;
    void endBeforeLine(BatchRecord& record, bool lineBreakRead);

    std::string name_;
    std::string failure_;
    int descriptor_ = -1;
    bool ownDescriptor_ = false;
    TextEncoding encoding_;
    enum class Stream { undecided, bytes, utf16le, utf16be } stream_ = Stream::undecided;

    std::string raw_;           // bytes as read, UTF-16 only
    std::string chunk_;         // UTF-8 or GB18030 bytes to cut into records
    std::size_t position_ = 0;  // the next byte of chunk_
    bool atEnd_ = false;
    std::string utf16Carry_;  // an odd byte left at the end of a read
    char16_t highSurrogate_ = 0;

    std::size_t line_ = 1;
    bool started_ = false, inQuotes_ = false, quoteSeen_ = false, fieldStart_ = true;
    bool contentSeen_ = false, comment_ = false, overflow_ = false;

    // The line of the record now being read, as a record of its own.
    struct LineAlone {
        bool inQuotes = false, quoteSeen = false, fieldStart = true, clean = true;
        std::size_t separators = 0;
    };
    std::size_t lineStart_ = 0;  // where the line begins in the record's text
    LineAlone lineAlone_;
};

}  // namespace gasfill::cli
