/*
 * Parameterised cases feed short formulas to TExpressionParser and compare either the number or
 * the error that comes back. Valid and invalid input have separate fixtures, because a case list
 * runs through the TEST_P bodies of its own fixture. Plain tests after them cover deep nesting,
 * the text form of a result and the decimals given to the constructor. A parser is built inside
 * each test body, so no state passes from one test to another.
 */
#include "model/expressions/ExpressionParser.h"

#include "common/TestSupport.h"

#include <gtest/gtest.h>

namespace {

struct ValueCase {
    const char* text;
    double expected;
};

// GoogleTest finds this overload through the namespace of ValueCase and uses it to name the
// failing formula. Without it the struct would be dumped as raw bytes, which show pointer values
// instead of the text.
void PrintTo(const ValueCase& c, std::ostream* os)
{
    *os << '"' << c.text << '"';
}

class ExpressionParserValues : public ::testing::TestWithParam<ValueCase> {};

TEST_P(ExpressionParserValues, EvaluatesToTheExpectedValue)
{
    const TExpressionParser parser(u'.', 2);
    const auto result = parser.ParseExpressionToFloat(QString::fromUtf8(GetParam().text));
    // Has to be an ASSERT: the value is dereferenced below, and an empty one must end the test
    // first.
    ASSERT_TRUE(result.ok()) << result.error.toStdString();
    EXPECT_TRUE(result.error.isEmpty());
    // The tolerance is tight enough to tell rounded from unrounded steps: 1/3 must keep its full
    // precision, while SQRT(2)*SQRT(2) must give 1.41 * 1.41 = 1.9881 and not 2.
    EXPECT_NEAR(*result.value, GetParam().expected, 1e-12);
}

// Expected values are chosen so that a wrong grouping shows: 2^3^2 is 2^9 = 512 from the right but
// 64 from the left, and 10-4-3 is 3 from the left but 9 from the right. For SQRT( 1 / 3 ),
// rounding to the nearest gives 0.57 just when the argument is rounded first: the root of 0.33 is
// 0.574, that of the full third 0.577, which would become 0.58.
INSTANTIATE_TEST_SUITE_P(
    Arithmetic, ExpressionParserValues,
    ::testing::Values(
        // precedence, associativity and parentheses
        ValueCase{"1-2*3+4", -1}, ValueCase{"10-4-3", 3}, ValueCase{"8/2/2", 2},
        ValueCase{"2^3^2", 512}, ValueCase{"2*3^2", 18}, ValueCase{"2^3*2", 16},
        ValueCase{"(1+2)*(3+4)", 21}, ValueCase{"2*(3+4*5)", 46}, ValueCase{"((7))", 7},
        // the leading minus and the "--" rule
        ValueCase{"-5+2", -3}, ValueCase{"-(2+3)*2", -10}, ValueCase{"5--3", 8},
        // decimals with '.', blanks, results not rounded
        ValueCase{"1+.5", 1.5}, ValueCase{"1.", 1}, ValueCase{"2.5*4", 10},
        ValueCase{" 12 + 3 ", 15}, ValueCase{"120/3+2.5", 42.5}, ValueCase{"1/3", 1.0 / 3.0},
        // functions: any letter case, nested, value rounded to two decimals before use
        ValueCase{"sqrt(16)+sqr(3)", 13}, ValueCase{"SQRT(2.25)", 1.5}, ValueCase{"SQR(1.5)", 2.25},
        ValueCase{"SQRT(10/4)", 1.58}, ValueCase{"1+SQRT(0.25)", 1.5},
        ValueCase{"SQRT(2)*SQRT(2)", 1.9881}, ValueCase{"SQRT(SQRT(16))", 2},
        ValueCase{"Sqr(Sqrt(16))", 16}, ValueCase{"SQRT( 1 / 3 )", 0.57},
        ValueCase{"SQR(SQRT(4)+1)^2", 81}));

struct InvalidCase {
    const char* text;
    const char* message; // nullptr: any message will do
};

void PrintTo(const InvalidCase& c, std::ostream* os)
{
    *os << '"' << c.text << '"';
}

class ExpressionParserInvalid : public ::testing::TestWithParam<InvalidCase> {};

// Failure has to show in both halves of the result: no value, and a text that says why.
TEST_P(ExpressionParserInvalid, GivesAnErrorAndNoValue)
{
    const TExpressionParser parser(u'.', 2);
    const auto result = parser.ParseExpressionToFloat(QString::fromUtf8(GetParam().text));
    EXPECT_FALSE(result.ok());
    EXPECT_FALSE(result.value.has_value());
    EXPECT_FALSE(result.error.isEmpty());
    // A null message would turn into an empty string, which cannot equal the error already
    // required to be non-empty, so such cases skip the comparison.
    if (GetParam().message) {
        EXPECT_EQ(result.error, QString::fromUtf8(GetParam().message));
    }
}

// A minus is accepted at the very start of a formula but not after an operator or an opening
// parenthesis, hence 3*-2 and (-3) are here while -5+2 is a valid case. SQR(10^200) has a finite
// argument, but its square, 10^400, exceeds the largest double of about 1.8e308.
INSTANTIATE_TEST_SUITE_P(
    BadInput, ExpressionParserInvalid,
    ::testing::Values(
        // characters that are neither numbers nor operators are refused, not skipped
        InvalidCase{"1,5", "Invalid operator!"}, InvalidCase{"2e3", "Invalid operator!"},
        InvalidCase{"12 mm", "Invalid operator!"}, InvalidCase{"abc", "Invalid operator!"},
        // operators without two operands, misplaced parentheses
        InvalidCase{"3*-2", "Invalid operator!"}, InvalidCase{"(-3)", "Invalid operator!"},
        InvalidCase{"1+", "Invalid operator!"}, InvalidCase{"3*", "Invalid operator!"},
        InvalidCase{"()", "Invalid operator!"}, InvalidCase{"(1)(2)", nullptr},
        InvalidCase{"1(2+)", nullptr}, InvalidCase{"2(3)", nullptr}, InvalidCase{"(", nullptr},
        InvalidCase{"(1+2", "Unbalanced parentheses."},
        InvalidCase{"1+2)", "Unbalanced parentheses."}, InvalidCase{"", nullptr},
        InvalidCase{"   ", nullptr},
        // bad numbers
        InvalidCase{"3.2.1", nullptr}, InvalidCase{".", nullptr},
        // undefined or non-finite results
        InvalidCase{"1/0", "Division by zero."}, InvalidCase{"0/0", "Division by zero."},
        InvalidCase{"10^400", "The result is not a finite number."},
        InvalidCase{"0^(0-1)", nullptr}, InvalidCase{"(0-8)^.5", nullptr},
        InvalidCase{"SQRT(0-1)", "Square root of a negative number."},
        // function calls: the argument has no leading-minus rule, needs parentheses and a number
        InvalidCase{"SQRT(-1)", nullptr}, InvalidCase{"SQR(-3)", nullptr},
        InvalidCase{"SQRT", nullptr}, InvalidCase{"SQRT2", nullptr}, InvalidCase{"SQRT()", nullptr},
        InvalidCase{"SQRT(4", nullptr}, InvalidCase{"SQRT(1E4)", nullptr},
        InvalidCase{"SQR(10^200)", nullptr},
        // a function value never runs together with a neighbouring number
        InvalidCase{"SQRT(4)2", nullptr}, InvalidCase{"2SQRT(4)", nullptr}));

QString repeated(const char* part, int times)
{
    return QString::fromLatin1(part).repeated(times);
}

TEST(ExpressionParser, DeeplyNestedFunctionsAreRefusedWithoutExhaustingTheStack)
{
    const TExpressionParser parser(u'.', 2);
    const int depth = 100000;
    const auto result =
        parser.ParseExpressionToFloat(repeated("SQRT(", depth) + u'1' + repeated(")", depth));
    EXPECT_FALSE(result.ok());
    EXPECT_FALSE(result.error.isEmpty());

    // Moderate nesting must still work, so a depth limit may not be set below ten calls.
    const auto shallow = parser.ParseExpressionToFloat(repeated("SQRT(", 10) + QStringLiteral("1") +
                                                       repeated(")", 10));
    ASSERT_TRUE(shallow.ok());
    // Exact comparison is fine here: the root of 1 is 1 at each level, and rounding leaves it
    // alone.
    EXPECT_EQ(*shallow.value, 1.0);
}

TEST(ExpressionParser, DeeplyNestedParenthesesAreEvaluatedIteratively)
{
    const TExpressionParser parser(u'.', 2);
    // Twice the depth that is refused for functions: plain parentheses must not fall under the
    // same limit.
    const int depth = 200000;
    const auto result = parser.ParseExpressionToFloat(repeated("(", depth) + QStringLiteral("2") +
                                                      repeated(")", depth));
    ASSERT_TRUE(result.ok());
    EXPECT_EQ(*result.value, 2.0);
}

// Rounding works on the binary value: 0.125 is an exact half and goes up to .13, whereas 1.005 is
// stored slightly below the half, so 0-1.005 gives -1. A result that rounds to zero loses its
// minus sign, and zeros before the decimal point stay, as in 100.
TEST(ExpressionParser, TextFormRoundsAndDropsNeedlessZeros)
{
    const TExpressionParser parser(u'.', 2);
    const struct {
        const char* text;
        const char* expected;
    } cases[] = {
        {"1/2", ".5"},    {"0-1/4", "-.25"}, {"0", "0"},        {"2.50", "2.5"},
        {"10/4*2", "5"},  {"2/3", ".67"},    {"0-0.001", "0"},  {"1234567.891", "1234567.89"},
        {"0.125", ".13"}, {"99.999", "100"}, {"0-1.005", "-1"},
    };
    for (const auto& c : cases) {
        const auto result = parser.ParseExpressionToString(QString::fromLatin1(c.text));
        ASSERT_TRUE(result.ok()) << c.text;
        EXPECT_EQ(*result.value, QString::fromLatin1(c.expected)) << c.text;
    }
    // The leading-minus rule belongs to the number-box entry only.
    EXPECT_FALSE(parser.ParseExpressionToString(QStringLiteral("-5")).ok());
}

// Four decimals instead of two show that the constructor argument sets the precision: each root
// becomes 1.4142 here, against 1.41 in the cases above.
TEST(ExpressionParser, FunctionValuesAreRoundedToTheChosenDecimals)
{
    const TExpressionParser parser(u'.', 4);
    const auto result = parser.ParseExpressionToFloat(QStringLiteral("SQRT(2)*SQRT(2)"));
    ASSERT_TRUE(result.ok());
    EXPECT_NEAR(*result.value, 1.4142 * 1.4142, 1e-12);
}

} // namespace
