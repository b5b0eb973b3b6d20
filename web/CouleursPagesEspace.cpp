#include "web/CouleursPagesEspace.h"

#include <iterator>

#include "http/HttpChaine.h"

namespace {

// The lightest and the dark shade of the program's colour sets, in their
// numbering (TColor, 0x00BBGGRR).
constexpr struct {
  TColor Claire;
  TColor Foncee;
} cJeux[] = {
    {0xF2F2F2, 0x737373}, {0xFFF0F1, 0x826B6D}, {0xF2F4FF, 0x364199}, {0xE5FFFE, 0x1C8C89}, {0xF2F9FF, 0x1369BF},
    {0xFFF4F2, 0xB35447}, {0xF5FFF2, 0x50993D}, {0xFFFCF2, 0x99842E}, {0xFFF2FA, 0xA64280}, {0xF2F8FF, 0x2E5B99},
    {0xE5F7FF, 0x1C617E}, {0xF2FFFB, 0x367D68}, {0xF9F2FF, 0x852CDE}, {0xFFF2FF, 0xA41FA1}, {0xFFF6F2, 0xFC4B05},
    {0xEDF5FF, 0x0266EE}, {0xE5FFE5, 0x177317}, {0xF2F2FF, 0x2525CC}, {0xEEFBFA, 0x619896}, {0xFFF7E5, 0xB18525},
    {0xFFF2E6, 0xD37320},
};

}  // namespace

namespace CouleursPagesEspace {

void CouleursDeTheme(uint32_t ATheme, Chaine& AFond, Chaine& ATexte) {
  const size_t jeu = ATheme >= 2 && ATheme <= std::size(cJeux) ? ATheme - 1 : 0;
  AFond = _THttpChaine::TColorToString(cJeux[jeu].Claire);
  ATexte = _THttpChaine::TColorToString(cJeux[jeu].Foncee);
}

}  // namespace CouleursPagesEspace
