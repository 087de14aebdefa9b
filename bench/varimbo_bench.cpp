// The benchmark program.
//
//   varimbo_bench                 every case, each in a fresh process
//   varimbo_bench NOME            that case, in this process (a fresh one)
//   varimbo_bench NOME NOME...    the named cases, each in a fresh process
//   varimbo_bench --lista         the names and what each case does
//   varimbo_bench --repeticoes R  with any of the above: R runs a case
//
// A case runs several times; the program prints the median wall time (with
// the fastest and the slowest run) and the peak resident memory of the
// process that ran it (getrusage ru_maxrss), so each case's peak is its own.

#include "memoria.h"
#include "registro_bench.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char **environ;

namespace {

// x with one decimal and a decimal point: the window cases start a
// QApplication, which puts the C library in the user's locale, and printf's
// %f would then write a comma.
std::string UmaDecimal(double x)
{
    char t[64];
    const auto fim = std::to_chars(t, t + sizeof t, x, std::chars_format::fixed, 1).ptr;
    return std::string(t, fim);
}

const CasoBench *AchaCaso(const std::string &nome)
{
    for (const CasoBench &c : CasosBench())
        if (c.nome == nome)
            return &c;
    return nullptr;
}

// Runs one case here, in this process, and prints its line.
int RodaAqui(const CasoBench &caso, int repeticoes)
{
    const int r = repeticoes > 0 ? repeticoes : std::max(1, caso.repeticoes);
    std::vector<double> tempos;
    std::string nota;
    try {
        for (int i = 0; i < r; ++i) {
            const auto inicio = std::chrono::steady_clock::now();
            nota = caso.roda();
            const auto fim = std::chrono::steady_clock::now();
            tempos.push_back(std::chrono::duration<double, std::milli>(fim - inicio).count());
        }
    } catch (const std::exception &e) {
        std::printf("%-28s FALHOU: %s\n", caso.nome.c_str(), e.what());
        return 1;
    }
    std::sort(tempos.begin(), tempos.end());
    const size_t meio = tempos.size() / 2;
    const double mediana = tempos.size() % 2 ? tempos[meio] : (tempos[meio - 1] + tempos[meio]) / 2;
    rusage uso{};
    getrusage(RUSAGE_SELF, &uso);
    std::printf("%-28s mediana %9s ms  (min %9s, max %9s; %d execuções)  pico %8s MB  %s\n",
                caso.nome.c_str(), UmaDecimal(mediana).c_str(), UmaDecimal(tempos.front()).c_str(),
                UmaDecimal(tempos.back()).c_str(), r, UmaDecimal(double(uso.ru_maxrss) / 1024.0).c_str(),
                nota.c_str());
    std::fflush(stdout);
    return 0;
}

// Runs one case in a fresh copy of this program.
int RodaEmProcessoNovo(const std::string &nome, int repeticoes)
{
    std::vector<std::string> args = {"varimbo_bench", nome};
    if (repeticoes > 0) {
        args.push_back("--repeticoes");
        args.push_back(std::to_string(repeticoes));
    }
    std::vector<char *> argv;
    for (std::string &a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    std::fflush(stdout);
    pid_t pid = 0;
    if (posix_spawn(&pid, "/proc/self/exe", nullptr, nullptr, argv.data(), environ) != 0) {
        std::printf("%-28s FALHOU: não foi possível iniciar o processo\n", nome.c_str());
        return 1;
    }
    int status = 0;
    waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        if (WIFSIGNALED(status))
            std::printf("%-28s FALHOU: terminado pelo sinal %d\n", nome.c_str(), WTERMSIG(status));
        return 1;
    }
    return 0;
}

}  // namespace

int main(int argc, char **argv)
{
    // As the program starts.
    AjustaAlocadorAoEspacoEnderecamento();
    std::vector<std::string> nomes;
    int repeticoes = 0;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--lista") {
            for (const CasoBench &c : CasosBench())
                std::printf("%-28s %s\n", c.nome.c_str(), c.descricao.c_str());
            return 0;
        }
        if (a == "--repeticoes" && i + 1 < argc) {
            repeticoes = std::atoi(argv[++i]);
        } else if (!a.empty() && a[0] == '-') {
            std::fprintf(stderr, "uso: varimbo_bench [--lista] [--repeticoes R] [caso...]\n");
            return 2;
        } else {
            nomes.push_back(a);
        }
    }
    for (const std::string &n : nomes) {
        if (!AchaCaso(n)) {
            std::fprintf(stderr, "caso desconhecido: %s (veja --lista)\n", n.c_str());
            return 2;
        }
    }
    if (nomes.size() == 1)
        return RodaAqui(*AchaCaso(nomes.front()), repeticoes);
    if (nomes.empty())
        for (const CasoBench &c : CasosBench())
            nomes.push_back(c.nome);
    int erros = 0;
    for (const std::string &n : nomes)
        erros += RodaEmProcessoNovo(n, repeticoes);
    return erros ? 1 : 0;
}
