// The result graphs over the generated school base (small size, its marks of
// three trimesters): the figures the engine reads for the fixture's pupil,
// then the images the space server answers his guardian, as the program
// registers the engine, and its refusals. With MK_DOSSIER_CAPTURES set, the
// images are also written there to be looked at.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "base/BaseXiVlm.h"
#include "domain/VlmPeriodeNotation.h"
#include "domain/VlmRelationEleveResponsable.h"
#include "http/BlackListServeurHttp.h"
#include "http/tests/ServeurTraitementsEssai.h"
#include "pages/tests/PagesEssai.h"
#include "platform/CanevasImage.h"
#include "platform/Chaines.h"
#include "platform/Conversions.h"
#include "platform/Exceptions.h"
#include "reports/DonneesGrapheEleve.h"
#include "reports/RapportTrv.h"
#include "foundation/I_PersistanceParametresApplicatif.h"
#include "shell/I_FournisseurLogStatistiques.h"
#include "shell/I_Journal.h"
#include "shell/OptionsProduits.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/marks/TableTrv_PeriodeNotation.h"
#include "tools/GenerateurBaseScolaire/GenerateurBaseScolaire.h"
#include "web/AnalyseRequeteXML.h"
#include "web/ServeurHttpViramel.h"
#include "web/ServicesEchangeWeb.h"
#include "web/SessionUtilisateurXMLVlm.h"
#include "web/tests/NavigateurSessionsEssai.h"
#include "web/tests/PublicationGraphesEssai.h"

