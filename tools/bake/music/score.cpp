/*
 * Parses the text of a score into a Score, or reports what is wrong with it. SplitLines turns the
 * text into numbered token lines, and Parser::Run groups each unindented line with the indented
 * ones below it and hands the group to Block, which fills the score. Names may be used before they
 * are defined, so checks across lines wait in member lists until Validate runs at the end. Errors
 * do not stop the parse: they are collected so that one run shows many, and a score comes out only
 * if there were none.
 */
#include "bake/music/score.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <map>
#include <set>
#include <span>

namespace bake::music {
namespace {

// One line of the score that has at least one token.
struct Line {
    // Counted from 1 over all lines, blank ones included, so that it matches what an editor shows.
    int number = 0;
    // Decides the grouping in Run: an indented line belongs to the unindented line above it.
    bool indented = false;
    std::vector<std::string> tokens;
    std::string rest;  // the text after the first token, comments removed, trimmed
};

// Text of nothing but white space gives an empty string. The casts to unsigned char are needed
// because isspace is undefined for negative values.
std::string Trim(std::string_view text) {
    size_t begin = 0, end = text.size();
    while (begin < end && std::isspace(static_cast<unsigned char>(text[begin]))) ++begin;
    while (end > begin && std::isspace(static_cast<unsigned char>(text[end - 1]))) --end;
    return std::string(text.substr(begin, end - begin));
}

// Splits the text into lines; "#" starts a comment where it begins a token, so "f#4" is a note.
std::vector<Line> SplitLines(std::string_view text) {
    std::vector<Line> lines;
    int number = 0;
    size_t start = 0;
    // Runs once more when the text ends in a newline; that last, empty line has no tokens and is
    // dropped.
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view raw = text.substr(start, end - start);
        // Accepts Windows line ends.
        if (!raw.empty() && raw.back() == '\r') raw.remove_suffix(1);
        ++number;
        size_t cut = raw.size();
        for (size_t i = 0; i < raw.size(); ++i)
            if (raw[i] == '#' && (i == 0 || std::isspace(static_cast<unsigned char>(raw[i - 1])))) {
                cut = i;
                break;
            }
        std::string_view body = raw.substr(0, cut);
        Line line;
        line.number = number;
        line.indented = !body.empty() && std::isspace(static_cast<unsigned char>(body[0]));
        size_t i = 0;
        while (i < body.size()) {
            while (i < body.size() && std::isspace(static_cast<unsigned char>(body[i]))) ++i;
            size_t j = i;
            while (j < body.size() && !std::isspace(static_cast<unsigned char>(body[j]))) ++j;
            if (j > i) {
                // Set when the second token is found, from there to the end of the line: "title My
                // Song # demo" gives "My  Song", with its inner spaces kept, which joining the
                // tokens would lose.
                if (line.tokens.size() == 1) line.rest = Trim(body.substr(i));
                line.tokens.emplace_back(body.substr(i, j - i));
            }
            i = j;
        }
        // Blank lines and lines with only a comment vanish here, so they do not end an indented
        // block.
        if (!line.tokens.empty()) lines.push_back(std::move(line));
        if (end == text.size()) break;
        start = end + 1;
    }
    return lines;
}

std::optional<double> ParseNumber(std::string_view text) {
    // "3/4" is a fraction; otherwise a plain decimal number.
    if (const size_t slash = text.find('/'); slash != std::string_view::npos) {
        // Each side is parsed as a number in turn, so "1.5/2" gives 0.75. A zero below the slash
        // gives nullopt.
        auto top = ParseNumber(text.substr(0, slash));
        auto bottom = ParseNumber(text.substr(slash + 1));
        if (!top || !bottom || *bottom == 0) return std::nullopt;
        return *top / *bottom;
    }
    double value = 0;
    const char* first = text.data();
    const char* last = text.data() + text.size();
    // from_chars accepts a minus sign but no plus sign.
    if (first != last && *first == '+') ++first;
    auto [end, error] = std::from_chars(first, last, value);
    // The whole text must be used up, so "4x" is refused. The isfinite test is there because
    // from_chars also reads "inf" and "nan".
    if (error != std::errc() || end != last || first == last || !std::isfinite(value)) return std::nullopt;
    return value;
}

// Like ParseNumber but for whole numbers: "1.5" stops at the dot and is refused, and a value too
// large for an int gives nullopt.
std::optional<int> ParseInt(std::string_view text) {
    int value = 0;
    const char* first = text.data();
    const char* last = text.data() + text.size();
    if (first != last && *first == '+') ++first;
    auto [end, error] = std::from_chars(first, last, value);
    if (error != std::errc() || end != last || first == last) return std::nullopt;
    return value;
}

// Names cannot hold "+", "-" or "*", which is what lets ParseItem split a token such as "name+2*3"
// at those signs.
bool IsName(std::string_view text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
    });
}

// Semitones above C for a letter from 'a' to 'g'. The callers check the range first, as the letter
// indexes the table directly.
int PitchClass(char letter) {
    static constexpr int classes[] = {9, 11, 0, 2, 4, 5, 7};  // a b c d e f g
    return classes[letter - 'a'];
}

