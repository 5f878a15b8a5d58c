/*
 * Works out typed arithmetic in two stages. A text is first normalised and its SQRT and SQR calls
 * are replaced, as text, by their values; calculate then reads the remaining numbers, operators
 * and parentheses in one pass over a value stack and an operator stack, and refuses anything else.
 * A function argument that contains an operator goes through both stages itself, one level deeper.
 * The first error ends the work and is passed up as a message in place of a value.
 */
#include "model/expressions/ExpressionParser.h"

#include "platform/NumberText.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

const QString kInvalidOperator = QStringLiteral("Invalid operator!");

// Functions nested deeper than this are refused; each level is evaluated by a nested call.
constexpr int kMaxFunctionNesting = 64;

enum class TAssociativity { asNone, asLeft, asRight };

struct TOperatorRec {
    char16_t iOperator;
    int Precedence;
    TAssociativity associativity;
};

// The parentheses are listed so that findOperator recognises them. Their precedence is never
// compared: calculate handles both before its precedence test, and that test stops at '('.
constexpr TOperatorRec kOperators[] = {
    {u'^', 4, TAssociativity::asRight}, {u'*', 3, TAssociativity::asLeft},
    {u'/', 3, TAssociativity::asLeft},  {u'+', 2, TAssociativity::asLeft},
    {u'-', 2, TAssociativity::asLeft},  {u'(', 1, TAssociativity::asNone},
    {u')', 1, TAssociativity::asNone},
};

const TOperatorRec* findOperator(QChar c)
{
    for (const TOperatorRec& op : kOperators)
        if (c == QChar(op.iOperator))
            return &op;
    return nullptr;
}

bool isNumberChar(QChar c)
{
    return (c >= u'0' && c <= u'9') || c == u'.';
}

template <typename T> TExpressionResult<T> failure(const QString& message)
{
    TExpressionResult<T> result;
    result.error = message;
    return result;
}

// Applies a binary operator; an error text when the result is undefined or not finite.
TExpressionResult<double> apply(QChar op, double a, double b)
{
    double r = 0.0;
    switch (op.unicode()) {
    case u'+':
        r = a + b;
        break;
    case u'-':
        r = a - b;
        break;
    case u'*':
        r = a * b;
        break;
    case u'/':
        // Tested before dividing so that this case gets its own message; other overflows and
        // undefined powers, such as (0-8)^0.5, are caught by the finite check below.
        if (b == 0.0)
            return failure<double>(QStringLiteral("Division by zero."));
        r = a / b;
        break;
    case u'^':
        r = std::pow(a, b);
        break;
    default:
        return failure<double>(kInvalidOperator);
    }
    if (!std::isfinite(r))
        return failure<double>(QStringLiteral("The result is not a finite number."));
    return {r, {}};
}

// Position of the ')' that closes the '(' at `open`, or -1.
qsizetype matchingParenthesis(const QString& text, qsizetype open)
{
    // The '(' at `open` raises the level to 1, so the level returns to 0 only at its partner. In
    // "((1+2)*3)" the first ')' merely lowers it from 2 to 1.
    int level = 0;
    for (qsizetype i = open; i < text.size(); ++i) {
        if (text[i] == u'(')
            ++level;
        else if (text[i] == u')' && --level == 0)
            return i;
    }
    return -1;
}

bool containsOperator(const QString& text)
{
    return std::any_of(text.begin(), text.end(), [](QChar c) { return findOperator(c); });
}

} // namespace

TExpressionParser::TExpressionParser(QChar ADecimalSeperator, int AMaxDecimals)
    : FDecimalSeperator(ADecimalSeperator), FMaxDec(std::max(0, AMaxDecimals))
{
}

void TExpressionParser::SetDecimalSeperator(QChar ADecimalSeperator)
{
    FDecimalSeperator = ADecimalSeperator;
}

TExpressionResult<double> TExpressionParser::ParseExpressionToFloat(const QString& Expression) const
{
    // The added 0 is the left operand that calculate demands. Powers still bind tighter, so "-2^2"
    // is read as 0-2^2 and gives -4, and "--5" becomes "0--5", then "0+5".
    if (Expression.startsWith(u'-'))
        return evaluate(QStringLiteral("0") + Expression, 0);
    return evaluate(Expression, 0);
}

