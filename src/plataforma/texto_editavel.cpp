#include "texto_editavel.h"

#include "documento_banco.h"

#include <algorithm>

namespace {

// The lines of `texto`, split at CR LF, lone CR and lone LF.
QStringList Linhas(QStringView texto)
{
    QStringList linhas;
    qsizetype inicio = 0;
    for (qsizetype i = 0; i < texto.size(); ++i) {
        const QChar c = texto[i];
        if (c != u'\r' && c != u'\n')
            continue;
        linhas.append(texto.mid(inicio, i - inicio).toString());
        if (c == u'\r' && i + 1 < texto.size() && texto[i + 1] == u'\n')
            ++i;
        inicio = i + 1;
    }
    linhas.append(texto.mid(inicio).toString());
    return linhas;
}

}  // namespace

TextoEditavel::TextoEditavel()
{
    DefineBase(nullptr);
}

void TextoEditavel::DefineBase(const DocumentoBanco *base)
{
    ++versao_;
    base_ = base;
    segmentos_.clear();
    Segmento s;
    if (base_) {
        s.tipo = Tipo::Base;
        s.quantidade = base_->QuantLinhas();
    }
    segmentos_.push_back(std::move(s));
    Renumera();
}

void TextoEditavel::Renumera()
{
    inicios_.resize(segmentos_.size());
    qint64 l = 0;
    for (size_t i = 0; i < segmentos_.size(); ++i) {
        inicios_[i] = l;
        l += segmentos_[i].quantidade;
    }
    linhas_ = l;
    caracteresValidos_ = false;
}

size_t TextoEditavel::SegmentoDaLinha(qint64 linha) const
{
    const auto it = std::upper_bound(inicios_.begin(), inicios_.end(), linha);
    return size_t(std::max<std::ptrdiff_t>(0, (it - inicios_.begin()) - 1));
}

QString TextoEditavel::Linha(qint64 linha) const
{
    if (linha < 0 || linha >= linhas_)
        return {};
    const size_t i = SegmentoDaLinha(linha);
    const Segmento &s = segmentos_[i];
    const qint64 j = s.primeira + linha - inicios_[i];
    switch (s.tipo) {
    case Tipo::Base:
        return base_->Linha(j).texto;
    case Tipo::Bloco:
        return s.bloco->at(qsizetype(j));
    case Tipo::Propria:
        break;
    }
    return s.linha;
}

qint64 TextoEditavel::TamanhoLinha(qint64 linha) const
{
    if (linha < 0 || linha >= linhas_)
        return 0;
    const size_t i = SegmentoDaLinha(linha);
    const Segmento &s = segmentos_[i];
    const qint64 j = s.primeira + linha - inicios_[i];
    switch (s.tipo) {
    case Tipo::Base:
        return base_->TamanhoLinha(j);
    case Tipo::Bloco:
        return s.bloco->at(qsizetype(j)).size();
    case Tipo::Propria:
        break;
    }
    return s.linha.size();
}

PosicaoTexto TextoEditavel::Ajusta(PosicaoTexto p) const
{
    p.linha = std::clamp<qint64>(p.linha, 0, linhas_ - 1);
    p.coluna = std::clamp<qint64>(p.coluna, 0, TamanhoLinha(p.linha));
    return p;
}

PosicaoTexto TextoEditavel::Fim() const
{
    return {linhas_ - 1, TamanhoLinha(linhas_ - 1)};
}

