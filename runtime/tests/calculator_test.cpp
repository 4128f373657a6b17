#include "runtime/parts/calculator.h"

#include <gtest/gtest.h>

#include "runtime/parts/calculator_pad.h"

namespace runtime {
namespace {

struct Typed {
    std::string display;
    double value = 0;
    int warnings = 0;
};

Typed type(std::string_view keys, int width = 9) {
    Calculator calculator(width);
    int warnings = 0;
    for (const char character : keys) {
        if (const auto key = calculatorKeyOf(character)) warnings += !calculator.imrechner(*key);
    }
    return {calculator.display(), calculator.value(), warnings};
}

TEST(Calculator, ShowsWhatAPocketCalculatorWould) {
    const std::pair<const char*, const char*> cases[] = {
        // Precedence, and operators without a second number
        {"2+3x4=", "14."},
        {"2-3*4=", "-10."},
        {"2x3+4x5=", "26."},
        {"8/2x3/", "12."},
        {"5x=", "25."},
        {"5/=", "1."},
        {"5x+1=", "6."},
        {"2+3x+4=", "9."},
        {"2+3x+", "5."},
        {"5+x3=", "15."},
        {"6x/3=", "2."},
        {"2+3xx4=", "14."},
        {"5+0x3=", "5."},
        {"5x0=", "0."},
        {"5x0+1=", "1."},
        {"-5=", "-5."},
        // A further "=" repeats, and never loses the number on display
        {"5+3===", "14."},
        {"100/2==", "25."},
        {"5==", "5."},
        {"9w=", "3."},
        {"9+16=w=", "5."},
        {"5x3=7=", "7."},
        // Decimals are cut to fit
        {"100/3=", "33.33333"},
        {"200/3=", "66.66666"},
        {"2/3=", "0.666667"},
        {"0-200/3=", "-66.66666"},
        {"1.50", "1.50"},
        {"3,5", "3.5"},
        {"1.50+1=", "2.5"},
        {".3-.1-.2=", "0."},
        // Functions
        {"200+5%", "10."},
        {"200+5%=", "210."},
        {"200x5%", "5."},
        {"p", "3.141593"},
        {"3q+4q=w", "5."},
        {"4k", "0.25"},
        {"5v3", "-53."},
        {"1.5v2", "-1.52"},
        {"8=v+1=", "-7."},
        {"2w5", "5."},
        {"2.5q3", "3."},
        // Corrections
        {"123\b", "12."},
        {"1.25\b\b7", "17."},
        {"7+7=\b+1=", "2."},
        {"8+5e3=", "11."},
        {"8=e+1=", "1."},
        {"8+5\x1b"
         "3=",
         "3."},
        // The memory
        {"2+3=scr", "5."},
        {"5sc2ac1mcr", "6."},
        {"5snr", "0."},
        {"5xr=", "0."},
        // Only "C" ends an error
        {"5/0=", "Error!"},
        {"5//", "Error!"},
        {"4vw12+", "Error!"},
        {"999999x9=", "Overflow!"},
        {"7s5/0=cr", "7."},
    };
    for (const auto& [keys, display] : cases) EXPECT_EQ(type(keys).display, display) << keys;
}

TEST(Calculator, ItsValueIsTheNumberOnDisplayWithAllDecimals) {
    EXPECT_DOUBLE_EQ(type("100/3=").value, 100.0 / 3);
    EXPECT_EQ(type("5+3").value, 3);
    EXPECT_EQ(type("5+").value, 5);
    for (const char* keys : {"5/0=", "8=e", "8+5e", "8+5\b", "8+r", "8+.0"}) EXPECT_EQ(type(keys).value, 0) << keys;
}

TEST(Calculator, RefusesDigitsThatDoNotFit) {
    const std::tuple<const char*, int, const char*, int> cases[] = {
        {"1234567", 9, "123456.", 1},        {"1.2345678", 9, "1.234567", 0},       {"007", 9, "7.", 2},
        {"1234567890", 20, "123456789.", 1}, {".1234567891", 20, "0.123456789", 1},
    };
    for (const auto& [keys, width, display, warnings] : cases) {
        EXPECT_EQ(type(keys, width).display, display) << keys;
        EXPECT_EQ(type(keys, width).warnings, warnings) << keys;
    }
}

TEST(Calculator, EachPlayAreaGetsThePicturesMadeForIt) {
    const platform::Size madeFor[] = {{640, 480},  {800, 600},  {1024, 768}, {1280, 1024},
                                      {1280, 960}, {1280, 854}, {1280, 800}, {1280, 768}};
    for (int set = 0; set < std::ssize(madeFor); ++set) EXPECT_EQ(calculatorPictureSet(madeFor[set]), set);
    EXPECT_EQ(calculatorPictureSet({1920, 1080}), 7);
}

}  // namespace
}  // namespace runtime
