// ImagesProgramme <dossier>: the program's own JPEG pictures, drawn at build
// time into <dossier> (ressources/JPEG beside the program), each under the
// resource name the screens load it by:
//   APROPOSRESEAU ("AProposReseau"), the about box's: 401 x 96, a gradient in
//     the shades of the kit's default colour set "Souris" with a small
//     network of linked stations;
//   ACCUEILRESEAUNET ("AccueilReseauNet"), the main window's home picture:
//     784 x 414, the size of the panel it fills, in the shades of the main
//     windows' set "Fraise": the server in the middle, linked to the
//     stations it publishes the school's spaces to.
// Ends with 0 once both are written, 1 when one cannot be written.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "foundation/JeuxCouleurs.h"
#include "platform/ImageJpeg.h"

namespace {

class TImage {
 public:
  TImage(int32_t ALargeur, int32_t AHauteur)
      : FLargeur(ALargeur), FHauteur(AHauteur), FPixels(static_cast<size_t>(ALargeur * AHauteur * 3)) {}
  int32_t Largeur() const { return FLargeur; }
  int32_t Hauteur() const { return FHauteur; }
  const std::vector<uint8_t>& Pixels() const { return FPixels; }

  void Point(int32_t AX, int32_t AY, TColor ACouleur) {
    if (AX < 0 || AY < 0 || AX >= FLargeur || AY >= FHauteur) return;
    uint8_t* p = &FPixels[static_cast<size_t>((AY * FLargeur + AX) * 3)];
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
  // A line of discs of AEpaisseur's radius.
  void Trait(int32_t AX1, int32_t AY1, int32_t AX2, int32_t AY2, TColor ACouleur, int32_t AEpaisseur = 1) {
    const int32_t pas = std::max(std::abs(AX2 - AX1), std::abs(AY2 - AY1));
    for (int32_t i = 0; i <= pas; ++i) {
      const int32_t x = AX1 + (AX2 - AX1) * i / std::max(pas, 1);
      const int32_t y = AY1 + (AY2 - AY1) * i / std::max(pas, 1);
      Disque(x, y, AEpaisseur, ACouleur);
    }
  }
  void Rectangle(int32_t AX, int32_t AY, int32_t ALargeur, int32_t AHauteur, TColor ACouleur) {
    for (int32_t y = AY; y < AY + AHauteur; ++y)
      for (int32_t x = AX; x < AX + ALargeur; ++x) Point(x, y, ACouleur);
  }

 private:
  int32_t FLargeur;
  int32_t FHauteur;
  std::vector<uint8_t> FPixels;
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

constexpr TColor cBlanc = 0xFFFFFF;

TImage ImageAPropos() {
  const TJeuxCouleurs& jeu = JeuxCouleurs::JeuDeNumero(cJeuCouleursParDefaut);
  TImage image(401, 96);
  for (int32_t x = 0; x < image.Largeur(); ++x) {
    const TColor couleur =
        Melange(jeu.CouleurFoncee, jeu.CouleurClaire, static_cast<double>(x) / (image.Largeur() - 1));
    for (int32_t y = 0; y < image.Hauteur(); ++y) image.Point(x, y, couleur);
  }
  const std::pair<int32_t, int32_t> postes[] = {{40, 30}, {95, 66}, {150, 24}, {205, 58}, {262, 30},
                                                {318, 70}, {365, 36}};
  for (size_t i = 0; i + 1 < std::size(postes); ++i)
    image.Trait(postes[i].first, postes[i].second, postes[i + 1].first, postes[i + 1].second, jeu.CouleurLight);
  image.Trait(postes[0].first, postes[0].second, postes[2].first, postes[2].second, jeu.CouleurLight);
  image.Trait(postes[3].first, postes[3].second, postes[5].first, postes[5].second, jeu.CouleurLight);
  for (const auto& [x, y] : postes) {
    image.Disque(x, y, 8, cBlanc);
    image.Disque(x, y, 5, jeu.CouleurMoyen1);
  }
  return image;
}

// A station: its screen on a foot, its middle at AX, AY.
void Poste(TImage& AImage, int32_t AX, int32_t AY, const TJeuxCouleurs& AJeu) {
  AImage.Rectangle(AX - 31, AY - 24, 62, 42, AJeu.CouleurSombre);
  AImage.Rectangle(AX - 27, AY - 20, 54, 34, AJeu.CouleurLight);
  for (int32_t ligne = 0; ligne < 3; ++ligne)
    AImage.Rectangle(AX - 21, AY - 14 + ligne * 9, ligne == 2 ? 24 : 42, 4, AJeu.CouleurClaire);
  AImage.Rectangle(AX - 5, AY + 18, 10, 8, AJeu.CouleurSombre);
  AImage.Rectangle(AX - 18, AY + 26, 36, 5, AJeu.CouleurSombre);
}

TImage ImageAccueil() {
  const TJeuxCouleurs& jeu = JeuxCouleurs::JeuDeNumero(cJeuCouleursFraise);
  TImage image(784, 414);
  // From white at the top left to the set's lightest shades at the bottom right.
  for (int32_t y = 0; y < image.Hauteur(); ++y)
    for (int32_t x = 0; x < image.Largeur(); ++x) {
      const double t = (static_cast<double>(x) / image.Largeur() + static_cast<double>(y) / image.Hauteur()) / 2;
      image.Point(x, y, Melange(cBlanc, jeu.CouleurLegere, t));
    }
  const int32_t cx = image.Largeur() / 2;
  const int32_t cy = image.Hauteur() / 2;
  // The stations round the server, on an ellipse.
  std::vector<std::pair<int32_t, int32_t>> postes;
  constexpr int32_t cNombrePostes = 8;
  const double pi = std::acos(-1.0);
  for (int32_t i = 0; i < cNombrePostes; ++i) {
    const double angle = 2 * pi * (i + 0.5) / cNombrePostes;
    postes.emplace_back(cx + static_cast<int32_t>(std::lround(300 * std::cos(angle))),
                        cy + static_cast<int32_t>(std::lround(140 * std::sin(angle))));
  }
  // The links, and what travels on them.
  for (const auto& [x, y] : postes) image.Trait(cx, cy, x, y, jeu.CouleurClaire, 2);
  for (const auto& [x, y] : postes)
    for (double t : {0.35, 0.6}) {
      const int32_t px = cx + static_cast<int32_t>(std::lround((x - cx) * t));
      const int32_t py = cy + static_cast<int32_t>(std::lround((y - cy) * t));
      image.Disque(px, py, 6, cBlanc);
      image.Disque(px, py, 4, jeu.CouleurMoyen2);
    }
  for (const auto& [x, y] : postes) Poste(image, x, y, jeu);
  // The server: a tower of drives, its lights on.
  image.Disque(cx, cy, 92, cBlanc);
  image.Disque(cx, cy, 86, jeu.CouleurLight);
  image.Rectangle(cx - 38, cy - 62, 76, 124, jeu.CouleurSombre);
  image.Rectangle(cx - 33, cy - 57, 66, 114, jeu.CouleurFoncee);
  for (int32_t tiroir = 0; tiroir < 4; ++tiroir) {
    const int32_t haut = cy - 50 + tiroir * 26;
    image.Rectangle(cx - 26, haut, 52, 18, jeu.CouleurMoyen2);
    image.Rectangle(cx - 20, haut + 7, 28, 4, jeu.CouleurSombre);
    image.Disque(cx + 17, haut + 9, 3, cBlanc);
  }
  return image;
}

bool Ecrire(const TImage& AImage, const std::string& AFichier) {
  const std::vector<uint8_t> octets = EncoderImageJpeg(AImage.Largeur(), AImage.Hauteur(), 3, AImage.Pixels(), 90, false);
  std::ofstream fichier(AFichier, std::ios::binary);
  fichier.write(reinterpret_cast<const char*>(octets.data()), static_cast<std::streamsize>(octets.size()));
  if (fichier.flush()) return true;
  std::fprintf(stderr, "ImagesProgramme : écriture impossible de %s\n", AFichier.c_str());
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: ImagesProgramme <dossier>\n");
    return 2;
  }
  const std::string dossier = std::string(argv[1]) + "/";
  const bool ecrites = Ecrire(ImageAPropos(), dossier + "APROPOSRESEAU") &&
                       Ecrire(ImageAccueil(), dossier + "ACCUEILRESEAUNET");
  return ecrites ? 0 : 1;
}
