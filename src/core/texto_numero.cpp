/*
 * Converts between numbers and text without regard to the process locale. Parsing reads the
 * longest numeric prefix of a text, and printing keeps fifteen significant digits, switching to an
 * E exponent from 1e15 up and below 1e-5. The formatters put "." between thousand groups and ","
 * before decimals. Integer conversion rounds halves to even and refuses values out of range.
 * Factorials widen from 16 bit to 32 bit to double as products grow, and exact binomial counts use
 * base-10^9 arithmetic so their digits stay exact however large.
 */
#include "texto_numero.h"

#include <QFile>
#include <algorithm>
#include <charconv>
#include <cstdint>
#include <iterator>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

using namespace Qt::StringLiterals;

double Val(QStringView t)
{
    // Gather the characters that form the number, skipping blanks wherever
    // they stand, and stop at the first one that cannot continue it.
    std::string numero;
    // temExpoente stops a second exponent or a point after it, and aposExpoente lets a sign follow
    // only straight after the exponent letter.
    bool temDigito = false, temPonto = false, temExpoente = false;
    bool aposExpoente = false;
    for (QChar c : t) {
        if (c == u' ' || c == u'\t' || c == u'\n' || c == u'\r')
            continue;
        const char16_t u = c.unicode();
        if (u >= u'0' && u <= u'9') {
            numero += char(u);
            temDigito = true;
            aposExpoente = false;
        } else if ((u == u'+' || u == u'-') && (numero.empty() || aposExpoente)) {
            // A sign is taken only at the start or just after the exponent letter, so "1-2" stops
            // at the "-" and reads 1.
            numero += char(u);
            aposExpoente = false;
        } else if (u == u'.' && !temPonto && !temExpoente) {
            numero += '.';
            temPonto = true;
        } else if ((u == u'e' || u == u'E' || u == u'd' || u == u'D') && temDigito && !temExpoente) {
            // d and D count as exponent letters like e and E, and all become 'e' for from_chars:
            // "1.5D3" reads 1500.
            numero += 'e';
            temExpoente = true;
            aposExpoente = true;
        } else {
            break;
        }
    }
    // Text with no digits, such as "-." or "abc", reads 0.
    if (!temDigito)
        return 0.0;
    // An exponent with no digits after it is not part of the number.
    while (!numero.empty() && (numero.back() == 'e' || numero.back() == '+' || numero.back() == '-'))
        numero.pop_back();
    // from_chars takes no locale: "." is the decimal point whatever the
    // process's LC_NUMERIC says. It refuses a leading "+".
    const char *inicio = numero.data();
    const char *const fim = numero.data() + numero.size();
    if (*inicio == '+')
        ++inicio;
    double v = 0.0;
    const std::errc erro = std::from_chars(inicio, fim, v, std::chars_format::general).ec;
    if (erro == std::errc::result_out_of_range) {
        // Out of the double range: the sign of the text decides.
        const bool negativo = *inicio == '-';
        // A negative exponent means the value underflowed: "1e-400" gives 0, while "1e400" gives
        // infinity and "-1e400" minus infinity.
        const bool expNegativo = numero.find("e-") != std::string::npos;
        if (expNegativo)
            return 0.0;
        return negativo ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
    }
    if (erro != std::errc())
        return 0.0;
    return v;
}

