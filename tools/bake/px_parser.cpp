/*
 * Turns the text of one sprite source into a PxSource, line by line. Run strips each line and
 * hands it to Frame, which may also consume the grid rows below it, or to Directive, which picks a
 * handler by the first word. The handlers fill the shared source_, and line_ tells Fail which line
 * to blame. An error does not end the run, so one pass can report problems on several lines; the
 * result is withheld if any were added. Names of files, frames and clips that the source refers to
 * are stored as text and resolved later by SheetResolver.
 */
#include <cctype>
#include <charconv>
#include <cmath>

#include "bake/palette.h"
#include "bake/px_source.h"
#include "bake/text_lines.h"

namespace bake {
namespace {

// Succeeds only when the whole word is a number: "12" gives 12, while "12px", an empty word, a
// leading '+' or a value out of range for Number gives nullopt. from_chars ignores the locale, so
// '.' is the decimal point everywhere.
template <typename Number>
std::optional<Number> ToNumber(std::string_view word) {
    Number value{};
    auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (error != std::errc{} || end != word.data() + word.size()) return std::nullopt;
    return value;
}

struct Anchor {
    std::string_view word;
    float x, y;
};

// Fractions of the frame size, with y counted upwards from the bottom. On a frame 16 wide and 32
// high, "top" therefore means the point (8, 32).
constexpr Anchor kAnchors[] = {
    {"center", 0.5f, 0.5f},       {"bottom", 0.5f, 0.0f},   {"top", 0.5f, 1.0f},
    {"left", 0.0f, 0.5f},         {"right", 1.0f, 0.5f},    {"bottom-left", 0.0f, 0.0f},
    {"bottom-right", 1.0f, 0.0f}, {"top-left", 0.0f, 1.0f}, {"top-right", 1.0f, 1.0f},
};

// Good for one text: Run moves source_ out at the end. The palette and the error list are held by
// reference and must outlive the parser.
class Parser {
public:
    Parser(const std::string& file, const Palette& palette, Diagnostics& errors)
        : palette_(palette), errors_(errors) {
        source_.file = file;
    }

    std::optional<PxSource> Run(std::string_view text) {
        // The caller's list may already hold errors from other files, so success is judged by
        // whether it grew, not by whether it is empty.
        const std::size_t errorsBefore = errors_.size();
        const std::vector<TextLine> lines = SplitLines(text);
        for (std::size_t i = 0; i < lines.size(); ++i) {
            // Must be set before a handler runs, because Fail reads it.
            line_ = lines[i].number;
            const std::string_view content = Trim(StripComment(lines[i].text));
            // Leaves here because words[0] below needs at least one word.
            if (content.empty()) continue;
            const std::vector<std::string_view> words = SplitWords(content);
            if (words[0] == "frame") {
                // Frame returns the last line it consumed and the loop's ++i steps past it. After
                // a grid that is the blank line that ended it, or lines.size() when the text ran
                // out.
                i = Frame(words, lines, i);
            } else {
                Directive(words);
            }
        }
        if (errors_.size() != errorsBefore) return std::nullopt;
        return std::move(source_);
    }

private:
    // Returns void so that a handler can report and leave in one statement, `return Fail(...)`.
    template <typename... Args>
    void Fail(fmt::format_string<Args...> f, Args&&... args) {
        errors_.push_back({source_.file, line_, fmt::format(f, std::forward<Args>(args)...)});
    }

    // When a directive is repeated, the later 'like', 'pivot', 'border' or 'ppu' replaces the
    // earlier one, transforms accumulate, and clips and events are appended.
    void Directive(const std::vector<std::string_view>& words) {
        const std::string_view word = words[0];
        const std::span<const std::string_view> args(words.begin() + 1, words.end());
        if (word == "cells") {
            Cells(args);
        } else if (word == "like") {
            if (args.size() != 1) return Fail("'like' takes one file name");
            if (!source_.frames.empty()) return Fail("'like' must come before the frames");
            source_.like = std::string(args[0]);
            source_.likeLine = line_;
        } else if (word == "pivot") {
            Pivot(args);
        } else if (word == "border") {
            BorderDirective(args);
        } else if (word == "ppu") {
            std::optional<int> ppu = args.size() == 1 ? ToNumber<int>(args[0]) : std::nullopt;
            if (!ppu || *ppu <= 0) return Fail("'ppu' takes one whole number of pixels per unit above 0");
            source_.ppu = *ppu;
        } else if (word == "flip" || word == "scale" || word == "remap") {
            // Starts at word 0 because the directive word is itself the first transform keyword.
            // Separate lines add to the same transform, so "scale 2" and then "scale 3" give 6,
            // and transformLine keeps the last of them.
            Transform(words, 0, source_.transform);
            source_.transformLine = line_;
        } else if (word == "clip") {
            Clip(args);
        } else if (word == "event") {
            Event(args);
        } else {
            Fail("unknown directive '{}' (a frame's rows end at a blank line)", word);
        }
    }