// "c4", "f#5", "bb3", with an optional "!" (accent) or "?" (soft).
std::optional<Step> ParseNoteToken(std::string_view token) {
    // The mark at the end is taken off first, so it works alike for notes, chord tones and whole
    // chords. What is left may be a "*" form, a note with an octave, or a chord tone.
    Step step;
    if (!token.empty() && token.back() == '!') {
        step.velocity = 1.3f;
        token.remove_suffix(1);
    } else if (!token.empty() && token.back() == '?') {
        step.velocity = 0.6f;
        token.remove_suffix(1);
    }
    if (token.empty()) return std::nullopt;
    // The whole chord, moved an octave up for each ' and down for each comma: "*''" has octaves 2.
    if (token == "*" || token[0] == '*') {
        step.kind = Step::Kind::Chord;
        for (char c : token.substr(1)) {
            if (c == '\'')
                ++step.octaves;
            else if (c == ',')
                --step.octaves;
            else
                return std::nullopt;
        }
        return step;
    }
    // A letter alone is no note; it needs at least an octave after it.
    if (token[0] >= 'a' && token[0] <= 'g' && token.size() >= 2) {
        int pc = PitchClass(token[0]);
        size_t i = 1;
        if (token[i] == '#') {
            ++pc;
            ++i;
        } else if (token[i] == 'b' && i + 1 < token.size()) {
            --pc;
            ++i;
        }
        auto octave = ParseInt(token.substr(i));
        if (!octave || *octave < 0 || *octave > 9) return std::nullopt;
        step.kind = Step::Kind::Note;
        // c4 is 12 * 5 + 0 = 60 and bb3 is 12 * 4 + 10 = 58. The pitch class may be -1 or 12,
        // which moves the note into the neighbouring octave: cb4 is 59.
        step.pitch = 12 * (*octave + 1) + pc;
        return step;
    }
    // Chord tones go by their number in the chord, and "r" is stored as 1. There is no 8; an
    // octave is added with ' instead, as in "r'".
    if (token[0] == 'r' || (token[0] >= '1' && token[0] <= '9' && token[0] != '8')) {
        step.kind = Step::Kind::ChordTone;
        step.pitch = token[0] == 'r' ? 1 : token[0] - '0';
        for (char c : token.substr(1)) {
            if (c == '\'')
                ++step.octaves;
            else if (c == ',')
                --step.octaves;
            else
                return std::nullopt;
        }
        return step;
    }
    return std::nullopt;
}

// "C", "F#m7", "Bbmaj7", "Dsus4", "Am/E".
std::optional<Chord> ParseChordToken(std::string_view token) {
    if (token.empty() || token[0] < 'A' || token[0] > 'G') return std::nullopt;
    Chord chord;
    size_t i = 1;
    // Lowers the letter to reuse PitchClass: 'A' becomes 'a', which gives 9.
    int pc = PitchClass(static_cast<char>(token[0] - 'A' + 'a'));
    if (i < token.size() && token[i] == '#') {
        ++pc;
        ++i;
    } else if (i < token.size() && token[i] == 'b') {
        --pc;
        ++i;
    }
    // Wraps into 0 to 11, since a sharp or flat can step over the edge: Cb is -1 and becomes 11,
    // B# is 12 and becomes 0.
    chord.root = (pc + 12) % 12;
    std::string_view quality = token.substr(i);
    if (const size_t slash = quality.find('/'); slash != std::string_view::npos) {
        // Parses the part after the slash as a chord of its own and keeps its root: "D/F#" has
        // root 2 and bass 6. The quality is then what stands before the slash.
        auto bass = ParseChordToken(quality.substr(slash + 1));
        if (!bass || quality.substr(slash + 1).size() > 2) return std::nullopt;
        chord.bass = bass->root;
        quality = quality.substr(0, slash);
    }
    // Distances in semitones above the root.
    struct Quality {
        std::string_view name;
        int third, fifth, seventh, ninth;
        bool hasSeventh;
    };
    // Matched by the whole name, so the order of the rows does not matter. The rows have a seventh
    // and a ninth even where the chord name has none, and hasSeventh tells the two cases apart. In
    // "6" and "m6" the sixth, 9 semitones up, takes the place of the seventh.
    static constexpr Quality qualities[] = {
        {"", 4, 7, 10, 14, false},     {"m", 3, 7, 10, 14, false},    {"7", 4, 7, 10, 14, true},
        {"m7", 3, 7, 10, 14, true},    {"maj7", 4, 7, 11, 14, true},  {"dim", 3, 6, 9, 14, false},
        {"m7b5", 3, 6, 10, 14, true},  {"aug", 4, 8, 10, 14, false},  {"sus2", 2, 7, 10, 14, false},
        {"sus4", 5, 7, 10, 14, false}, {"6", 4, 7, 9, 14, true},      {"m6", 3, 7, 9, 14, true},
        {"9", 4, 7, 10, 14, true},     {"m9", 3, 7, 10, 14, true},    {"maj9", 4, 7, 11, 14, true},
        {"add9", 4, 7, 10, 14, false}, {"7sus4", 5, 7, 10, 14, true}, {"dim7", 3, 6, 9, 14, true},
    };
    for (const Quality& q : qualities)
        if (q.name == quality) {
            chord.third = q.third;
            chord.fifth = q.fifth;
            chord.seventh = q.seventh;
            chord.ninth = q.ninth;
            chord.hasSeventh = q.hasSeventh;
            return chord;
        }
    return std::nullopt;
}

// Holds the state of one parse. A Parser is good for a single Run, which moves the score out at
// the end.
class Parser {
public:
    // Keeps references, so the file name and the error list must outlive the parser.
    Parser(const std::string& file, Diagnostics& errors) : file_(file), errors_(errors) {}

