#include "insere_vetor.h"

#include "aleatorio.h"
#include "eventos.h"
#include "jogos.h"
#include "texto_numero.h"
#include "twips.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

using namespace Qt::StringLiterals;

InsereVetor::InsereVetor(Estado &estado, OperacoesPrincipal &principal, QWidget *pai)
    : QDialog(pai), estado_(estado), principal_(principal)
{
    setObjectName(u"InsereVetor"_s);
    setWindowTitle(u"Varimbo"_s);
    setFont(QFont(u"Arial"_s, 8));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(u"Inserindo jogos no banco de apostas..."_s, this));
    auto *contagem = new QHBoxLayout;
    LblCont = new QLabel(this);
    LblCont->setObjectName(u"LblCont"_s);
    LblTotal = new QLabel(this);
    LblTotal->setObjectName(u"LblTotal"_s);
    contagem->addWidget(LblCont);
    contagem->addWidget(LblTotal);
    contagem->addStretch();
    layout->addLayout(contagem);
    BtnCancelar = new QPushButton(u"Cancelar"_s, this);
    BtnCancelar->setObjectName(u"BtnCancelar"_s);
    BtnCancelar->setAutoDefault(false);
    layout->addWidget(BtnCancelar, 0, Qt::AlignHCenter);
    connect(BtnCancelar, &QPushButton::clicked, this, &InsereVetor::BtnCancelar_Click);
    setMinimumWidth(Px(4200));

    // Opening: the game in force now gives the bet size and the highest number.
    const Jogo *jogo = JogoPorNome(estado_.NomeJogo);
    tamApostaJogo_ = jogo ? jogo->tamanhoAposta : 0;
    maiorDezena_ = estado_.MaiorDezena;
    Randomize();
}

InsereVetor::~InsereVetor() = default;

void InsereVetor::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    if (!ativada_) {
        ativada_ = true;
        QTimer::singleShot(0, this, &InsereVetor::Ativacao);
    }
}

void InsereVetor::Ativacao()
{
    LblCont->setText(u"0"_s);
    LblTotal->setText(u"de "_s + Str(estado_.TotalCombinacoes));
    if (!insercaoFeita_) {
        InsereVetRes(estado_.DezenasPorAposta);
        insercaoFeita_ = true;
    }
    done(QDialog::Accepted);
}

bool InsereVetor::DezenaRepetida(int x) const
{
    if (x == 0 && estado_.MenorDezena == 1)
        return true;
    return std::find(lista_.begin(), lista_.begin() + tamanhoLista_, qint16(x)) != lista_.begin() + tamanhoLista_;
}

int InsereVetor::MontaAposta(qint64 j, qint16 k)
{
    const int colunas = std::clamp<int>(k, 0, estado_.VetRes.K());
    const quint8 *linha = estado_.VetRes.Linha(j);
    tamanhoLista_ = 0;
    for (int i = 0; i < colunas; ++i)
        lista_[size_t(tamanhoLista_++)] = linha[i];
    bool juntou = false;
    if (estado_.AutoCompletar == 1) {
        // Random numbers from 0 to the highest number, never 00 where the
        // game starts at 01, never a repeat.
        int c = colunas;
        while (c < tamApostaJogo_ && tamanhoLista_ < int(lista_.size())) {
            const int x = int(Int(float(maiorDezena_ + 1) * float(Rnd())));
            if (x > maiorDezena_ || DezenaRepetida(x))
                continue;
            lista_[size_t(tamanhoLista_++)] = qint16(x);
            ++c;
        }
        juntou = true;
    }
    if (!estado_.VetFixos[0].isEmpty()) {
        for (size_t f = 0; f < 100 && !estado_.VetFixos[f].isEmpty() && tamanhoLista_ < int(lista_.size()); ++f)
            lista_[size_t(tamanhoLista_++)] = qint16(Val(estado_.VetFixos[f]));
        juntou = true;
    }
    if (juntou)
        std::sort(lista_.begin(), lista_.begin() + tamanhoLista_);
    return tamanhoLista_;
}

void InsereVetor::AcrescentaAposta(qint64 j, qint16 k)
{
    const int n = std::min(MontaAposta(j, k), 81);
    estado_.Banco.AcrescentaNumeros(std::span<const qint16>(lista_.data(), size_t(n)));
}

QString InsereVetor::RetAposta(qint64 j, qint16 k)
{
    AcrescentaAposta(j, k);
    return estado_.Banco.TextoAposta(estado_.QuantApostas() - 1);
}

void InsereVetor::InsereVetRes(qint16 k)
{
    principal_.OcultaBanco();
    principal_.InsereTextoBanco(principal_.CabecalhoBanco(), true);

    const qint64 total = estado_.TotalCombinacoes;
    const qint64 linhas = std::min(total, estado_.VetRes.Gravadas());
    estado_.Banco.Reserva(linhas, std::max<qint64>(k, tamApostaJogo_));

    LacoEventos laco;
    qint64 i = 0, j = total - 1;
    while (i < total && !estado_.Cancelado) {
        if (j >= 0 && j < linhas) {
            AcrescentaAposta(j, k);
            principal_.EscreveLinhaAposta(estado_.QuantApostas() - 1, i + 1);
        }
        ++i;
        --j;
        if (i % 13 == 0 && laco.Talvez())
            LblCont->setText(Str(double(i)));
    }
    // What the counter shows last: the last multiple of 13 reached.
    if (i >= 13)
        LblCont->setText(Str(double(i - i % 13)));

    if (estado_.FazerEstatistica != 0)
        principal_.InsereTextoBanco(u"\r\n"_s + principal_.RetornaEstatistica() + u"\r\n\r\n\r\n"_s, true);
    principal_.InsereTextoBanco(u"\r\n"_s, true);
    principal_.MostraBanco();
}

void InsereVetor::BtnCancelar_Click()
{
    estado_.Cancelado = true;
    QDialog::done(QDialog::Rejected);
}

void InsereVetor::reject() { BtnCancelar_Click(); }

void InsereVetor::done(int resultado)
{
    // Closing: the display is shown and the combinations are released.
    principal_.MostraBanco();
    estado_.VetRes.Libera();
    QDialog::done(resultado);
}
