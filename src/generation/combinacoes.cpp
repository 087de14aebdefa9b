#include "combinacoes.h"

#include "barra_progresso.h"
#include "estatistica_acertos.h"
#include "eventos.h"
#include "insercao.h"
#include "jogos.h"
#include "mensagens.h"
#include "texto_numero.h"
#include "twips.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// The chosen numbers the engines take: the card's list, -1 after the last.
std::span<const qint16> Escolhidos(const Estado &estado)
{
    return std::span<const qint16>(estado.VetEscolhidos.data(), estado.VetEscolhidos.size());
}

}  // namespace

// ---- what both dialogs share ---------------------------------------------------------------

DialogoCombinacao::DialogoCombinacao(Estado &estado, OperacoesPrincipal &principal, const QString &nome,
                                     const QString &titulo, QWidget *pai)
    : QDialog(pai), estado_(estado), principal_(principal), laco_(std::make_unique<LacoEventos>())
{
    setObjectName(nome);
    setWindowTitle(titulo);
    setFont(QFont(u"Arial"_s, 8));
    setMinimumWidth(Px(5200));

    grade_ = new QGridLayout;
    Progresso = new BarraProgresso(this);
    Progresso->setObjectName(u"Progresso"_s);
    LblMensagem = new QLabel(this);
    LblMensagem->setObjectName(u"LblMensagem"_s);
    BtnIniciar = new QPushButton(u"Iniciar combinação"_s, this);
    BtnIniciar->setObjectName(u"BtnIniciar"_s);
    BtnCancelar = new QPushButton(u"Cancelar"_s, this);
    BtnCancelar->setObjectName(u"BtnCancelar"_s);
    auto *botoes = new QHBoxLayout;
    botoes->addStretch();
    for (QPushButton *b : {BtnIniciar, BtnCancelar}) {
        b->setAutoDefault(false);
        botoes->addWidget(b);
    }
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(grade_);
    layout->addWidget(Progresso);
    layout->addWidget(LblMensagem);
    layout->addLayout(botoes);
    connect(BtnCancelar, &QPushButton::clicked, this, &DialogoCombinacao::BtnCancelar_Click);
}

QLabel *DialogoCombinacao::Valor(const QString &nome, const QString &legenda, int linha)
{
    auto *l = new QLabel(this);
    l->setObjectName(nome);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    grade_->addWidget(new QLabel(legenda, this), linha, 0);
    grade_->addWidget(l, linha, 1, Qt::AlignLeft);
    return l;
}

void DialogoCombinacao::Anuncia(qint64 unidades, const QString &mensagem)
{
    IniciaProgresso(estado_.Progresso, unidades);
    Progresso->Mostra(estado_.Progresso);
    LblMensagem->setText(mensagem);
    laco_->Agora();
}

::Progresso DialogoCombinacao::ProgressoDaJanela()
{
    return ::Progresso(
        estado_.Progresso,
        [this](const EstadoProgresso &e) {
            Progresso->Mostra(e);
            laco_->Talvez();
        },
        estado_.Cancelado);
}

bool DialogoCombinacao::RodaCombinador(const OpcoesCombina &opcoes)
{
    Anuncia(estado_.TotalCombinacoes, u"Efetuando combinações..."_s);
    ::Progresso progresso = ProgressoDaJanela();
    ResultadoTrabalho r = ResultadoTrabalho::Falha;
    SemFaltaDeMemoria([&] {
        r = Combina(estado_.QuantDezenas, estado_.DezenasPorAposta, estado_.TotalCombinacoes, Escolhidos(estado_),
                    estado_.VetRes, progresso, opcoes);
    });
    if (r == ResultadoTrabalho::Falha) {
        FalhaMemoria();
        return false;
    }
    // A Cancel during the run has closed the dialog already; it stays in force.
    if (r == ResultadoTrabalho::Cancelado || estado_.Cancelado) {
        estado_.Cancelado = true;
        return false;
    }
    return true;
}

void DialogoCombinacao::FalhaMemoria()
{
    estado_.VetRes.Libera();
    Mensagens::Recusa(this, TextoFalhaMemoria());
    estado_.Cancelado = true;
    done(QDialog::Rejected);
}

void DialogoCombinacao::Conclui()
{
    LblMensagem->clear();
    done(QDialog::Accepted);
}

void DialogoCombinacao::BtnCancelar_Click()
{
    estado_.Cancelado = true;
    done(QDialog::Rejected);
}

