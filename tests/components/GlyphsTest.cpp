/*
 * Looks up icon names and expects the font's character for a known one and the name itself for any
 * of the unknown ones tried.
 */
#include "components/controls/Glyphs.h"

#include <gtest/gtest.h>

using components::Glyphs;

TEST(Glyphs, NameGivesTheFontsCharacterAndAnUnknownOneStaysAsItIs)
{
    const struct
    {
        const char *name;
        char32_t character;
    } cases[] = {
        {"10k", 0xe951},           // the first, spelled from a digit
        {"chevron_right", 0xe5cc}, // beside "chevron_left"
        {"goat", 0x10fffd},        // beyond sixteen bits
        {"zoom_out_map", 0xe56b},  // the last
    };
    for (const auto &[name, character] : cases)
        EXPECT_EQ(Glyphs::character(name), QString::fromUcs4(&character, 1)) << name;
    // These differ from a real name by a missing end, an extra character or a capital, or sort
    // after the last one.
    for (const char *unknown : {"", "chevron", "chevron_right_", "Chevron_right", "zzz"})
        EXPECT_EQ(Glyphs::character(unknown), unknown) << unknown;
}
