// Qt's own texts (system error messages, standard buttons, the file dialog)
// come out in Portuguese once the start-up has installed Qt's catalogue.

#include "traducao_qt.h"

#include <QCoreApplication>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTranslator>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(TraducaoQt, TextosDoProprioQtSaemEmPortugues)
{
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    const QString inexistente = pasta.filePath(u"não existe.Apo"_s);
    auto erroAoAbrir = [&] {
        QFile f(inexistente);
        EXPECT_FALSE(f.open(QIODevice::ReadOnly));
        return f.errorString();
    };
    auto botoes = [] {
        QMessageBox caixa;
        caixa.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        return QStringList{caixa.button(QMessageBox::Yes)->text(), caixa.button(QMessageBox::No)->text(),
                           caixa.button(QMessageBox::Cancel)->text()};
    };

    // Until then Qt speaks English.
    ASSERT_EQ(erroAoAbrir(), u"No such file or directory"_s);

    QTranslator *traducao = InstalaTraducaoQt(*QCoreApplication::instance());
    ASSERT_NE(traducao, nullptr) << "qtbase_pt_BR.qm (Debian: qt6-translations-l10n) não foi encontrado";
    // The other tests of this program go on with Qt's English.
    struct Remove {
        QTranslator *t;
        ~Remove()
        {
            QCoreApplication::removeTranslator(t);
            delete t;
        }
    } remove{traducao};
    EXPECT_EQ(traducao->parent(), QCoreApplication::instance());

    EXPECT_EQ(erroAoAbrir(), u"Não existe o arquivo ou pasta"_s);
    EXPECT_EQ(QFile().errorString(), u"Erro desconhecido"_s);
    EXPECT_EQ(botoes(), (QStringList{u"&Sim"_s, u"&Não"_s, u"Cancelar"_s}));
    EXPECT_EQ(QCoreApplication::translate("QFileDialog", "Look in:"), u"Procurar em:"_s);
}
