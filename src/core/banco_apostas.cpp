#include "banco_apostas.h"

#include <algorithm>
#include <cstring>

namespace {
const std::vector<char> SemCelulas;
const std::vector<qint64> SemFins;
}  // namespace

BancoApostas::Dados &BancoApostas::Proprios()
{
    if (!d_)
        d_ = std::make_shared<Dados>();
    else if (d_.use_count() > 1)
        d_ = std::make_shared<Dados>(*d_);
    return *d_;
}

void BancoApostas::Limpa()
{
    d_.reset();
}

void BancoApostas::Reserva(qint64 apostas, qint64 numerosPorAposta)
{
    Dados &d = Proprios();
    d.fim.reserve(d.fim.size() + size_t(apostas));
    d.celulas.reserve(d.celulas.size() + size_t(apostas * numerosPorAposta * 2));
}

template <class Escreve>
void BancoApostas::AcrescentaAposta(Escreve &&escreve)
{
    Dados &d = Proprios();
    const size_t celulasAntes = d.celulas.size();
    try {
        escreve(d.celulas);
        d.fim.push_back(qint64(d.celulas.size() / 2));
    } catch (...) {
        d.celulas.resize(celulasAntes);
        throw;
    }
}

void BancoApostas::Acrescenta(const char *celulas, qsizetype quantidade)
{
    AcrescentaAposta([&](std::vector<char> &destino) {
        destino.insert(destino.end(), celulas, celulas + 2 * quantidade);
    });
}

void BancoApostas::AcrescentaNumeros(std::span<const qint16> numeros)
{
    AcrescentaAposta([&](std::vector<char> &destino) {
        for (qint16 n : numeros) {
            const int v = n < 0 ? 0 : n % 100;
            destino.push_back(char('0' + v / 10));
            destino.push_back(char('0' + v % 10));
        }
    });
}

void BancoApostas::AcrescentaTextos(std::span<const QString> celulas)
{
    AcrescentaAposta([&](std::vector<char> &destino) {
        for (const QString &c : celulas) {
            const QByteArray l = c.toLatin1();
            destino.push_back(l.size() > 0 ? l.at(0) : ' ');
            destino.push_back(l.size() > 1 ? l.at(1) : ' ');
        }
    });
}

qsizetype BancoApostas::Tamanho(qint32 b) const
{
    const qint64 inicio = b == 0 ? 0 : d_->fim[size_t(b) - 1];
    return qsizetype(d_->fim[size_t(b)] - inicio);
}

std::span<const char> BancoApostas::Celulas(qint32 b) const
{
    const qint64 inicio = b == 0 ? 0 : d_->fim[size_t(b) - 1];
    return {d_->celulas.data() + 2 * inicio, size_t(2 * (d_->fim[size_t(b)] - inicio))};
}

QLatin1StringView BancoApostas::Celula(qint32 b, qsizetype j) const
{
    const auto c = Celulas(b);
    return QLatin1StringView(c.data() + 2 * j, 2);
}

int BancoApostas::Numero(qint32 b, qsizetype j) const
{
    const auto c = Celulas(b);
    const char a = c[size_t(2 * j)], d = c[size_t(2 * j + 1)];
    if (a >= '0' && a <= '9' && d >= '0' && d <= '9')
        return (a - '0') * 10 + (d - '0');
    if (a >= '0' && a <= '9')
        return a - '0';
    if (a == ' ' && d >= '0' && d <= '9')
        return d - '0';
    return 0;
}

QString BancoApostas::TextoAposta(qint32 b) const
{
    QString s;
    AnexaTextoAposta(b, s);
    return s;
}

void BancoApostas::AnexaTextoAposta(qint32 b, QString &destino) const
{
    const auto c = Celulas(b);
    const qsizetype inicio = destino.size();
    destino.resize(inicio + qsizetype(c.size() / 2 * 3));
    QChar *p = destino.data() + inicio;
    for (size_t i = 0; i < c.size(); i += 2) {
        *p++ = QLatin1Char(c[i]);
        *p++ = QLatin1Char(c[i + 1]);
        *p++ = u' ';
    }
}

std::span<char> BancoApostas::CelulasEditaveis(qint32 b)
{
    char *celulas = Proprios().celulas.data();
    return {celulas + 2 * CelulasAntes(b), size_t(2 * Tamanho(b))};
}

void BancoApostas::MantemApostas(std::span<const quint8> mantem)
{
    if (!d_)
        return;
    Dados &d = Proprios();
    const size_t n = d.fim.size();
    size_t destinoAposta = 0;
    qint64 destino = 0;  // in cells
    qint64 inicio = 0;
    for (size_t b = 0; b < n; ++b) {
        const qint64 fim = d.fim[b];
        if (b >= mantem.size() || mantem[b]) {
            const qint64 tamanho = fim - inicio;
            if (destino != inicio && tamanho > 0)
                std::memmove(d.celulas.data() + 2 * destino, d.celulas.data() + 2 * inicio, size_t(2 * tamanho));
            destino += tamanho;
            d.fim[destinoAposta++] = destino;
        }
        inicio = fim;
    }
    d.fim.resize(destinoAposta);
    d.celulas.resize(size_t(2 * destino));
}

void BancoApostas::Trunca(qint32 apostas)
{
    if (apostas < 0 || apostas >= QuantApostas())
        return;
    if (apostas == 0) {
        Limpa();
        return;
    }
    if (d_.use_count() > 1) {
        // Shared: only the bets that stay are copied.
        auto proprios = std::make_shared<Dados>();
        proprios->fim.assign(d_->fim.begin(), d_->fim.begin() + apostas);
        proprios->celulas.assign(d_->celulas.begin(), d_->celulas.begin() + 2 * proprios->fim.back());
        d_ = std::move(proprios);
        return;
    }
    Dados &d = *d_;
    d.fim.resize(size_t(apostas));
    d.celulas.resize(size_t(2 * d.fim.back()));
}

void BancoApostas::EncurtaApostas(qint64 remover)
{
    if (remover <= 0 || !d_)
        return;
    Dados &d = Proprios();
    qint64 destino = 0;
    qint64 inicio = 0;
    for (qint64 &fim : d.fim) {
        const qint64 tamanho = fim - inicio;
        const qint64 fica = tamanho > remover ? tamanho - remover : 0;
        if (destino != inicio && fica > 0)
            std::memmove(d.celulas.data() + 2 * destino, d.celulas.data() + 2 * inicio, size_t(2 * fica));
        inicio = fim;
        destino += fica;
        fim = destino;
    }
    d.celulas.resize(size_t(2 * destino));
}

void BancoApostas::Troca(BancoApostas &outro) noexcept
{
    d_.swap(outro.d_);
}

qint64 BancoApostas::BytesUsados() const
{
    if (!d_)
        return 0;
    return qint64(d_->celulas.capacity() + d_->fim.capacity() * sizeof(qint64));
}

qint64 BancoApostas::BytesPara(qint64 apostas, qint64 numerosPorAposta)
{
    return apostas * (2 * numerosPorAposta + qint64(sizeof(qint64)));
}

bool BancoApostas::operator==(const BancoApostas &outro) const
{
    if (d_ == outro.d_)
        return true;
    const std::vector<char> &c1 = d_ ? d_->celulas : SemCelulas, &c2 = outro.d_ ? outro.d_->celulas : SemCelulas;
    const std::vector<qint64> &f1 = d_ ? d_->fim : SemFins, &f2 = outro.d_ ? outro.d_->fim : SemFins;
    return c1 == c2 && f1 == f2;
}
