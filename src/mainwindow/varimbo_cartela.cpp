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
    if (const Jogo *j = JogoPorNome(U)) {
        menor = j->menorDezena;
        maior = j->maiorDezena;
        estado_.DezenasSorteio = j->dezenasSorteio;
    }
    estado_.NomeJogo = U;
    estado_.MenorDezena = menor;
    estado_.MaiorDezena = maior;
    for (int i = 0; i <= 103; ++i)
        Num[size_t(i)]->setText(QString());
    LimpaNumeros();
    for (int n = menor; n <= maior; ++n)
        Num[size_t(n - menor)]->setText(Format(n, 2));
    TxtEscolhidos->setText(u"00"_s);
    TxtLoteria->setText(nome);
    CmbFecha->setEnabled(true);
    CmbGarantia->setEnabled(true);
    BtnFechar->setEnabled(true);

    // Step 2: the game's defaults, only for the exact menu names.
    if (const Jogo *j = JogoPorNomeMenu(nome)) {
        const QString tamanho = Format(j->tamanhoAposta, 2);
        TxtDezAp->setText(tamanho);
        TxtDezAp2->setText(tamanho);
        SpbDezAp->DefineValor(j->tamanhoAposta);
        SpbDezAp2->DefineValor(j->tamanhoAposta);
        TxtValAp->setText(j->valorAposta);
        if (j->fechamentoUsavel) {
            DefineTextoCombo(CmbFecha, j->faixaFecha);
            DefineTextoCombo(CmbGarantia, j->faixaGarantia);
        } else {
            CmbFecha->setEnabled(false);
            CmbGarantia->setEnabled(false);
            BtnFechar->setEnabled(false);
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

void Varimbo::DesmarcaNumero(int indice)
{
    Num[size_t(indice)]->DefineCores(paleta_.CorFundoNormal, paleta_.CorTextoNormal);
}

void Varimbo::LimpaNumeros()
{
    for (int i = 0; i <= 99; ++i)
        DesmarcaNumero(i);
    TxtEscolhidos->setText(u"00"_s);
}

void Varimbo::Num_Click(int indice)
{
    if (indice > estado_.MaiorDezena - estado_.MenorDezena)
        return;
    const QColor fundo = Num[size_t(indice)]->CorFundo();
    if (fundo == paleta_.CorFixo || fundo == paleta_.CorEscolhido)
        DesmarcaNumero(indice);
    else
        MarcaNumero(indice);
    AtualizaEscolhidos();
}

void Varimbo::MarcaNumero(int indice)
{
    const QColor fundo = ChkFixar->isChecked() ? paleta_.CorFixo : paleta_.CorEscolhido;
    Num[size_t(indice)]->DefineCores(fundo, paleta_.CorTextoMarcado);
}

int Varimbo::ContaNumeros() const
{
    int conta = 0;
    for (int i = 0; i <= 99; ++i)
        if (Num[size_t(i)]->CorFundo() == paleta_.CorEscolhido)
            ++conta;
    return conta;
}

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
    estado_.DezenasEscolhidas.clear();
    int e = 0, f = 0;
    for (int i = 0; i <= 99; ++i) {
        const RotuloClicavel *l = Num[size_t(i)];
        if (l->CorFundo() == paleta_.CorEscolhido) {
            const qint16 n = CInt(Val(l->text())).value_or(0);
            estado_.VetEscolhidos[size_t(e++)] = n;
            estado_.DezenasEscolhidas += Format(n, 2) + u' ';
        }
        if (l->CorFundo() == paleta_.CorFixo) {
            estado_.VetFixos[size_t(f++)] = l->text();
            estado_.DezenasEscolhidas += Format(qint64(Val(l->text())), 2) + u' ';
        }
    }
}

void Varimbo::CarregaVetDezenas()
{
    // Every one of the 100 labels is looked at, so Lotomania's 80 to 99 count
    // as chosen numbers too; the list holds at most 81 numbers and its end mark.
    size_t p = 0;
    for (int i = 0; i <= 99 && p < 81; ++i)
        if (Num[size_t(i)]->CorFundo() == paleta_.CorEscolhido)
            estado_.VetDezenas[p++] = Num[size_t(i)]->text();
    estado_.VetDezenas[p] = u"#"_s;
}
