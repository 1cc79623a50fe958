#include "common/input_handlers.h"

namespace morvo {

void cmbStal_LostFocus(const ComboBox& cmbStal, Integer& Nrstali)
{
    if (cmbStal.ListIndex() >= 0) Nrstali = static_cast<Integer>(cmbStal.ListIndex() + 1);
}

void Jezyk_Click(int index, Integer& Jezyk, Integer Jezyk_wczytany, const std::function<void()>& Czytaj_jezyk)
{
    Jezyk = static_cast<Integer>(index);
    if (index != Jezyk_wczytany) Czytaj_jezyk();
}

void optRTF_Click(int index, Integer& Tryb_RTF) { Tryb_RTF = static_cast<Integer>(index); }

void Wsp_n_Click(int index, Integer& Tryb_n, const std::function<void()>& Ustaw_n_obliczone,
                 const std::function<void()>& Okno_wsp_n)
{
    if (index != Tryb_n) {
        if (index == 0) Ustaw_n_obliczone();
        else Okno_wsp_n();
    }
    Tryb_n = static_cast<Integer>(index);
}

}  // namespace morvo