    // Row cuts its cells by cellWidth_, so the width has to be settled before the first grid is
    // read.
    void Cells(std::span<const std::string_view> args) {
        std::optional<int> width = args.size() == 1 ? ToNumber<int>(args[0]) : std::nullopt;
        if (!width || (*width != 1 && *width != 2)) return Fail("'cells' takes 1 or 2");
        if (!source_.frames.empty()) return Fail("'cells' must come before the frames");
        cellWidth_ = *width;
    }

    // A single argument is taken as an anchor word, so one number alone is refused. "8 50%" gives
    // x = 8 pixels and y = fraction 0.5. Fractions stay fractions here because frames can differ
    // in size; ResolveAxis turns them into pixels.
    void Pivot(std::span<const std::string_view> args) {
        if (args.size() == 1) {
            for (const Anchor& anchor : kAnchors)
                if (anchor.word == args[0]) {
                    source_.pivot = PivotSpec{{true, anchor.x}, {true, anchor.y}};
                    return;
                }
            return Fail("unknown pivot anchor '{}'", args[0]);
        }
        if (args.size() != 2) return Fail("'pivot' takes an anchor word or X Y (pixels, or NN%)");
        PivotSpec spec;
        PivotAxis* axes[] = {&spec.x, &spec.y};
        for (std::size_t i = 0; i < 2; ++i) {
            std::string_view word = args[i];
            const bool percent = word.ends_with('%');
            if (percent) word.remove_suffix(1);
            std::optional<float> value = ToNumber<float>(word);
            // from_chars also accepts "inf" and "nan", which is why a parsed value still needs
            // isfinite.
            if (!value || !std::isfinite(*value)) return Fail("pivot value '{}' is not a number", args[i]);
            *axes[i] = percent ? PivotAxis{true, *value / 100.0f} : PivotAxis{false, *value};
        }
        source_.pivot = spec;
    }

    void BorderDirective(std::span<const std::string_view> args) {
        if (args.size() != 1 && args.size() != 4) return Fail("'border' takes N or LEFT BOTTOM RIGHT TOP");
        Border border{};
        // With one argument index 0 is read four times, so "3" gives {3, 3, 3, 3}. Four arguments
        // fill left, bottom, right and top in that order.
        for (std::size_t i = 0; i < 4; ++i) {
            std::optional<int> value = ToNumber<int>(args[args.size() == 1 ? 0 : i]);
            if (!value || *value < 0)
                return Fail("border value '{}' is not a whole number >= 0", args[i % args.size()]);
            border[i] = *value;
        }
        source_.border = border;
    }

    // Reads "flip x|y|xy", "scale N" and "remap a=b c=d" from words[first...] into `transform`.
    void Transform(const std::vector<std::string_view>& words, std::size_t first, FrameTransform& transform) {
        // The loop header has no increment: each keyword advances i past itself and the words it
        // takes.
        for (std::size_t i = first; i < words.size();) {
            const std::string_view word = words[i++];
            if (word == "flip") {
                if (i >= words.size()) return Fail("'flip' takes x, y or xy");
                const std::string_view axes = words[i++];
                if (axes != "x" && axes != "y" && axes != "xy" && axes != "yx")
                    return Fail("'flip' takes x, y or xy, not '{}'", axes);
                // Toggles instead of setting, so a second flip on the same axis cancels the first.
                if (axes.find('x') != std::string_view::npos) transform.flipX = !transform.flipX;
                if (axes.find('y') != std::string_view::npos) transform.flipY = !transform.flipY;
            } else if (word == "scale") {
                std::optional<int> factor = i < words.size() ? ToNumber<int>(words[i++]) : std::nullopt;
                if (!factor || *factor < 1 || *factor > 16)
                    return Fail("'scale' takes a whole factor from 1 to 16");
                transform.scale *= *factor;
            } else if (word == "remap") {
                // Pairs are taken while words contain '='. In "remap r=b b=r flip x" this stops at
                // "flip", which the outer loop then handles. If i has not moved, there was no pair
                // at all.
                const std::size_t before = i;
                while (i < words.size() && words[i].find('=') != std::string_view::npos)
                    Remap(words[i++], transform);
                if (i == before) return Fail("'remap' takes pairs such as r=b");
            } else {
                return Fail("unknown transform '{}' (want flip, scale or remap)", word);
            }
        }
    }