void DialogoCombinacao::reject() { BtnCancelar_Click(); }

// ---- Combinacoes --------------------------------------------------------------------------

Combinacoes::Combinacoes(Estado &estado, OperacoesPrincipal &principal, QWidget *pai)
    : DialogoCombinacao(estado, principal, u"Combinacoes"_s, u"Combinações"_s, pai)
{
    LblDezComb = Valor(u"LblDezComb"_s, u"Quant. de dezenas a combinar:"_s, 0);
    LblDezCart = Valor(u"LblDezCart"_s, u"Quant. de dezenas por cartela:"_s, 1);
    LblTotAp = Valor(u"LblTotAp"_s, u"Total de apostas desta combinação:"_s, 2);
    LblValAp = Valor(u"LblValAp"_s, u"Valor total das apostas:"_s, 3);
    // "Auto-completar" and "Fazer estatística de acertos" share one place.
    ChkAuto = new QCheckBox(u"Auto-completar"_s, this);
    ChkAuto->setObjectName(u"ChkAuto"_s);
    ChkEst = new QCheckBox(u"Fazer estatística de acertos"_s, this);
    ChkEst->setObjectName(u"ChkEst"_s);
    grade_->addWidget(ChkAuto, 4, 0, 1, 2);
    grade_->addWidget(ChkEst, 4, 0, 1, 2);
    connect(BtnIniciar, &QPushButton::clicked, this, &Combinacoes::BtnIniciar_Click);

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
    const qint64 fixos = qint64(DezenasFixas(estado_).size());
    OpcoesCombina opcoes;
    opcoes.DezenasApostaBanco = estado_.DezenasPorAposta + fixos;
    if (estado_.AutoCompletar == 1)
        if (const Jogo *j = JogoPorNome(estado_.NomeJogo))
            opcoes.DezenasApostaBanco = std::max<qint64>(opcoes.DezenasApostaBanco, j->tamanhoAposta);
    // A bank kept for the new bets is copied once as it grows to take them.
    opcoes.BytesAdicionais = estado_.Banco.BytesUsados();

    if (!RodaCombinador(opcoes))
        return;
    if (ChkEst->isChecked()) {
        Anuncia(6 * qint64(estado_.TotalCombinacoes), u"Fazendo estatística de acertos..."_s);
        ::Progresso progresso = ProgressoDaJanela();
        if (!SemFaltaDeMemoria([&] {
                EstatisticaAcertos(estado_.NomeJogo, Escolhidos(estado_), estado_.VetRes, estado_.Acertos, progresso);
            })) {
            FalhaMemoria();
            return;
        }
        if (!Continua())
            return;
    }
    Conclui();
}

// ---- CombinacoesReduz ----------------------------------------------------------------------

CombinacoesReduz::CombinacoesReduz(Estado &estado, OperacoesPrincipal &principal, const QString &garantia,
                                   const QString &acertar, QWidget *pai)
    : DialogoCombinacao(estado, principal, u"CombinacoesReduz"_s, u"Combinações reduzidas"_s, pai)
{
    LblDezComb = Valor(u"LblDezComb"_s, u"Quant. de dezenas a combinar:"_s, 0);
    LblDezApo = Valor(u"LblDezApo"_s, u"Dezenas por aposta:"_s, 1);
    LblGarantia = Valor(u"LblGarantia"_s, u"Garantia de:"_s, 2);
    LblAcertar = Valor(u"LblAcertar"_s, u"Se acertar"_s, 3);
    grade_->addWidget(new QLabel(u"números dentro dos números escolhidos"_s, this), 3, 2, Qt::AlignLeft);
    connect(BtnIniciar, &QPushButton::clicked, this, &CombinacoesReduz::BtnIniciar_Click);

    // Opening.
    LblDezComb->setText(Format(estado_.QuantDezenas, 2));
    LblDezApo->setText(Format(estado_.DezenasPorApostaReduz, 2));
    LblGarantia->setText(u" "_s + garantia);
    LblAcertar->setText(acertar);
}

CombinacoesReduz::~CombinacoesReduz() = default;

void CombinacoesReduz::BtnIniciar_Click()
{
    BtnIniciar->setEnabled(false);
    estado_.DescricaoBanco += LinhaDescricao(u": Garantia de no mínimo "_s + LblGarantia->text() + u" se acertar "_s
                                             + LblAcertar->text() + u" números dentro das dezenas escolhidas."_s);
    principal_.CarregaNumeros();
    if (RodaCombinador({}))
        Conclui();
}