namespace GraphesResultatsTest {

namespace fs = std::filesystem;

// The account of the login fixture used for that case.
const GenerateurBaseScolaire::TCompteEssai& Compte(const char* ACas) {
  for (const GenerateurBaseScolaire::TCompteEssai& compte : GenerateurBaseScolaire::ComptesEssai())
    if (std::string(compte.Cas) == ACas) return compte;
  throw std::runtime_error(std::string("compte d'essai inconnu: ") + ACas);
}

// What the print preview reads of a report of five graphs of the
// fixture's pupil: five pages of A4, none past the last, each rendered at
// the size asked; the range and the run reach the target; the preview's
// pages given up, the target's run generates them again.
TEST(GraphesResultats, PagesDUnRapportPourLApercu) {
  uint32_t eleve = 0;
  {
    PagesEssai::TSessionEssai session("eleve", Espace_Eleve);
    ASSERT_TRUE(session.Connectee());
    eleve = session.Utilisateur();
  }
  PagesEssai::TBaseEssaiCourante courante;
  TBaseXiVlm& base = PagesEssai::Base();
  class TCibleApercu : public TCibleRapportEcran {
   public:
    bool Lancer(IPagesRapport& APages) override {
      if (!APages.PagesGenerees()) APages.GenererPages();
      Pages.push_back(APages.ValiderGeneration());
      return true;
    }
    std::vector<bool> Pages;
  } cible;
  cible.GenreCible = impCibleImprimante;
  TRapportTrv* moteur = new TRapportTrv(cible);
  IPtr<IRapportTrv> rapport(moteur);
  IPtr<IRapportImprimable> imprimable(static_cast<IRapportImprimable*>(moteur));
  for (const TypeGenreGrapheResultats genre : {GGR_Araignee, GGR_Histogramme, GGR_Araignee, GGR_Histogramme, GGR_Araignee})
    rapport->AjouterGraphe(genre).AvecMoyenneClasse = true;
  TSourceImprimableEleveClasse source;
  source.NumeroEleve = eleve;
  source.NumeroPeriode = base.XiPeriodeNotation()->NumeroPeriodePredefinie(pnTrimestre1);
  rapport->RemplacerSources(source);
  EXPECT_EQ(imprimable->NombrePages(), 0);
  imprimable->PreparerPages();
  ASSERT_EQ(imprimable->NombrePages(), 5);
  for (const TypeOrientationPage orientation : {poLandscape, poPortrait}) {
    imprimable->OptionsRapport().FOrientation = orientation;
    const bool paysage = orientation == poLandscape;
    for (int32_t page = 1; page <= 6; ++page) {
      int32_t largeur = 0, hauteur = 0;
      EXPECT_EQ(imprimable->TaillePage(page, largeur, hauteur), page <= 5) << page;
      EXPECT_EQ(largeur, page <= 5 ? (paysage ? 29700 : 21000) : 0) << page;
      EXPECT_EQ(hauteur, page <= 5 ? (paysage ? 21000 : 29700) : 0) << page;
    }
    const std::unique_ptr<TCanevasImage> image = TCanevasImage::DepuisPng(imprimable->RendrePage(2, 300, 0));
    EXPECT_EQ(image->Largeur(), 300);
    EXPECT_EQ(image->Hauteur(), paysage ? 212 : 424);
  }
  EXPECT_THROW(imprimable->RendrePage(6, 300, 200), Exception);
  imprimable->SetRangePage(2, 4);
  EXPECT_EQ(cible.PremierePage, 2);
  EXPECT_EQ(cible.DernierePage, 4);
  EXPECT_TRUE(imprimable->Lancer());
  imprimable->LibererApercu();
  EXPECT_EQ(imprimable->NombrePages(), 0);
  EXPECT_TRUE(imprimable->Lancer());
  EXPECT_EQ(cible.Pages, (std::vector<bool>{true, true}));
  EXPECT_EQ(imprimable->NombrePages(), 5);
}

TEST(GraphesResultats, DonneesDeLEleveDuJeuDEssai) {
  uint32_t eleve = 0;
  {
    PagesEssai::TSessionEssai session("eleve", Espace_Eleve);
    ASSERT_TRUE(session.Connectee());
    eleve = session.Utilisateur();
  }
  ASSERT_NE(eleve, 0u);
  PagesEssai::TBaseEssaiCourante courante;
  TBaseXiVlm& base = PagesEssai::Base();
  const uint32_t trimestre = base.XiPeriodeNotation()->NumeroPeriodePredefinie(pnTrimestre1);
  ASSERT_NE(trimestre, 0u);
  const int32_t sauvegardes = VlmPeriodeNotation::ProfondeurSauvegardes();
  const TypeChoixNotation choix = VlmPeriodeNotation::Selection().ChoixNotationSelection;

  TSourceImprimableEleveClasse source;
  source.NumeroEleve = eleve;
  source.NumeroPeriode = trimestre;
  TOptionsGraphe options;
  options.AvecMoyenneClasse = true;
  options.AvecMoyenneGeneraleEleve = options.AvecMoyenneGeneraleClasse = true;
  options.OrdreMatieres = TypeOrdreMatieresGraphe::Alphabetique;
  const TDonneesGrapheEleve donnees = LireDonneesGrapheEleve(source, options);
  // The marking selection is given back.
  EXPECT_EQ(VlmPeriodeNotation::ProfondeurSauvegardes(), sauvegardes);
  EXPECT_EQ(VlmPeriodeNotation::Selection().ChoixNotationSelection, choix);

  EXPECT_EQ(donnees.LibellePeriode, TPeriodeNotation::StrLibelle(trimestre));
  TypeEleve fiche;
  base.XiEleve()->LireArticle(eleve, fiche);
  EXPECT_EQ(donnees.NomEleve, fiche.Prenom + u" " + fiche.Nom);
  // Every subject of his class, each with an average on 20 (his assessments
  // of the first trimester are marked), the class's too.
  ASSERT_GE(donnees.Matieres.size(), 5u);
  int avecMoyenne = 0;
  for (size_t i = 0; i < donnees.Matieres.size(); ++i) {
    const TMatiereGraphe& m = donnees.Matieres[i];
    EXPECT_FALSE(m.Libelle.empty());
    if (!std::isnan(m.MoyenneEleve)) {
      ++avecMoyenne;
      EXPECT_GE(m.MoyenneEleve, 0.0);
      EXPECT_LE(m.MoyenneEleve, 20.0);
    }
    ASSERT_FALSE(std::isnan(m.MoyenneClasse)) << VersUtf8(m.Libelle);
    EXPECT_GE(m.MoyenneClasse, 0.0);
    EXPECT_LE(m.MoyenneClasse, 20.0);
    if (i > 0) {
      EXPECT_LE(AnsiCompareText(donnees.Matieres[i - 1].Libelle, m.Libelle), 0);
    }
  }
  EXPECT_GE(avecMoyenne, static_cast<int>(donnees.Matieres.size()) - 1);
  EXPECT_FALSE(std::isnan(donnees.MoyenneGeneraleEleve));
  EXPECT_FALSE(std::isnan(donnees.MoyenneGeneraleClasse));

  // The whole year differs from the first trimester.
  source.NumeroPeriode = 0;
  const TDonneesGrapheEleve annee = LireDonneesGrapheEleve(source, options);
  EXPECT_EQ(annee.LibellePeriode, u"Année");
  ASSERT_EQ(annee.Matieres.size(), donnees.Matieres.size());
  int differentes = 0;
  for (const TMatiereGraphe& m : annee.Matieres) {
    EXPECT_FALSE(std::isnan(m.MoyenneEleve) && std::isnan(m.MoyenneClasse)) << VersUtf8(m.Libelle);
    for (const TMatiereGraphe& t : donnees.Matieres)
      if (t.NumeroService == m.NumeroService && t.MoyenneClasse != m.MoyenneClasse) ++differentes;
  }
  EXPECT_GT(differentes, 0);
}

// The generated base published, its graphs published for the families, the
// engine registered, a session table and the space server.
class ImagesGraphes : public ::testing::Test {
 protected:
  void SetUp() override {
    Courante = std::make_unique<PagesEssai::TBaseEssaiCourante>();
    GOptionsApplicationServeurHttp.ChiffrementNumeroRessource = true;
    Publication = std::make_unique<TPublicationGraphesEssai>(*PagesEssai::Base().XiPublicationSurInternet());
    Fabrique = std::make_unique<TFabriqueSessionUtilisateurXML>([]() { return &PagesEssai::Registre(); });
    Table = std::make_unique<Objet_AnalyseRequeteXML>(Fabrique.get());
    TServicesEchangeWeb& services = ServicesEchangeWeb();
    services.AnalyseRequeteXML = Table.get();
    services.BlackList = &BlackList;
    EnregistrerRapportTrv();
    Dossier = fs::temp_directory_path() / ("GraphesResultatsTest_" + std::to_string(::getpid()));
    fs::remove_all(Dossier);
    fs::create_directories(Dossier);
    TypeContexteServeurHttpViramel contexte;
    contexte.Repertoire = DepuisUtf8(Dossier.string() + "/");
    Serveur = std::make_unique<TServeurHttpViramel>(contexte);
    Serveur->Adresse = u"127.0.0.1";
    Serveur->Port = u"0";
    Serveur->Demarrer();
  }
  void TearDown() override {
    Serveur.reset();
    fs::remove_all(Dossier);
    RetirerRapportTrv();
    ServicesEchangeWeb() = TServicesEchangeWeb();
    Table.reset();
    Publication.reset();
    Courante.reset();
  }

