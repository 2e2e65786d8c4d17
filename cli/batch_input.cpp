#include "cli/batch_input.hpp"

#include <fcntl.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <utility>

#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

#include "catalogue/utf8_decode.hpp"
#include "cli/gb18030_text.hpp"
#include "cli/terminal_text.hpp"

namespace gasfill::cli {
namespace {

constexpr std::size_t kReadSize = 64 * 1024;
constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

#ifdef _WIN32
int openForReading(const std::string& path) {
    return _open(path.c_str(), _O_RDONLY | _O_BINARY);
}
long readSome(int descriptor, char* into, std::size_t size) {
    return _read(descriptor, into, static_cast<unsigned>(size));
}
void closeDescriptor(int descriptor) {
    _close(descriptor);
}
// The C runtime's text mode would drop "\r" and stop at a Ctrl+Z byte, which
// UTF-16 text holds.
int standardInput() {
    _setmode(0, _O_BINARY);
    return 0;
}
#else
int openForReading(const std::string& path) {
    return ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
}
long readSome(int descriptor, char* into, std::size_t size) {
    return static_cast<long>(::read(descriptor, into, size));
}
void closeDescriptor(int descriptor) {
    ::close(descriptor);
}
int standardInput() {
    return STDIN_FILENO;
}
#endif

// What a line that is not text of its encoding shows: its ASCII bytes, and
// U+FFFD for each run of the others, which are no characters of it and may
// only look like some by chance.
std::string withReplacements(std::string_view text) {
    std::string shown;
    bool inRun = false;
    for (const char c : text) {
        const bool ascii = static_cast<unsigned char>(c) < 0x80;
        if (ascii)
            shown.push_back(c);
        else if (!inRun)
            shown += kReplacement;
        inRun = !ascii;
    }
    return shown;
}

// Expects a code point up to U+10FFFF that is no surrogate. decodeUtf16() keeps to this by
// replacing unpaired halves before they get here.
void appendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (c >> 18)));
        out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

// Drops underscores as well as hyphens, so "GB_18030" and "gb-18030" give the same key. Only A to
// Z are lowered, whatever the locale.
std::string lowerAsciiWithoutHyphen(std::string_view text) {
    std::string lower;
    for (const char c : text)
        if (c != '-' && c != '_') lower.push_back(c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c);
    return lower;
}

}  // namespace

std::optional<TextEncoding> textEncodingNamed(std::string_view name) {
    const std::string key = lowerAsciiWithoutHyphen(name);
    if (key == "utf8") return TextEncoding::utf8;
    if (key == "gb18030" || key == "gbk") return TextEncoding::gb18030;
    if (key == "utf16") return TextEncoding::utf16;
    return std::nullopt;
}

BatchInput::BatchInput(const std::optional<std::string>& path, TextEncoding encoding)
    : encoding_(encoding) {
    if (!path || *path == "-") {
        name_ = "standard input";
        descriptor_ = standardInput();
        return;
    }
    name_ = quoteFileName(*path);
    descriptor_ = openForReading(*path);
    ownDescriptor_ = descriptor_ >= 0;
    if (descriptor_ < 0) failure_ = "cannot read " + name_ + ": " + std::strerror(errno);
}

BatchInput::~BatchInput() {
    if (ownDescriptor_) closeDescriptor(descriptor_);
}

// Appends one read to raw_, keeping what is there: the start of a short input, or the odd byte of
// a split UTF-16 unit. A read of zero bytes sets atEnd_ and still counts as success.
bool BatchInput::readRaw() {
    std::size_t had = raw_.size();
    raw_.resize(had + kReadSize);
    while (true) {
        const long got = readSome(descriptor_, raw_.data() + had, kReadSize);
        // A signal that interrupts the read is no failure, so the same read is tried again into
        // the same place.
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            failure_ = "cannot read " + name_ + ": " + std::strerror(errno);
            // Takes back the room added for this read, so raw_ holds real bytes only.
            raw_.resize(had);
            return false;
        }
        raw_.resize(had + static_cast<std::size_t>(got));
        if (got == 0) atEnd_ = true;
        return true;
    }
}

// Decides the stream's encoding from its first bytes.
void BatchInput::startDecoding() {
    const std::string_view start = raw_;
    // Both marks are looked up before raw_ is changed, because `start` is a view into it.
    const bool littleEndianMark = start.starts_with("\xFF\xFE");
    const bool bigEndianMark = start.starts_with("\xFE\xFF");
    if (encoding_ == TextEncoding::utf16 ||
        (encoding_ == TextEncoding::automatic && (littleEndianMark || bigEndianMark))) {
        stream_ = bigEndianMark ? Stream::utf16be : Stream::utf16le;
        // The mark is cut off here, or it would become the first character of the first field.
        if (littleEndianMark || bigEndianMark) raw_.erase(0, 2);
        return;
    }
    stream_ = Stream::bytes;
    // With GB18030 asked for, these three bytes stay, since they can be part of ordinary GB18030
    // text.
    if (encoding_ != TextEncoding::gb18030 && start.starts_with("\xEF\xBB\xBF")) raw_.erase(0, 3);
}

