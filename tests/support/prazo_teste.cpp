#include "prazo_teste.h"

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <charconv>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <gtest/gtest.h>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

using namespace std::chrono;

namespace {

// Seconds from the environment; `padrao` when unset or not a whole number.
milliseconds SegundosDoAmbiente(const char *nome, int padrao)
{
    const char *texto = std::getenv(nome);
    int segundos = padrao;
    if (texto && *texto) {
        int lido = 0;
        const char *fim = texto + std::strlen(texto);
        const auto [p, erro] = std::from_chars(texto, fim, lido);
        if (erro == std::errc() && p == fim && lido >= 0)
            segundos = lido;
    }
    return seconds(segundos);
}

QString NomeJanela(const QWidget *w)
{
    const QString nome = w->objectName();
    return nome.isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : nome;
}

// The visible top-level windows, guarded: closing one may delete another.
std::vector<QPointer<QWidget>> Visiveis()
{
    std::vector<QPointer<QWidget>> v;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->isVisible())
            v.emplace_back(w);
    return v;
}

QStringList JanelasAbertas()
{
    QStringList nomes;
    for (const QPointer<QWidget> &w : Visiveis())
        nomes << NomeJanela(w);
    return nomes;
}

// Hands `f` every visible top-level window, the innermost modal one first
// (its loop is the one running); `f` takes each out of sight.
template <typename F>
void ParaCadaJanela(F f)
{
    for (int volta = 0; volta < 50; ++volta) {
        QWidget *w = QApplication::activeModalWidget();
        if (!w)
            break;
        f(w);
    }
    for (const QPointer<QWidget> &w : Visiveis())
        if (w && w->isVisible())
            f(w);
}

// Hides every visible top-level window: no close event, no program code.
void EscondeJanelas()
{
    ParaCadaJanela([](QWidget *w) { w->hide(); });
}

// Past its time the test's thread no longer answers: the program ends here,
// naming the test, with exit code 1.
class Vigia {
public:
    Vigia() : linha_([this] { Vigia_(); }) {}
    ~Vigia()
    {
        {
            const std::lock_guard trava(m_);
            fim_ = true;
        }
        cv_.notify_all();
        linha_.join();
    }

    void Arma(const std::string &teste, steady_clock::time_point limite, milliseconds total)
    {
        {
            const std::lock_guard trava(m_);
            armado_ = true;
            teste_ = teste;
            limite_ = limite;
            total_ = total;
        }
        cv_.notify_all();
    }
    void Desarma()
    {
        {
            const std::lock_guard trava(m_);
            armado_ = false;
        }
        cv_.notify_all();
    }

private:
    void Vigia_()
    {
        std::unique_lock trava(m_);
        while (!fim_) {
            if (!armado_) {
                cv_.wait(trava);
                continue;
            }
            const steady_clock::time_point limite = limite_;
            cv_.wait_until(trava, limite);
            if (!fim_ && armado_ && limite_ == limite && steady_clock::now() >= limite) {
                std::fprintf(stderr,
                             "\n[ PRAZO    ] %s: passou de %lld s sem voltar ao laço de eventos; "
                             "o programa de testes termina aqui\n",
                             teste_.c_str(), static_cast<long long>(duration_cast<seconds>(total_).count()));
                std::fflush(stderr);
                std::fflush(stdout);
                std::_Exit(1);
            }
        }
    }

    std::mutex m_;
    std::condition_variable cv_;
    bool fim_ = false;
    bool armado_ = false;
    std::string teste_;
    steady_clock::time_point limite_;
    milliseconds total_{0};
    std::thread linha_;
};

class Ouvinte : public ::testing::EmptyTestEventListener {
public:
    // Three times the slowest test under the sanitizers on a busy machine,
    // and with the grace period well inside the 600 s ctest allows a test.
    Ouvinte()
        : prazo_(SegundosDoAmbiente("VARIMBO_PRAZO_TESTE", 180)), graca_(SegundosDoAmbiente("VARIMBO_GRACA_TESTE", 60))
    {
        relogio_.setSingleShot(true);
        QObject::connect(&relogio_, &QTimer::timeout, [this] { Vencido(); });
        // Hides only: it never enters a nested loop of its own, so it goes on
        // firing while a close below it waits.
        varredura_.setInterval(100);
        QObject::connect(&varredura_, &QTimer::timeout, [] { EscondeJanelas(); });
        vigia_ = std::make_unique<Vigia>();
    }

    milliseconds prazo_, graca_;

    void Arma(milliseconds prazo, milliseconds graca)
    {
        if (prazo.count() <= 0)
            return;
        if (const ::testing::TestInfo *info = ::testing::UnitTest::GetInstance()->current_test_info())
            teste_ = std::string(info->test_suite_name()) + "." + info->name();
        prazoEmVigor_ = prazo;
        varredura_.stop();
        relogio_.start(prazo);
        if (vigia_)
            vigia_->Arma(teste_, steady_clock::now() + prazo + graca, prazo + graca);
    }

    void OnTestStart(const ::testing::TestInfo &) override { Arma(prazo_, graca_); }

    void OnTestEnd(const ::testing::TestInfo &) override
    {
        relogio_.stop();
        varredura_.stop();
        if (vigia_)
            vigia_->Desarma();
        // A window left open would stay in the next test's way.
        EscondeJanelas();
    }

    void OnTestProgramEnd(const ::testing::UnitTest &) override { vigia_.reset(); }

private:
    void Vencido()
    {
        // The failure first: a close below may wait in a loop of its own.
        const QStringList abertas = JanelasAbertas();
        ADD_FAILURE() << teste_ << ": passou do prazo de " << duration_cast<seconds>(prazoEmVigor_).count()
                      << " s; janelas abertas, que se fecham agora: "
                      << (abertas.isEmpty() ? std::string("nenhuma") : abertas.join(u", ").toStdString());
        varredura_.start();
        PrazoTeste::FechaJanelas();
    }

    QTimer relogio_, varredura_;
    std::unique_ptr<Vigia> vigia_;
    std::string teste_;
    milliseconds prazoEmVigor_{0};
};

Ouvinte *ouvinte = nullptr;

}  // namespace

namespace PrazoTeste {

milliseconds Prazo() { return ouvinte ? ouvinte->prazo_ : milliseconds(0); }
milliseconds Graca() { return ouvinte ? ouvinte->graca_ : milliseconds(0); }

void Redefine(milliseconds prazo, milliseconds graca)
{
    if (ouvinte)
        ouvinte->Arma(prazo, graca);
}

QStringList FechaJanelas()
{
    QStringList fechadas;
    ParaCadaJanela([&fechadas](QWidget *w) {
        const QPointer<QWidget> p(w);
        fechadas << NomeJanela(w);
        if (auto *d = qobject_cast<QDialog *>(w))
            d->reject();
        else
            w->close();
        if (p && p->isVisible())
            p->hide();
    });
    return fechadas;
}

}  // namespace PrazoTeste

PrazoDosTestes::PrazoDosTestes()
{
    ouvinte = new Ouvinte;
    ::testing::UnitTest::GetInstance()->listeners().Append(ouvinte);
}

PrazoDosTestes::~PrazoDosTestes()
{
    // Its timers go before the application object.
    ::testing::UnitTest::GetInstance()->listeners().Release(ouvinte);
    delete ouvinte;
    ouvinte = nullptr;
}
