/*
 * Turns sheet text into a MusicSheet and back. Reading matches the four-line header once, then
 * walks the text with a second pattern; the body of each known section goes through ReadVersion,
 * which hands its lines one by one to ReadTickLine. Writing checks the sheet first, then emits the
 * header and the sections, and runs the reader's section pattern over its own header to prove that
 * it reads back as a header only. Line numbers are carried along so that errors can name the place
 * in the whole sheet.
 */
#include "data/sheet/msf_converter.h"

// Must stand before pcre2.h, which uses it to map the plain pcre2_ names to their 8-bit versions
// and does not compile without it.
#define PCRE2_CODE_UNIT_WIDTH 8
#include <fmt/format.h>
#include <pcre2.h>

#include <algorithm>
#include <array>
#include <memory>

#include "data/sheet/sheet_number.h"

namespace QUORLibrary {

namespace {

// The header: four lines, the title, "@" and the song id, "Offset " and "Bpm " followed by digits and dots.
constexpr const char* kHeaderPattern =
    R"(^(?'title'.*?)\r?\n@(?'songId'.*?)\r?\nOffset (?'offset'[0-9.]*?)\r?\nBpm (?'bpm'[0-9.]*?)\r?\n)";
// A section: "# ", a name on the same line, the beat margin in brackets, one white-space character, then
// everything up to the next "#" or "$".
constexpr const char* kSectionPattern =
    R"(# (?'versionName'.*?)\((?'beatMargin'[0-9].?[0-9]*)\)\s(?'versionData'[^#$]*))";

// Owns one compiled expression. It is not copyable, because two owners would free the same code
// twice.
class Pattern {
public:
    explicit Pattern(const char* pattern) {
        std::unique_ptr<pcre2_compile_context, decltype(&pcre2_compile_context_free)> context(
            pcre2_compile_context_create(nullptr), &pcre2_compile_context_free);
        // "." stops at "\n" only, whatever the library was built with.
        pcre2_set_newline(context.get(), PCRE2_NEWLINE_LF);
        int error = 0;
        PCRE2_SIZE offset = 0;
        code_ = pcre2_compile(reinterpret_cast<PCRE2_SPTR>(pattern), PCRE2_ZERO_TERMINATED, 0, &error,
                              &offset, context.get());
        // A failure here means a broken constant in this code, not a bad sheet, hence logic_error
        // instead of SheetFormatError.
        if (!code_) throw std::logic_error(fmt::format("Sheet pattern does not compile at {}", offset));
    }
    ~Pattern() { pcre2_code_free(code_); }
    Pattern(const Pattern&) = delete;
    Pattern& operator=(const Pattern&) = delete;

    const pcre2_code* Code() const { return code_; }
    // Negative when the pattern has no group of that name; Match::Group turns that into an empty
    // view.
    int Group(const char* name) const {
        return pcre2_substring_number_from_name(code_, reinterpret_cast<PCRE2_SPTR>(name));
    }

private:
    pcre2_code* code_ = nullptr;
};

// Compiled on first use and kept until the program ends, so a Match can hold a plain reference to
// it.
const Pattern& HeaderPattern() {
    static const Pattern pattern(kHeaderPattern);
    return pattern;
}

const Pattern& SectionPattern() {
    static const Pattern pattern(kSectionPattern);
    return pattern;
}

// The state of one search, reusable for the next: each Find overwrites the offsets of the one
// before. Groups are views into the subject text, so that text must outlive both the Match and the
// views taken from it.
class Match {
public:
    // Sizing the match data from the pattern leaves room for the offsets of every group it has.
    explicit Match(const Pattern& pattern)
        : pattern_(pattern), data_(pcre2_match_data_create_from_pattern(pattern.Code(), nullptr)) {}
    ~Match() { pcre2_match_data_free(data_); }
    Match(const Match&) = delete;
    Match& operator=(const Match&) = delete;