// Decodes the whole units in raw_ to UTF-8 in chunk_. A unit split between reads waits in raw_ as
// one byte, and a surrogate pair split between reads waits in highSurrogate_. With `last`,
// leftovers can no longer be completed and become one U+FFFD.
void BatchInput::decodeUtf16(bool last) {
    std::string_view bytes = raw_;
    chunk_.clear();
    const bool big = stream_ == Stream::utf16be;
    std::size_t i = 0;
    // Written as i + 1 < size because size() - 1 would wrap around on an empty buffer.
    for (; i + 1 < bytes.size(); i += 2) {
        const auto first = static_cast<unsigned char>(bytes[i]);
        const auto second = static_cast<unsigned char>(bytes[i + 1]);
        const auto unit =
            static_cast<char16_t>(big ? (first << 8) | second : (second << 8) | first);
        if (highSurrogate_ != 0) {
            const char16_t high = std::exchange(highSurrogate_, 0);
            if (unit >= 0xDC00 && unit <= 0xDFFF) {
                // D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = U+1F600.
                appendUtf8(chunk_, 0x10000 + ((char32_t(high) - 0xD800) << 10) + (unit - 0xDC00));
                continue;
            }
            // The held half had no partner. The current unit is not used up by this and goes on to
            // the checks below, where it may itself be a new high half.
            chunk_ += kReplacement;
        }
        if (unit >= 0xD800 && unit <= 0xDBFF)
            highSurrogate_ = unit;
        else if (unit >= 0xDC00 && unit <= 0xDFFF)
            chunk_ += kReplacement;
        else
            appendUtf8(chunk_, unit);
    }
    raw_.erase(0, i);
    if (last && (highSurrogate_ != 0 || !raw_.empty())) {
        chunk_ += kReplacement;
        highSurrogate_ = 0;
        raw_.clear();
    }
}

// Reads more of the input into chunk_; false when reading failed.
bool BatchInput::fill() {
    // Called once chunk_ is used up, so nothing unread is lost here. The new chunk may be empty,
    // as when a read yields a single UTF-16 byte; next() then just comes back for more.
    position_ = 0;
    chunk_.clear();
    if (stream_ == Stream::undecided) {
        // Enough bytes to see a byte-order mark.
        while (raw_.size() < 3 && !atEnd_)
            if (!readRaw()) return false;
        startDecoding();
    } else if (!readRaw()) {
        return false;
    }
    if (stream_ == Stream::bytes) {
        // The swap hands the bytes over without copying and leaves raw_ the old buffer for the
        // next read.
        chunk_.swap(raw_);
        raw_.clear();
    } else {
        decodeUtf16(atEnd_);
    }
    return true;
}

// line_ is left alone, as it counts through the whole input. fieldStart_ begins as true because a
// quote may open the very first field.
void BatchInput::resetRecordState() {
    started_ = inQuotes_ = quoteSeen_ = contentSeen_ = comment_ = overflow_ = false;
    fieldStart_ = true;
}

// Turns the collected bytes into a finished record and clears the state for the next one. The
// inQuotes_ and quoteSeen_ values used for an overflow are those from the moment the limit was
// hit, since next() stops updating them then.
void BatchInput::finishRecord(BatchRecord& record) {
    record.fromGb18030 = false;
    if (overflow_) {
        record.kind =
            inQuotes_ && !quoteSeen_ ? BatchRecord::Kind::openQuote : BatchRecord::Kind::tooLong;
        record.text.clear();
    } else {
        record.kind = BatchRecord::Kind::text;
        if (record.text.ends_with('\r')) record.text.pop_back();
        // With `automatic`, a record that is valid UTF-8 is kept and others are tried as GB18030,
        // record by record. With GB18030 asked for, even valid UTF-8 is decoded as GB18030. UTF-16
        // input is UTF-8 by now and skips this.
        if (stream_ == Stream::bytes && encoding_ != TextEncoding::utf8 &&
            (encoding_ == TextEncoding::gb18030 || !isUtf8(record.text))) {
            if (std::optional<std::string> decoded = gb18030ToUtf8(record.text)) {
                record.fromGb18030 = encoding_ == TextEncoding::automatic;
                record.text = std::move(*decoded);
            } else {
                record.kind = BatchRecord::Kind::undecodable;
            }
        } else if (!isUtf8(record.text)) {
            record.kind = BatchRecord::Kind::undecodable;
        }
        if (record.kind == BatchRecord::Kind::undecodable)
            record.text = withReplacements(record.text);
    }
    resetRecordState();
}