    std::optional<Score> Run(std::string_view text) {
        score_.file = file_;
        std::vector<Line> lines = SplitLines(text);
        for (size_t i = 0; i < lines.size();) {
            const Line& head = lines[i];
            size_t end = i + 1;
            while (end < lines.size() && lines[end].indented) ++end;
            // This can happen only at the start of the text, because later indented lines are
            // taken by the unindented line before them. A whole run of such lines gives one error.
            if (head.indented)
                Error(head.number,
                      "an indented line must follow a phrase, drums, chords, instrument or "
                      "section line");
            else
                Block(head, std::span<const Line>(lines.data() + i + 1, end - i - 1));
            i = end;
        }
        // Comes after all the lines, so a section may name phrases, chords or instruments that are
        // defined further down.
        Validate();
        // Uses the parser's own count, as the caller's list may already hold errors from
        // elsewhere.
        if (errorCount_ > 0) return std::nullopt;
        return std::move(score_);
    }

private:
    void Error(int line, std::string message) {
        // Any error counted here makes Run return nullopt, however much of the score was filled
        // in.
        ++errorCount_;
        errors_.push_back({file_, line, std::move(message)});
    }

    // Reports the first indented line and not each one.
    void NoContinuation(const Line& head, std::span<const Line> body) {
        if (!body.empty())
            Error(body.front().number, fmt::format("'{}' takes no indented lines", head.tokens[0]));
    }

    bool ExpectArgs(const Line& line, size_t count) {
        // The keyword is itself a token, hence the minus one.
        if (line.tokens.size() - 1 != count) {
            Error(line.number,
                  fmt::format("'{}' takes {} value{}", line.tokens[0], count, count == 1 ? "" : "s"));
            return false;
        }
        return true;
    }

    // Reads a number and checks its range, both ends included. On nullopt the error is already
    // reported, so callers just leave the field as it was and parse on.
    std::optional<double> Number(const Line& line, const std::string& token, double low, double high,
                                 std::string_view what) {
        auto value = ParseNumber(token);
        if (!value) {
            Error(line.number, fmt::format("{} '{}' is not a number", what, token));
            return std::nullopt;
        }
        if (*value < low || *value > high) {
            Error(line.number, fmt::format("{} {} is outside {} to {}", what, token, low, high));
            return std::nullopt;
        }
        return value;
    }

    // Picks the handler by the first word of the line. Simple keywords are dealt with here and
    // refuse indented lines; those with a body have methods of their own.
    void Block(const Line& head, std::span<const Line> body) {
        const std::string& key = head.tokens[0];
        if (key == "song" || key == "sound") {
            NoContinuation(head, body);
            if (!ExpectArgs(head, 1)) return;
            if (sawKind_) Error(head.number, "a score has one 'song' or 'sound' line");
            sawKind_ = true;
            // Errors about something a song lacks are later reported on this line.
            kindLine_ = head.number;
            score_.idLine = head.number;
            score_.kind = key == "song" ? ScoreKind::Song : ScoreKind::Sound;
            score_.id = head.tokens[1];
        } else if (key == "title" || key == "artist") {
            NoContinuation(head, body);
            // Uses the rest of the line and not the tokens, so a title may have several words.
            if (head.rest.empty()) return Error(head.number, fmt::format("'{}' needs a text", key));
            (key == "title" ? score_.title : score_.artist) = head.rest;
        } else if (key == "album" || key == "albums") {
            NoContinuation(head, body);
            // Each word is one album, and further album lines add to the list.
            for (size_t i = 1; i < head.tokens.size(); ++i) score_.albums.push_back(head.tokens[i]);
        } else if (key == "challenge") {
            NoContinuation(head, body);
            if (!ExpectArgs(head, 1)) return;
            if (auto n = Number(head, head.tokens[1], 1, 55, "challenge"))
                score_.challenge = static_cast<int>(*n);
        } else if (key == "version") {
            NoContinuation(head, body);
            if (!ExpectArgs(head, 1)) return;
            if (auto n = Number(head, head.tokens[1], 0, 1e6, "version"))
                score_.version = static_cast<int>(*n);
        } else if (key == "tempo") {
            NoContinuation(head, body);
            if (!ExpectArgs(head, 1)) return;
            if (auto n = Number(head, head.tokens[1], 20, 400, "tempo")) score_.tempo = *n;
            // Kept for Validate, which checks the narrower range for songs once the kind of score
            // is known.
            tempoLine_ = head.number;
        } else if (key == "meter") {
            NoContinuation(head, body);
            if (!ExpectArgs(head, 1)) return;
            if (auto n = Number(head, head.tokens[1], 2, 12, "meter")) score_.meter = static_cast<int>(*n);
        } else if (key == "swing") {
            NoContinuation(head, body);
            if (!ExpectArgs(head, 1)) return;
            if (auto n = Number(head, head.tokens[1], 0, 0.5, "swing")) score_.swing = *n;
        } else if (key == "tail") {
            NoContinuation(head, body);
            if (!ExpectArgs(head, 1)) return;
            if (auto n = Number(head, head.tokens[1], 0, 10, "tail")) score_.tail = *n;
        } else if (key == "length") {
            NoContinuation(head, body);
            if (!ExpectArgs(head, 1)) return;
            // From 1/64 to 1024. Whether a length is allowed at all depends on the kind and on
            // "loop", which may come later, so Validate decides.
            if (auto n = Number(head, head.tokens[1], 1.0 / 64, 1024, "length")) score_.length = *n;
            lengthLine_ = head.number;
        } else if (key == "loop") {
            NoContinuation(head, body);
            if (ExpectArgs(head, 0)) score_.loop = true;
        } else if (key == "level") {
            NoContinuation(head, body);
            if (!ExpectArgs(head, 1)) return;
            if (auto n = Number(head, head.tokens[1], 0.05, 1, "level"))
                score_.level = static_cast<float>(*n);
        } else if (key == "normalise") {
            NoContinuation(head, body);
            if (!ExpectArgs(head, 1)) return;
            if (head.tokens[1] == "peak")
                score_.peakNormalise = true;
            else if (head.tokens[1] == "loudness")
                score_.peakNormalise = false;
            else
                Error(head.number, "'normalise' takes 'peak' or 'loudness'");
        } else if (key == "preview") {
            NoContinuation(head, body);
            if (ExpectArgs(head, 1)) {
                // The section may not be defined yet, so Validate looks the name up.
                score_.preview = head.tokens[1];
                previewLine_ = head.number;
            }
        } else if (key == "density") {
            NoContinuation(head, body);
            ParseDensity(head);
        } else if (key == "instrument") {
            ParseInstrument(head, body);
        } else if (key == "phrase") {
            ParsePhrase(head, body);
        } else if (key == "chords") {
            ParseProgression(head, body);
        } else if (key == "drums") {
            ParseDrums(head, body);
        } else if (key == "section") {
            ParseSection(head, body);
        } else if (key == "play") {
            NoContinuation(head, body);
            for (size_t i = 1; i < head.tokens.size(); ++i) {
                Item item = ParseItem(head, head.tokens[i]);
                // Writes repeats out: "verse*2 chorus" adds verse, verse, chorus. Only names are
                // stored, and Validate turns them into section indices.
                for (int r = 0; r < item.repeat; ++r) plays_.push_back({item.name, head.number});
            }
        } else {
            Error(head.number, fmt::format("unknown line '{}'", key));
        }
    }

