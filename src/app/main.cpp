// Varimbo: bets for five Brazilian lotteries.

#include "aplicacao.h"
#include "apresenta.h"
#include "estado.h"
#include "memoria.h"
#include "traducao_qt.h"
#include "varimbo.h"

#include <QApplication>
#include <QFont>

int main(int argc, char **argv)
{
    AjustaAlocadorAoEspacoEnderecamento();
    AplicacaoVarimbo app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Varimbo"));
    InstalaTraducaoQt(app);
    QFont fonte(QStringLiteral("Arial"), 8);
    QApplication::setFont(fonte);

    Estado estado;
    Apresenta apresenta(estado);
    apresenta.show();
    return app.exec();
}