void TextoEditavel::AnexaLinhas(qint64 de, qint64 ate, QString &destino) const
{
    while (de < ate) {
        const size_t i = SegmentoDaLinha(de);
        const Segmento &s = segmentos_[i];
        const qint64 j0 = s.primeira + de - inicios_[i];
        const qint64 j1 = s.primeira + std::min(ate - inicios_[i], s.quantidade);  // past the last line taken
        switch (s.tipo) {
        case Tipo::Base: {
            // The document gives its lines with CR LF between them already.
            const qint64 inicio = base_->InicioLinha(j0), fim = base_->InicioLinha(j1 - 1) + base_->TamanhoLinha(j1 - 1);
            destino.reserve(destino.size() + qsizetype(fim - inicio) + 2);
            base_->Percorre(inicio, fim, [&destino](QStringView t, CorTexto, bool) { destino += t; });
            destino += u"\r\n";
            break;
        }
        case Tipo::Bloco:
            for (qint64 j = j0; j < j1; ++j) {
                destino += s.bloco->at(qsizetype(j));
                destino += u"\r\n";
            }
            break;
        case Tipo::Propria:
            destino += s.linha;
            destino += u"\r\n";
            break;
        }
        de += j1 - j0;
    }
}

QString TextoEditavel::Texto() const
{
    return Texto({0, 0}, Fim());
}

QString TextoEditavel::Texto(PosicaoTexto a, PosicaoTexto b) const
{
    a = Ajusta(a);
    b = Ajusta(b);
    if (b < a)
        std::swap(a, b);
    if (a.linha == b.linha)
        return Linha(a.linha).mid(a.coluna, b.coluna - a.coluna);
    QString r = Linha(a.linha).mid(a.coluna);
    r += u"\r\n";
    AnexaLinhas(a.linha + 1, b.linha, r);
    r += Linha(b.linha).left(b.coluna);
    return r;
}

size_t TextoEditavel::Corta(qint64 linha)
{
    if (linha >= linhas_)
        return segmentos_.size();
    const size_t i = SegmentoDaLinha(linha);
    const qint64 desloc = linha - inicios_[i];
    if (desloc == 0)
        return i;
    // Only runs of lines are ever cut inside; a line of its own is one line.
    Segmento resto = segmentos_[i];
    resto.primeira += desloc;
    resto.quantidade -= desloc;
    segmentos_[i].quantidade = desloc;
    segmentos_.insert(segmentos_.begin() + std::ptrdiff_t(i) + 1, std::move(resto));
    inicios_.insert(inicios_.begin() + std::ptrdiff_t(i) + 1, linha);
    return i + 1;
}

PosicaoTexto TextoEditavel::Substitui(PosicaoTexto a, PosicaoTexto b, QStringView texto)
{
    a = Ajusta(a);
    b = Ajusta(b);
    if (b < a)
        std::swap(a, b);
    ++versao_;
    caracteresValidos_ = false;
    // Typing in a line of its own: only that line changes, in place.
    if (a.linha == b.linha && !texto.contains(u'\r') && !texto.contains(u'\n')) {
        Segmento &s = segmentos_[SegmentoDaLinha(a.linha)];
        if (s.tipo == Tipo::Propria) {
            s.linha.replace(a.coluna, b.coluna - a.coluna, texto.data(), texto.size());
            return {a.linha, a.coluna + texto.size()};
        }
    }

    QStringList novas = Linhas(texto);
    const PosicaoTexto fim{a.linha + novas.size() - 1, (novas.size() == 1 ? a.coluna : 0) + novas.back().size()};
    novas.front().prepend(Linha(a.linha).left(a.coluna));
    novas.back().append(Linha(b.linha).mid(b.coluna));

    const size_t i = Corta(a.linha);
    const size_t j = Corta(b.linha + 1);
    Segmento s;
    if (novas.size() == 1) {
        s.linha = std::move(novas.front());
    } else {
        s.tipo = Tipo::Bloco;
        s.quantidade = novas.size();
        s.bloco = std::make_shared<const QStringList>(std::move(novas));
        s.posicoesBloco = std::make_shared<std::vector<qint64>>();
    }
    segmentos_.erase(segmentos_.begin() + std::ptrdiff_t(i), segmentos_.begin() + std::ptrdiff_t(j));
    segmentos_.insert(segmentos_.begin() + std::ptrdiff_t(i), std::move(s));
    Renumera();
    return fim;
}