    void ParseDensity(const Line& head) {
        // The keyword and three pairs of name and number make 7 tokens.
        if (head.tokens.size() != 7) return Error(head.number, "'density' takes: easy N normal N hard N");
        static constexpr std::string_view names[] = {"easy", "normal", "hard"};
        score_.density.emplace();
        for (int d = 0; d < 3; ++d) {
            // The names are at tokens 1, 3 and 5 and their numbers at 2, 4 and 6; the order easy,
            // normal, hard is fixed.
            if (head.tokens[1 + 2 * d] != names[d])
                return Error(head.number, "'density' takes: easy N normal N hard N");
            if (auto n = Number(head, head.tokens[2 + 2 * d], 0.2, 12, "density"))
                (*score_.density)[d] = static_cast<float>(*n);
        }
    }

    // "step 1/2" at tokens[i]; returns the index after it.
    size_t StepOption(const Line& head, size_t i, double& step) {
        // Without the word "step", both the index and the caller's default are left alone. In
        // "phrase a step 1/2 : c4" the call starts at 2, sets 0.5 and returns 4, where the notes
        // begin.
        if (i < head.tokens.size() && head.tokens[i] == "step") {
            if (i + 1 >= head.tokens.size()) {
                Error(head.number, "'step' needs a length in beats");
                // Returns the end of the line, so the caller finds no further tokens there.
                return head.tokens.size();
            }
            if (auto n = Number(head, head.tokens[i + 1], 1.0 / 64, 64, "step")) step = *n;
            return i + 2;
        }
        return i;
    }

    // Checks the form of a name and claims it in the given set. Phrases and drums share one set,
    // as a track names both in the same way.
    bool NewName(const Line& head, std::set<std::string>& names, const std::string& name,
                 std::string_view what) {
        if (!IsName(name)) {
            Error(head.number, fmt::format("'{}' is not a name (letters, digits and _)", name));
            return false;
        }
        // insert reports false when the name was there already.
        if (!names.insert(name).second) {
            Error(head.number, fmt::format("{} '{}' is defined twice", what, name));
            return false;
        }
        return true;
    }

    // Lays the settings of the head and the indented lines end to end, then gives each keyword,
    // with the numbers after it, to Setting.
    void ParseInstrument(const Line& head, std::span<const Line> body) {
        if (head.tokens.size() < 3) return Error(head.number, "'instrument' needs a name and a wave");
        Instrument instrument;
        instrument.name = head.tokens[1];
        instrument.line = head.number;
        if (!NewName(head, instrumentNames_, instrument.name, "instrument")) return;
        static const std::map<std::string, Wave, std::less<>> waves = {
            {"pulse", Wave::Pulse}, {"triangle", Wave::Triangle}, {"saw", Wave::Saw},
            {"sine", Wave::Sine},   {"noise", Wave::Noise},       {"kit", Wave::Kit}};
        auto wave = waves.find(head.tokens[2]);
        if (wave == waves.end())
            return Error(
                head.number,
                fmt::format("unknown wave '{}' (pulse, triangle, saw, sine, noise, kit)", head.tokens[2]));
        instrument.wave = wave->second;
        // Set before the settings are read, so a "volume" in the score still overrides it.
        if (instrument.wave == Wave::Kit) instrument.volume = 0.6f;
        // The pointers lead into the lines held by Run, which do not change while blocks are
        // parsed.
        std::vector<std::pair<const Line*, size_t>> settings;  // each setting keyword with its line
        auto collect = [&](const Line& line, size_t first) {
            for (size_t i = first; i < line.tokens.size(); ++i) settings.push_back({&line, i});
        };
        collect(head, 3);
        for (const Line& line : body) collect(line, 0);
        for (size_t s = 0; s < settings.size();) {
            const Line& line = *settings[s].first;
            const std::string& name = line.tokens[settings[s].second];
            // The values of a setting: the numbers that follow it on the same line.
            std::vector<std::string> values;
            size_t next = s + 1;
            // A number belongs to the keyword before it on the same line. "env 0.01 0.1 0.6 0.2
            // volume 0.5" splits into env with four values and volume with one. A number that
            // starts a new line is taken for a setting name and reported as unknown.
            while (next < settings.size() && settings[next].first == &line &&
                   ParseNumber(line.tokens[settings[next].second])) {
                values.push_back(line.tokens[settings[next].second]);
                ++next;
            }
            Setting(instrument, line, name, values);
            s = next;
        }
        score_.instruments.push_back(std::move(instrument));
    }

