#pragma once
// Thread starts refused on demand: while a FalhaThread lives, the start of
// the thread of each part of EmPartes named in `partes` throws what the
// system throws when it cannot start a thread (std::system_error with
// EAGAIN), every time that part's thread is to start.

#include "mascaras_apostas.h"

#include <set>
#include <system_error>

class FalhaThread {
public:
    explicit FalhaThread(std::set<int> partes) : partes_(std::move(partes))
    {
        AntesDeIniciarParte = [this](int parte) {
            if (!partes_.count(parte))
                return;
            ++falhas_;
            throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again),
                                    "thread start refused");
        };
    }
    ~FalhaThread() { AntesDeIniciarParte = nullptr; }
    FalhaThread(const FalhaThread &) = delete;
    FalhaThread &operator=(const FalhaThread &) = delete;

    // How many starts were refused so far.
    int Falhas() const { return falhas_; }

private:
    std::set<int> partes_;
    int falhas_ = 0;  // only the thread that starts the others counts
};

// The cases of a refused start among the four parts of a job: the threads of
// parts 1, 2 and 3 are the ones started.
struct CasoFalhaThread {
    const char *nome;
    std::set<int> partes;
};
inline const CasoFalhaThread CasosFalhaThread[] = {
    {"a primeira thread não inicia", {1}},
    {"uma thread do meio não inicia", {2}},
    {"nenhuma thread inicia", {1, 2, 3}},
};