QString Str(double x)
{
    if (std::isnan(x))
        return u" NaN"_s;
    if (std::isinf(x))
        return x > 0 ? u" 1.#INF"_s : u"-1.#INF"_s;
    // Non-negative values get a space where negative ones get "-".
    QString sinal = x < 0 ? u"-"_s : u" "_s;
    const double a = std::fabs(x);
    if (a == 0.0)
        return u" 0"_s;

    // Fifteen significant digits decide both the digits and the exponent.
    // to_chars takes no locale, so the point stays a point under any LC_NUMERIC.
    char buf[64];
    // Precision 14 after the point gives 15 significant digits: 1234.5 becomes
    // "1.23450000000000e+03", so the exponent is 3 and the digits are "12345" once trailing zeros
    // go.
    const auto fimTexto = std::to_chars(buf, buf + sizeof buf, a, std::chars_format::scientific, 14).ptr;
    const QString mantissa = QString::fromLatin1(buf, fimTexto - buf);
    const qsizetype posE = mantissa.indexOf(u'e');
    const int expoente = mantissa.mid(posE + 1).toInt();
    QString digitos = mantissa.left(posE);
    digitos.remove(u'.');
    while (digitos.size() > 1 && digitos.endsWith(u'0'))
        digitos.chop(1);

    QString corpo;
    // 1e20 prints " 1E+20" and 1.5e-7 prints " 1.5E-07", with the exponent padded to two digits.
    if (expoente >= 15 || expoente < -5) {
        corpo = digitos.left(1);
        if (digitos.size() > 1)
            corpo += u'.' + digitos.mid(1);
        corpo += u'E';
        corpo += expoente < 0 ? u'-' : u'+';
        corpo += QString::number(std::abs(expoente)).rightJustified(2, u'0');
    } else if (expoente < 0) {
        // Small values have no leading zero: 0.00123 has exponent -3, giving "." plus two zeros
        // plus "123", that is ".00123".
        corpo = u"."_s + QString(-expoente - 1, u'0') + digitos;
    } else {
        const int inteiros = expoente + 1;
        // 1200 has digits "12" and four integer places, so it is padded to "1200"; 12.5 has two
        // integer places and splits into "12.5".
        if (digitos.size() <= inteiros) {
            corpo = digitos + QString(inteiros - digitos.size(), u'0');
        } else {
            corpo = digitos.left(inteiros) + u'.' + digitos.mid(inteiros);
        }
    }
    return sinal + corpo;
}

QString Format(qint64 x, int digitos)
{
    const bool negativo = x < 0;
    // Negating in unsigned arithmetic keeps the smallest qint64 from overflowing.
    const quint64 a = negativo ? quint64(0) - quint64(x) : quint64(x);
    // Only the magnitude is padded, so Format(-5, 2) is "-05".
    QString s = QString::number(a).rightJustified(digitos, u'0');
    return negativo ? u'-' + s : s;
}

std::optional<qint16> CInt(double x)
{
    if (std::isnan(x))
        return std::nullopt;
    const double r = std::nearbyint(x);  // default rounding: halves to even
    // The range is checked after rounding: 32767.4 converts, but 32767.5 rounds to the even 32768
    // and is refused.
    if (r < -32768.0 || r > 32767.0)
        return std::nullopt;
    return qint16(r);
}

std::optional<qint32> CLng(double x)
{
    if (std::isnan(x))
        return std::nullopt;
    const double r = std::nearbyint(x);
    if (r < -2147483648.0 || r > 2147483647.0)
        return std::nullopt;
    return qint32(r);
}

// Int rounds toward minus infinity and Fix toward zero: -2.5 gives -3 and -2.
double Int(double x) { return std::floor(x); }
double Fix(double x) { return std::trunc(x); }

NumeroAlargavel NumeroAlargavel::DeDouble(double v)
{
    NumeroAlargavel n;
    n.tipo_ = Tipo::Double;
    n.real_ = v;
    return n;
}

NumeroAlargavel NumeroAlargavel::operator*(const NumeroAlargavel &outro) const
{
    // Once either side is a double, the result stays a double.
    if (tipo_ == Tipo::Double || outro.tipo_ == Tipo::Double)
        return DeDouble(valor() * outro.valor());
    const qint64 produto = inteiro_ * outro.inteiro_;  // both fit 32 bits: exact in 64
    NumeroAlargavel r;
    // The result takes the narrowest of 16 bit, 32 bit or double that holds it: 200*200 = 40000
    // becomes Int32.
    if (produto >= -32768 && produto <= 32767) {
        r.tipo_ = Tipo::Int16;
    } else if (produto >= std::numeric_limits<qint32>::min() && produto <= std::numeric_limits<qint32>::max()) {
        r.tipo_ = Tipo::Int32;
    } else {
        return DeDouble(double(produto));
    }
    r.inteiro_ = produto;
    return r;
}