  TNavigateurSessionsEssai Connecter(const char* ACas, TypeGenreEspace AEspace) {
    const GenerateurBaseScolaire::TCompteEssai& compte = Compte(ACas);
    TNavigateurSessionsEssai navigateur{*Table, 0, 0, Chaine(), HttpErreurRequete_Aucune};
    navigateur.Connecter(AEspace, compte.Login, compte.MotDePasse);
    EXPECT_TRUE(navigateur.Connecte()) << ACas;
    return navigateur;
  }
  std::string Ref(const TNavigateurSessionsEssai& ANavigateur, uint32_t AIdent) {
    return VersUtf8(ANavigateur.Reference(AIdent));
  }
  ReponseBruteEssai Image(const TNavigateurSessionsEssai& ANavigateur, const std::string& ARequete) {
    return EchangerAvecServeurEssai(Serveur->PortEcoute(),
                                    "GET /Telechargements/images/image.png?Session=" +
                                        std::to_string(ANavigateur.Session) + "&" + ARequete +
                                        " HTTP/1.1\r\nHost: x\r\n\r\n");
  }
  // Written for the eye when asked.
  static void Capturer(const std::string& ANom, const std::string& AOctets) {
    const char* dossier = std::getenv("MK_DOSSIER_CAPTURES");
    if (dossier == nullptr || *dossier == '\0') return;
    fs::create_directories(dossier);
    std::ofstream(fs::path(dossier) / (ANom + ".png"), std::ios::binary) << AOctets;
  }
  static void Refusee(const ReponseBruteEssai& AReponse, const char* ACas) {
    EXPECT_EQ(AReponse.Statut, 404) << ACas << "\n" << AReponse.Brut.substr(0, 300);
    EXPECT_EQ(AReponse.Entete("content-length"), "0") << ACas;
    EXPECT_EQ(AReponse.Corps, "") << ACas;
  }

