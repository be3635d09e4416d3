#pragma once

#include <utility>

// A place where the program meets the outside world. `Service` does the real work in virtual functions; while an
// Override lives, its replacement answers instead.
template<class Service>
class Seam {
public:
    static Service& Current()
    {
        static Service real;
        return Replacement ? *Replacement : real;
    }

    class Override {
    public:
        explicit Override(Service& replacement)
            : Previous(std::exchange(Replacement, &replacement))
        {
        }
        ~Override() { Replacement = Previous; }
        Override(const Override&) = delete;
        Override& operator=(const Override&) = delete;

    private:
        Service* Previous;
    };

private:
    static inline Service* Replacement = nullptr;
};