NumeroAlargavel Fatorial(int x)
{
    // Values of 1 or below, negatives included, give 1.
    if (x <= 1)
        return NumeroAlargavel(1);
    // x * (x-1) * ... * 1, formed from the left.
    NumeroAlargavel r(qint16(x > 32767 ? 32767 : x));
    if (x > 32767)
        r = NumeroAlargavel::DeDouble(double(x));
    // Fatorial(13) turns double at the step that multiplies by 3, where the product reaches
    // 3113510400.
    for (int i = x - 1; i >= 1; --i)
        r = r * (i > 32767 ? NumeroAlargavel::DeDouble(double(i)) : NumeroAlargavel(qint16(i)));
    return r;
}

double QuantCombinacoes(qint16 n, qint16 k)
{
    if (k < 0 || k > n)
        return 0.0;
    // 171! exceeds the double range, so larger n uses a running product of quotients: C(200,3)
    // goes 198, then 198*199/2 = 19701, then 19701*200/3 = 1313400.
    if (n > 170) {
        const int menor = std::min<int>(k, n - k);
        double r = 1.0;
        for (int i = 1; i <= menor; ++i)
            r = r * double(n - menor + i) / double(i);
        return r;
    }
    const NumeroAlargavel divisor = Fatorial(n - k) * Fatorial(k);
    return Fatorial(n).valor() / divisor.valor();
}

QString FormataNumero(const QString &entrada)
{
    QString s = entrada;
    QChar sinal;
    if (!s.isEmpty() && (s.at(0) == u'+' || s.at(0) == u'-')) {
        sinal = s.at(0);
        // The sign is blanked and kept aside so that placement sees only digits; only a "-" is put
        // back.
        s[0] = u' ';
    }
    s = s.trimmed();

    const qsizetype ponto = s.indexOf(u'.');
    const QString inteiros = ponto < 0 ? s : s.left(ponto);
    const QString decimais = ponto < 0 ? QString() : s.mid(ponto + 1);
    if (inteiros.size() > 12 || decimais.size() > 6)
        return s;

    QString mascara = u"000.000.000.000,000000"_s;  // places 1..22 are indices 0..21
    // Integer digits are placed leftward from index 14, stepping over the "." separators.
    int lugar = 14;                                 // place 15
    for (qsizetype i = inteiros.size() - 1; i >= 0; --i) {
        while (lugar >= 0 && mascara.at(lugar) != u'0')
            --lugar;
        mascara[lugar] = inteiros.at(i);
        --lugar;
    }
    for (qsizetype i = 0; i < decimais.size(); ++i)
        mascara[16 + i] = decimais.at(i);

    for (int i = 0; i <= 13; ++i) {
        if (mascara.at(i) == u'0' || mascara.at(i) == u'.')
            mascara[i] = u' ';
        else
            break;
    }
    // Only indices 18 to 21 are blanked, so at least two decimals remain: "0" formats as "0,00".
    for (int i = 21; i >= 18; --i) {
        if (mascara.at(i) == u'0')
            mascara[i] = u' ';
        else
            break;
    }
    QString resultado = mascara.trimmed();
    if (sinal == u'-')
        resultado.prepend(u'-');
    return resultado;
}