TExpressionResult<QString>
TExpressionParser::ParseExpressionToString(const QString& Expression) const
{
    const TExpressionResult<double> result = evaluate(Expression, 0);
    if (!result.ok())
        return failure<QString>(result.error);
    return {valueText(*result.value), {}};
}

TExpressionResult<double> TExpressionParser::evaluate(QString text, int depth) const
{
    // The typed text has depth 0, so depths 0 to 64 are evaluated and 65 is refused.
    if (depth > kMaxFunctionNesting)
        return failure<double>(QStringLiteral("The expression is nested too deeply."));
    text.replace(QStringLiteral("--"), QStringLiteral("+"));
    text.remove(u' ');
    text = text.toUpper();
    // SQRT has to go first: a search for "SQR" would also hit the start of "SQRT", find 'T' where
    // the parenthesis belongs and report an error.
    for (const QString& name : {QStringLiteral("SQRT"), QStringLiteral("SQR")}) {
        const QString error = substituteFunction(text, name, depth);
        if (!error.isEmpty())
            return failure<double>(error);
    }
    return calculate(text);
}

QString TExpressionParser::substituteFunction(QString& text, const QString& name, int depth) const
{
    qsizetype pos = 0;
    // The outermost call is met first, and calls of the same name inside it are resolved by
    // evaluating its argument. The search can resume at the same position because the inserted
    // value contains no letters.
    while ((pos = text.indexOf(name, pos)) >= 0) {
        const qsizetype open = pos + name.size();
        const qsizetype close =
            open < text.size() && text[open] == u'(' ? matchingParenthesis(text, open) : -1;
        if (close < 0)
            return name + QStringLiteral(" needs its argument in parentheses.");
        QString argument = text.mid(open + 1, close - open - 1);
        // Parentheses count as operators here. In SQR(SQRT(16)) the SQRT pass leaves SQR((4)), and
        // "(4)" is evaluated to "4" before it is squared.
        if (containsOperator(argument)) {
            const TExpressionResult<double> inner = evaluate(argument, depth + 1);
            if (!inner.ok())
                return inner.error;
            argument = valueText(*inner.value);
        }
        // Only an evaluated argument can carry a sign; a typed one is digits and '.' alone.
        const bool plainNumber = std::all_of(argument.begin(), argument.end(),
                                             [](QChar c) { return isNumberChar(c) || c == u'-'; });
        // Text such as "1E5" holds no operator and arrives here unevaluated; the character test
        // refuses it whatever notations parse accepts.
        const std::optional<double> x =
            plainNumber ? numbertext::parse(argument) : std::optional<double>();
        if (!x)
            return name + QStringLiteral(" has an invalid argument.");
        double value = 0.0;
        if (name == QStringLiteral("SQRT")) {
            if (*x < 0.0)
                return QStringLiteral("Square root of a negative number.");
            value = std::sqrt(*x);
        } else {
            value = *x * *x;
            if (!std::isfinite(value))
                return QStringLiteral("The result is not a finite number.");
        }
        // In parentheses, so that a value never runs together with a neighbouring number.
        text.replace(pos, close - pos + 1,
                     QStringLiteral("(") + valueText(value) + QStringLiteral(")"));
    }
    return {};
}