    // Applies one setting to the instrument. The count of values is checked before any is read,
    // because `num` indexes the list directly.
    void Setting(Instrument& in, const Line& line, const std::string& name,
                 const std::vector<std::string>& v) {
        auto count = [&](size_t low, size_t high) {
            if (v.size() < low || v.size() > high) {
                Error(line.number, low == high
                                       ? fmt::format("'{}' takes {} number{}", name, low, low == 1 ? "" : "s")
                                       : fmt::format("'{}' takes {} to {} numbers", name, low, high));
                return false;
            }
            return true;
        };
        auto num = [&](size_t i, double low, double high) -> float {
            auto value = Number(line, v[i], low, high, name);
            // The 0 stands in for a bad value; its error is already counted, so it never reaches a
            // finished score.
            return value ? static_cast<float>(*value) : 0.f;
        };
        if (name == "duty") {
            if (count(1, 1)) in.duty = num(0, 0.01, 0.99);
        } else if (name == "pwm") {
            if (count(2, 2)) {
                in.pwmRate = num(0, 0, 40);
                in.pwmDepth = num(1, 0, 0.45);
            }
        } else if (name == "env") {
            if (count(4, 4)) {
                in.attack = num(0, 0, 5);
                in.decay = num(1, 0, 10);
                in.sustain = num(2, 0, 1);
                in.release = num(3, 0, 10);
            }
        } else if (name == "volume") {
            if (count(1, 1)) in.volume = num(0, 0, 1);
        } else if (name == "pan") {
            if (count(1, 1)) in.pan = num(0, -1, 1);
        } else if (name == "octave") {
            if (count(1, 1)) in.octave = static_cast<int>(num(0, 0, 8));
        } else if (name == "vibrato") {
            if (count(2, 3)) {
                in.vibratoRate = num(0, 0, 20);
                in.vibratoDepth = num(1, 0, 2);
                // A value that is left out keeps the instrument's default; echo and drop work the
                // same way.
                if (v.size() == 3) in.vibratoDelay = num(2, 0, 5);
            }
        } else if (name == "arp") {
            if (count(1, 1)) in.arpStep = num(0, 1.0 / 64, 4);
        } else if (name == "glide") {
            if (count(1, 1)) in.glide = num(0, 0, 2);
        } else if (name == "echo") {
            if (count(1, 3)) {
                in.echoBeats = num(0, 1.0 / 16, 4);
                if (v.size() > 1) in.echoFeedback = num(1, 0, 0.9);
                if (v.size() > 2) in.echoMix = num(2, 0, 1);
            }
        } else if (name == "lowpass") {
            if (count(1, 1)) in.lowpass = num(0, 50, 20000);
        } else if (name == "detune") {
            if (count(1, 1)) in.detune = num(0, 0, 100);
        } else if (name == "gate") {
            if (count(1, 1)) in.gate = num(0, 0.05, 1);
        } else if (name == "drop") {
            if (count(1, 2)) {
                in.drop = num(0, -48, 48);
                if (v.size() > 1) in.dropTime = num(1, 0.001, 2);
            }
        } else {
            Error(line.number, fmt::format("unknown instrument setting '{}'", name));
        }
    }

    // The tokens of a block: those after the head's options (and an optional ":"), then every token of the
    // indented lines.
    std::vector<std::pair<std::string, int>> BodyTokens(const Line& head, size_t first,
                                                        std::span<const Line> body) {
        // Keeps each token's own line, so that an error in a long block points at the right one.
        std::vector<std::pair<std::string, int>> tokens;
        // The colon is dropped on the head line only; in the indented lines it stays a token.
        for (size_t i = first; i < head.tokens.size(); ++i)
            if (head.tokens[i] != ":") tokens.push_back({head.tokens[i], head.number});
        for (const Line& line : body)
            for (const std::string& token : line.tokens) tokens.push_back({token, line.number});
        return tokens;
    }

    void ParsePhrase(const Line& head, std::span<const Line> body) {
        if (head.tokens.size() < 2) return Error(head.number, "'phrase' needs a name");
        Phrase phrase;
        phrase.name = head.tokens[1];
        phrase.line = head.number;
        if (!NewName(head, itemNames_, phrase.name, "phrase or drums")) return;
        // Without a "step" option the phrase keeps its default step.
        size_t first = StepOption(head, 2, phrase.step);
        // For each "|", the number of steps before it and its line. The meter may still change
        // further down, so the check waits for Validate.
        std::vector<std::pair<size_t, int>> bars;
        for (auto& [token, line] : BodyTokens(head, first, body)) {
            if (token == "|") {
                bars.push_back({phrase.steps.size(), line});
                continue;
            }
            Step step;
            if (token == ".") {
                step.kind = Step::Kind::Rest;
            } else if (token == "-") {
                if (phrase.steps.empty()) Error(line, "a phrase cannot start with '-' (hold)");
                // A hold takes up a step of its own and lengthens what sounds before it, which is
                // why a phrase cannot open with one.
                step.kind = Step::Kind::Hold;
            } else if (auto note = ParseNoteToken(token)) {
                step = *note;
            } else {
                Error(line,
                      fmt::format("'{}' is not a note (c4, f#5, bb3), a chord tone (r 3 5 7 with ' or ,), "
                                  "'*', '.', '-' or '|'",
                                  token));
                // A bad token adds no step, and the rest of the phrase is still checked.
                continue;
            }
            phrase.steps.push_back(step);
            // stepLines runs parallel to steps: entry i is the line that step i came from.
            phrase.stepLines.push_back(line);
        }
        if (phrase.steps.empty()) Error(head.number, fmt::format("phrase '{}' has no steps", phrase.name));
        barChecks_.push_back({phrase.step, std::move(bars)});
        score_.phrases.push_back(std::move(phrase));
    }