namespace {

// "." between groups of three digits of a text of digits, after an optional sign.
QString AgrupaMilhares(const std::string &digitos)
{
    const size_t sinal = !digitos.empty() && digitos.front() == '-' ? 1 : 0;
    QString r;
    r.reserve(qsizetype(digitos.size() + digitos.size() / 3));
    for (size_t i = 0; i < digitos.size(); ++i) {
        const size_t restantes = digitos.size() - i;
        // A dot goes before each digit whose count of remaining digits is a multiple of three,
        // never straight after the sign: "-1234567" gives "-1.234.567".
        if (i > sinal && restantes % 3 == 0)
            r += u'.';
        r += QChar(char16_t(digitos[i]));
    }
    return r;
}

// A whole number of any size as base-10^9 limbs, least significant first.
class InteiroGrande {
public:
    explicit InteiroGrande(std::uint32_t v) : limbs_{v} {}

    void Multiplica(std::uint32_t m)
    {
        std::uint64_t vaiUm = 0;
        for (std::uint32_t &l : limbs_) {
            // l below 10^9 and m below 2^32 keep l*m plus the carry within 64 bits.
            const std::uint64_t p = std::uint64_t(l) * m + vaiUm;
            l = std::uint32_t(p % Base);
            vaiUm = p / Base;
        }
        while (vaiUm > 0) {
            limbs_.push_back(std::uint32_t(vaiUm % Base));
            vaiUm /= Base;
        }
    }

    // Division by d; the callers divide only where it is exact.
    void Divide(std::uint32_t d)
    {
        std::uint64_t resto = 0;
        for (size_t i = limbs_.size(); i-- > 0;) {
            // resto stays below d, so resto*Base plus a limb stays within 64 bits.
            const std::uint64_t atual = resto * Base + limbs_[i];
            limbs_[i] = std::uint32_t(atual / d);
            resto = atual % d;
        }
        // Leading zero limbs are dropped, but one is kept so that zero prints as "0".
        while (limbs_.size() > 1 && limbs_.back() == 0)
            limbs_.pop_back();
    }

    std::string Digitos() const
    {
        std::string r;
        char grupo[10];
        for (size_t i = limbs_.size(); i-- > 0;) {
            const auto fim = std::to_chars(std::begin(grupo), std::end(grupo), limbs_[i]).ptr;
            // Every limb below the first has its nine digits.
            if (i + 1 < limbs_.size())
                r.append(size_t(9 - (fim - grupo)), '0');
            r.append(grupo, fim);
        }
        return r;
    }

private:
    static constexpr std::uint64_t Base = 1000000000;
    std::vector<std::uint32_t> limbs_;
};

}  // namespace

QString FormataInteiro(qint64 x)
{
    // Any qint64 takes at most 20 characters, sign included.
    char texto[24];
    const auto fim = std::to_chars(std::begin(texto), std::end(texto), x).ptr;
    return AgrupaMilhares(std::string(texto, fim));
}

QString FormataQuantCombinacoes(qint16 n, qint16 k)
{
    if (k < 0 || k > n)
        return u"0"_s;
    // C(n - menor + i, i) for i = 1 .. menor: each step's product divides exactly.
    const int menor = std::min<int>(k, n - k);
    InteiroGrande c(1);
    for (int i = 1; i <= menor; ++i) {
        // C(6,2): menor is 2, so the steps are 1*5/1 = 5 and then 5*6/2 = 15.
        c.Multiplica(std::uint32_t(n - menor + i));
        c.Divide(std::uint32_t(i));
    }
    return AgrupaMilhares(c.Digitos());
}

QString DesformataNumero(const QString &s)
{
    QString r = s;
    // Undoes the grouping of the formatters: "1.234,50" gives "1234.50".
    r.remove(u'.');
    r.replace(u',', u'.');
    return r.trimmed();
}

QString TextoInteiro(double x)
{
    // Str's leading space for non-negatives is trimmed: 12.7 gives "12" and -12.7 gives "-12".
    return Str(Fix(x)).trimmed();
}

void ApagaArquivo(const QString &caminho)
{
    // The result of the removal is not checked, so a missing file or a failed removal goes
    // unreported.
    QFile::remove(caminho);
}
