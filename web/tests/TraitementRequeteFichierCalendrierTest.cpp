#include "web/TraitementRequeteFichierCalendrier.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>

#include "http/AiguilleurHttp.h"
#include "http/fichiersinternet/DeclarationFichiersInternet.h"
#include "http/fichiersinternet/TraitementRequeteFichierHttp.h"
#include "http/tests/ServeurTraitementsEssai.h"
#include "platform/Conversions.h"
#include "shell/I_FournisseurLogStatistiques.h"
#include "web/CleIdentiteICal.h"
#include "web/CryptageInternet.h"
#include "web/HttpRessource.h"
#include "web/tests/PersistanceEssai.h"
#include "foundation/I_PersistanceParametresApplicatif.h"
#include "shell/I_Journal.h"
#include "web/ServeurHttpViramel.h"
#include "web/tests/EcoleCalendrierEssai.h"
#include "web/tests/EcoleConnexionEssai.h"

namespace TraitementRequeteFichierCalendrierTest {

namespace fs = std::filesystem;

TEST(TraitementRequeteFichierCalendrier, CheminsAcceptesParLeFiltre) {
  const struct {
    const char16_t* Chemin;
    bool Accepte;
  } cas[] = {
      {u"/ical/a.ics", true},
      {u"/ical/x/a.ics", true},
      {u"/ical/a.ICS", true},
      {u"/ical/.ics", true},
      // "ical/" in this case only, right after the leading "/".
      {u"/ICAL/a.ics", false},
      {u"/Ical/a.ics", false},
      {u"/x/ical/a.ics", false},
      {u"//ical/a.ics", false},
      {u"ical/a.ics", false},
      // The first "ical/" counts, wherever the others are.
      {u"/xical/ical/a.ics", false},
      {u"/ical/ical/a.ics", true},
      {u"/ical/a.ics.txt", false},
      {u"/ical/aics", false},
      {u"/ical", false},
      {u"", false},
  };
  TFiltreRequeteFichierCalendrier filtre;
  for (const auto& c : cas) EXPECT_EQ(filtre.EstConcernePar(c.Chemin), c.Accepte) << VersUtf8(c.Chemin);
}

// A teacher and a pupil of the small school with their timetable, the
// space server listening on 127.0.0.1, and no calendar export registered.
class FichierCalendrier : public ::testing::Test {
 protected:
  FichierCalendrier() : Calendrier(Ecole.B, Ecole.Professeur, Ecole.Eleve) {}
  void SetUp() override {
    Dossier = fs::temp_directory_path() / ("TraitementRequeteFichierCalendrierTest_" + std::to_string(::getpid()));
    fs::remove_all(Dossier);
    fs::create_directories(Dossier);
    Contexte.Repertoire = DepuisUtf8(Dossier.string() + "/");
  }
  void TearDown() override {
    Serveur.reset();
    fs::remove_all(Dossier);
  }
  TServeurHttpViramel& Demarrer() {
    Serveur.reset(new TServeurHttpViramel(Contexte));
    Serveur->Adresse = u"127.0.0.1";
    Serveur->Port = u"0";
    Serveur->Demarrer();
    return *Serveur;
  }
  // The whole answer of one GET.
  std::string Obtenir(const std::string& ACible) {
    TClientHttpEssai client(Serveur->PortEcoute());
    client.Envoyer("GET " + ACible + " HTTP/1.1\r\nHost: x\r\n\r\n");
    return client.Reponse();
  }
  static std::string Lien(uint32_t ANumero, uint8_t AGenre) {
    return "/ical/edt.ics?icalsecurise=" + VersUtf8(ChiffrerIdentiteICal(ANumero, AGenre));
  }

