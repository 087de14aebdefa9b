#include "combinacoes.h"

#include "barra_progresso.h"
#include "combinador.h"
#include "estatistica_acertos.h"
#include "eventos.h"
#include "jogos.h"
#include "mensagens.h"
#include "texto_numero.h"
#include "twips.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

QLabel *Valor(QWidget *pai, const QString &nome)
{
    auto *l = new QLabel(pai);
    l->setObjectName(nome);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    return l;
}

QPushButton *Botao(QWidget *pai, const QString &nome, const QString &texto)
{
    auto *b = new QPushButton(texto, pai);
    b->setObjectName(nome);
    b->setAutoDefault(false);
    return b;
}

// Lets the progress bar and the dialog's buttons live while an engine runs.
Progresso::Aviso AvisoDaBarra(BarraProgresso *barra, LacoEventos &laco)
{
    return [barra, &laco](const EstadoProgresso &e) {
        barra->Mostra(e);
        laco.Talvez();
    };
}

// The chosen numbers the combiner takes: the first n of the card's list.
std::span<const qint16> Escolhidos(const Estado &estado)
{
    return std::span<const qint16>(estado.VetEscolhidos.data(), estado.VetEscolhidos.size());
}

}  // namespace

// ---- Combinacoes --------------------------------------------------------------------------

Combinacoes::Combinacoes(Estado &estado, OperacoesPrincipal &principal, QWidget *pai)
    : QDialog(pai), estado_(estado), principal_(principal)
{
    setObjectName(u"Combinacoes"_s);
    setWindowTitle(u"Combinações"_s);
    setFont(QFont(u"Arial"_s, 8));

    auto *grade = new QGridLayout;
    LblDezComb = Valor(this, u"LblDezComb"_s);
    LblDezCart = Valor(this, u"LblDezCart"_s);
    LblTotAp = Valor(this, u"LblTotAp"_s);
    LblValAp = Valor(this, u"LblValAp"_s);
    const QString legendas[4] = {u"Quant. de dezenas a combinar:"_s, u"Quant. de dezenas por cartela:"_s,
                                 u"Total de apostas desta combinação:"_s, u"Valor total das apostas:"_s};
    QLabel *valores[4] = {LblDezComb, LblDezCart, LblTotAp, LblValAp};
    for (int i = 0; i < 4; ++i) {
        grade->addWidget(new QLabel(legendas[i], this), i, 0);
        grade->addWidget(valores[i], i, 1, Qt::AlignLeft);
    }
    // "Auto-completar" and "Fazer estatística de acertos" share one place.
    ChkAuto = new QCheckBox(u"Auto-completar"_s, this);
    ChkAuto->setObjectName(u"ChkAuto"_s);
    ChkEst = new QCheckBox(u"Fazer estatística de acertos"_s, this);
    ChkEst->setObjectName(u"ChkEst"_s);
    grade->addWidget(ChkAuto, 4, 0, 1, 2);
    grade->addWidget(ChkEst, 4, 0, 1, 2);

    Progresso = new BarraProgresso(this);
    Progresso->setObjectName(u"Progresso"_s);
    LblMensagem = new QLabel(this);
    LblMensagem->setObjectName(u"LblMensagem"_s);
    BtnIniciar = Botao(this, u"BtnIniciar"_s, u"Iniciar combinação"_s);
    BtnCancelar = Botao(this, u"BtnCancelar"_s, u"Cancelar"_s);
    auto *botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(BtnIniciar);
    botoes->addWidget(BtnCancelar);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(grade);
    layout->addWidget(Progresso);
    layout->addWidget(LblMensagem);
    layout->addLayout(botoes);
    connect(BtnIniciar, &QPushButton::clicked, this, &Combinacoes::BtnIniciar_Click);
    connect(BtnCancelar, &QPushButton::clicked, this, &Combinacoes::BtnCancelar_Click);

    // Opening.
    LblDezComb->setText(Format(estado_.QuantDezenas, 2));
    LblDezCart->setText(Format(estado_.DezenasPorAposta, 2));
    LblTotAp->setText(Str(estado_.TotalCombinacoes));
    LblValAp->setText(FormataNumero(Str(double(estado_.TotalCombinacoes) * estado_.ValorAposta)));
    const int largura = QFontMetrics(LblValAp->font()).horizontalAdvance(LblValAp->text()) + Px(100);
    LblTotAp->setFixedWidth(largura);
    LblValAp->setFixedWidth(largura);
    ChkEst->setVisible(!estado_.FechamentoCompleto);
    ChkAuto->setVisible(estado_.FechamentoCompleto);
    ChkEst->setEnabled(estado_.NomeJogo != u"LOTOFÁCIL"_s && estado_.NomeJogo != u"LOTOMANIA"_s);
    setMinimumWidth(Px(5200));
}

