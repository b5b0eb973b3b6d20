#include "reports/RapportTrv.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <set>
#include <vector>

#include "platform/CanevasImage.h"
#include "platform/Exceptions.h"
#include "link/MessagesAvecDelai.h"
#include "reports/ExceptionImpression.h"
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

TEST(RapportTrv, PagesPourLApercuSansPage) {
  TCibleEssai cible;
  IPtr<IRapportImprimable> rapport(new TRapportTrv(cible));
  EXPECT_EQ(rapport->NombrePages(), 0);
  int32_t largeur = -1, hauteur = -1;
  EXPECT_FALSE(rapport->TaillePage(1, largeur, hauteur));
  EXPECT_EQ(largeur, 0);
  EXPECT_EQ(hauteur, 0);
  EXPECT_THROW(rapport->PreparerPages(), Exception);
  EXPECT_THROW(rapport->Lancer(), Exception);
  EXPECT_THROW(rapport->RendrePage(1, 10, 10), Exception);
  // Without a progress window, showing it does nothing.
  rapport->AfficherProgression();
  rapport->MasquerProgression();
  rapport->SetRangePage(2, 4);
  EXPECT_EQ(cible.PremierePage, 2);
  EXPECT_EQ(cible.DernierePage, 4);
  EXPECT_EQ(&rapport->CibleRapport(), &cible);
}

TEST(RapportTrv, TailleDesImagesEnPortrait) {
  int32_t largeur = 0, hauteur = 0;
  TRapportTrv::TailleImage(0, 0, largeur, hauteur, poPortrait);
  EXPECT_EQ(largeur, 794);
  EXPECT_EQ(hauteur, 1123);
  TRapportTrv::TailleImage(397, 0, largeur, hauteur, poPortrait);
  EXPECT_EQ(hauteur, 562);
}

TEST(RapportTrv, MargesEnPixelsDuPeripherique) {
  struct TCas {
    TypeUniteMarges Unite;
    double Valeur;
    int32_t Numero;
    int32_t Attendu;
  };
  const TCas cas[] = {
      {TypeUniteMarges::umCentimetres, 0.5, 0, 118},  // 600 dpi across
      {TypeUniteMarges::umCentimetres, 0.5, 1, 59},   // 300 dpi down
      {TypeUniteMarges::umPouces, 0.25, 2, 150},
      {TypeUniteMarges::umPouces, 0.25, 3, 75},
      {TypeUniteMarges::umPixels, 42, 1, 42},
      {TypeUniteMarges::umPixels, 42, 4, 0},
  };
  for (const TCas& c : cas) {
    TOptionsCibleRapport options;
    options.PixelsParPouceX = 600;
    options.PixelsParPouceY = 300;
    options.FMargesNonImprimable.Unite = c.Unite;
    for (double& v : options.FMargesNonImprimable.Valeurs) v = c.Valeur;
    EXPECT_EQ(options.MargeNonImprimable(c.Numero), c.Attendu) << int(c.Unite) << " " << c.Numero;
  }
  const TConvertisseurUnitesImp convertisseur;
  EXPECT_EQ(convertisseur.MillimetresEnPixelsEcranX(297), 1123);
  EXPECT_EQ(convertisseur.PixelsEnPixelsEcranX(118), 19);
  EXPECT_NEAR(convertisseur.PixelsEcranYEnMillimetres(96), 25.4, 1e-9);
}

// The boxes the handler shows, recorded.
std::vector<std::pair<Chaine, Chaine>>& BoitesMontrees() {
  static std::vector<std::pair<Chaine, Chaine>> boites;
  return boites;
}

int32_t BoiteEssai(bool, const Chaine& AMessage, const Chaine& ATitre, TypeGenreBoiteMessage, TypeBoutonsBoiteMessage,
                   TControl*, int32_t, int32_t, int32_t, bool, bool) {
  BoitesMontrees().emplace_back(ATitre, AMessage);
  return 1;
}

TEST(RapportTrv, ExceptionsDImpression) {
  const auto avant = MKMessagesAvecDelai::RoutineAfficherMessageNCheckBox;
  MKMessagesAvecDelai::RoutineAfficherMessageNCheckBox = &BoiteEssai;
  struct TCas {
    std::exception_ptr Exception;
    bool Traitee;
    Chaine Titre;
    Chaine Message;  // empty: no box
  };
  const std::vector<TCas> cas = {
      {std::make_exception_ptr(EInterruptionImpression(u"interrompu")), true, u"", u""},
      {std::make_exception_ptr(EAucuneDonneeImpression(u"Aucune donnée")), true, u"", u"Aucune donnée"},
      {std::make_exception_ptr(EErreurAnnonceeImpression(u"Annoncée")), true, u"", u"Annoncée"},
      {std::make_exception_ptr(EEspaceTropRestreintImpression(u"Le tableau déborde")), true,
       u"Impression impossible !", u"Espace trop restreint sur la page.\r\nLe tableau déborde"},
      {std::make_exception_ptr(EErreurImpression(u"imprimante")), true, u"", u""},
      {std::make_exception_ptr(Exception(u"autre")), false, u"", u""},
      {std::make_exception_ptr(std::runtime_error("autre")), false, u"", u""},
  };
  TCibleEssai cible;
  IPtr<IRapportImprimable> rapport(new TRapportTrv(cible));
  for (const TCas& c : cas) {
    BoitesMontrees().clear();
    try {
      std::rethrow_exception(c.Exception);
    } catch (const std::exception& e) {
      EXPECT_EQ(rapport->TraiterExceptionImpression(e), c.Traitee) << e.what();
      if (c.Message.empty()) {
        EXPECT_TRUE(BoitesMontrees().empty()) << e.what();
      } else {
        ASSERT_EQ(BoitesMontrees().size(), 1u) << e.what();
        EXPECT_EQ(BoitesMontrees()[0].first, c.Titre);
        EXPECT_EQ(BoitesMontrees()[0].second, c.Message);
      }
    }
  }
  MKMessagesAvecDelai::RoutineAfficherMessageNCheckBox = avant;
}

}  // namespace RapportTrvTest