    void ParseProgression(const Line& head, std::span<const Line> body) {
        if (head.tokens.size() < 2) return Error(head.number, "'chords' needs a name");
        Progression progression;
        progression.name = head.tokens[1];
        progression.line = head.number;
        // A marker that Validate replaces with the meter. No score can give it, as the option
        // accepts nothing below 1/64.
        progression.step = -1;  // a bar unless given
        if (!NewName(head, progressionNames_, progression.name, "chords")) return;
        size_t first = StepOption(head, 2, progression.step);
        for (auto& [token, line] : BodyTokens(head, first, body)) {
            // Bar lines in a progression are for the reader and are not checked.
            if (token == "|") continue;
            ChordStep step;
            if (token == "-") {
                if (progression.steps.empty()) Error(line, "a progression cannot start with '-' (hold)");
                step.kind = ChordStep::Kind::Hold;
            } else if (token == ".") {
                // No chord sounds in this step, unlike "-", which keeps the last one.
                step.kind = ChordStep::Kind::None;
            } else if (auto chord = ParseChordToken(token)) {
                step.kind = ChordStep::Kind::Chord;
                step.chord = *chord;
            } else {
                Error(line,
                      fmt::format("'{}' is not a chord (C, Am, F#m7, Bbmaj7, Gsus4, Edim, C/E...)", token));
                continue;
            }
            progression.steps.push_back(step);
        }
        if (progression.steps.empty())
            Error(head.number, fmt::format("chords '{}' has no steps", progression.name));
        score_.progressions.push_back(std::move(progression));
    }

    // Each indented row is one drum and its hits. The rows are laid over each other, so that step
    // i of the pattern lists all the drums struck there.
    void ParseDrums(const Line& head, std::span<const Line> body) {
        if (head.tokens.size() < 2) return Error(head.number, "'drums' needs a name");
        DrumPattern pattern;
        pattern.name = head.tokens[1];
        pattern.line = head.number;
        if (!NewName(head, itemNames_, pattern.name, "phrase or drums")) return;
        size_t first = StepOption(head, 2, pattern.step);
        if (first < head.tokens.size())
            Error(head.number, "drum rows go on the indented lines below 'drums'");
        if (body.empty()) return Error(head.number, fmt::format("drums '{}' has no rows", pattern.name));
        // Set by the first row with a known drum; the rows after it must have as many steps.
        std::optional<size_t> length;
        for (const Line& row : body) {
            auto drum = std::find(kDrumNames.begin(), kDrumNames.end(), row.tokens[0]);
            if (drum == kDrumNames.end()) {
                Error(row.number,
                      fmt::format("unknown drum '{}' (kick snare hat open clap tom tomhi crash rim zap)",
                                  row.tokens[0]));
                continue;
            }
            std::vector<float> hits;
            // Spaces and bars are only for looks: "x... x..." and "x...|x..." both give eight
            // steps.
            for (size_t i = 1; i < row.tokens.size(); ++i)
                for (char c : row.tokens[i]) {
                    if (c == '|') continue;
                    if (c == '.' || c == '-')
                        hits.push_back(0);
                    else if (c == 'x')
                        hits.push_back(1);
                    else if (c == 'X')
                        hits.push_back(1.35f);
                    else if (c == 'o')
                        hits.push_back(0.55f);
                    else {
                        Error(row.number,
                              fmt::format("'{}' is not a drum step (x hit, X accent, o soft, . rest)", c));
                        // Counts as a rest, so that one bad character does not also make the row
                        // too short.
                        hits.push_back(0);
                    }
                }
            if (!length) {
                length = hits.size();
                pattern.steps.resize(hits.size());
            } else if (hits.size() != *length) {
                Error(row.number,
                      fmt::format("this row has {} steps, the first row {}", hits.size(), *length));
                continue;
            }
            // Rests add nothing. The drum's position in kDrumNames is cast to Drum, so the names
            // and the enum must be in the same order.
            for (size_t i = 0; i < hits.size(); ++i)
                if (hits[i] > 0)
                    pattern.steps[i].push_back(
                        {static_cast<Drum>(std::distance(kDrumNames.begin(), drum)), hits[i]});
        }
        if (pattern.steps.empty()) Error(head.number, fmt::format("drums '{}' has no steps", pattern.name));
        score_.drums.push_back(std::move(pattern));
    }

    // "name", "name+3", "name-12", "name*2", "name+2*3", "rest", "rest*2".
    Item ParseItem(const Line& line, std::string token) {
        Item item;
        item.line = line.number;
        // The repeat is cut off before the shift is looked for. "name+2*3" first gives repeat 3
        // and "name+2", then transposition 2 and "name".
        if (const size_t star = token.find('*'); star != std::string::npos) {
            auto repeat = ParseInt(token.substr(star + 1));
            if (!repeat || *repeat < 1 || *repeat > 64)
                Error(line.number, fmt::format("'{}': the repeat count after '*' must be 1 to 64", token));
            else
                item.repeat = *repeat;
            token.resize(star);
        }
        // A sign at the very start is not a shift; it stays in the name, which is then refused.
        if (const size_t sign = token.find_first_of("+-"); sign != std::string::npos && sign > 0) {
            auto shift = ParseInt(token.substr(sign));
            if (!shift || *shift < -48 || *shift > 48)
                Error(line.number,
                      fmt::format("'{}': the transposition must be -48 to +48 semitones", token));
            else
                item.transpose = *shift;
            token.resize(sign);
        }
        item.name = token;
        // Marks silence; ValidateSection does not look such an item up in a track.
        item.rest = token == "rest";
        if (!IsName(token)) Error(line.number, fmt::format("'{}' is not a name", token));
        return item;
    }