    // The first match at or after `start`; false when there is none.
    bool Find(std::string_view subject, size_t start) {
        subject_ = subject;
        const int result = pcre2_match(pattern_.Code(), reinterpret_cast<PCRE2_SPTR>(subject.data()),
                                       subject.size(), start, 0, data_, nullptr);
        if (result == PCRE2_ERROR_NOMATCH) return false;
        // Other negative results are failures of the search itself, such as a match limit reached
        // on an extreme text. They are reported as a sheet error and not mistaken for "no match".
        if (result < 0) {
            PCRE2_UCHAR message[120];
            pcre2_get_error_message(result, message, sizeof message);
            throw SheetFormatError(
                fmt::format("The sheet cannot be matched: {}", reinterpret_cast<const char*>(message)));
        }
        return true;
    }
    std::string_view Group(const char* name) const {
        // The vector holds a start and an end offset per group: group 2 lies in entries 4 and 5,
        // and group 0 is the whole match.
        const PCRE2_SIZE* ovector = pcre2_get_ovector_pointer(data_);
        const int group = pattern_.Group(name);
        if (group < 0 || ovector[2 * group] == PCRE2_UNSET) return {};
        return subject_.substr(ovector[2 * group], ovector[2 * group + 1] - ovector[2 * group]);
    }
    size_t Begin() const { return pcre2_get_ovector_pointer(data_)[0]; }
    size_t End() const { return pcre2_get_ovector_pointer(data_)[1]; }

private:
    const Pattern& pattern_;
    pcre2_match_data* data_;
    std::string_view subject_;
};

// Space and the codes from tab to carriage return, tested by hand so that the locale plays no
// part.
bool IsWhite(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

// Makes section names comparable: the pattern captures "Easy " with the space before the bracket,
// and this gives "easy". Only ASCII letters are lowered.
std::string LowerTrimmed(std::string_view text) {
    while (!text.empty() && IsWhite(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsWhite(text.back())) text.remove_suffix(1);
    std::string lower(text);
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return lower;
}

// Calls visit(line, number) for every line of `text`; "\n", "\r" and "\r\n" all end a line.
template <typename Visit>
void ForEachLine(std::string_view text, int firstNumber, Visit&& visit) {
    // "a\r\n\nb" counted from 5 visits "a" as 5, an empty line as 6 and "b" as 7. A break at the
    // very end of the text adds no empty line after it.
    int number = firstNumber;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = start;
        while (end < text.size() && text[end] != '\n' && text[end] != '\r') ++end;
        visit(text.substr(start, end - start), number);
        if (end < text.size() && text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n') ++end;
        start = end + 1;
        ++number;
    }
}

// The number (from 1) of the line that holds text[offset].
int LineOf(std::string_view text, size_t offset) {
    // Counts the breaks before the offset. In "\r\n" only the "\n" counts, so the pair is one
    // break, in step with ForEachLine.
    int line = 1;
    for (size_t i = 0; i < offset && i < text.size(); ++i)
        if (text[i] == '\n' || (text[i] == '\r' && (i + 1 >= text.size() || text[i + 1] != '\n'))) ++line;
    return line;
}

float Number(std::string_view text, int line, std::string_view what) {
    if (auto value = ParseSheetNumber(text)) return *value;
    throw SheetFormatError(fmt::format("Sheet line {}: {} \"{}\" is not a number", line, what, text));
}

// One tick line; null for a line that is skipped.
std::shared_ptr<Tick> ReadTickLine(std::string_view line, int number) {
    std::array<std::string_view, 3> tokens;
    size_t count = 0;
    // Splits at every single space, so two spaces in a row give an empty token: "8  BL" fails with
    // an empty kind, and "8 BL " fails on an empty duration. Tokens after the third are counted
    // but not kept.
    for (size_t start = 0;;) {
        const size_t space = line.find(' ', start);
        if (count < tokens.size())
            tokens[count] =
                line.substr(start, space == std::string_view::npos ? std::string_view::npos : space - start);
        ++count;
        if (space == std::string_view::npos) break;
        start = space + 1;
    }
    const auto fail = [&](std::string_view why) {
        return SheetFormatError(fmt::format("Sheet line {} \"{}\": {}", number, line, why));
    };
    if (count < 2) throw fail("a tick line needs a beat and a kind");
    const std::string_view kind = tokens[1];
    if (kind.empty()) throw fail("the kind of the tick is empty");
    // Decided before any number is parsed, so a skipped line may have any text as its first token.
    // A line of one word does not get this far: it has already failed above.
    if (kind[0] != 'B' && kind[0] != 'T') return nullptr;
    if (kind.size() < 2) throw fail("the kind of the tick needs a letter after its first");

    const float beat = Number(tokens[0], number, "beat");
    const float duration = count >= 3 ? Number(tokens[2], number, "duration") : 0.0f;
    // Only the second character of the kind selects the button or trigger, and case matters. For a
    // trigger, anything but "L" means Right.
    if (kind[0] == 'B') {
        return std::make_shared<TickButton>(beat, MsfConverter::GetButtonFromChar(kind[1]),
                                            MsfConverter::GetScreenSideFromChar(kind[1]),
                                            Position{0.5f, 0.5f}, duration);
    }
    return std::make_shared<TickTrigger>(
        beat, kind[1] == 'L' ? TickTrigger::Trigger::Left : TickTrigger::Trigger::Right, duration);
}

// `firstLine` is the sheet's number for the first line of `data`, used only in error messages.
// Empty lines are dropped here because ReadTickLine would reject them. Speed is left for the
// caller to set.
MSVersion ReadVersion(std::string_view data, int firstLine) {
    MSVersion version;
    ForEachLine(data, firstLine, [&](std::string_view line, int number) {
        if (line.empty()) return;
        if (auto tick = ReadTickLine(line, number)) version.Ticks.push_back(std::move(tick));
    });
    return version;
}

// Numbers are written in fixed form, without an exponent, since the header and section patterns
// have no place for one. Infinity and NaN have no written form and are refused.
std::string Written(float value, std::string_view what) {
    if (auto text = FormatSheetNumber(value)) return *text;
    throw SheetFormatError(fmt::format("The {} {} cannot be written", what, value));
}

}  // namespace

TickButton::Button MsfConverter::GetButtonFromChar(char buttonChar) {
    switch (buttonChar) {
        case 'L':
            return TickButton::Button::X;
        case 'U':
            return TickButton::Button::Y;
        case 'R':
            return TickButton::Button::B;
        // Takes "D" and every other letter, so "BZ" reads as button A and is written back as "BD".
        default:
            return TickButton::Button::A;
    }
}

TickButton::ScreenSide MsfConverter::GetScreenSideFromChar(char buttonChar) {
    switch (buttonChar) {
        case 'U':
            return TickButton::ScreenSide::Up;
        case 'R':
            return TickButton::ScreenSide::Right;
        case 'D':
            return TickButton::ScreenSide::Down;
        // Takes "L" and every other letter; an unknown one therefore pairs button A with the left
        // side.
        default:
            return TickButton::ScreenSide::Left;
    }
}

// Lines are numbered from 1 within the given text, so errors count from the start of the section
// body.
MSVersion MsfConverter::GetSheetVersionFromMsf(std::string_view version) {
    return ReadVersion(version, 1);
}

MusicSheet MsfConverter::GetSheetFromMsf(std::string_view sheet) {
    // A byte-order mark is how some editors start a UTF-8 file, not part of the title.
    if (sheet.starts_with("\xEF\xBB\xBF")) sheet.remove_prefix(3);
    MusicSheet ms;
    Match header(HeaderPattern());
    if (!header.Find(sheet, 0)) {
        throw SheetFormatError(
            "The sheet header does not match: a title line, then \"@\" and the song id, \"Offset \" and "
            "\"Bpm \" lines of digits and dots, each ended by a line break");
    }
    ms.Title = header.Group("title");
    ms.IdMusicFile = header.Group("songId");
    // The pattern accepts any run of digits and dots, even an empty one. Number is what refuses ""
    // and "1.2.3".
    ms.Offset = Number(header.Group("offset"), 3, "offset");
    ms.Bpm = Number(header.Group("bpm"), 4, "bpm");

    ms.EasyMode = MSVersion(4);
    ms.NormalMode = MSVersion(4);
    ms.HardMode = MSVersion(4);
    ms.UbberMode = MSVersion(4);

    Match section(SectionPattern());
    // The search starts at 0, not after the header, so section text inside a title would count as
    // a section; GetMsfData refuses to write such a title. A match is never empty, so each round
    // moves forward. When a difficulty appears twice, the later section replaces the earlier one.
    for (size_t start = 0; start <= sheet.size() && section.Find(sheet, start); start = section.End()) {
        const std::string name = LowerTrimmed(section.Group("versionName"));
        std::optional<MSVersion>* target = name == "easy"     ? &ms.EasyMode
                                           : name == "normal" ? &ms.NormalMode
                                           : name == "hard"   ? &ms.HardMode
                                           : name == "uber"   ? &ms.UbberMode
                                                              : nullptr;
        if (!target) continue;
        std::string_view data = section.Group("versionData");
        const int line = LineOf(sheet, section.Begin());
        // The white space that ends the header is usually the line break, or half of "\r\n".
        int firstLine = line;
        if (const char end = data.data()[-1]; end == '\n' || end == '\r') {
            ++firstLine;
            if (end == '\r' && data.starts_with('\n')) data.remove_prefix(1);
        }
        MSVersion version = ReadVersion(data, firstLine);
        // The pattern allows any character after the first digit, so "4x5" gets this far and is
        // refused here.
        version.Speed = Number(section.Group("beatMargin"), line, "beat margin");
        *target = std::move(version);
    }
    return ms;
}

void MsfConverter::WriteMsfVersionData(std::string& writer, const MSVersion& version,
                                       std::string_view title) {
    const std::string speed = Written(version.Speed, fmt::format("beat margin of {}", title));
    // The section header holds a digit, then at most one more character before the remaining digits.
    const size_t dot = speed.find('.');
    // "1.25" has its dot at index 1 and passes, "12" has none and passes, "12.5" has it at index 2
    // and is refused.
    if (speed[0] == '-' || (dot != std::string::npos && dot != 1))
        throw SheetFormatError(fmt::format("The beat margin {} of {} cannot be written", speed, title));

    // Sorting plain pointers leaves the version's own order untouched. Null or foreign ticks are
    // refused in this pass, before anything is appended.
    std::vector<const Tick*> ticks;
    ticks.reserve(version.Ticks.size());
    for (const auto& tick : version.Ticks) {
        if (!tick || (!tick->AsButton() && !tick->AsTrigger()))
            throw SheetFormatError(fmt::format("A tick of {} is neither a button nor a trigger", title));
        ticks.push_back(tick.get());
    }
    // Ticks on the same beat keep the order they have in the version, which a plain sort would not
    // promise.
    std::stable_sort(ticks.begin(), ticks.end(),
                     [](const Tick* a, const Tick* b) { return a->Beat < b->Beat; });

    writer += fmt::format("# {} ({})\n", title, speed);
    for (const Tick* tick : ticks) {
        // A beat or duration that cannot be written throws here, after the section header was
        // appended, so a direct caller's string may then end in part of a section.
        writer += Written(tick->Beat, "beat");
        if (const TickButton* button = tick->AsButton()) {
            constexpr const char* kLetters[] = {"L", "U", "D", "R"};  // X, Y, A, B
            writer += " B";
            // The letter comes from ButtonType alone; the reader derives the screen side from that
            // letter again. The mask keeps the index within the four letters.
            writer += kLetters[static_cast<int>(button->ButtonType) & 3];
        } else {
            writer += tick->AsTrigger()->TypeTrigger == TickTrigger::Trigger::Left ? " TL" : " TR";
        }
        // A zero duration is left out, and the reader takes a missing third token as 0.
        if (tick->Duration > 0) {
            writer += ' ';
            writer += Written(tick->Duration, "duration");
        }
        writer += '\n';
    }
}

std::string MsfConverter::GetMsfData(const MusicSheet& ms) {
    // A line break in either text would push the following header lines out of the places the
    // pattern expects.
    for (const auto& [text, what] : {std::pair{&ms.Title, "title"}, std::pair{&ms.IdMusicFile, "song id"}})
        if (text->find_first_of("\r\n") != std::string::npos)
            throw SheetFormatError(fmt::format("The {} \"{}\" holds a line break", what, *text));
    // The header pattern has no place for a minus sign. NaN passes this comparison and is refused
    // by Written below.
    for (const auto& [value, what] : {std::pair{ms.Offset, "offset"}, std::pair{ms.Bpm, "bpm"}})
        if (value < 0)
            throw SheetFormatError(fmt::format("The {} {} is negative: it cannot be written", what, value));

    std::string writer = fmt::format("{}\n@{}\nOffset {}\nBpm {}\n", ms.Title, ms.IdMusicFile,
                                     Written(ms.Offset, "offset"), Written(ms.Bpm, "bpm"));
    // A section header inside the title or the id would be read as a section.
    if (Match section(SectionPattern()); section.Find(writer, 0))
        throw SheetFormatError(fmt::format("The header of \"{}\" would read as a section header", ms.Title));

    const std::pair<const std::optional<MSVersion>*, const char*> versions[] = {
        {&ms.EasyMode, "Easy"}, {&ms.NormalMode, "Normal"}, {&ms.HardMode, "Hard"}, {&ms.UbberMode, "Uber"}};
    // Unset versions and versions without ticks are both skipped; the reader gives either back as
    // an empty version of margin 4.
    for (const auto& [version, title] : versions)
        if (*version && !(*version)->Ticks.empty()) WriteMsfVersionData(writer, **version, title);
    return writer;
}

}  // namespace QUORLibrary
