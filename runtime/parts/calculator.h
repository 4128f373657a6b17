#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace runtime {

/// A key of the calculator, by the letter that reaches it from the keyboard. The digits are '0' to '9'.
enum class CalculatorKey : char {
    MemoryRecall = 'R',
    MemoryAdd = 'A',
    MemorySubtract = 'M',
    MemoryStore = 'S',
    MemoryClear = 'N',
    Sign = 'V',
    Reciprocal = 'K',
    DeleteDigit = 'L',
    ClearEntry = 'E',
    Clear = 'C',
    Divide = '/',
    Multiply = 'X',
    Add = '+',
    Subtract = '-',
    Pi = 'P',
    Root = 'W',
    Square = 'Q',
    Percent = '%',
    Point = '.',
    Equals = '=',
};

/// The keys row by row, as they lie on the key pad.
inline constexpr std::string_view calculatorKeys = "RAMSNVKLEC789/P456XW123+Q0.=-%";
inline constexpr int calculatorColumns = 5;
inline constexpr int calculatorRows = 6;

/// The key that a typed character stands for, if any.
std::optional<CalculatorKey> calculatorKeyOf(char32_t character);

/// The arithmetic and the display of a pocket calculator that multiplies and divides before it adds and subtracts.
class Calculator {
public:
    /// `width` is that of the display, in characters.
    explicit Calculator(int width);

    /// Acts on one key. False for a digit that was refused in a way that deserves the warning sound.
    bool imrechner(CalculatorKey key);
    /// Puts a number in the place of the entry, as recalling the memory does.
    void enter(double number);

    /// A number, always with its point, or a message.
    const std::string& display() const { return text_; }
    /// The number on display, with all its decimals.
    double value() const { return shown_; }

private:
    using Operation = std::optional<CalculatorKey>;
    /// Whether the display keeps the zeros that were typed behind the point.
    enum class Zeros { Keep, Drop };

    bool typeDigit(int digit);
    void deleteDigit();
    void replaceEntry(double number, Zeros zeros);
    void endEntry();
    bool hasEntry() const { return entry_ != 0 || zeroTyped_; }

    void act(CalculatorKey key);
    void addOrSubtract(CalculatorKey key);
    void multiplyOrDivide(CalculatorKey key);
    void squareOrRoot(CalculatorKey key);
    /// The "=" key.
    void gleich();
    double withHeldSum(double product);

    /// The "C" key: forgets everything but the memory.
    void clearit();
    /// Shows a message, after which only "C" is taken.
    void errr(std::string message);
    /// Shows the entry.
    void neuezahl(Zeros zeros);

    int width_;
    int maxIntDigits_;
    int maxDecimals_;
    std::string text_;
    double shown_ = 0;
    bool error_ = false;
    double memory_ = 0;

    /// The number being typed; 0 after an operator and after "=".
    double entry_ = 0;
    int intDigits_ = 0;
    int decimals_ = 0;
    bool point_ = false;
    /// Tells an entry of 0 from no entry.
    bool zeroTyped_ = false;

    /// The first number of the pending operation, or the last result.
    double operand_ = 0;
    Operation pending_;
    /// The sum that waits while a product is worked out.
    double heldSum_ = 0;
    Operation heldOperation_;
    /// What a further "=" repeats.
    double lastEntry_ = 0;
    Operation lastOperation_;
};

}  // namespace runtime