    void ParseSection(const Line& head, std::span<const Line> body) {
        Section section;
        section.line = head.number;
        // Tests the shape before the name is claimed, so a malformed line does not use the name
        // up.
        if (head.tokens.size() < 4 || head.tokens[2] != "bars")
            return Error(head.number, "a section line is: section NAME bars N [transpose T]");
        section.name = head.tokens[1];
        if (!NewName(head, sectionNames_, section.name, "section")) return;
        if (auto bars = Number(head, head.tokens[3], 1, 256, "bars")) section.bars = static_cast<int>(*bars);
        // Options come in pairs of word and value, hence the step of two.
        for (size_t i = 4; i < head.tokens.size(); i += 2) {
            if (head.tokens[i] != "transpose" || i + 1 >= head.tokens.size()) {
                Error(head.number, fmt::format("unknown section option '{}'", head.tokens[i]));
                break;
            }
            if (auto t = Number(head, head.tokens[i + 1], -24, 24, "transpose"))
                section.transpose = static_cast<int>(*t);
        }
        for (const Line& line : body) {
            // "chords" and "sheet" are special here; any other first word is taken as the
            // instrument that plays the line.
            const std::string& key = line.tokens[0];
            if (key == "chords") {
                for (size_t i = 1; i < line.tokens.size(); ++i) {
                    Item item = ParseItem(line, line.tokens[i]);
                    for (int r = 0; r < item.repeat; ++r) {
                        // Chord items are written out one by one with repeat 1, so "a*2" becomes
                        // two entries. Track items keep their repeat count instead.
                        Item one = item;
                        one.repeat = 1;
                        section.chords.push_back(one);
                    }
                }
            } else if (key == "sheet") {
                if (section.sheet) Error(line.number, "a section has one 'sheet' line");
                if (line.tokens.size() < 2 || line.tokens.size() > 3 ||
                    (line.tokens.size() == 3 && line.tokens[2] != "triggers")) {
                    Error(line.number, "a sheet line is: sheet TRACK [triggers]");
                    continue;
                }
                // The second value is true when the line ends in "triggers".
                section.sheet = SheetSource{line.tokens[1], line.tokens.size() == 3, line.number};
            } else {
                TrackLine track;
                track.instrument = key;
                track.line = line.number;
                for (size_t i = 1; i < line.tokens.size(); ++i)
                    track.items.push_back(ParseItem(line, line.tokens[i]));
                if (track.items.empty()) Error(line.number, fmt::format("track '{}' plays nothing", key));
                // Runs before the track is added, so it is compared only with the earlier ones.
                if (std::any_of(section.tracks.begin(), section.tracks.end(),
                                [&](const TrackLine& t) { return t.instrument == key; }))
                    Error(line.number,
                          fmt::format("track '{}' appears twice in section '{}'", key, section.name));
                section.tracks.push_back(std::move(track));
            }
        }
        score_.sections.push_back(std::move(section));
    }

    // The checks that need the whole score. It also fills in what depends on other lines: the
    // default step of progressions and the arrangement.
    void Validate() {
        if (!sawKind_) Error(1, "a score starts with 'song ID' or 'sound NAME'");
        if (score_.kind == ScoreKind::Song) {
            if (score_.title.empty()) Error(kindLine_, "a song needs a 'title'");
            if (score_.artist.empty()) Error(kindLine_, "a song needs an 'artist'");
            if (score_.albums.empty()) Error(kindLine_, "a song needs at least one 'album'");
            // Tighter than the 20 to 400 that Block accepts, because it applies to songs only. A
            // tempo that was never given is reported on the "song" line.
            if (score_.tempo < 100 || score_.tempo > 180)
                Error(tempoLine_ ? tempoLine_ : kindLine_,
                      fmt::format("a song's tempo is 100 to 180, not {}", score_.tempo));
            if (score_.length)
                Error(lengthLine_, "a song is as long as its sections; 'length' is for sounds");
        } else {
            // A sound that does not loop is normalised by peak whatever the score says; for a loop
            // the choice in the score stands.
            score_.peakNormalise = score_.peakNormalise || !score_.loop;
            if (score_.length && score_.loop) Error(lengthLine_, "a loop is as long as its sections");
        }
        // Done here because "meter" may come after the chords.
        for (Progression& p : score_.progressions)
            if (p.step < 0) p.step = score_.meter;
        for (const auto& [step, bars] : barChecks_)
            for (const auto& [index, line] : bars) {
                const double beat = step * static_cast<double>(index);
                // With steps of 0.5 and a meter of 4, a bar after 8 steps is at beat 4 and passes,
                // while one after 7 is at 3.5 and fails. The small addition is for steps such as
                // 1/3: a sum just below 4 would otherwise leave a remainder of nearly 4.
                if (std::fmod(beat + 1e-9, score_.meter) > 1e-6)
                    Error(line, fmt::format("bar line at beat {} of the phrase is not on a bar ({} beats)",
                                            beat, score_.meter));
            }
        for (const auto& [name, line] : plays_) {
            const int index = score_.FindSection(name);
            // Only sections that were found enter the arrangement, so its indices are valid.
            if (index < 0)
                Error(line, fmt::format("no section '{}' to play", name));
            else
                score_.arrangement.push_back(index);
        }
        // Tests the names as written, so a "play" line with only unknown sections does not get
        // this error too.
        if (plays_.empty()) Error(kindLine_, "a score needs a 'play' line listing its sections");
        if (!score_.preview.empty() && score_.FindSection(score_.preview) < 0)
            Error(previewLine_, fmt::format("no section '{}' to preview", score_.preview));
        for (const Section& section : score_.sections) ValidateSection(section);
    }

