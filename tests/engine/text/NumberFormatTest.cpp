#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/text/NumberFormat.h"

namespace {

using engine::NumberFormat;

TEST(NumberFormat, IntegerPatterns) {
    struct Case {
        std::int64_t value;
        const char* pattern;
        const char* expected;
    };
    const Case cases[] = {
        {0, "$#,0", "$0"},
        {12345, "$#,0", "$12,345"},
        {1000000, "$#,0", "$1,000,000"},
        {999, "$#,0", "$999"},
        {-5, "$#,0", "-$5"},
        {-1234567, "$#,0", "-$1,234,567"},
        {std::numeric_limits<std::int64_t>::min(), "#,0", "-9,223,372,036,854,775,808"},
        {42, "0<color=orange>m</color>", "42<color=orange>m</color>"},
        {0, "#", ""},       // '#' shows no digit the number lacks
        {7, "000", "007"},  // '0' always does
        {12345, "0", "12345"},
        {12345, "#,#", "12,345"},
        {123456, "0-00", "1234-56"},  // digits beyond the places gather at the leftmost one
        {5, "0,", "5,"},              // a comma not between places is text
        {5, "'#,0' 0", "#,0 5"},      // quoted text is copied
        {5, "\"0\"0", "05"},
        {5, "\\#0\\\\", "#5\\"},  // backslash escapes
        {5, "'unterminated 0", "unterminated 0"},
        {5, "no places", "no places"},
        {-5, "no places", "-no places"},
        {3, "0.00", "3.00"},
        {3, "0.##", "3"},  // no point without a decimal
        {3, "0.0.0", "3.0.0"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NumberFormat::Format(c.value, c.pattern), c.expected) << c.value << " with " << c.pattern;
    }
    EXPECT_EQ(NumberFormat::Format(12345, "$#,0"), "$12,345");  // the int overload
}

TEST(NumberFormat, FractionalValuesRoundHalfAwayFromZero) {
    struct Case {
        double value;
        const char* pattern;
        const char* expected;
    };
    const Case cases[] = {
        {0.5, "0", "1"},
        {1.5, "0", "2"},
        {2.5, "0", "3"},  // not to even
        {-2.5, "0", "-3"},
        {0.49, "0", "0"},
        {-0.4, "0", "0"},         // no minus on a value that rounds to zero
        {2.675, "0.00", "2.68"},  // decided on the shortest decimal text, not the binary value
        {1.005, "0.00", "1.01"},
        {9.995, "0.00", "10.00"},
        {999999.5, "#,0", "1,000,000"},
        {0.125, "0.0#", "0.13"},
        {0.1, "0.0#", "0.1"},
        {0.1, "#.##", ".1"},
        {0.001, "0.##", "0"},
        {1234.5678, "#,0.00", "1,234.57"},
        {1e-300, "0.00", "0.00"},
        {1e20, "#,0", "100,000,000,000,000,000,000"},
        {87.6, "0<color=orange>m</color>", "88<color=orange>m</color>"},
        {std::nan(""), "0", "NaN"},
        {std::numeric_limits<double>::infinity(), "0", "Infinity"},
        {-std::numeric_limits<double>::infinity(), "0", "-Infinity"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NumberFormat::Format(c.value, c.pattern), c.expected) << c.value << " with " << c.pattern;
    }
}

}  // namespace