// The current line of a record read on its own, as if it began the record:
// whether it would be a record of its own, with fields (two separators or
// more) and its quotes in place.
void BatchInput::scanLineAlone(char c) {
    LineAlone& line = lineAlone_;
    const bool separator = c == ',' || c == ';' || c == '\t';
    const bool blank = c == ' ' || c == '\r';
    if (line.quoteSeen) {
        line.quoteSeen = false;
        if (c == '"') return;  // a doubled quote inside the field
        line.inQuotes = false;
        if (!separator && !blank) line.clean = false;  // text after the closing quote
    }
    if (line.inQuotes) {
        if (c == '"') line.quoteSeen = true;
    } else if (c == '"') {
        if (line.fieldStart)
            line.inQuotes = true;
        else
            line.clean = false;  // a quote inside an unquoted field
    } else if (separator) {
        line.fieldStart = true;
        ++line.separators;
    } else if (!blank) {
        line.fieldStart = false;
    }
}

bool BatchInput::lineIsRecordOfItsOwn() const {
    const LineAlone& line = lineAlone_;
    return line.clean && (!line.inQuotes || line.quoteSeen) && line.separators >= 2;
}

// The record goes on past a line break inside a quoted field, but the line
// that follows it is a record of its own: the quote is a stray one. The
// record ends before that line, which is read again as the next record.
void BatchInput::endBeforeLine(BatchRecord& record, bool lineBreakRead) {
    std::string again = record.text.substr(lineStart_);
    if (lineBreakRead) {
        again.push_back('\n');
        --line_;
    }
    again.append(chunk_, position_);
    chunk_ = std::move(again);
    position_ = 0;
    record.text.resize(lineStart_ - 1);  // without the line break before the line
    record.lastLine = line_ - 1;
    finishRecord(record);
    if (record.kind == BatchRecord::Kind::text) record.kind = BatchRecord::Kind::strayQuote;
}

void BatchInput::startLine(const BatchRecord& record) {
    lineStart_ = record.text.size();
    lineAlone_ = {};
}

BatchInput::Step BatchInput::next(BatchRecord& record) {
    if (!failure_.empty()) return Step::failed;
    record.text.clear();
    record.line = record.lastLine = line_;
    lineStart_ = 0;
    lineAlone_ = {};
    while (true) {
        if (position_ == chunk_.size()) {
            if (atEnd_) {
                if (!started_) return Step::end;
                if (lineStart_ > 0 && !overflow_ && lineIsRecordOfItsOwn()) {
                    endBeforeLine(record, false);
                    return Step::record;
                }
                finishRecord(record);
                return Step::record;
            }
            if (!fill()) return Step::failed;
            continue;
        }
        const char c = chunk_[position_++];
        started_ = true;
        if (c == '\n') {
            ++line_;
            if (lineStart_ > 0 && !overflow_ && lineIsRecordOfItsOwn()) {
                endBeforeLine(record, true);
                return Step::record;
            }
            if (overflow_ || !inQuotes_ || quoteSeen_) {
                finishRecord(record);
                return Step::record;
            }
            record.lastLine = line_;
        }
        if (overflow_) continue;
        if (record.text.size() >= kLongestRecord) {
            // Skipped up to the next line break, which is where the next record starts.
            overflow_ = true;
            record.text.clear();
            record.text.shrink_to_fit();
            continue;
        }
        record.text.push_back(c);
        // Only a line after a line break inside the record is judged on its own.
        if (c == '\n')
            startLine(record);
        else if (lineStart_ > 0)
            scanLineAlone(c);
        if (quoteSeen_) {
            quoteSeen_ = false;
            if (c == '"') continue;  // a doubled quote inside the field
            inQuotes_ = false;
        }
        if (inQuotes_) {
            if (c == '"') quoteSeen_ = true;
            continue;
        }
        if (!contentSeen_ && c != ' ' && c != '\t') {
            contentSeen_ = true;
            comment_ = c == '#';
        }
        if (comment_) continue;
        if (c == '"' && fieldStart_)
            inQuotes_ = true;
        else if (c == ',' || c == ';' || c == '\t')
            fieldStart_ = true;
        else if (c != ' ')
            fieldStart_ = false;
    }
}

}  // namespace gasfill::cli
