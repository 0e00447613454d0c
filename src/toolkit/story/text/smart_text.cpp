/*
 * Cuts a text into pages that fit a maximum width and height, and shows one page at once or letter
 * by letter. LateUpdate compares the public settings with the copies last applied, recuts the
 * pages when the text or a limit changed, and restarts the typing when the page changed. The
 * linked mesh serves both as the ruler while cutting and as the final display, so its text is
 * rewritten after each cut.
 */
#include "toolkit/story/text/smart_text.h"

#include <fmt/format.h>

#include <string_view>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/render/text_mesh.h"
#include "engine/text/utf8.h"

namespace KestradToolbox::Text {

namespace {

const bool kMembers = RegisterMembers<SmartText>();

std::string TrimEnd(std::string_view text) {
    size_t end = text.size();
    while (end > 0 && (text[end - 1] == ' ' || text[end - 1] == '\n' || text[end - 1] == '\r' ||
                       text[end - 1] == '\t' || text[end - 1] == '\v' || text[end - 1] == '\f'))
        --end;
    return std::string(text.substr(0, end));
}

// The first `units` 16-bit text units of `text` (a character that would be cut in two is left out).
std::string Prefix(const std::string& text, int units) {
    const std::u32string points = engine::DecodeUtf8(text);
    std::u32string kept;
    int used = 0;
    for (char32_t c : points) {
        const int width = c > 0xFFFF ? 2 : 1;
        // A character above U+FFFF takes two units: for "a😀b", 2 units keep "a" and 3 keep "a😀".
        if (used + width > units) break;
        used += width;
        kept.push_back(c);
    }
    return engine::EncodeUtf8(kept);
}

}  // namespace

void SmartText::DeclareMembers(Members<SmartText>& m) {
    m.Field("text", &SmartText::text)
        .Field("maxWidth", &SmartText::maxWidth)
        .Field("maxHeight", &SmartText::maxHeight)
        .Field("pageToDisplay", &SmartText::pageToDisplay)
        .Field("delayBetweenCharacters", &SmartText::delayBetweenCharacters)
        .Field("additionalRandomDelay", &SmartText::additionalRandomDelay)
        .Property("PagesCount", &SmartText::PagesCount)
        .Property("HasMorePages", &SmartText::HasMorePages)
        .Property("ActualPageText", &SmartText::ActualPageText)
        .Method("ShowAllText", &SmartText::ShowAllText);
}

std::string SmartText::ActualPageText() const {
    // Pages count from 1; a number out of range gives an empty text.
    if (pageToDisplay < 1 || pageToDisplay > PagesCount()) return {};
    return pages_[static_cast<size_t>(pageToDisplay - 1)];
}

void SmartText::ShowAllText() {
    // Typewrite returns the whole page once the count reaches its length. A change of page, text
    // or limits sets the count back to 0.
    charsToShowCount_ = engine::Utf16Length(engine::DecodeUtf8(ActualPageText()));
}

void SmartText::Start() {
    linkedTextMesh_ = GetComponent<engine::TextMesh>();
}

bool SmartText::TooWide(const engine::TextMesh& mesh) const {
    // Extents are half sizes, hence half the limit. A limit of 0 or less means none.
    return actualMaxWidth_ > 0 && mesh.GetBounds().extents.x > actualMaxWidth_ / 2;
}

bool SmartText::TooHigh(const engine::TextMesh& mesh) const {
    return actualMaxHeight_ > 0 && mesh.GetBounds().extents.y > actualMaxHeight_ / 2;
}

void SmartText::CutPages(engine::TextMesh& mesh) {
    pages_.clear();
    mesh.text.clear();
    std::string current;
    // Split on the space character only: two spaces give an empty word.
    size_t start = 0;
    // The `<=` lets an empty text through once as an empty word, and the push after the loop then
    // gives one empty page.
    while (start <= actualText_.size()) {
        size_t end = actualText_.find(' ', start);
        if (end == std::string::npos) end = actualText_.size();
        const std::string word = actualText_.substr(start, end - start);
        start = end + 1;

        // Each word is first measured alone. One that exceeds the limits by itself would fit on no
        // page, so it is logged and left out.
        mesh.text = word + " ";
        if (TooWide(mesh) || TooHigh(mesh)) {
            engine::Log::Info(
                "SmartText : Le mot {} est trop long pour la taille spécifiée ({}/{}). Il sera supprimé du "
                "texte final.",
                word, actualMaxWidth_, actualMaxHeight_);
            continue;
        }
        mesh.text = current + word + " ";
        // If "one two three " is too wide, the third word moves down: "one two\nthree ". If that
        // is too high, "one two " is closed as a page and "three " starts the next.
        if (TooWide(mesh)) mesh.text = TrimEnd(current) + "\n" + word + " ";
        if (TooHigh(mesh)) {
            pages_.push_back(current);
            mesh.text = word + " ";
        }
        current = mesh.text;
    }
    pages_.push_back(TrimEnd(current));
}

std::string SmartText::Typewrite(const std::string& page) {
    const int length = engine::Utf16Length(engine::DecodeUtf8(page));
    engine::Engine& engine = engine::Engine::Current();
    if (charsToShowCount_ < length) {
        // Several characters can appear in one frame: with 0.12 seconds elapsed and a delay of
        // 0.05, two are added and 0.02 seconds carry over to the next.
        while (delayToNextChar_ < elapsedTimeSinceLastChar_ && charsToShowCount_ < length) {
            elapsedTimeSinceLastChar_ -= delayToNextChar_;
            ++charsToShowCount_;
            delayToNextChar_ =
                delayBetweenCharacters +
                (additionalRandomDelay > 0 ? engine.random.Range(0.f, additionalRandomDelay) : 0.f);
        }
    }
    // Added after the loop, so this frame's time counts from the next call.
    elapsedTimeSinceLastChar_ += engine.time.deltaTime;
    return charsToShowCount_ >= length ? page : Prefix(page, charsToShowCount_);
}

void SmartText::LateUpdate() {
    engine::TextMesh* mesh = linkedTextMesh_.Get();
    if (!mesh) return;
    // The limits are compared as well as the text, since a new width or height moves the page
    // breaks.
    if (text != actualText_ || maxHeight != actualMaxHeight_ || maxWidth != actualMaxWidth_) {
        elapsedTimeSinceLastChar_ = 0;
        charsToShowCount_ = 0;
        actualText_ = text;
        actualMaxWidth_ = maxWidth;
        actualMaxHeight_ = maxHeight;
        CutPages(*mesh);
    }
    if (actualPageToDisplay_ != static_cast<float>(pageToDisplay)) {
        actualPageToDisplay_ = static_cast<float>(pageToDisplay);
        elapsedTimeSinceLastChar_ = 0;
        charsToShowCount_ = 0;
    }
    std::string shown = ActualPageText();
    if (delayBetweenCharacters > 0 || additionalRandomDelay > 0) shown = Typewrite(shown);
    // Also replaces the measuring text CutPages left in the mesh; an unchanged text is not
    // assigned again.
    if (mesh->text != shown) mesh->text = std::move(shown);
}

}  // namespace KestradToolbox::Text
