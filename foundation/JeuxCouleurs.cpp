#include "foundation/JeuxCouleurs.h"

#include <algorithm>

#include "platform/Chaines.h"
#include "platform/Ressources.h"

namespace {

const TResourceString rsJeuCouleursSouris{"couleurs.Souris", u"Souris"};
const TResourceString rsJeuCouleursArdoise{"couleurs.Ardoise", u"Ardoise"};
const TResourceString rsJeuCouleursTomette{"couleurs.Tomette", u"Tomette"};
const TResourceString rsJeuCouleursOlive{"couleurs.Olive", u"Olive"};
const TResourceString rsJeuCouleursCaramel{"couleurs.Caramel", u"Caramel"};
const TResourceString rsJeuCouleursIris{"couleurs.Iris", u"Iris"};
const TResourceString rsJeuCouleursMenthe{"couleurs.Menthe", u"Menthe"};
const TResourceString rsJeuCouleursGivre{"couleurs.Givre", u"Givré"};
const TResourceString rsJeuCouleursViolette{"couleurs.Violette", u"Violette"};
const TResourceString rsJeuCouleursChocolat{"couleurs.Chocolat", u"Chocolat"};
const TResourceString rsJeuCouleursNoisette{"couleurs.Noisette", u"Noisette"};
const TResourceString rsJeuCouleursAmande{"couleurs.Amande", u"Amande"};
const TResourceString rsJeuCouleursBonbon{"couleurs.Bonbon", u"Bonbon"};
const TResourceString rsJeuCouleursMauve{"couleurs.Mauve", u"Mauve"};
const TResourceString rsJeuCouleursBleuet{"couleurs.Bleuet", u"Bleuet"};
const TResourceString rsJeuCouleursMandarine{"couleurs.Mandarine", u"Mandarine"};
const TResourceString rsJeuCouleursPrairie{"couleurs.Prairie", u"Prairie"};
const TResourceString rsJeuCouleursFraise{"couleurs.Fraise", u"Fraise"};
const TResourceString rsJeuCouleursChamois{"couleurs.Chamois", u"Chamois"};
const TResourceString rsJeuCouleursBanquise{"couleurs.Banquise", u"Banquise"};
const TResourceString rsJeuCouleursAzur{"couleurs.Azur", u"Azur"};

// One set of the table: its shades and the entry of its name.
struct TDefinitionJeu {
  TColor Teintes[7];
  const TResourceString* Nom;
};

// In the program's declaration order: the number of a set is its place here
// plus one.
const TDefinitionJeu kJeux[cNombreJeuxCouleurs] = {
    {{0xF2F2F2, 0xD9D9D9, 0xCCCCCC, 0xB3B3B3, 0x999999, 0x737373, 0x4D4D4D}, &rsJeuCouleursSouris},
    {{0xFFF0F1, 0xE5CFD1, 0xD6C3C5, 0xBBABAD, 0xA49395, 0x826B6D, 0x604F51}, &rsJeuCouleursArdoise},
    {{0xF2F4FF, 0xCED3F2, 0xB8BDE5, 0x8D96D9, 0x606BBF, 0x364199, 0x1D2773}, &rsJeuCouleursTomette},
    {{0xE5FFFE, 0xC2F2F1, 0x8DD9D6, 0x66CCC9, 0x3EB3AF, 0x1C8C89, 0x0A6663}, &rsJeuCouleursOlive},
    {{0xF2F9FF, 0xCCE7FF, 0x8CC6FF, 0x66B2FF, 0x3D97F2, 0x1369BF, 0x004C99}, &rsJeuCouleursCaramel},
    {{0xFFF4F2, 0xFADDD9, 0xF2BDB6, 0xF29D91, 0xCC7B70, 0xB35447, 0x8C362A}, &rsJeuCouleursIris},
    {{0xF5FFF2, 0xD5F2CE, 0xC1E5B8, 0xA5D998, 0x7ABF69, 0x50993D, 0x327322}, &rsJeuCouleursMenthe},
    {{0xFFFCF2, 0xF2EACE, 0xE5DAAC, 0xD9C782, 0xBFAA56, 0x99842E, 0x736017}, &rsJeuCouleursGivre},
    {{0xFFF2FA, 0xF9D8EC, 0xE5B8D4, 0xE5A1CB, 0xCC70A9, 0xA64280, 0x80265D}, &rsJeuCouleursViolette},
    {{0xF2F8FF, 0xCEDFF2, 0xA1BDE5, 0x7FA4D7, 0x5682BF, 0x2E5B99, 0x173D73}, &rsJeuCouleursChocolat},
    {{0xE5F7FF, 0xC3DBE5, 0x8FBACC, 0x71AEC8, 0x4B8AA6, 0x1C617E, 0x014664}, &rsJeuCouleursNoisette},
    {{0xF2FFFB, 0xCFE5DF, 0xAAD1C6, 0x8CCCB8, 0x63A692, 0x367D68, 0x11644B}, &rsJeuCouleursAmande},
    {{0xF9F2FF, 0xE0CEF2, 0xD7B2FB, 0xC893FB, 0xAB63F1, 0x852CDE, 0x6600CC}, &rsJeuCouleursBonbon},
    {{0xFFF2FF, 0xEFCDEF, 0xDFA1DE, 0xD683D5, 0xBF60BE, 0xA41FA1, 0x870285}, &rsJeuCouleursMauve},
    {{0xFFF6F2, 0xFCD5C6, 0xFCB89E, 0xFEA380, 0xFB7743, 0xFC4B05, 0x993B00}, &rsJeuCouleursBleuet},
    {{0xEDF5FF, 0xC8DEFC, 0xA1C7FB, 0x80B6FE, 0x4392FD, 0x0266EE, 0x0044CC}, &rsJeuCouleursMandarine},
    {{0xE5FFE5, 0xC8EFC8, 0x8CD88C, 0x6DD06D, 0x36A836, 0x177317, 0x015901}, &rsJeuCouleursPrairie},
    {{0xF2F2FF, 0xDADAF2, 0xAAAAF2, 0x9999FA, 0x5555E7, 0x2525CC, 0x080899}, &rsJeuCouleursFraise},
    {{0xEEFBFA, 0xD7EEED, 0xB2D7D6, 0x99CAC8, 0x7CB5B3, 0x619896, 0x517E7C}, &rsJeuCouleursChamois},
    {{0xFFF7E5, 0xE2D4B6, 0xE3CFA3, 0xE2C17A, 0xE3B44F, 0xB18525, 0xB07902}, &rsJeuCouleursBanquise},
    {{0xFFF2E6, 0xF3D8C2, 0xE6C1A1, 0xE6A873, 0xD4853F, 0xD37320, 0xD46300}, &rsJeuCouleursAzur},
};

bool NumeroValide(int32_t ANumero) { return ANumero >= 1 && ANumero <= cNombreJeuxCouleurs; }


// The sets with their names, made once.
const std::array<TJeuxCouleurs, cNombreJeuxCouleurs>& Jeux() {
  static const std::array<TJeuxCouleurs, cNombreJeuxCouleurs> jeux = [] {
    std::array<TJeuxCouleurs, cNombreJeuxCouleurs> resultat;
    for (int32_t i = 0; i < cNombreJeuxCouleurs; ++i) {
      const TColor* t = kJeux[i].Teintes;
      resultat[i] = TJeuxCouleurs{t[0], t[1], t[2], t[3], t[4], t[5], t[6], LoadResString(*kJeux[i].Nom)};
    }
    return resultat;
  }();
  return jeux;
}

}  // namespace

