#pragma once
// Number text in the program's two notations and the count of combinations.
//
// Arithmetic uses the invariant notation (decimal point, no grouping); the
// player sees the Brazilian one ("." groups thousands, "," marks decimals).
// The small helpers Val, Str, Format, CInt, CLng, Int and Fix give the exact
// number-to-text rules every window relies on, so each exists once, here.
// None of them reads the process locale: QApplication puts the C library in
// the user's settings (pt_BR.UTF-8 writes "1,5"), and these texts are
// arithmetic and file records, the same on every machine.

#include <QString>
#include <QStringView>
#include <cstdint>
#include <optional>

// Reads a decimal number from the start of t: blanks are skipped, "." is the
// decimal point, an exponent ("E" or "D") is accepted; reading stops at the
// first character that cannot continue the number ("," included). No number
// gives 0.
double Val(QStringView t);

// x in decimal, one leading blank when x is not negative; up to 15 significant
// digits, no zero before the point of a value below one (" .3"), exponent
// notation ("1E+15") beyond that range.
QString Str(double x);

// x with at least `digitos` digits, zero-padded on the left: Format(7, 2) is
// "07", Format(-5, 2) is "-05".
QString Format(qint64 x, int digitos);

// Nearest 16-bit / 32-bit integer, halves to even; empty when x does not fit.
std::optional<qint16> CInt(double x);
std::optional<qint32> CLng(double x);

double Int(double x);  // largest whole number not above x
double Fix(double x);  // fraction cut off toward zero

// A number that starts as a 16-bit integer and widens to 32 bits and then to
// double as products grow, the way the factorials of QuantCombinacoes are
// formed.
class NumeroAlargavel {
public:
    enum class Tipo { Int16, Int32, Double };

    NumeroAlargavel(qint16 v = 0) : tipo_(Tipo::Int16), inteiro_(v) {}
    static NumeroAlargavel DeDouble(double v);

    Tipo tipo() const { return tipo_; }
    double valor() const { return tipo_ == Tipo::Double ? real_ : double(inteiro_); }

    NumeroAlargavel operator*(const NumeroAlargavel &outro) const;

private:
    Tipo tipo_;
    qint64 inteiro_ = 0;
    double real_ = 0;
};

// x! for a whole number x >= 0.
NumeroAlargavel Fatorial(int x);

// C(n, k) as n!/((n-k)!*k!); 0 when k < 0 or k > n. For n above 170, where n!
// leaves the double range, the count is formed as a running product instead,
// so it stays finite wherever C(n, k) itself is.
double QuantCombinacoes(qint16 n, qint16 k);

// An invariant number text shown on the mask "000.000.000.000,000000".
QString FormataNumero(const QString &s);

// A whole number in the Brazilian notation, "." between groups of three
// digits, however many digits it has: "2.147.483.647", "-1.000", "0".
QString FormataInteiro(qint64 x);

// The exact count C(n, k) written as FormataInteiro writes it:
// "118.264.581.564.861.424" for C(60, 30), "0" when k < 0 or k > n. This is
// how a message names a count of bets or combinations: QuantCombinacoes is a
// double, exact only up to 2^53, and FormataNumero's mask holds twelve digits.
QString FormataQuantCombinacoes(qint16 n, qint16 k);

// A Brazilian number text back to invariant notation.
QString DesformataNumero(const QString &s);

// The integer part of x (toward zero) as text without a leading blank.
QString TextoInteiro(double x);

// Deletes a file, ignoring every error.
void ApagaArquivo(const QString &caminho);
