// The main window's game table, card colours and number card.

#include "varimbo.h"

#include "controles.h"
#include "jogos.h"
#include "mensagens.h"
#include "texto_numero.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>

using namespace Qt::StringLiterals;

void Varimbo::DefineCores()
{
    paleta_.CorFundoNormal = QColor(0, 64, 0);
    paleta_.CorTextoNormal = QColor(0, 255, 0);
    paleta_.CorEscolhido = QColor(0, 0, 200);
    paleta_.CorTextoMarcado = QColor(255, 255, 255);
    paleta_.CorFixo = QColor(200, 0, 0);
}

void Varimbo::DesmarcaMenus()
{
    for (QAction *a : {MenuMegaSena, MenuDuplaSena, MenuQuina, MenuLotomania, MenuLotoFacil})
        a->setChecked(false);
}

void Varimbo::MudaLoteria(const QString &nome)
{
    // Step 1: the game parameters and the card, whatever the name's letter case.
    const QString U = nome.toUpper();
    qint16 menor = 0, maior = 0;
    bool fechamentoUsavel = true;
    if (const Jogo *j = JogoPorNome(U)) {
        menor = j->menorDezena;
        maior = j->maiorDezena;
        estado_.DezenasSorteio = j->dezenasSorteio;
        fechamentoUsavel = j->fechamentoUsavel;
    }
    estado_.NomeJogo = U;
    estado_.MenorDezena = menor;
    estado_.MaiorDezena = maior;
    cartela_.DefineJogo(menor, maior);
    LimpaNumeros();
    for (int i = 0; i <= 103; ++i)
        Num[size_t(i)]->setText(cartela_.Legenda(i));
    TxtEscolhidos->setText(u"00"_s);
    TxtLoteria->setText(nome);
    // The closing and guarantee controls follow the game, whatever the name's
    // letter case: after a Lotomania bet file they are disabled, as the game
    // menu leaves them, since the complete closing cannot serve its 100
    // numbers. Their texts stay.
    CmbFecha->setEnabled(fechamentoUsavel);
    CmbGarantia->setEnabled(fechamentoUsavel);
    BtnFechar->setEnabled(fechamentoUsavel);

    // Step 2: the game's defaults, only for the exact menu names.
    if (const Jogo *j = JogoPorNomeMenu(nome)) {
        const QString tamanho = Format(j->tamanhoAposta, 2);
        TxtDezAp->setText(tamanho);
        TxtDezAp2->setText(tamanho);
        SpbDezAp->DefineValor(j->tamanhoAposta);
        SpbDezAp2->DefineValor(j->tamanhoAposta);
        TxtValAp->setText(j->valorAposta);
        // Lotomania keeps the two tier texts (its controls are disabled above).
        if (j->fechamentoUsavel) {
            DefineTextoCombo(CmbFecha, j->faixaFecha);
            DefineTextoCombo(CmbGarantia, j->faixaGarantia);
        }
    }

    // Step 3, always: the price, and "Se acertar" following the guarantee.
    estado_.ValorAposta = Val(DesformataNumero(TxtValAp->text()));
    const QString T = CmbGarantia->currentText();
    if (const auto acertos = AcertosDaFaixa(T))
        DefineTextoCombo(CmbAcertar, QString::number(*acertos));
    else if (Val(T) >= 7)
        DefineTextoCombo(CmbAcertar, T);
}

void Varimbo::SpbDezAp_Change()
{
    TxtDezAp->setText(Format(SpbDezAp->Valor(), 2));
    TxtDezAp->setFocus();
}

void Varimbo::SpbDezAp2_Change()
{
    TxtDezAp2->setText(Format(SpbDezAp2->Valor(), 2));
    TxtDezAp2->setFocus();
}