std::array<TColor, 7> TJeuxCouleurs::Teintes() const {
  return {CouleurLight, CouleurLegere, CouleurClaire, CouleurMoyen1, CouleurMoyen2, CouleurFoncee, CouleurSombre};
}

const TJeuxCouleurs& JeuxCouleurs::JeuDeNumero(int32_t ANumero) {
  return Jeux()[(NumeroValide(ANumero) ? ANumero : cJeuCouleursParDefaut) - 1];
}

const TJeuxCouleurs& JeuxCouleurs::JeuDeTheme(uint32_t ATheme) {
  return JeuDeNumero(ATheme <= static_cast<uint32_t>(cNombreJeuxCouleurs) ? static_cast<int32_t>(ATheme)
                                                                          : cJeuCouleursParDefaut);
}

const TJeuxCouleurs& JeuxCouleurs::JeuCourant() { return JeuDeNumero(cJeuCouleursParDefaut); }

Chaine JeuxCouleurs::Nom(int32_t ANumero) { return NumeroValide(ANumero) ? JeuDeNumero(ANumero).Nom : Chaine(); }

std::vector<TJeuxCouleurs> JeuxCouleurs::ListeTriee() {
  std::vector<TJeuxCouleurs> liste(Jeux().begin(), Jeux().end());
  std::stable_sort(liste.begin(), liste.end(), [](const TJeuxCouleurs& A, const TJeuxCouleurs& B) {
    return AnsiCompareStr(A.Nom, B.Nom) < 0;
  });
  return liste;
}
