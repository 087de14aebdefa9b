#pragma once
// A disk that fills up at a given size, without a mount: while it lives, no
// file of the process can grow past `bytes` (the file-size limit of the
// process), so a write that crosses it fails as on a full disk, and Qt's
// buffered writes fail only when their buffer is pushed out, at the end.

#include <csignal>
#include <sys/resource.h>

class DiscoLimitado {
public:
    explicit DiscoLimitado(long long bytes)
    {
        getrlimit(RLIMIT_FSIZE, &anterior_);
        // The signal a write past the limit raises would end the process.
        sinalAnterior_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit novo = anterior_;
        novo.rlim_cur = rlim_t(bytes);
        ok_ = setrlimit(RLIMIT_FSIZE, &novo) == 0;
    }
    ~DiscoLimitado()
    {
        setrlimit(RLIMIT_FSIZE, &anterior_);
        std::signal(SIGXFSZ, sinalAnterior_);
    }
    DiscoLimitado(const DiscoLimitado &) = delete;
    DiscoLimitado &operator=(const DiscoLimitado &) = delete;

    // Whether the limit is in force.
    bool Ok() const { return ok_; }

private:
    rlimit anterior_{};
    void (*sinalAnterior_)(int) = nullptr;
    bool ok_ = false;
};