Combinacoes::~Combinacoes() = default;

void Combinacoes::BtnIniciar_Click()
{
    BtnIniciar->setEnabled(false);
    estado_.DescricaoBanco += LinhaDescricao(u": Combinação de "_s + LblDezComb->text() + u" números "_s + u" de "_s
                                             + LblDezCart->text() + u" em "_s + LblDezCart->text());
    if (ChkAuto->isChecked())
        estado_.DescricaoBanco += LinhaDescricao(u": Foi selecionada a opção Auto-Completar."_s);
    principal_.CarregaNumeros();
    estado_.FazerEstatistica = ChkEst->isChecked() ? 1 : 0;
    estado_.AutoCompletar = ChkAuto->isChecked() ? 1 : 0;

    // Room for the bets the insertion will make of every row.
    qint64 fixos = 0;
    while (fixos < 100 && !estado_.VetFixos[size_t(fixos)].isEmpty())
        ++fixos;
    OpcoesCombina opcoes;
    opcoes.DezenasApostaBanco = estado_.DezenasPorAposta + fixos;
    if (estado_.AutoCompletar == 1)
        if (const Jogo *j = JogoPorNome(estado_.NomeJogo))
            opcoes.DezenasApostaBanco = std::max<qint64>(opcoes.DezenasApostaBanco, j->tamanhoAposta);

    LacoEventos laco;
    IniciaProgresso(estado_.Progresso, estado_.TotalCombinacoes);
    Progresso->Mostra(estado_.Progresso);
    LblMensagem->setText(u"Efetuando combinações..."_s);
    laco.Agora();
    ::Progresso progresso(estado_.Progresso, AvisoDaBarra(Progresso, laco), estado_.Cancelado);
    const ResultadoTrabalho r = Combina(estado_.QuantDezenas, estado_.DezenasPorAposta, estado_.TotalCombinacoes,
                                        Escolhidos(estado_), estado_.VetRes, progresso, opcoes);
    if (r == ResultadoTrabalho::Falha) {
        Mensagens::Recusa(this, TextoFalhaMemoria());
        estado_.VetRes.Libera();
        estado_.Cancelado = true;
        done(QDialog::Rejected);
        return;
    }
    if (r == ResultadoTrabalho::Cancelado || estado_.Cancelado) {
        // Cancelled while it ran: the dialog is already closed.
        estado_.Cancelado = true;
        return;
    }
    if (ChkEst->isChecked()) {
        IniciaProgresso(estado_.Progresso, 6 * qint64(estado_.TotalCombinacoes));
        Progresso->Mostra(estado_.Progresso);
        LblMensagem->setText(u"Fazendo estatística de acertos..."_s);
        laco.Agora();
        const ResultadoTrabalho e = EstatisticaAcertos(estado_.NomeJogo, Escolhidos(estado_), estado_.VetRes,
                                                       estado_.Acertos, progresso);
        if (e == ResultadoTrabalho::Cancelado || estado_.Cancelado) {
            estado_.Cancelado = true;
            return;
        }
    }
    LblMensagem->clear();
    done(QDialog::Accepted);
}

void Combinacoes::BtnCancelar_Click()
{
    estado_.Cancelado = true;
    done(QDialog::Rejected);
}

void Combinacoes::reject() { BtnCancelar_Click(); }

// ---- CombinacoesReduz ----------------------------------------------------------------------

