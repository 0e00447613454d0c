/*
 * Checks CanBreakBetween one pair at a time: each row names two neighbouring characters and says
 * whether a line may end between them. A zero-width space and an ideograph beyond the basic plane
 * are covered too.
 */
#include "engine/text/line_breaking.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(LineBreaking, WrapsBetweenCjkCharactersOnlyWhereAllowed) {
    const struct {
        // The order within a pair matters: a line may end before 「 but not right after it.
        char32_t before, after;
        bool allowed;
    } cases[] = {
        {U'中', U'文', true},  {U'あ', U'カ', true},  {U'a', U'中', true},     {U'中', U'a', true},
        {U'a', U'b', false},   {U'한', U'국', false}, {U'中', U'。', false},   {U'中', U'、', false},
        {U'中', U'，', false}, {U'ア', U'ー', false}, {U'あ', U'っ', false},   {U'中', U'」', false},
        {U'中', U'）', false}, {U'「', U'中', false}, {U'（', U'中', false},   {U'中', U'「', true},
        {U'。', U'中', true},  {U'a', U'。', false},  {U'\u200B', U'a', true}, {U'中', U'\U00020000', true},
    };
    for (const auto& [before, after, allowed] : cases)
        EXPECT_EQ(CanBreakBetween(before, after), allowed)
            << std::hex << static_cast<unsigned>(before) << " | " << static_cast<unsigned>(after);
}

}  // namespace
}  // namespace engine