void Varimbo::MostraNumero(int indice)
{
    if (indice < 0 || indice >= int(Num.size()))
        return;
    switch (cartela_.EstadoDe(indice)) {
    case EstadoNumero::Livre:
        Num[size_t(indice)]->DefineCores(paleta_.CorFundoNormal, paleta_.CorTextoNormal);
        break;
    case EstadoNumero::Escolhido:
        Num[size_t(indice)]->DefineCores(paleta_.CorEscolhido, paleta_.CorTextoMarcado);
        break;
    case EstadoNumero::Fixo:
        Num[size_t(indice)]->DefineCores(paleta_.CorFixo, paleta_.CorTextoMarcado);
        break;
    }
}

void Varimbo::MostraCartela()
{
    for (int i = 0; i < int(Num.size()); ++i)
        MostraNumero(i);
}

void Varimbo::DesmarcaNumero(int indice)
{
    cartela_.Define(indice, EstadoNumero::Livre);
    MostraNumero(indice);
}

void Varimbo::LimpaNumeros()
{
    cartela_.Limpa();
    MostraCartela();
    TxtEscolhidos->setText(u"00"_s);
}

void Varimbo::Num_Click(int indice)
{
    if (!cartela_.TemNumero(indice))
        return;
    if (cartela_.EstadoDe(indice) != EstadoNumero::Livre)
        DesmarcaNumero(indice);
    else
        MarcaNumero(indice);
    AtualizaEscolhidos();
}

void Varimbo::MarcaNumero(int indice)
{
    // A label that carries no number of the game stays free.
    if (cartela_.Define(indice, ChkFixar->isChecked() ? EstadoNumero::Fixo : EstadoNumero::Escolhido))
        MostraNumero(indice);
}

void Varimbo::EscolhePrimeirosNumeros(int quantos)
{
    for (int i = 0; i < quantos && i < Cartela::Tamanho; ++i)
        if (cartela_.Define(i, EstadoNumero::Escolhido))
            Num[size_t(i)]->DefineCorFundo(paleta_.CorEscolhido);
}

int Varimbo::ContaNumeros() const { return cartela_.Conta(EstadoNumero::Escolhido); }

void Varimbo::AtualizaEscolhidos() { TxtEscolhidos->setText(Format(ContaNumeros(), 2)); }

void Varimbo::BtnLimpar_Click()
{
    if (Mensagens::PerguntaSimNao(this, u"Tem certeza que deseja apagar todos os números escolhidos?"_s,
                                  Mensagens::Resposta::Nao)
        == Mensagens::Resposta::Sim)
        LimpaNumeros();
}

void Varimbo::CarregaNumeros()
{
    estado_.VetEscolhidos.fill(-1);
    for (int i = 0; i <= 99; ++i)
        estado_.VetFixos[size_t(i)].clear();
    const std::vector<qint16> escolhidos = cartela_.Numeros(EstadoNumero::Escolhido);
    std::copy(escolhidos.begin(), escolhidos.end(), estado_.VetEscolhidos.begin());
    const std::vector<qint16> fixos = cartela_.Numeros(EstadoNumero::Fixo);
    for (size_t f = 0; f < fixos.size(); ++f)
        estado_.VetFixos[f] = Format(fixos[f], 2);
    estado_.DezenasEscolhidas = cartela_.DezenasEscolhidas();
}

void Varimbo::CarregaVetDezenas()
{
    // Every chosen number counts, Lotomania's 80 to 99 too; the list holds at
    // most the numbers of the longest bet, then its end mark.
    static_assert(std::tuple_size_v<decltype(estado_.VetDezenas)> == MaximoNumerosAposta + 1);
    const std::vector<qint16> escolhidos = cartela_.Numeros(EstadoNumero::Escolhido);
    const size_t quant = std::min(escolhidos.size(), size_t(MaximoNumerosAposta));
    for (size_t p = 0; p < quant; ++p)
        estado_.VetDezenas[p] = Format(escolhidos[p], 2);
    estado_.VetDezenas[quant] = u"#"_s;
}
