// The deadline every test runs under: windows nobody closes fail the test at
// the deadline and are closed, however deep their modal loops; a test that
// stops processing events ends the program, naming the test.

#include "prazo_teste.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>
#include <cstdlib>
#include <thread>

using namespace std::chrono_literals;
using namespace Qt::StringLiterals;

namespace {

// A window whose work never ends: its close box and reject() are put off.
class Ocupada : public QDialog {
public:
    Ocupada() { setObjectName(u"Ocupada"_s); }
    void reject() override {}

protected:
    void closeEvent(QCloseEvent *e) override { e->ignore(); }
};

}  // namespace

TEST(PrazoTeste, EmVigorParaCadaTeste)
{
    if (std::getenv("VARIMBO_PRAZO_TESTE") || std::getenv("VARIMBO_GRACA_TESTE"))
        GTEST_SKIP() << "prazo escolhido no ambiente";
    EXPECT_EQ(PrazoTeste::Prazo(), 180s);
    EXPECT_EQ(PrazoTeste::Graca(), 60s);
}

TEST(PrazoTeste, JanelasQueNinguemFechaFalhamOTesteNoPrazoESeFecham)
{
    QDialog externa;
    externa.setObjectName(u"Externa"_s);
    Ocupada ocupada;
    QWidget solta;
    solta.setObjectName(u"Solta"_s);
    int resultadoOcupada = -1;
    // Three windows open: a loose one, a dialog, and from its loop a second
    // dialog that refuses to close.
    QTimer::singleShot(0, &externa, [&] {
        solta.show();
        resultadoOcupada = ocupada.exec();
    });
    PrazoTeste::Redefine(300ms, 60s);
    ::testing::TestPartResultArray falhas;
    int resultadoExterna = -1;
    {
        const ::testing::ScopedFakeTestPartResultReporter captura(
            ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &falhas);
        resultadoExterna = externa.exec();
    }
    ASSERT_EQ(falhas.size(), 1);
    const std::string mensagem = falhas.GetTestPartResult(0).message();
    EXPECT_TRUE(falhas.GetTestPartResult(0).nonfatally_failed());
    EXPECT_NE(mensagem.find("PrazoTeste.JanelasQueNinguemFechaFalhamOTesteNoPrazoESeFecham: passou do prazo de 0 s"),
              std::string::npos)
        << mensagem;
    for (const char *nome : {"Externa", "Ocupada", "Solta"})
        EXPECT_NE(mensagem.find(nome), std::string::npos) << mensagem;
    EXPECT_EQ(resultadoOcupada, QDialog::Rejected);
    EXPECT_EQ(resultadoExterna, QDialog::Rejected);
    EXPECT_FALSE(externa.isVisible());
    EXPECT_FALSE(ocupada.isVisible());
    EXPECT_FALSE(solta.isVisible());

    // Until the test ends, a window that opens later is closed as it shows.
    QDialog depois;
    EXPECT_EQ(depois.exec(), QDialog::Rejected);
    EXPECT_FALSE(depois.isVisible());
}

// A test that never returns to the event loop: the watchdog ends the
// program with code 1 and the test's name.
TEST(PrazoTesteDeathTest, LacoSemEventosTerminaOProgramaComONomeDoTeste)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            PrazoTeste::Redefine(200ms, 200ms);
            for (;;)
                std::this_thread::sleep_for(10ms);
        },
        ::testing::ExitedWithCode(1), "PrazoTesteDeathTest.LacoSemEventosTerminaOProgramaComONomeDoTeste: passou de");
}
