#include "filtrar.h"

#include "controles.h"
#include "memoria.h"
#include "mensagens.h"
#include "texto_numero.h"
#include "twips.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

struct Linha {
    const char16_t *chk;
    const char16_t *legenda;
    const char16_t *txt;
    const char16_t *scr;
    const char16_t *rotulo;
};

constexpr Linha Linhas[QuantTestesFiltro] = {
    {u"ChkSeq", u"Números em sequência", u"TxtSeq", u"ScrSeq", u"Label1"},
    {u"ChkLin", u"Números na mesma linha", u"TxtLin", u"ScrLin", u"Label2"},
    {u"ChkCol", u"Números na mesma coluna", u"TxtCol", u"ScrCol", u"Label3"},
    {u"ChkLinVaz", u"Linhas vazias", u"TxtLinVaz", u"ScrLinVaz", u"Label4"},
    {u"ChkColVaz", u"Colunas vazias", u"TxtColVaz", u"ScrColVaz", u"Label9"},
    {u"ChkPar", u"Números pares", u"TxtPar", u"ScrPar", u"Label5"},
    {u"ChkImpar", u"Números ímpares", u"TxtImpar", u"ScrImpar", u"Label6"},
    {u"ChkIgual", u"Outros cartões com a mesma aposta", nullptr, nullptr, u"Label7"},
};

QString Texto(const char16_t *t) { return QString::fromUtf16(t); }

}  // namespace

Filtrar::Filtrar(Estado &estado, OperacoesPrincipal &principal, QWidget *pai)
    : QDialog(pai), estado_(estado), principal_(principal)
{
    setObjectName(u"Filtrar"_s);
    setWindowTitle(u"Filtrar banco de apostas"_s);
    setFont(QFont(u"Arial"_s, 8));

    Frame1 = new QGroupBox(u"Filtros"_s, this);
    Frame1->setObjectName(u"Frame1"_s);
    auto *grade = new QGridLayout(Frame1);
    Label8 = new QLabel(u"Apostas com:"_s, Frame1);
    Label8->setObjectName(u"Label8"_s);
    grade->addWidget(Label8, 0, 0, 1, 3);
    QWidget *anterior = nullptr;
    for (int i = 0; i < QuantTestesFiltro; ++i) {
        const Linha &l = Linhas[i];
        auto *chk = new QCheckBox(Texto(l.legenda), Frame1);
        chk->setObjectName(Texto(l.chk));
        Chk[size_t(i)] = chk;
        grade->addWidget(chk, i + 1, 0);
        if (anterior)
            setTabOrder(anterior, chk);
        anterior = chk;
        if (l.txt) {
            auto *caixa = new QLineEdit(u"03"_s, Frame1);
            caixa->setObjectName(Texto(l.txt));
            caixa->setStyleSheet(u"QLineEdit { color: rgb(255,255,255); background-color: rgb(128,128,255); }"_s);
            caixa->setFixedWidth(Px(500));
            auto *barra = new QScrollBar(Qt::Vertical, Frame1);
            barra->setObjectName(Texto(l.scr));
            barra->setRange(0, 32767);
            barra->setSingleStep(1);
            barra->setPageStep(1);
            barra->setValue(3);
            barra->setFixedSize(Px(255), caixa->sizeHint().height());
            Txt[size_t(i)] = caixa;
            Scr[size_t(i)] = barra;
            connect(barra, &QScrollBar::valueChanged, this, [this, i](int v) { Scr_Change(i, v); });
            auto *par = new QHBoxLayout;
            par->setSpacing(0);
            par->addWidget(caixa);
            par->addWidget(barra);
            grade->addLayout(par, i + 1, 1);
            setTabOrder(anterior, caixa);
            anterior = caixa;
        }
        auto *rotulo = new QLabel(l.txt ? u"ou mais serão eliminadas"_s : u"serão eliminadas"_s, Frame1);
        rotulo->setObjectName(Texto(l.rotulo));
        Rotulos[size_t(i)] = rotulo;
        grade->addWidget(rotulo, i + 1, 2);
    }
    Chk[size_t(TesteFiltro::Seq)]->setChecked(true);

    LblObs = new QLabel(this);
    LblObs->setObjectName(u"LblObs"_s);
    LblContador = new QLabel(this);
    LblContador->setObjectName(u"LblContador"_s);
    QFont negrito = LblContador->font();
    negrito.setBold(true);
    LblContador->setFont(negrito);
    LblContador->setStyleSheet(u"QLabel { color: rgb(0,255,0); background-color: rgb(0,100,0); }"_s);
    LblContador->setMinimumWidth(Px(2400));
    BtnOK = new QPushButton(u"OK"_s, this);
    BtnOK->setObjectName(u"BtnOK"_s);
    BtnCancelar = new QPushButton(u"Cancelar"_s, this);
    BtnCancelar->setObjectName(u"BtnCancelar"_s);
    for (QPushButton *b : {BtnOK, BtnCancelar})
        b->setAutoDefault(false);
    connect(BtnOK, &QPushButton::clicked, this, &Filtrar::BtnOK_Click);
    connect(BtnCancelar, &QPushButton::clicked, this, &Filtrar::BtnCancelar_Click);

    auto *botoes = new QHBoxLayout;
    botoes->addWidget(LblContador);
    botoes->addStretch();
    botoes->addWidget(BtnOK);
    botoes->addWidget(BtnCancelar);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Frame1);
    layout->addWidget(LblObs);
    layout->addLayout(botoes);

    // Load: the card's lines, the Lotofácil lock and the notes.
    numLinhas_ = LinhasCartao(estado_.NomeJogo);
    if (estado_.NomeJogo == u"LOTOFÁCIL"_s) {
        for (TesteFiltro t : {TesteFiltro::Lin, TesteFiltro::Col, TesteFiltro::LinVaz, TesteFiltro::ColVaz})
            Chk[size_t(t)]->setEnabled(false);
    }
    // Carriage returns alone: each breaks the line on screen.
    QString obs = u"Observações:\r- As linhas e colunas são referentes aos cartões da CEF.\r"
                  u"- Combinações não geram apostas iguais."_s;
    LblObs->setText(TextoNaTela(obs));
}