CombinacoesReduz::CombinacoesReduz(Estado &estado, OperacoesPrincipal &principal, const QString &garantia,
                                   const QString &acertar, QWidget *pai)
    : QDialog(pai), estado_(estado), principal_(principal)
{
    setObjectName(u"CombinacoesReduz"_s);
    setWindowTitle(u"Combinações reduzidas"_s);
    setFont(QFont(u"Arial"_s, 8));

    auto *grade = new QGridLayout;
    LblDezComb = Valor(this, u"LblDezComb"_s);
    LblDezApo = Valor(this, u"LblDezApo"_s);
    LblGarantia = Valor(this, u"LblGarantia"_s);
    LblAcertar = Valor(this, u"LblAcertar"_s);
    grade->addWidget(new QLabel(u"Quant. de dezenas a combinar:"_s, this), 0, 0);
    grade->addWidget(LblDezComb, 0, 1, 1, 2, Qt::AlignLeft);
    grade->addWidget(new QLabel(u"Dezenas por aposta:"_s, this), 1, 0);
    grade->addWidget(LblDezApo, 1, 1, 1, 2, Qt::AlignLeft);
    grade->addWidget(new QLabel(u"Garantia de:"_s, this), 2, 0);
    grade->addWidget(LblGarantia, 2, 1, 1, 2, Qt::AlignLeft);
    grade->addWidget(new QLabel(u"Se acertar"_s, this), 3, 0);
    grade->addWidget(LblAcertar, 3, 1, Qt::AlignLeft);
    grade->addWidget(new QLabel(u"números dentro dos números escolhidos"_s, this), 3, 2, Qt::AlignLeft);
    Progresso = new BarraProgresso(this);
    Progresso->setObjectName(u"Progresso"_s);
    LblMensagem = new QLabel(this);
    LblMensagem->setObjectName(u"LblMensagem"_s);
    BtnIniciar = Botao(this, u"BtnIniciar"_s, u"Iniciar combinação"_s);
    BtnCancelar = Botao(this, u"BtnCancelar"_s, u"Cancelar"_s);
    auto *botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(BtnIniciar);
    botoes->addWidget(BtnCancelar);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(grade);
    layout->addWidget(Progresso);
    layout->addWidget(LblMensagem);
    layout->addLayout(botoes);
    connect(BtnIniciar, &QPushButton::clicked, this, &CombinacoesReduz::BtnIniciar_Click);
    connect(BtnCancelar, &QPushButton::clicked, this, &CombinacoesReduz::BtnCancelar_Click);

    // Opening.
    LblDezComb->setText(Format(estado_.QuantDezenas, 2));
    LblDezApo->setText(Format(estado_.DezenasPorApostaReduz, 2));
    LblGarantia->setText(u" "_s + garantia);
    LblAcertar->setText(acertar);
    setMinimumWidth(Px(5200));
}

CombinacoesReduz::~CombinacoesReduz() = default;

void CombinacoesReduz::BtnIniciar_Click()
{
    BtnIniciar->setEnabled(false);
    estado_.DescricaoBanco += LinhaDescricao(u": Garantia de no mínimo "_s + LblGarantia->text() + u" se acertar "_s
                                             + LblAcertar->text() + u" números dentro das dezenas escolhidas."_s);
    principal_.CarregaNumeros();

    LacoEventos laco;
    IniciaProgresso(estado_.Progresso, estado_.TotalCombinacoes);
    Progresso->Mostra(estado_.Progresso);
    LblMensagem->setText(u"Efetuando combinações..."_s);
    laco.Agora();
    ::Progresso progresso(estado_.Progresso, AvisoDaBarra(Progresso, laco), estado_.Cancelado);
    const ResultadoTrabalho r = Combina(estado_.QuantDezenas, estado_.DezenasPorAposta, estado_.TotalCombinacoes,
                                        Escolhidos(estado_), estado_.VetRes, progresso);
    if (r == ResultadoTrabalho::Falha) {
        Mensagens::Recusa(this, TextoFalhaMemoria());
        estado_.VetRes.Libera();
        estado_.Cancelado = true;
        done(QDialog::Rejected);
        return;
    }
    if (r == ResultadoTrabalho::Cancelado || estado_.Cancelado) {
        estado_.Cancelado = true;
        return;
    }
    LblMensagem->clear();
    done(QDialog::Accepted);
}

void CombinacoesReduz::BtnCancelar_Click()
{
    estado_.Cancelado = true;
    done(QDialog::Rejected);
}

void CombinacoesReduz::reject() { BtnCancelar_Click(); }