    // Checks that the names a section uses exist and fit together: instruments, then phrases or
    // drums by the kind of instrument, then chords and sheet.
    void ValidateSection(const Section& section) {
        for (const Item& item : section.chords)
            if (!score_.FindProgression(item.name))
                Error(item.line, fmt::format("no chords '{}' (section '{}')", item.name, section.name));
        bool needsChords = false;
        for (const TrackLine& track : section.tracks) {
            const Instrument* instrument = score_.FindInstrument(track.instrument);
            if (!instrument) {
                Error(track.line,
                      fmt::format("no instrument '{}' (section '{}')", track.instrument, section.name));
                // Without the instrument it is unknown whether the items are drums or phrases, so
                // they are not checked.
                continue;
            }
            for (const Item& item : track.items) {
                if (item.rest) continue;
                // A kit plays drum patterns and the other waves play phrases, so an item is looked
                // up in one list or the other.
                if (instrument->wave == Wave::Kit) {
                    if (!score_.FindDrums(item.name))
                        Error(item.line,
                              fmt::format("no drums '{}' for the kit '{}'", item.name, track.instrument));
                } else if (const Phrase* phrase = score_.FindPhrase(item.name)) {
                    // One phrase with a chord tone or a "*" is enough; phrases of plain notes need
                    // no chords.
                    needsChords = needsChords ||
                                  std::any_of(phrase->steps.begin(), phrase->steps.end(), [](const Step& s) {
                                      return s.kind == Step::Kind::ChordTone || s.kind == Step::Kind::Chord;
                                  });
                } else {
                    Error(item.line, fmt::format("no phrase '{}' for '{}'", item.name, track.instrument));
                }
            }
        }
        if (needsChords && section.chords.empty())
            Error(section.line,
                  fmt::format("section '{}' plays chord tones but has no 'chords' line", section.name));
        if (section.sheet) {
            // The sheet must follow a track of this same section; that the instrument exists in
            // the score is not enough.
            const auto track =
                std::find_if(section.tracks.begin(), section.tracks.end(),
                             [&](const TrackLine& t) { return t.instrument == section.sheet->track; });
            if (track == section.tracks.end())
                Error(section.sheet->line,
                      fmt::format("the sheet follows '{}', which section '{}' does not play",
                                  section.sheet->track, section.name));
            else if (const Instrument* in = score_.FindInstrument(track->instrument);
                     in && in->wave == Wave::Kit)
                Error(section.sheet->line, "the sheet follows a melodic track, not a kit");
        }
        // Checked apart from the track, so a sound can get both errors.
        if (section.sheet && score_.kind == ScoreKind::Sound)
            Error(section.sheet->line, "a sound has no sheet");
    }

    const std::string& file_;
    Diagnostics& errors_;
    int errorCount_ = 0;
    Score score_;
    bool sawKind_ = false;
    // kindLine_ starts at 1 so that errors have a line to point at even without a kind line. In
    // the others, 0 means that the line was not given.
    int kindLine_ = 1, tempoLine_ = 0, previewLine_ = 0, lengthLine_ = 0;
    std::set<std::string> instrumentNames_, itemNames_, progressionNames_, sectionNames_;
    // One entry for each phrase: its step length in beats, then the step index and line of each
    // bar.
    std::vector<std::pair<double, std::vector<std::pair<size_t, int>>>> barChecks_;
    // Section names in playing order, each with the line that asked for it.
    std::vector<std::pair<std::string, int>> plays_;
};

}  // namespace

// The pointer leads into the score's own list, so it holds only as long as that list is not
// changed; nullptr means no such name. The three finders below work the same way.
const Instrument* Score::FindInstrument(std::string_view name) const {
    for (const Instrument& i : instruments)
        if (i.name == name) return &i;
    return nullptr;
}

const Phrase* Score::FindPhrase(std::string_view name) const {
    for (const Phrase& p : phrases)
        if (p.name == name) return &p;
    return nullptr;
}

const DrumPattern* Score::FindDrums(std::string_view name) const {
    for (const DrumPattern& d : drums)
        if (d.name == name) return &d;
    return nullptr;
}

const Progression* Score::FindProgression(std::string_view name) const {
    for (const Progression& p : progressions)
        if (p.name == name) return &p;
    return nullptr;
}

// Gives an index and not a pointer, since the arrangement stores indices, which stay right when
// the score is moved or copied; -1 means no such section.
int Score::FindSection(std::string_view name) const {
    for (size_t i = 0; i < sections.size(); ++i)
        if (sections[i].name == name) return static_cast<int>(i);
    return -1;
}

double Score::ArrangementBeats() const {
    double beats = 0;
    // A section counts each time it is played: with bars of 4 beats, 8 bars played twice and 4
    // bars once make 80 beats.
    for (int index : arrangement) beats += sections[index].bars * BarBeats();
    return beats;
}

// On nullopt, at least one error has been added to `errors`.
std::optional<Score> ParseScore(std::string_view text, const std::string& file, Diagnostics& errors) {
    return Parser(file, errors).Run(text);
}

}  // namespace bake::music