Filtrar::~Filtrar() = default;

QString Filtrar::RetAposta(qint32 b) const { return estado_.Banco.TextoAposta(b); }

void Filtrar::Scr_Change(int linha, int valor) { Txt[size_t(linha)]->setText(Format(valor, 2)); }

void Filtrar::MostraContador(qint64 j)
{
    LblContador->setText(Str(double(j + 1)) + u" de "_s + Str(double(total_)));
    LblContador->repaint();
    ultimoMostrado_ = j;
}

void Filtrar::MostraUltimoAviso()
{
    if (ultimoAviso_ >= 0 && ultimoAviso_ != ultimoMostrado_)
        MostraContador(ultimoAviso_);
}

void Filtrar::Ocupa(bool ocupada)
{
    emAndamento_ = ocupada;
    BtnOK->setEnabled(!ocupada);
    BtnCancelar->setEnabled(!ocupada);
}

void Filtrar::Avisa(qint64 j)
{
    ultimoAviso_ = j;
    if (relogio_.elapsed() - ultimaVez_ < IntervaloEventosMs)
        return;
    MostraContador(j);
    QCoreApplication::processEvents();
    ultimaVez_ = relogio_.elapsed();
}

bool Filtrar::FiltraBanco()
{
    ParametrosFiltro p;
    p.NumLinhas = numLinhas_;
    for (int i = 0; i < QuantTestesFiltro; ++i)
        p.Marcado[size_t(i)] = Chk[size_t(i)]->isChecked();
    for (int i = 0; i < QuantLimitesFiltro; ++i) {
        const auto limite = LeLimite(Txt[size_t(i)]->text());
        if (!limite && p.Marcado[size_t(i)]) {
            // An empty box would read as 0 and remove every bet.
            Mensagens::Recusa(this, u"Quantidade inválida em \""_s + Chk[size_t(i)]->text() + u"\"!"_s);
            Txt[size_t(i)]->setFocus();
            Txt[size_t(i)]->selectAll();
            return false;
        }
        p.Limite[size_t(i)] = limite.value_or(0);
    }

    Ocupa(true);
    total_ = estado_.QuantApostas();
    ultimoAviso_ = ultimoMostrado_ = -1;
    relogio_.start();
    ultimaVez_ = -qint64(IntervaloEventosMs);
    // The engine changes the bank only at its end, once nothing more is
    // allocated: a failure leaves the bank as it was.
    ResultadoFiltro r = ResultadoFiltro::SemMemoria;
    SemFaltaDeMemoria([&] {
        r = ::FiltraBanco(
            estado_.Banco, p, [this](qint64 j) { Avisa(j); }, MemoriaDisponivel, [this] {
                // The search for copies after the last bet: the counter shows the
                // last bet and stays, the window lives.
                MostraUltimoAviso();
                if (relogio_.elapsed() - ultimaVez_ >= IntervaloEventosMs) {
                    QCoreApplication::processEvents();
                    ultimaVez_ = relogio_.elapsed();
                }
            });
    });
    if (r == ResultadoFiltro::SemMemoria) {
        Ocupa(false);
        LblContador->clear();
        Mensagens::Recusa(this, TextoSemMemoria(u"filtrar esse banco de apostas"_s));
        return false;
    }
    MostraUltimoAviso();
    LblContador->setText(u" Aguarde..."_s);
    LblContador->repaint();
    principal_.ReescreveBanco();
    Ocupa(false);
    return true;
}

void Filtrar::BtnOK_Click()
{
    if (emAndamento_)
        return;
    if (FiltraBanco())
        QDialog::done(QDialog::Accepted);
}

void Filtrar::BtnCancelar_Click() { reject(); }

void Filtrar::reject()
{
    if (!emAndamento_)
        QDialog::reject();
}
