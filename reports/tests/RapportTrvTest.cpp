#include "reports/RapportTrv.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <set>
#include <vector>

#include "platform/CanevasImage.h"
#include "platform/Exceptions.h"
#include "reports/ImprimableGraphe.h"

namespace RapportTrvTest {

constexpr double kAucune = std::numeric_limits<double>::quiet_NaN();

// Made-up results: four subjects, one without an average.
TDonneesGrapheEleve Resultats() {
  TDonneesGrapheEleve donnees;
  donnees.NomEleve = u"Zoé MARTIN";
  donnees.LibellePeriode = u"Trimestre 1";
  const struct {
    const char16_t* Libelle;
    TColor Couleur;
    double Eleve;
    double Classe;
  } matieres[] = {
      {u"Mathématiques", 0x0000FF, 14.5, 11.25},
      {u"Français", 0x00FF00, 9.0, 10.5},
      {u"Histoire-géographie et enseignement moral et civique", 0xFF0000, 17.75, 12.0},
      {u"Musique", 0x00FFFF, kAucune, 13.0},
  };
  uint32_t n = 0;
  for (const auto& m : matieres) {
    TMatiereGraphe matiere;
    matiere.Libelle = m.Libelle;
    matiere.Couleur = m.Couleur;
    matiere.MoyenneEleve = m.Eleve;
    matiere.MoyenneClasse = m.Classe;
    matiere.NumeroService = ++n;
    donnees.Matieres.push_back(matiere);
  }
  donnees.MoyenneGeneraleEleve = 13.1;
  donnees.MoyenneGeneraleClasse = 11.7;
  return donnees;
}

// The graph drawn alone on a canvas of that size, as a PNG.
std::vector<uint8_t> Dessin(TypeGenreGrapheResultats AGenre, const TDonneesGrapheEleve& ADonnees, int32_t ALargeur,
                            int32_t AHauteur, void (*AReglage)(TOptionsGraphe&) = nullptr) {
  std::unique_ptr<TImprimableGraphe> graphe = TImprimableGraphe::Creer(AGenre);
  graphe->Options().AvecMoyenneClasse = true;
  graphe->Options().AvecValeursSurBarres = true;
  graphe->Options().AvecLibellesBarres = true;
  graphe->Options().AvecMoyenneGeneraleEleve = true;
  if (AReglage) AReglage(graphe->Options());
  graphe->DefinirDonnees(ADonnees);
  TCanevasImage canevas(ALargeur, AHauteur);
  graphe->Dessiner(canevas, 0, 0, ALargeur, AHauteur, 1.0);
  return canevas.EnPng();
}

// The distinct colours of the image.
size_t Couleurs(const std::vector<uint8_t>& APng) {
  const std::unique_ptr<TCanevasImage> image = TCanevasImage::DepuisPng(APng);
  std::set<TColor> couleurs;
  for (int32_t y = 0; y < image->Hauteur(); y += 2)
    for (int32_t x = 0; x < image->Largeur(); x += 2) couleurs.insert(image->Pixel(x, y));
  return couleurs.size();
}

TEST(RapportTrv, TailleDesImages) {
  const struct {
    int32_t Largeur, Hauteur, LargeurImage, HauteurImage;
  } cas[] = {
      {0, 0, 1123, 794},   {1920, 600, 1920, 600}, {1920, 0, 1920, 1358},
      {0, 600, 849, 600},  {-3, -1, 1123, 794},    {1, 0, 1, 1},
  };
  for (const auto& c : cas) {
    int32_t largeur = 0;
    int32_t hauteur = 0;
    TRapportTrv::TailleImage(c.Largeur, c.Hauteur, largeur, hauteur);
    EXPECT_EQ(largeur, c.LargeurImage) << c.Largeur << "x" << c.Hauteur;
    EXPECT_EQ(hauteur, c.HauteurImage) << c.Largeur << "x" << c.Hauteur;
  }
}

TEST(RapportTrv, LesDeuxGraphesSeDessinent) {
  for (const TypeGenreGrapheResultats genre : {GGR_Histogramme, GGR_Araignee}) {
    const std::vector<uint8_t> png = Dessin(genre, Resultats(), 1920, 600);
    const std::unique_ptr<TCanevasImage> image = TCanevasImage::DepuisPng(png);
    EXPECT_EQ(image->Largeur(), 1920);
    EXPECT_EQ(image->Hauteur(), 600);
    // Texts, axes and the subjects' colours: far more than a blank page.
    EXPECT_GT(Couleurs(png), 20u) << int(genre);
  }
  EXPECT_NE(Dessin(GGR_Histogramme, Resultats(), 640, 480), Dessin(GGR_Araignee, Resultats(), 640, 480));
}

// Each option changes the drawing; the order of the subjects too.
TEST(RapportTrv, OptionsDuDessin) {
  const struct {
    const char* Nom;
    TypeGenreGrapheResultats Genre;
    void (*Reglage)(TOptionsGraphe&);
  } cas[] = {
      {"sans moyenne de classe", GGR_Histogramme, [](TOptionsGraphe& O) { O.AvecMoyenneClasse = false; }},
      {"sans valeurs", GGR_Histogramme, [](TOptionsGraphe& O) { O.AvecValeursSurBarres = false; }},
      {"sans légende", GGR_Histogramme, [](TOptionsGraphe& O) { O.AvecLibellesBarres = false; }},
      {"largeur dynamique", GGR_Histogramme, [](TOptionsGraphe& O) { O.LargeurDynamique = true; }},
      {"sans matières en pied", GGR_Histogramme, [](TOptionsGraphe& O) { O.LigneMatieresEnPied = false; }},
      {"titre sans nom", GGR_Histogramme, [](TOptionsGraphe& O) { O.TitreNominatif = false; }},
      {"police plus grande", GGR_Histogramme, [](TOptionsGraphe& O) { O.TaillePolice = 14; }},
      {"moyenne générale de la classe", GGR_Araignee, [](TOptionsGraphe& O) { O.AvecMoyenneGeneraleClasse = true; }},
      {"sans moyenne générale de l'élève", GGR_Araignee,
       [](TOptionsGraphe& O) { O.AvecMoyenneGeneraleEleve = false; }},
      {"araignée sans classe", GGR_Araignee, [](TOptionsGraphe& O) { O.AvecMoyenneClasse = false; }},
      {"araignée sans libellés", GGR_Araignee, [](TOptionsGraphe& O) { O.LigneMatieresEnPied = false; }},
  };
  for (const auto& c : cas)
    EXPECT_NE(Dessin(c.Genre, Resultats(), 800, 500), Dessin(c.Genre, Resultats(), 800, 500, c.Reglage)) << c.Nom;

  std::vector<TMatiereGraphe> matieres = Resultats().Matieres;
  matieres[0].OrdreRegroupement = 3;
  matieres[2].OrdreRegroupement = 1;
  OrdonnerMatieres(matieres, TypeOrdreMatieresGraphe::Bulletin);
  EXPECT_EQ(matieres[0].NumeroService, 2u);
  EXPECT_EQ(matieres[1].NumeroService, 4u);
  EXPECT_EQ(matieres[2].NumeroService, 3u);
  EXPECT_EQ(matieres[3].NumeroService, 1u);
  OrdonnerMatieres(matieres, TypeOrdreMatieresGraphe::Alphabetique);
  EXPECT_EQ(matieres[0].Libelle, u"Français");
  EXPECT_EQ(matieres[3].Libelle, u"Musique");
}

// Without a subject the graph says so rather than drawing empty axes.
TEST(RapportTrv, SansMoyenne) {
  TDonneesGrapheEleve vide = Resultats();
  vide.Matieres.clear();
  for (const TypeGenreGrapheResultats genre : {GGR_Histogramme, GGR_Araignee})
    EXPECT_GT(Couleurs(Dessin(genre, vide, 400, 300)), 2u) << int(genre);
  EXPECT_EQ(TImprimableGraphe::TexteMoyenne(12.5), u"12,50");
  EXPECT_EQ(TImprimableGraphe::TexteMoyenne(kAucune), u"-");
}

// A target that keeps what it was given.
class TCibleEssai : public TCibleRapportEcran {
 public:
  bool Lancer(IPagesRapport& APages) override {
    if (!APages.PagesGenerees()) APages.GenererPages();
    if (!APages.ValiderGeneration()) return false;
    Image = APages.RendrePageEnPng(1, LargeurImage, HauteurImage);
    return true;
  }
  std::vector<uint8_t> Image;
};

TEST(RapportTrv, RapportSansSourceNiGraphe) {
  TCibleEssai cible;
  IPtr<IRapportTrv> rapport(new TRapportTrv(cible));
  EXPECT_THROW(rapport->Executer(), Exception);
  // A source but no printable: no page, the target refuses.
  rapport->RemplacerSources(TSourceImprimableEleveClasse{});
  EXPECT_FALSE(rapport->Executer());
  EXPECT_TRUE(cible.Image.empty());
}

}  // namespace RapportTrvTest