    // The pair must contain '=', which Transform checks before calling. The left key has to be in
    // the palette, since its index later selects an entry of the remap table; the right one may
    // also be "." for transparent.
    void Remap(std::string_view pair, FrameTransform& transform) {
        const std::size_t eq = pair.find('=');
        const std::string_view from = pair.substr(0, eq), to = pair.substr(eq + 1);
        std::optional<std::int16_t> fromIndex = palette_.Find(from);
        if (!fromIndex) return Fail("remap: unknown colour key '{}'", from);
        std::optional<std::int16_t> toIndex =
            to == "." ? std::optional<std::int16_t>(kClear) : palette_.Find(to);
        if (!toIndex) return Fail("remap: unknown colour key '{}'", to);
        transform.remap.emplace_back(*fromIndex, *toIndex);
    }

    // A "frame" line: either "frame NAME = SOURCE [transforms]" or "frame [NAME]" followed by grid rows.
    // Returns the index of the last line it used.
    std::size_t Frame(const std::vector<std::string_view>& words, const std::vector<TextLine>& lines,
                      std::size_t at) {
        // A frame without a name is called after its position: the first frame of the file becomes
        // "0", the third "2".
        PxFrame frame;
        frame.line = line_;
        frame.name = words.size() >= 2 && words[1] != "=" ? std::string(words[1])
                                                          : std::to_string(source_.frames.size());
        // A bad or repeated name is reported without returning, so that the rows below are still
        // consumed as a grid and not misread as directives.
        if (!IsValidName(frame.name))
            Fail("'{}' is not a valid frame name (letters, digits, _ and -)", frame.name);
        for (const PxFrame& other : source_.frames)
            if (other.name == frame.name) Fail("frame '{}' is defined twice", frame.name);

        // The index where '=' would stand: 1 in "frame = hero", 2 in "frame idle = hero". A line
        // that ends before that index, "frame" or "frame idle", introduces grid rows.
        const std::size_t eq = words.size() >= 2 && words[1] == "=" ? 1 : 2;
        if (words.size() > eq) {
            if (words[eq] != "=" || words.size() < eq + 2) {
                Fail(
                    "a frame line is 'frame NAME' before its rows, or 'frame NAME = OTHER "
                    "[flip/scale/remap]'");
                return at;
            }
            frame.source = std::string(words[eq + 1]);
            Transform(words, eq + 2, frame.transform);
            source_.frames.push_back(std::move(frame));
            return at;
        }

        IndexImage grid;
        int rows = 0;  // counted even when a row is broken, which is reported on its own
        std::size_t i = at + 1;
        for (; i < lines.size(); ++i) {
            // Tested before the blank check, because a line holding only a comment would strip to
            // nothing and end the grid early.
            if (Trim(lines[i].text).starts_with('#')) continue;
            const std::string_view raw = Trim(StripComment(lines[i].text));
            if (raw.empty()) break;
            // Makes errors from Row point at the row and not at the frame line.
            line_ = lines[i].number;
            ++rows;
            Row(raw, grid);
        }
        line_ = frame.line;
        if (rows == 0) Fail("frame '{}' has no rows (rows follow the frame line directly)", frame.name);
        frame.grid = std::move(grid);
        source_.frames.push_back(std::move(frame));
        return i;
    }

