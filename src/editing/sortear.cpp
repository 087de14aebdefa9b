#include "sortear.h"

#include "apostas_aleatorias.h"
#include "caixas_numero.h"
#include "memoria.h"
#include "mensagens.h"
#include "teclado.h"
#include "twips.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

using namespace Qt::StringLiterals;

namespace {

QLabel *Rotulo(QWidget *pai, const QString &texto, int esquerda, int topo, int largura)
{
    auto *l = new QLabel(texto, pai);
    Posiciona(l, esquerda, topo, largura, 255);
    return l;
}

}  // namespace

Sortear::Sortear(Estado &estado, OperacoesPrincipal &principal, const QString &dezenasPorAposta, QWidget *pai)
    : QDialog(pai), estado_(estado), principal_(principal)
{
    setObjectName(u"Sortear"_s);
    setWindowTitle(u"Sortear apostas"_s);
    setFont(QFont(u"Arial"_s, 8));
    setFixedSize(Px(10300), Px(5500));

    FraConfiguracoes = new QGroupBox(u"Configurações"_s, this);
    FraConfiguracoes->setObjectName(u"FraConfiguracoes"_s);
    Posiciona(FraConfiguracoes, 120, 60, 10040, 1260);
    Rotulo(FraConfiguracoes, u"Informe a quantidade de dezenas por aposta:"_s, 240, 380, 4800);
    CaixaComBarra(FraConfiguracoes, u"TxtDez"_s, u"ScrDez"_s, 5200, 330, dezenasPorAposta, 6, TxtDez, ScrDez);
    Rotulo(FraConfiguracoes, u"Informe a quantidade de apostas a sortear:"_s, 240, 800, 4800);
    CaixaComBarra(FraConfiguracoes, u"TxtQuant"_s, u"ScrQuant"_s, 5200, 750, u"10"_s, 10, TxtQuant, ScrQuant);

    FraOpcoes = new QGroupBox(u"Opções"_s, this);
    FraOpcoes->setObjectName(u"FraOpcoes"_s);
    Posiciona(FraOpcoes, 120, 1440, 10040, 3240);
    // The two frequency options can be changed, but the draw is uniform.
    CheckBox1 = new QCheckBox(
        u"Sortear números dentro das dezenas com menos ocorrências na proporção de  dos números sorteados"_s, FraOpcoes);
    CheckBox1->setObjectName(u"CheckBox1"_s);
    Posiciona(CheckBox1, 240, 330, 8300, 300);
    CaixaComBarra(FraOpcoes, u"TxtMenosOco"_s, u"ScrMenosOco"_s, 8700, 320, u"50"_s, 50, TxtMenosOco, ScrMenosOco);
    Rotulo(FraOpcoes, u"%"_s, 9460, 360, 200);
    CheckBox2 = new QCheckBox(
        u"Sortear números dentro das dezenas com mais ocorrências na proporção de  dos números sorteados"_s, FraOpcoes);
    CheckBox2->setObjectName(u"CheckBox2"_s);
    Posiciona(CheckBox2, 240, 780, 8300, 300);
    CaixaComBarra(FraOpcoes, u"TxtMaisOco"_s, u"ScrMaisOco"_s, 8700, 770, u"50"_s, 50, TxtMaisOco, ScrMaisOco);
    Rotulo(FraOpcoes, u"%"_s, 9460, 810, 200);

    Rotulo(FraOpcoes, u"Garantir os seguintes números em todas as apostas:"_s, 240, 1320, 6000);
    LinhaNumeros(FraOpcoes, u"Garantir"_s, 1620, Garantir);
    Rotulo(FraOpcoes, u"Não devem constar os seguintes números em todas as apostas:"_s, 240, 2220, 6000);
    LinhaNumeros(FraOpcoes, u"Excluir"_s, 2520, Excluir);

    BtnOK = new QPushButton(u"OK"_s, this);
    BtnOK->setObjectName(u"BtnOK"_s);
    Posiciona(BtnOK, 3500, 4860, 1300, 400);
    BtnCancelar = new QPushButton(u"Cancelar"_s, this);
    BtnCancelar->setObjectName(u"BtnCancelar"_s);
    Posiciona(BtnCancelar, 5500, 4860, 1300, 400);
    for (QPushButton *b : {BtnOK, BtnCancelar})
        b->setAutoDefault(false);
    connect(BtnOK, &QPushButton::clicked, this, &Sortear::BtnOK_Click);
    connect(BtnCancelar, &QPushButton::clicked, this, &Sortear::BtnCancelar_Click);

    InstalaEnterComoTab(this);
}

Sortear::~Sortear() = default;

void Sortear::LinhaNumeros(QWidget *pai, const QString &nome, int topo, std::array<QLineEdit *, 10> &caixas)
{
    for (int i = 0; i < 10; ++i) {
        QLineEdit *c = CaixaNumero(pai, nome + u'_' + QString::number(i));
        CoresCaixa(c, FundoCartela, TextoCartela);
        Posiciona(c, 240 + 660 * i, topo, 480, 315);
        caixas[size_t(i)] = c;
    }
}

void Sortear::BtnOK_Click()
{
    std::array<QString, 10> garantir, excluir;
    for (size_t i = 0; i < 10; ++i) {
        garantir[i] = Garantir[i]->text();
        excluir[i] = Excluir[i]->text();
    }
    const ParametrosApostasAleatorias p = LeParametrosApostasAleatorias(
        TxtQuant->text(), TxtDez->text(), garantir, excluir, estado_.MenorDezena, estado_.MaiorDezena);
    // A request that cannot be met is refused before anything is drawn; the
    // window stays open so that it can be corrected.
    if (const auto recusa = RecusaApostasAleatorias(p)) {
        Mensagens::Recusa(this, *recusa);
        return;
    }
    // Out of memory the draw stops there: the bank keeps the bets the
    // display already shows.
    const qint32 antes = estado_.Banco.QuantApostas();
    qint32 escritas = 0;
    if (!SemFaltaDeMemoria([&] {
            SorteiaApostas(p, estado_.Banco, [&] {
                principal_.EscreveBanco();
                ++escritas;
            });
        })) {
        estado_.Banco.Trunca(antes + escritas);
        Mensagens::Recusa(this, TextoSemMemoria(u"sortear essa quantidade de apostas"_s));
    }
    accept();
}

void Sortear::BtnCancelar_Click() { reject(); }