  std::unique_ptr<PagesEssai::TBaseEssaiCourante> Courante;
  std::unique_ptr<TPublicationGraphesEssai> Publication;
  std::unique_ptr<TFabriqueSessionUtilisateurXML> Fabrique;
  std::unique_ptr<Objet_AnalyseRequeteXML> Table;
  TBlackListNavigateurEssai BlackList;
  fs::path Dossier;
  std::unique_ptr<TServeurHttpViramel> Serveur;
};

TEST_F(ImagesGraphes, LeResponsableVoitLesResultatsDeSonEnfant) {
  TBaseXiVlm& base = PagesEssai::Base();
  const TNavigateurSessionsEssai parent = Connecter("parent", Espace_Parent);
  ASSERT_TRUE(parent.Connecte());
  const uint32_t responsable = Table->NumeroAccesUtilisateurSession(parent.Session);
  const TypeListeCardinal enfants = TListeRelationEleveResponsable::GetListeElevesDeResponsablePourEspace(responsable);
  ASSERT_GE(enfants.Count(), 1);
  const std::string enfant = Ref(parent, base.XiEleve()->GetIdentDeNumero(enfants.Element(0)));
  const std::string trimestre =
      Ref(parent, base.XiPeriodeNotation()->GetIdentDeNumero(base.XiPeriodeNotation()->NumeroPeriodePredefinie(pnTrimestre1)));

  const ReponseBruteEssai araignee = Image(parent, "L=5000&H=600&G=0&N=2&R=" + enfant + "&P=" + trimestre);
  ASSERT_EQ(araignee.Statut, 200) << araignee.Brut.substr(0, 300);
  EXPECT_EQ(araignee.Entete("content-type").rfind("application/octet-stream", 0), 0u) << araignee.Entete("content-type");
  Capturer("graphe-araignee", araignee.Corps);
  const std::vector<uint8_t> octets(araignee.Corps.begin(), araignee.Corps.end());
  const std::unique_ptr<TCanevasImage> image = TCanevasImage::DepuisPng(octets);
  EXPECT_EQ(image->Largeur(), 1920);
  EXPECT_EQ(image->Hauteur(), 600);
  std::set<TColor> couleurs;
  for (int32_t y = 0; y < image->Hauteur(); y += 3)
    for (int32_t x = 0; x < image->Largeur(); x += 3) couleurs.insert(image->Pixel(x, y));
  EXPECT_GT(couleurs.size(), 20u);

  // Kind 2 is the spider graph too; 3 is the bar chart, over the year.
  EXPECT_EQ(Image(parent, "L=5000&H=600&G=2&N=2&R=" + enfant + "&P=" + trimestre).Corps, araignee.Corps);
  const ReponseBruteEssai barres = Image(parent, "L=1280&H=720&G=3&R=" + enfant);
  ASSERT_EQ(barres.Statut, 200);
  Capturer("graphe-barres", barres.Corps);
  EXPECT_NE(barres.Corps, araignee.Corps);
  const std::unique_ptr<TCanevasImage> histogramme =
      TCanevasImage::DepuisPng(std::vector<uint8_t>(barres.Corps.begin(), barres.Corps.end()));
  EXPECT_EQ(histogramme->Largeur(), 1280);
  EXPECT_EQ(histogramme->Hauteur(), 720);
  // A height of 0 follows the page's proportion.
  const ReponseBruteEssai proportion = Image(parent, "L=800&H=0&G=0&R=" + enfant);
  ASSERT_EQ(proportion.Statut, 200);
  EXPECT_EQ(TCanevasImage::DepuisPng(std::vector<uint8_t>(proportion.Corps.begin(), proportion.Corps.end()))
                ->Hauteur(),
            566);

  // Another family's pupil; the child through a teacher's session; an
  // altered reference, which is also a blacklist event.
  uint32_t autre = 0;
  for (uint32_t n = 1; n <= base.XiEleve()->PlusGrandNumero() && autre == 0; ++n) {
    bool sien = false;
    for (int32_t i = 0; i < enfants.Count(); ++i) sien = sien || enfants.Element(i) == n;
    if (base.XiEleve()->ArticleExiste(n) && !sien) autre = n;
  }
  ASSERT_NE(autre, 0u);
  Refusee(Image(parent, "L=5000&H=600&G=0&R=" + Ref(parent, base.XiEleve()->GetIdentDeNumero(autre))),
          "l'élève d'une autre famille");
  const TNavigateurSessionsEssai professeur = Connecter("enseignant", Espace_Professeur);
  Refusee(Image(professeur, "L=5000&H=600&G=0&R=" + Ref(professeur, base.XiEleve()->GetIdentDeNumero(enfants.Element(0)))),
          "un professeur");
  std::string altere = enfant;
  altere[4] = altere[4] == 'A' ? 'B' : 'A';
  TypeEnregistrementBlackList entree;
  EXPECT_FALSE(BlackList.LireEnregistrement(TypeClientBlackList{u"127.0.0.1", Chaine()}, entree) &&
               entree.ChiffrementRessourceIncorrect != 0);
  Refusee(Image(parent, "L=5000&H=600&G=0&R=" + altere), "référence altérée");
  ASSERT_TRUE(BlackList.LireEnregistrement(TypeClientBlackList{u"127.0.0.1", Chaine()}, entree));
  EXPECT_EQ(entree.ChiffrementRessourceIncorrect, 1);
  // The session lives on.
  EXPECT_EQ(Image(parent, "L=100&H=100&G=3&R=" + enfant).Statut, 200);
}

}  // namespace GraphesResultatsTest
