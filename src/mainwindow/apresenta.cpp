#include "apresenta.h"

#include "figuras.h"
#include "varimbo.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QSvgRenderer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

Apresenta::Apresenta(Estado &estado, QWidget *pai) : QWidget(pai), estado_(estado)
{
    CarregaFiguras();
    setObjectName(u"Apresenta"_s);
    setWindowTitle(u"Varimbo"_s);
    setWindowIcon(QIcon(u":/imagens/varimbo.svg"_s));
    setWindowFlag(Qt::WindowMaximizeButtonHint, false);

    auto *layout = new QVBoxLayout(this);
    auto *figura = new QLabel(this);
    figura->setObjectName(u"PicApresenta"_s);
    figura->setAlignment(Qt::AlignCenter);
    QSvgRenderer svg(u":/imagens/apresenta.svg"_s);
    QSize tamanho = svg.isValid() ? svg.defaultSize() : QSize(480, 300);
    if (svg.isValid()) {
        QPixmap p(tamanho);
        p.fill(Qt::transparent);
        QPainter pintor(&p);
        svg.render(&pintor);
        figura->setPixmap(p);
    }
    figura->setMinimumSize(tamanho);
    layout->addWidget(figura);

    BtnEntrar = new QPushButton(u"Entrar"_s, this);
    BtnEntrar->setObjectName(u"BtnEntrar"_s);
    BtnEntrar->setDefault(true);
    BtnEntrar->setMinimumWidth(120);
    layout->addWidget(BtnEntrar, 0, Qt::AlignHCenter);
    connect(BtnEntrar, &QPushButton::clicked, this, &Apresenta::BtnEntrar_Click);
    setFixedSize(sizeHint());
}

Apresenta::~Apresenta() { delete principal_; }

void Apresenta::BtnEntrar_Click()
{
    // Whatever goes wrong while the main window opens, the splash closes.
    try {
        if (!principal_)
            principal_ = new Varimbo(estado_);
        principal_->show();
    } catch (...) {
    }
    close();
}