  TEcoleConnexionEssai Ecole;
  TEcoleCalendrierEssai Calendrier;
  fs::path Dossier;
  TypeContexteServeurHttpViramel Contexte;
  std::unique_ptr<TServeurHttpViramel> Serveur;
};

TEST_F(FichierCalendrier, SeulsLesCheminsDuFiltreAtteignentLeTraitement) {
  TDeclarationFichiersHttp declaration(u"Absent\\main.xml", Contexte.Repertoire, u"Essai");
  Contexte.DeclarationFichiers = &declaration;
  TServeurHttpViramel& serveur = Demarrer();
  for (const char16_t* chemin : {u"/ical/x.ics", u"/ical/x/a.ics", u"/ical/X.Ics"}) {
    TTraitementRequeteHttp* traitement = nullptr;
    ASSERT_TRUE(serveur.Aiguilleur()->Aiguiller(GRH_Get, chemin, traitement)) << VersUtf8(chemin);
    EXPECT_NE(dynamic_cast<TTraitementRequeteFichierCalendrier*>(traitement), nullptr) << VersUtf8(chemin);
  }
  for (const char16_t* chemin : {u"/ICAL/x.ics", u"/x/ical/a.ics"}) {
    TTraitementRequeteHttp* traitement = nullptr;
    ASSERT_TRUE(serveur.Aiguilleur()->Aiguiller(GRH_Get, chemin, traitement)) << VersUtf8(chemin);
    EXPECT_NE(dynamic_cast<TTraitementRequeteFichierHttpPublie*>(traitement), nullptr) << VersUtf8(chemin);
  }
  TTraitementRequeteHttp* traitement = nullptr;
  EXPECT_FALSE(serveur.Aiguilleur()->Aiguiller(GRH_Post, u"/ical/x.ics", traitement));
}

// While the server's key is not stored, a calendar program is told, with a
// page saying why, to come back later.
TEST_F(FichierCalendrier, CleNonEnregistreeRefusEn503) {
  const TypeCleChiffrement avant = CleIdentiteICal::Cle();
  {
    // The parameter file's folder is a file: the key drawn cannot be saved.
    std::ofstream(Dossier / "bloque") << "un fichier, pas un dossier";
    const IPtr<TPersistanceEssai> persistance(
        new TPersistanceEssai(DepuisUtf8((Dossier / "bloque" / "Serveur.xcfg").string()), false));
    testing::internal::CaptureStderr();
    EXPECT_FALSE(CleIdentiteICal::Initialiser(persistance.get()));
    testing::internal::GetCapturedStderr();
  }
  Demarrer();
  const std::string reponse = Obtenir(Lien(Ecole.Professeur, HttpRessource_Enseignant));
  CleIdentiteICal::Definir(avant);
  EXPECT_EQ(reponse.substr(0, 13), "HTTP/1.1 503 ") << reponse;
  EXPECT_NE(reponse.find("Les liens de calendrier sont suspendus : la clé du serveur n'a pas pu être enregistrée"),
            std::string::npos)
      << reponse;
}

TEST_F(FichierCalendrier, RefusEn404SansCorps) {
  Demarrer();
  Calendrier.AutoriserExport(Ecole.ProfesseurSansWeb, false);
  const std::string professeur = VersUtf8(ChiffrerIdentiteICal(Ecole.Professeur, HttpRessource_Enseignant));
  // One character changed: the block deciphers into other bytes.
  std::string altere = professeur;
  altere[5] = altere[5] == 'A' ? 'B' : 'A';
  const struct {
    const char* Nom;
    std::string Cible;
  } cas[] = {
      {"sans identité", "/ical/edt.ics"},
      {"identité altérée", "/ical/edt.ics?icalsecurise=" + altere},
      {"identité tronquée", "/ical/edt.ics?icalsecurise=" + professeur.substr(0, 31)},
      {"pas hexadécimale", "/ical/edt.ics?icalsecurise=" + std::string(32, 'z')},
      {"professeur sans l'export", Lien(Ecole.ProfesseurSansWeb, HttpRessource_Enseignant)},
      {"professeur inexistant", Lien(9999, HttpRessource_Enseignant)},
      {"élève inexistant", Lien(9999, HttpRessource_Eleve)},
      {"numéro 0", Lien(0, HttpRessource_Enseignant)},
      {"une classe", Lien(Calendrier.Classe, HttpRessource_Classe)},
      {"un autre genre", Lien(Ecole.Professeur, HttpRessource_Responsable)},
  };
  for (const auto& c : cas) {
    const std::string reponse = Obtenir(c.Cible);
    EXPECT_EQ(reponse.substr(0, 13), "HTTP/1.1 404 ") << c.Nom;
    EXPECT_NE(reponse.find("\r\nContent-Length: 0\r\n"), std::string::npos) << c.Nom << "\n" << reponse;
    EXPECT_EQ(reponse.substr(reponse.find("\r\n\r\n") + 4), "") << c.Nom;
  }
  // A pupil as soon as the export is not published.
  const std::string eleve = Lien(Ecole.Eleve, HttpRessource_Eleve);
  EXPECT_EQ(Obtenir(eleve).substr(0, 13), "HTTP/1.1 200 ");
  Calendrier.PublierICAL(false);
  EXPECT_EQ(Obtenir(eleve).substr(0, 13), "HTTP/1.1 404 ");
}

// Without an export the program answers an empty file rather than a
// refusal: the link itself is right. (An empty body goes without a type.)
TEST_F(FichierCalendrier, SansExportEnregistreUnFichierVide) {
  Demarrer();
  const std::string reponse = Obtenir(Lien(Ecole.Professeur, HttpRessource_Enseignant) + "&d=[1..4]&fh=1");
  EXPECT_EQ(reponse.substr(0, 13), "HTTP/1.1 200 ");
  EXPECT_NE(reponse.find("\r\nContent-Length: 0\r\n"), std::string::npos) << reponse;
  EXPECT_EQ(reponse.substr(reponse.find("\r\n\r\n") + 4), "");
}

}  // namespace TraitementRequeteFichierCalendrierTest
