#include "runtime/parts/calculator.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "base/number.h"
#include "base/text.h"
#include "platform/input.h"

namespace runtime {
namespace {

using enum CalculatorKey;

constexpr int leastDigits = 6;

double calculate(double left, CalculatorKey operation, double right) {
    if (operation == Add) return left + right;
    if (operation == Subtract) return left - right;
    return operation == Multiply ? left * right : left / right;
}

bool isAdditive(std::optional<CalculatorKey> operation) {
    return operation == Add || operation == Subtract;
}

}  // namespace

std::optional<CalculatorKey> calculatorKeyOf(char32_t character) {
    if (character == platform::key::backspace) return DeleteDigit;
    if (character == platform::key::escape) return Clear;
    if (character == '*') return Multiply;
    // Many number pads have a comma in the place of the point.
    if (character == ',') return Point;
    for (const char letter : calculatorKeys) {
        if (base::upper(character) == static_cast<char32_t>(letter)) return CalculatorKey{letter};
    }
    return std::nullopt;
}

Calculator::Calculator(int width)
    : width_(width),
      maxIntDigits_(std::max(leastDigits, base::toInt(width / 2.0 - 1))),
      maxDecimals_(std::max(leastDigits, width / 2 - 1)) {
    clearit();
}

bool Calculator::imrechner(CalculatorKey key) {
    if (error_ && key != Clear) return true;
    if (const char letter = static_cast<char>(key); base::isDigit(letter)) return typeDigit(letter - '0');
    act(key);
    return true;
}

void Calculator::enter(double number) {
    if (error_) return;
    if (number == 0) zeroTyped_ = true;
    replaceEntry(number, Zeros::Drop);
}

// The entry

bool Calculator::typeDigit(int digit) {
    if (intDigits_ + decimals_ >= width_ - 2) return true;
    zeroTyped_ = digit == 0 && entry_ == 0;
    if (point_ ? decimals_ >= maxDecimals_ : intDigits_ >= maxIntDigits_ || zeroTyped_) return false;

    const double magnitude = std::abs(entry_);
    const double longer = point_ ? magnitude + digit / std::pow(10, ++decimals_) : magnitude * 10 + digit;
    lastEntry_ = entry_ < 0 ? -longer : longer;
    replaceEntry(lastEntry_, Zeros::Keep);
    return true;
}

void Calculator::deleteDigit() {
    const std::string shorter = base::left(text_, base::length(text_) - (point_ ? 1 : 2));
    if (point_) {
        decimals_ = std::max(decimals_ - 1, 0);
        point_ = decimals_ > 0;
    }
    replaceEntry(base::val(shorter), Zeros::Keep);
}

/// With no operation pending, a new entry starts a new calculation.
void Calculator::replaceEntry(double number, Zeros zeros) {
    entry_ = number;
    if (!pending_) operand_ = 0;
    neuezahl(zeros);
}

void Calculator::endEntry() {
    entry_ = 0;
    intDigits_ = decimals_ = 0;
    point_ = zeroTyped_ = false;
}

// The operations

void Calculator::act(CalculatorKey key) {
    switch (key) {
        case Add:
        case Subtract:
            return addOrSubtract(key);
        case Multiply:
        case Divide:
            return multiplyOrDivide(key);
        case Square:
        case Root:
            return squareOrRoot(key);
        case Equals:
            return gleich();
        case Sign:
        case Reciprocal:
            if (value() == 0) return;
            lastEntry_ = key == Sign ? -value() : 1 / value();
            lastOperation_.reset();
            return replaceEntry(lastEntry_, key == Sign ? Zeros::Keep : Zeros::Drop);
        case Percent:
            if (isAdditive(pending_) && operand_ != 0) replaceEntry(operand_ * entry_ / 100, Zeros::Drop);
            return;
        case Pi:
            lastEntry_ = std::numbers::pi;
            return replaceEntry(lastEntry_, Zeros::Drop);
        case Point:
            if (!std::exchange(point_, true)) decimals_ = 0;
            return;
        case DeleteDigit:
            return deleteDigit();
        case ClearEntry:
            endEntry();
            lastEntry_ = 0;
            return replaceEntry(0, Zeros::Drop);
        case Clear:
            return clearit();
        case MemoryRecall:
            return enter(memory_);
        case MemoryAdd:
            memory_ += value();
            return;
        case MemorySubtract:
            memory_ -= value();
            return;
        case MemoryStore:
            memory_ = value();
            return;
        case MemoryClear:
            memory_ = 0;
            return;
    }
}

void Calculator::addOrSubtract(CalculatorKey key) {
    if (!pending_) {
        if (operand_ == 0) operand_ = entry_;
    } else if (hasEntry() || pending_ == Divide) {
        gleich();
    } else {
        // The key only replaces the operator before it.
        entry_ = withHeldSum(operand_);
        neuezahl(Zeros::Drop);
        operand_ = entry_;
    }
    endEntry();
    pending_ = lastOperation_ = key;
}

void Calculator::multiplyOrDivide(CalculatorKey key) {
    if (!pending_) {
        if (operand_ == 0) operand_ = entry_;
    } else if (pending_ == Divide && entry_ == 0) {
        return errr("Error!");
    } else if (!hasEntry()) {
        // The key only replaces the operator before it.
    } else if (isAdditive(pending_)) {
        heldSum_ = std::exchange(operand_, entry_);
        heldOperation_ = pending_;
    } else {
        entry_ = calculate(operand_, *pending_, entry_);
        neuezahl(Zeros::Drop);
        operand_ = entry_;
    }
    endEntry();
    pending_ = lastOperation_ = key;
}

void Calculator::squareOrRoot(CalculatorKey key) {
    const double number = value();
    if (key == Root && number < 0) return errr("Error!");
    entry_ = key == Root ? std::sqrt(number) : number * number;
    neuezahl(Zeros::Drop);
    if (pending_) return;
    // A "=" out of habit must not apply the sum's last step to its root.
    lastOperation_.reset();
    operand_ = entry_;
    endEntry();
}

void Calculator::gleich() {
    if (isAdditive(pending_)) {
        entry_ = calculate(operand_, *pending_, entry_);
    } else if (pending_) {
        if (pending_ == Divide && entry_ == 0 && zeroTyped_) return errr("Error!");
        // Without a second number, the first stands for both.
        const bool alone = !hasEntry();
        if (alone) entry_ = operand_;
        entry_ = withHeldSum(alone && pending_ == Divide ? 1 : calculate(operand_, *pending_, entry_));
    } else if (entry_ == 0) {
        entry_ = lastOperation_ && lastEntry_ != 0 ? calculate(operand_, *lastOperation_, lastEntry_) : operand_;
    }
    neuezahl(Zeros::Drop);
    operand_ = entry_;
    pending_.reset();
    endEntry();
}

double Calculator::withHeldSum(double product) {
    const Operation held = std::exchange(heldOperation_, std::nullopt);
    return held ? calculate(heldSum_, *held, product) : product;
}

// The display

void Calculator::clearit() {
    endEntry();
    shown_ = operand_ = lastEntry_ = 0;
    pending_ = heldOperation_ = lastOperation_ = std::nullopt;
    error_ = false;
    text_ = "0.";
}

void Calculator::errr(std::string message) {
    clearit();
    error_ = true;
    text_ = std::move(message);
}

void Calculator::neuezahl(Zeros zeros) {
    if (!std::isfinite(entry_)) return errr("Overflow!");
    const std::string picture = base::repeat("#", maxIntDigits_ + 1) + "." + base::repeat("#", maxDecimals_);
    std::string digits = base::trim(base::FORMATPBDLL(picture, std::abs(entry_)));
    const bool negative = entry_ < 0 && base::val(digits) != 0;
    intDigits_ = base::indexOf(digits, ".");
    if (intDigits_ > maxIntDigits_) return errr("Overflow!");

    const int kept = zeros == Zeros::Keep ? decimals_ : 0;
    for (decimals_ = maxDecimals_; decimals_ > kept && digits.back() == '0'; --decimals_) digits.pop_back();
    for (; decimals_ > 0 && base::length(digits) >= width_; --decimals_) digits.pop_back();
    if (base::length(digits) >= width_) return errr("Overflow!");
    shown_ = entry_;
    text_ = (negative ? "-" : "") + digits;
}

}  // namespace runtime
