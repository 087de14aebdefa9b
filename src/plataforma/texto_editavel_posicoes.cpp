// TextoEditavel: positions in the text as Texto gives it (CR LF between
// lines). Each segment knows its characters at once (a run of the base from
// the document's line starts, a block from the starts of its lines, worked
// out once for the block), so a position is found by a search over the
// segments and one in the base or the block, whatever the length of the text.

#include "texto_editavel.h"

#include "documento_banco.h"

#include <algorithm>

const std::vector<qint64> &TextoEditavel::PosicoesDoBloco(const Segmento &s)
{
    std::vector<qint64> &posicoes = *s.posicoesBloco;
    if (posicoes.empty()) {
        posicoes.reserve(size_t(s.bloco->size()) + 1);
        qint64 n = 0;
        posicoes.push_back(0);
        for (const QString &l : *s.bloco) {
            n += l.size() + 2;
            posicoes.push_back(n);
        }
    }
    return posicoes;
}

// The characters of a segment's lines, each followed by CR LF.
qint64 TextoEditavel::CaracteresDoSegmento(const Segmento &s) const
{
    switch (s.tipo) {
    case Tipo::Base: {
        const qint64 ultima = s.primeira + s.quantidade - 1;
        return base_->InicioLinha(ultima) + base_->TamanhoLinha(ultima) + 2 - base_->InicioLinha(s.primeira);
    }
    case Tipo::Bloco: {
        const std::vector<qint64> &v = PosicoesDoBloco(s);
        return v[size_t(s.primeira + s.quantidade)] - v[size_t(s.primeira)];
    }
    case Tipo::Propria:
        break;
    }
    return s.linha.size() + 2;
}

void TextoEditavel::GaranteCaracteres() const
{
    if (caracteresValidos_)
        return;
    caracteresAntes_.resize(segmentos_.size());
    qint64 n = 0;
    for (size_t i = 0; i < segmentos_.size(); ++i) {
        caracteresAntes_[i] = n;
        n += CaracteresDoSegmento(segmentos_[i]);
    }
    caracteres_ = n - 2;  // no break after the last line
    caracteresValidos_ = true;
}

qint64 TextoEditavel::QuantCaracteres() const
{
    GaranteCaracteres();
    return caracteres_;
}

qint64 TextoEditavel::Posicao(PosicaoTexto p) const
{
    p = Ajusta(p);
    GaranteCaracteres();
    const size_t i = SegmentoDaLinha(p.linha);
    const Segmento &s = segmentos_[i];
    const qint64 j = s.primeira + p.linha - inicios_[i];
    qint64 antes = 0;  // characters of the segment's lines before line j
    switch (s.tipo) {
    case Tipo::Base:
        antes = base_->InicioLinha(j) - base_->InicioLinha(s.primeira);
        break;
    case Tipo::Bloco:
        antes = PosicoesDoBloco(s)[size_t(j)] - PosicoesDoBloco(s)[size_t(s.primeira)];
        break;
    case Tipo::Propria:
        break;
    }
    return caracteresAntes_[i] + antes + p.coluna;
}

PosicaoTexto TextoEditavel::Lugar(qint64 posicao) const
{
    GaranteCaracteres();
    posicao = std::clamp<qint64>(posicao, 0, caracteres_);
    const auto it = std::upper_bound(caracteresAntes_.begin(), caracteresAntes_.end(), posicao);
    const size_t i = size_t(std::max<std::ptrdiff_t>(0, (it - caracteresAntes_.begin()) - 1));
    const Segmento &s = segmentos_[i];
    const qint64 o = posicao - caracteresAntes_[i];  // into the segment
    const qint64 ultima = s.primeira + s.quantidade - 1;
    qint64 j = s.primeira, inicioJ = 0;  // the segment's line holding o, and where it starts in the segment
    switch (s.tipo) {
    case Tipo::Base: {
        const qint64 base0 = base_->InicioLinha(s.primeira);
        j = std::clamp(base_->LinhaDaPosicao(base0 + o), s.primeira, ultima);
        inicioJ = base_->InicioLinha(j) - base0;
        break;
    }
    case Tipo::Bloco: {
        const std::vector<qint64> &v = PosicoesDoBloco(s);
        const auto primeira = v.begin() + std::ptrdiff_t(s.primeira);
        const auto b = std::upper_bound(primeira, v.begin() + std::ptrdiff_t(ultima) + 1, *primeira + o);
        j = (b - v.begin()) - 1;
        inicioJ = v[size_t(j)] - *primeira;
        break;
    }
    case Tipo::Propria:
        break;
    }
    const qint64 linha = inicios_[i] + j - s.primeira;
    return {linha, std::min(o - inicioJ, TamanhoLinha(linha))};
}

QString TextoEditavel::Trecho(qint64 inicio, qint64 fim) const
{
    const qint64 total = QuantCaracteres();
    inicio = std::clamp<qint64>(inicio, 0, total);
    fim = std::clamp<qint64>(fim, 0, total);
    if (inicio >= fim)
        return {};
    PosicaoTexto a = Lugar(inicio);
    const PosicaoTexto b = Lugar(fim);
    QString r;
    if (Posicao(a) < inicio) {  // it starts at the LF of a break
        r = QString(u'\n');
        a = {a.linha + 1, 0};
    }
    r += Texto(a, b);
    if (Posicao(b) < fim)  // it ends between the CR and the LF of a break
        r += u'\r';
    return r;
}
