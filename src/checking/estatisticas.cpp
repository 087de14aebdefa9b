#include "estatisticas.h"

#include "caixa_rica.h"
#include "estatistica_testes.h"
#include "eventos.h"
#include "memoria.h"
#include "mensagens.h"
#include "texto_numero.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <cmath>

using namespace Qt::StringLiterals;

QString TextoPerguntaTestes() { return u"Informe a quantidade de conferências a efetuar:"_s; }

Estatisticas::Estatisticas(Estado &estado, Pergunta pergunta, QWidget *pai)
    : RelatorioConferencia(estado, u"Estatisticas"_s,
                           u"Considerar somente jogos com quantidade de pontos maior ou igual a "_s, pai),
      pergunta_(std::move(pergunta))
{
    setModal(true);
    BtnEstatistica = CriaBotaoInicio(u"Iniciar estatística"_s, u"BtnEstatistica"_s);
    connect(BtnEstatistica, &QPushButton::clicked, this, &Estatisticas::BtnEstatistica_Click);

    LblTitulo->setText(u"Estatística de acerto"_s);
    TxtPontos->setText(MinimoDoJogo(estado_.NomeJogo));
}

Estatisticas::~Estatisticas() = default;

void Estatisticas::BtnEstatistica_Click()
{
    if (Trabalhando() || !pergunta_)
        return;
    Trabalho trabalho(*this);

    const QString resposta = pergunta_(estado_, TextoPerguntaTestes(), u"100"_s, this);
    if (resposta == u"CANCELAR")
        return;
    // The count of draws is 16-bit: an answer beyond it, or no finite
    // number at all, is refused and the old report stays.
    const double valor = Val(resposta);
    const std::optional<qint16> testes = std::isfinite(valor) ? CInt(valor) : std::nullopt;
    if (!testes) {
        Mensagens::Recusa(this, u"Quantidade inválida!"_s);
        return;
    }
    numTestes_ = *testes;
    if (!SemFaltaDeMemoria([this] { FazEstatistica(); }))
        RelatorioSemMemoria(u"fazer essa estatística"_s);
}

void Estatisticas::FazEstatistica()
{
    NovoRelatorio();
    std::fill(totGeral_.begin(), totGeral_.end(), 0);
    testesPontuados_ = 0;

    ParametrosEstatistica parametros;
    parametros.menor = estado_.MenorDezena;
    parametros.maior = estado_.MaiorDezena;
    parametros.dezenasSorteio = estado_.DezenasSorteio;
    parametros.minimo = MinimoPontos();
    parametros.testes = numTestes_;
    LacoEventos laco;
    OpcoesEstatistica opcoes;
    opcoes.progresso = [&laco](qint32) { laco.Talvez(); };
    const ResultadoEstatistica r = EstatisticaTestes(BancoDoRelatorio(), parametros, estado_.VetAleat, opcoes);
    QuantAleat = r.quantAleat;

    // The report, one run of text per change of format.
    const QString &ql = estado_.QuebraLinha;
    QString negrito;
    for (qint32 t = 0; t < r.testes; ++t) {
        negrito.resize(0);
        negrito += u"Teste nº"_s + Str(t + 1) + ql;
        bool pontuou = false;
        for (int p = 0; p < r.faixas; ++p) {
            const qint64 c = r.Contagem(t, p);
            if (c > 0) {
                negrito += LinhaTotal(p, c, ql);
                pontuou = true;
            }
        }
        if (!pontuou)
            negrito += u"Nenhuma pontuação"_s + ql;
        EscreveRTF(negrito, true);
        EscreveRTF(ql, false);
    }
    totGeral_ = r.totGeral;
    testesPontuados_ = r.testesPontuados;
    std::fill(totPontos_.begin(), totPontos_.end(), 0);
    if (r.testes > 0)
        for (int p = 0; p < r.faixas && size_t(p) < totPontos_.size(); ++p)
            totPontos_[size_t(p)] = r.Contagem(r.testes - 1, p);

    EscreveRTF(u"Total de testes: "_s + Str(numTestes_) + ql + u"Total de testes pontuados: "_s
                   + Str(double(testesPontuados_)) + ql + u"Total de testes não pontuados: "_s
                   + Str(double(qint64(numTestes_) - testesPontuados_)) + ql,
               true);
    EscreveRTF(ql, false);
    QString geral = u"Total geral de pontos: "_s + ql;
    for (size_t p = 0; p < totGeral_.size(); ++p)
        if (totGeral_[p] > 0)
            geral += LinhaTotal(int(p), totGeral_[p], ql);
    EscreveRTF(geral, true);
}
