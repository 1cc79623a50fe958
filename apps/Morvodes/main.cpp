// The main design program: rectangular base plates with freely placed anchor bolts.
#include "input/settings_file.h"

#include <filesystem>

int main()
{
    morvo::MorvoK k;
    morvo::Integer loadedLanguage = -1;
    morvo::Czytaj_konfiguracje(k, std::filesystem::current_path());
    morvo::Czytaj_jezyk(k, std::filesystem::current_path(), loadedLanguage);
    return 0;
}
