// ImageAPropos <fichier>: the about box's picture ("AProposReseau"), made at
// build time as a JPEG resource of the program (ressources/JPEG beside it):
// 401 x 96 pixels, a gradient in the shades of the kit's default colour set
// "Souris" with a small network of linked stations, the program's own
// picture. Ends with 0 once written, 1 when the file cannot be written.
#include <cmath>
#include <cstdio>
#include <fstream>
#include <utility>
#include <vector>

#include "foundation/JeuxCouleurs.h"
#include "platform/ImageJpeg.h"

namespace {

constexpr int32_t cLargeur = 401;
constexpr int32_t cHauteur = 96;

struct TImage {
  std::vector<uint8_t> Pixels = std::vector<uint8_t>(cLargeur * cHauteur * 3);
  void Point(int32_t AX, int32_t AY, TColor ACouleur) {
    if (AX < 0 || AY < 0 || AX >= cLargeur || AY >= cHauteur) return;
    uint8_t* p = &Pixels[static_cast<size_t>((AY * cLargeur + AX) * 3)];
    // TColor is blue-green-red.
    p[0] = static_cast<uint8_t>(ACouleur & 0xFF);
    p[1] = static_cast<uint8_t>((ACouleur >> 8) & 0xFF);
    p[2] = static_cast<uint8_t>((ACouleur >> 16) & 0xFF);
  }
  void Disque(int32_t AX, int32_t AY, int32_t ARayon, TColor ACouleur) {
    for (int32_t y = -ARayon; y <= ARayon; ++y)
      for (int32_t x = -ARayon; x <= ARayon; ++x)
        if (x * x + y * y <= ARayon * ARayon) Point(AX + x, AY + y, ACouleur);
  }
  void Trait(int32_t AX1, int32_t AY1, int32_t AX2, int32_t AY2, TColor ACouleur) {
    const int32_t pas = std::max(std::abs(AX2 - AX1), std::abs(AY2 - AY1));
    for (int32_t i = 0; i <= pas; ++i) {
      const int32_t x = AX1 + (AX2 - AX1) * i / std::max(pas, 1);
      const int32_t y = AY1 + (AY2 - AY1) * i / std::max(pas, 1);
      Disque(x, y, 1, ACouleur);
    }
  }
};

TColor Melange(TColor A, TColor B, double AT) {
  TColor resultat = 0;
  for (int decalage : {0, 8, 16}) {
    const double a = (A >> decalage) & 0xFF;
    const double b = (B >> decalage) & 0xFF;
    resultat |= static_cast<TColor>(std::lround(a + (b - a) * AT)) << decalage;
  }
  return resultat;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: ImageAPropos <fichier>\n");
    return 2;
  }
  const TJeuxCouleurs& jeu = JeuxCouleurs::JeuDeNumero(cJeuCouleursParDefaut);
  TImage image;
  for (int32_t x = 0; x < cLargeur; ++x) {
    const TColor couleur = Melange(jeu.CouleurFoncee, jeu.CouleurClaire, static_cast<double>(x) / (cLargeur - 1));
    for (int32_t y = 0; y < cHauteur; ++y) image.Point(x, y, couleur);
  }
  const std::pair<int32_t, int32_t> postes[] = {{40, 30}, {95, 66}, {150, 24}, {205, 58}, {262, 30},
                                                {318, 70}, {365, 36}};
  const TColor blanc = 0xFFFFFF;
  for (size_t i = 0; i + 1 < std::size(postes); ++i)
    image.Trait(postes[i].first, postes[i].second, postes[i + 1].first, postes[i + 1].second, jeu.CouleurLight);
  image.Trait(postes[0].first, postes[0].second, postes[2].first, postes[2].second, jeu.CouleurLight);
  image.Trait(postes[3].first, postes[3].second, postes[5].first, postes[5].second, jeu.CouleurLight);
  for (const auto& [x, y] : postes) {
    image.Disque(x, y, 8, blanc);
    image.Disque(x, y, 5, jeu.CouleurMoyen1);
  }
  const std::vector<uint8_t> octets = EncoderImageJpeg(cLargeur, cHauteur, 3, image.Pixels, 90, false);
  std::ofstream fichier(argv[1], std::ios::binary);
  fichier.write(reinterpret_cast<const char*>(octets.data()), static_cast<std::streamsize>(octets.size()));
  return fichier ? 0 : 1;
}
