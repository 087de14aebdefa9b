#include "eliminar.h"

#include "aleatorio.h"
#include "eliminacao.h"
#include "memoria.h"
#include "mensagens.h"
#include "teclado.h"
#include "texto_numero.h"
#include "twips.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

using namespace Qt::StringLiterals;

Eliminar::Eliminar(Estado &estado, OperacoesPrincipal &principal, QWidget *pai)
    : QDialog(pai), estado_(estado), principal_(principal)
{
    setObjectName(u"Eliminar"_s);
    setWindowTitle(u"Eliminação aleatória de números"_s);
    setFont(QFont(u"Arial"_s, 8));

    Label1 = new QLabel(u"Eliminação aleatória de números de apostas"_s, this);
    Label1->setObjectName(u"Label1"_s);
    QFont titulo = Label1->font();
    titulo.setBold(true);
    titulo.setPointSize(10);
    Label1->setFont(titulo);
    Label2 = new QLabel(u"Informe a quantidade de números a eliminar por aposta:"_s, this);
    Label2->setObjectName(u"Label2"_s);
    TxtQuant = new QLineEdit(this);
    TxtQuant->setObjectName(u"TxtQuant"_s);
    TxtQuant->setFixedWidth(Px(600));
    BtnIniciar = new QPushButton(u"Iniciar"_s, this);
    BtnIniciar->setObjectName(u"BtnIniciar"_s);
    BtnIniciar->setAutoDefault(false);
    LblCont = new QLabel(this);
    LblCont->setObjectName(u"LblCont"_s);
    LblCont->setMinimumWidth(Px(1200));

    auto *grade = new QGridLayout;
    grade->addWidget(Label2, 0, 0);
    grade->addWidget(TxtQuant, 0, 1);
    grade->addWidget(BtnIniciar, 1, 1);
    grade->addWidget(LblCont, 1, 0);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Label1);
    layout->addLayout(grade);

    InstalaEnterComoTab(TxtQuant);
    connect(BtnIniciar, &QPushButton::clicked, this, &Eliminar::BtnIniciar_Click);
}

Eliminar::~Eliminar() = default;

qint16 Eliminar::CompVetBan() const
{
    return qint16(std::min<qint64>(ComprimentoPrimeiraAposta(estado_.Banco), 32767));
}

QString Eliminar::RetAposta(qint32 b) const { return estado_.Banco.TextoAposta(b); }

void Eliminar::Conta(qint64 contagem, bool agora)
{
    if (!agora && !laco_.Vencido())
        return;
    LblCont->setText(Format(contagem, 6));
    laco_.Agora();
}

void Eliminar::BtnIniciar_Click()
{
    if (emAndamento_)
        return;
    // Every attempt leaves its line, a refused one too.
    estado_.DescricaoBanco += LinhaDescricao(u": Eliminação de números"_s);
    Randomize();
    const qint16 L = CompVetBan();
    const auto K = CInt(Val(TxtQuant->text()));
    if (!K) {
        Mensagens::Recusa(this, u"Quantidade inválida!"_s);
        return;
    }
    if (*K > L) {
        Mensagens::Recusa(this, u"Não é possível eliminar mais números\rdo que o total de números de cada aposta!"_s);
        return;
    }

    emAndamento_ = true;
    BtnIniciar->setEnabled(false);
    laco_ = LacoEventos(IntervaloEventosMs);
    // The bets change in place: the display, drawn from the bank, stays
    // hidden until it is rewritten.
    principal_.OcultaBanco();
    qint64 ultima = 0;
    // Memory runs out only where the bank must first be made its own (a
    // report holds a copy), before any bet changed; the display is rewritten
    // all the same.
    const bool coube = SemFaltaDeMemoria([&] {
        EliminaNumeros(estado_.Banco, *K, [&](qint64 feitas) {
            ultima = feitas;
            Conta(feitas);
        });
    });
    if (ultima > 0)
        Conta(ultima, true);
    principal_.ReescreveBancoComCabecalho([this](qint64 linhas) { Conta(linhas, true); });
    emAndamento_ = false;
    BtnIniciar->setEnabled(true);
    if (!coube)
        Mensagens::Recusa(this, TextoSemMemoria(u"eliminar números desse banco de apostas"_s));
    QDialog::done(QDialog::Accepted);
}

void Eliminar::reject()
{
    if (!emAndamento_)
        QDialog::reject();
}
