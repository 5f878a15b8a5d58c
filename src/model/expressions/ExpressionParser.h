#pragma once

#include <QChar>
#include <QString>
#include <optional>

// The outcome of evaluating a text: a value, or the reason why there is none.
template <typename T> struct TExpressionResult {
    std::optional<T> value; // set only when the whole text was valid
    QString error;          // why the text was refused; empty when there is a value

    bool ok() const { return value.has_value(); }
};

// Evaluates the arithmetic typed into a number box: numbers with '.', + - * / ^ (right-
// associative), parentheses, SQRT(...) and SQR(...) in any letter case, blanks anywhere.
// Invalid text never throws: it gives an error and no value, so a caller sets its box only from
// a value it got and otherwise keeps the old one. No state is kept between calls.
class TExpressionParser {
  public:
    // Numbers are read with `ADecimalSeperator` (callers pass '.'); function values are rounded
    // to `AMaxDecimals` decimals before the rest of the text uses them (callers pass 2).
    TExpressionParser(QChar ADecimalSeperator, int AMaxDecimals);

    void SetDecimalSeperator(QChar ADecimalSeperator);

    // The entry for number boxes. A text that begins with '-' is read as 0 minus the rest, so
    // "-5+2" gives -3; elsewhere every operator needs two operands.
    TExpressionResult<double> ParseExpressionToFloat(const QString& Expression) const;

    // The value as text, rounded to the maximum decimals: no trailing zeros, no point for a
    // whole value, no zero before the point ("0.5" -> ".5", "-0.25" -> "-.25"). No leading-minus
    // rule here.
    TExpressionResult<QString> ParseExpressionToString(const QString& Expression) const;

  private:
    TExpressionResult<double> evaluate(QString text, int depth) const;
    // Replaces every call of the function `name` by its value text; returns an error or "".
    QString substituteFunction(QString& text, const QString& name, int depth) const;
    // Reads numbers, operators and parentheses (no functions left) into a value.
    TExpressionResult<double> calculate(const QString& text) const;
    std::optional<double> readNumber(const QString& token) const;
    QString valueText(double value) const;

    QChar FDecimalSeperator;
    int FMaxDec;
};