    // Appends one row to the grid, or leaves the grid untouched if the row has a problem. The
    // first good row fixes the width that later rows must match.
    void Row(std::string_view row, IndexImage& grid) {
        if (row.find_first_of(" \t") != std::string_view::npos)
            return Fail("'{}' is not a row of colour keys (a frame's rows end at a blank line)", row);
        if (row.size() % static_cast<std::size_t>(cellWidth_) != 0)
            return Fail("row length {} is not a multiple of the cell width {}", row.size(), cellWidth_);
        const int width = static_cast<int>(row.size()) / cellWidth_;
        if (grid.height > 0 && width != grid.width)
            return Fail("row is {} cells wide, the rows above are {}", width, grid.width);
        // Collected separately so that an unknown key halfway along leaves no partial row behind;
        // grid.cells keeps exactly width * height entries.
        std::vector<std::int16_t> cells;
        for (int x = 0; x < width; ++x) {
            // With a cell width of 2, "r...gg" is cut into "r.", ".." and "gg", which become key
            // r, transparent and key gg.
            std::string_view cell = row.substr(static_cast<std::size_t>(x * cellWidth_), cellWidth_);
            // In two-character cells a one-character key is padded with '.', and ".." is transparent.
            while (!cell.empty() && cell.back() == '.') cell.remove_suffix(1);
            if (cell.empty()) {
                cells.push_back(kClear);
                continue;
            }
            std::optional<std::int16_t> index = palette_.Find(cell);
            // The reported column counts cells from 1, not characters.
            if (!index) return Fail("unknown colour key '{}' at column {}", cell, x + 1);
            cells.push_back(*index);
        }
        grid.width = width;
        grid.cells.insert(grid.cells.end(), cells.begin(), cells.end());
        ++grid.height;
    }

    // Frame names are not looked up here, because a clip may use frames inherited through 'like'.
    // SheetResolver::Build checks them.
    void Clip(std::span<const std::string_view> args) {
        if (args.size() < 4) return Fail("a clip line is 'clip NAME FPS loop|once FRAME...'");
        PxClip clip;
        clip.line = line_;
        clip.name = std::string(args[0]);
        if (!IsValidName(clip.name)) return Fail("'{}' is not a valid clip name", clip.name);
        for (const PxClip& other : source_.clips)
            if (other.name == clip.name) return Fail("clip '{}' is defined twice", clip.name);
        std::optional<double> fps = ToNumber<double>(args[1]);
        // Written as !(fps > 0) so that NaN, which fails every ordered comparison, is refused as
        // well.
        if (!fps || !(*fps > 0) || *fps > 1000)
            return Fail("clip '{}': frames per second '{}' is not a number above 0", clip.name, args[1]);
        clip.fps = *fps;
        if (args[2] != "loop" && args[2] != "once")
            return Fail("clip '{}': want 'loop' or 'once', not '{}'", clip.name, args[2]);
        clip.loop = args[2] == "loop";
        for (std::size_t i = 3; i < args.size(); ++i) {
            std::string_view frame = args[i];
            int repeat = 1;
            // "walk*3" is stored as three entries "walk". "walk*" and "walk*0" are errors.
            if (const std::size_t star = frame.find('*'); star != std::string_view::npos) {
                std::optional<int> count = ToNumber<int>(frame.substr(star + 1));
                if (!count || *count < 1 || *count > 1000)
                    return Fail("clip '{}': bad repeat in '{}'", clip.name, frame);
                repeat = *count;
                frame = frame.substr(0, star);
            }
            for (int r = 0; r < repeat; ++r) clip.frames.emplace_back(frame);
        }
        source_.clips.push_back(std::move(clip));
    }

    // The index counts clip entries after repeats are expanded: in a clip of "a*3 b", index 3 is
    // b. The clip's existence and the upper limit are checked in SheetResolver::Build, so an event
    // may stand above its clip.
    void Event(std::span<const std::string_view> args) {
        if (args.size() != 3) return Fail("an event line is 'event CLIP FRAME-INDEX NAME'");
        std::optional<int> frame = ToNumber<int>(args[1]);
        if (!frame || *frame < 0)
            return Fail("event '{}': frame index '{}' is not a whole number >= 0", args[2], args[1]);
        source_.events.push_back({std::string(args[0]), *frame, std::string(args[2]), line_});
    }

    const Palette& palette_;
    Diagnostics& errors_;
    PxSource source_;
    int cellWidth_ = 1;
    int line_ = 0;
};

}  // namespace

// Refusing '/', '*' and '=' keeps "file/frame", "frame*3" and "frame NAME = SOURCE" unambiguous.
bool IsValidName(std::string_view name) {
    if (name.empty()) return false;
    // The cast is needed because isalnum has undefined behaviour for negative char values other
    // than EOF.
    for (char c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_' && c != '-') return false;
    return true;
}

std::optional<PxSource> ParsePx(std::string_view text, const std::string& file, const Palette& palette,
                                Diagnostics& errors) {
    // A new Parser for each call keeps the cell width and collected frames of one text out of the
    // next.
    return Parser(file, palette, errors).Run(text);
}

}  // namespace bake