TExpressionResult<double> TExpressionParser::calculate(const QString& text) const
{
    // Whenever an operator is applied, there is one more value than there are binary operators on
    // the stack, so applyTop always finds its two operands. The checks of expectOperand keep this
    // true.
    std::vector<double> values;
    std::vector<QChar> operators; // '(' and the operators not yet applied; top at the back
    QString number;
    // True at the start, after a binary operator and after '('; false after a finished number and
    // after ')'.
    bool expectOperand = true;

    const auto applyTop = [&]() -> QString {
        const QChar op = operators.back();
        operators.pop_back();
        // The right operand was pushed last and comes off first, which matters for '-', '/' and
        // '^'. The result then overwrites the left operand.
        const double b = values.back();
        values.pop_back();
        const TExpressionResult<double> r = apply(op, values.back(), b);
        if (!r.ok())
            return r.error;
        values.back() = *r.value;
        return {};
    };
    const auto flushNumber = [&]() -> QString {
        if (number.isEmpty())
            return {};
        const std::optional<double> value = readNumber(number);
        if (!value)
            return QStringLiteral("\"%1\" is not a valid number.").arg(number);
        values.push_back(*value);
        number.clear();
        expectOperand = false;
        return {};
    };

    for (const QChar c : text) {
        if (isNumberChar(c)) {
            // Digits of one number pass because expectOperand changes only when the number is
            // flushed. A digit right after ')' is refused, as in "(2)3".
            if (!expectOperand)
                return failure<double>(kInvalidOperator);
            number += c;
            continue;
        }
        const TOperatorRec* op = findOperator(c);
        if (!op)
            return failure<double>(kInvalidOperator);
        // The number before this operator must be on the stack first, since the checks below rely
        // on the expectOperand it sets: "2(3)" is refused at '(' for that reason.
        if (QString error = flushNumber(); !error.isEmpty())
            return failure<double>(error);
        if (c == u'(') {
            if (!expectOperand)
                return failure<double>(kInvalidOperator);
            operators.push_back(c);
            continue;
        }
        // Refuses a sign without a left operand, two operators in a row and empty parentheses.
        if (expectOperand)
            return failure<double>(kInvalidOperator);
        if (c == u')') {
            while (!operators.empty() && operators.back() != u'(')
                if (QString error = applyTop(); !error.isEmpty())
                    return failure<double>(error);
            if (operators.empty())
                return failure<double>(QStringLiteral("Unbalanced parentheses."));
            operators.pop_back();
            continue;
        }
        // Equal precedence is applied at once, so 8-3-2 is (8-3)-2 = 3. A '^' applies nothing
        // earlier, so 2^3^2 is 2^9 = 512; no operator binds tighter than '^', so none is left
        // waiting wrongly.
        if (op->associativity == TAssociativity::asLeft) {
            while (!operators.empty() && operators.back() != u'(' &&
                   findOperator(operators.back())->Precedence >= op->Precedence)
                if (QString error = applyTop(); !error.isEmpty())
                    return failure<double>(error);
        }
        operators.push_back(c);
        expectOperand = true;
    }
    if (QString error = flushNumber(); !error.isEmpty())
        return failure<double>(error);
    // Comes before the operand check so that an empty or blank text gets this message and not the
    // one about an operator.
    if (values.empty())
        return failure<double>(QStringLiteral("There is no number to evaluate."));
    if (expectOperand)
        return failure<double>(kInvalidOperator);
    // The precedences left on the stack no longer fall towards the top, so applying from the top
    // is right. A '(' still here was never closed, as in "(1+2".
    while (!operators.empty()) {
        if (operators.back() == u'(')
            return failure<double>(QStringLiteral("Unbalanced parentheses."));
        if (QString error = applyTop(); !error.isEmpty())
            return failure<double>(error);
    }
    return {values.back(), {}};
}

std::optional<double> TExpressionParser::readNumber(const QString& token) const
{
    // The scanner joins only '.' into numbers; with another separator such a number is invalid.
    if (FDecimalSeperator != u'.' && token.contains(u'.'))
        return std::nullopt;
    return numbertext::parse(token);
}

QString TExpressionParser::valueText(double value) const
{
    QString text = numbertext::fixed(value, FMaxDec);
    // Zeros are cut only behind a point; otherwise "100" would shrink to "1".
    if (text.contains(u'.')) {
        while (text.endsWith(u'0'))
            text.chop(1);
        if (text.endsWith(u'.'))
            text.chop(1);
    }
    if (text.startsWith(QStringLiteral("0.")))
        text.remove(0, 1);
    else if (text.startsWith(QStringLiteral("-0.")))
        text.remove(1, 1);
    return text;
}
