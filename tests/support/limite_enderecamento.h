#pragma once
// The process's address-space limit (RLIMIT_AS) lowered for a while: to what
// it maps now plus `folga` bytes, and put back as it was at the end. The
// address sanitizer reserves terabytes of address space, so under it no such
// limit can be set (ComSanitizadorDeEndereco tells; the tests skip).

#include <sys/resource.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <optional>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VARIMBO_COM_ASAN 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define VARIMBO_COM_ASAN 1
#endif

inline constexpr bool ComSanitizadorDeEndereco =
#ifdef VARIMBO_COM_ASAN
    true;
#else
    false;
#endif

class LimiteEnderecamento {
public:
    explicit LimiteEnderecamento(std::int64_t folga)
    {
        if (getrlimit(RLIMIT_AS, &antes_) != 0)
            return;
        const std::optional<std::int64_t> mapeado = Mapeado();
        if (!mapeado)
            return;
        rlimit novo = antes_;
        novo.rlim_cur = rlim_t(*mapeado + folga);
        if (novo.rlim_max != RLIM_INFINITY && novo.rlim_cur > novo.rlim_max)
            return;
        ativo_ = setrlimit(RLIMIT_AS, &novo) == 0;
    }
    ~LimiteEnderecamento()
    {
        if (ativo_)
            setrlimit(RLIMIT_AS, &antes_);
    }
    LimiteEnderecamento(const LimiteEnderecamento &) = delete;
    LimiteEnderecamento &operator=(const LimiteEnderecamento &) = delete;

    // Whether the limit is in force.
    bool Ativo() const { return ativo_; }

    // The address space the process maps now, in bytes.
    static std::optional<std::int64_t> Mapeado()
    {
        std::FILE *f = std::fopen("/proc/self/statm", "r");
        if (!f)
            return std::nullopt;
        long long paginas = 0;
        const int lidos = std::fscanf(f, "%lld", &paginas);
        std::fclose(f);
        if (lidos != 1)
            return std::nullopt;
        return std::int64_t(paginas) * sysconf(_SC_PAGESIZE);
    }

private:
    rlimit antes_{};
    bool ativo_ = false;
};
