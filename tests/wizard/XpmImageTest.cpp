// The wizard's own XPM reader gives exactly the toolkit's image: for the
// built-in pictures, and for data it leaves to the toolkit.
#include "Images.h"
#include "XpmImage.h"

#include <gtest/gtest.h>

#include <cstring>

namespace
{

// Two characters a pixel, upper-case digits.
const char* const TwoByTwo[] = {
    "2 2 3 2",
    "aa c #FF0000",
    "ab c #00ff7F",
    "b. c #0000fe",
    "aaab",
    "b.aa",
};

// A transparent colour: the toolkit's image has a mask.
const char* const Transparent[] = {
    "2 1 2 1",
    "x c None",
    "y c #102030",
    "xy",
};

// A colour by name.
const char* const Named[] = {
    "1 2 2 1",
    "w c white",
    "k c #000000",
    "w",
    "k",
};

TEST(XpmImageTest, GivesTheToolkitsImage)
{
    const struct
    {
        const char* name;
        const char* const* xpm;
    } cases[] = {
        { "photo", PhotoXpm },
        { "frame icon", FrameIconXpm },
        { "two characters a pixel", TwoByTwo },
        { "transparent colour", Transparent },
        { "named colour", Named },
    };
    for ( const auto& c : cases )
    {
        SCOPED_TRACE(c.name);
        const wxImage expected(c.xpm);
        const wxImage image = ImageFromXpm(c.xpm);
        ASSERT_TRUE(expected.IsOk());
        ASSERT_TRUE(image.IsOk());
        ASSERT_EQ(image.GetSize(), expected.GetSize());
        EXPECT_EQ(std::memcmp(image.GetData(), expected.GetData(),
                              3 * expected.GetWidth() * expected.GetHeight()), 0);
        EXPECT_EQ(image.HasAlpha(), expected.HasAlpha());
        ASSERT_EQ(image.HasMask(), expected.HasMask());
        if ( expected.HasMask() )
        {
            EXPECT_EQ(image.GetMaskRed(), expected.GetMaskRed());
            EXPECT_EQ(image.GetMaskGreen(), expected.GetMaskGreen());
            EXPECT_EQ(image.GetMaskBlue(), expected.GetMaskBlue());
        }
    }
}

} // namespace
