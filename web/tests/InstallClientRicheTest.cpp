// The rich-client installer: its file name and filter, its configuration to
// the byte, and the space server answering it with a template made by the
// mingw-w64 binutils, read back by python3-pefile.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "base/BaseXiVlm.h"
#include "domain/tests/DomaineEssai.h"
#include "foundation/DictionnaireExtensions.h"
#include "foundation/DisqueVolumeInformations.h"
#include "foundation/ObjetInterfacable.h"
#include "http/tests/ServeurTraitementsEssai.h"
#include "platform/tests/DossierSourcesEssai.h"
#include "shell/I_FournisseurLogStatistiques.h"
#include "shell/I_Journal.h"
#include "shell/ModulesProgramme.h"
#include "shell/ParametresServeurHttp.h"
#include "tables/communication/TableTrv_PublicationSurInternet.h"
#include "tables/reference/tests/LignesEssai.h"
#include "web/InstallClientRiche.h"
#include "web/ServeurHttpViramel.h"

namespace InstallClientRicheTest {

namespace {

namespace fs = std::filesystem;

std::string DossierOutils() {
  return DossierSourcesEssai() + "/tools/ProgrammePEEssai/";
}

// The resource "CONFIGURATION" of language 0 as python3-pefile reads it in
// the program AProgramme; "?" when it reads none.
std::string ConfigurationLueParPefile(const std::string& AProgramme, const fs::path& ADossier) {
  const fs::path fichier = ADossier / "recu.exe";
  std::ofstream(fichier, std::ios::binary) << AProgramme;
  FILE* sortie = ::popen(
      ("/usr/bin/python3 '" + DossierOutils() + "lire_ressources_pe.py' '" + fichier.string() + "' 2>&1").c_str(), "r");
  std::string texte;
  for (int c; sortie != nullptr && (c = std::fgetc(sortie)) != EOF;) texte += char(c);
  if (sortie != nullptr) ::pclose(sortie);
  const std::string marque = "ressource 10 CONFIGURATION 0 ";
  const size_t debut = texte.find(marque);
  if (debut == std::string::npos) return "?" + texte;
  const std::string hexa = texte.substr(debut + marque.size(), texte.find('\n', debut) - debut - marque.size());
  std::string octets;
  for (size_t i = 0; i + 1 < hexa.size(); i += 2) octets += char(std::stoi(hexa.substr(i, 2), nullptr, 16));
  return octets;
}

// The rich client's external access as the console sets it.
class TParametresClientRicheEssai : public TObjetInterfacable, public IParametresConnexionClientRiche {
 public:
  TParametresClientRicheEssai() : TObjetInterfacable(true) {}
  Chaine GetDesignation() override { return Designation; }
  void SetDesignation(const Chaine& AValeur) override { Designation = AValeur; }
  Chaine GetAdresseExterne() override { return Adresse; }
  void SetAdresseExterne(const Chaine& AValeur) override { Adresse = AValeur; }
  Chaine GetPortExterne() override { return Port; }
  void SetPortExterne(const Chaine& AValeur) override { Port = AValeur; }
  Chaine Designation, Adresse, Port;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TParametresClientRicheEssai, IParametresConnexionClientRiche>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }
};

const char kUrl[] = "https://www.morvanekelsa.fr/telechargements/Viramel21/InstallViramelClient_21_0_0_15.exe";

std::string ConfigurationAttendue(const std::string& AParametres) {
  return "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
         "<Configuration>\r\n"
         "  <NomProduit>Viramel 2011</NomProduit>\r\n"
         "  <Url>" +
         std::string(kUrl) + "</Url>\r\n" +
         (AParametres.empty() ? "  <Parametres/>\r\n" : "  <Parametres>" + AParametres + "</Parametres>\r\n") +
         "  <Titre>Initialisation de l'installation de Viramel 2011</Titre>\r\n"
         "  <BoutonAnnuler>Annuler</BoutonAnnuler>\r\n"
         "  <Telechargement>Téléchargement du programme d'installation depuis " +
         kUrl +
         " ...</Telechargement>\r\n"
         "  <Installation>Lancement de l'installation ...</Installation>\r\n"
         "  <Echec>Échec</Echec>\r\n"
         "  <MessageErreur>L'initialisation du programme d'installation de Viramel 2011 a échoué.</MessageErreur>\r\n"
         "</Configuration>\r\n";
}

}  // namespace

TEST(InstallClientRiche, NomDuFichierEtFiltre) {
  EXPECT_EQ(NomFichierInstallClientRiche(), u"InstViramelClient2100015.exe");
  const struct {
    const char16_t* Chemin;
    bool Accepte;
  } kCas[] = {
      {u"/x/INSTVIRAMELCLIENT2100015.EXE", true},       {u"/InstViramelClient2100015.exe", true},
      {u"/a/b/instviramelclient2100015.exe?n=1", true}, {u"InstViramelClient2100015.exe", false},
      {u"/xInstViramelClient2100015.exe", false},       {u"/InstViramelClient2100016.exe", false},
      {u"/InstViramelClient2100015.exe/", false},       {u"/a.html?f=/InstViramelClient2100015.exe", false},
  };
  TFiltreRequeteInstallClientRiche filtre;
  for (const auto& c : kCas) EXPECT_EQ(filtre.EstConcernePar(c.Chemin), c.Accepte) << VersUtf8(c.Chemin);
}

TEST(InstallClientRiche, ConfigurationALOctetPres) {
  EXPECT_EQ(UrlTelechargementClientRiche(), DepuisUtf8(kUrl));
  EXPECT_EQ(TInstallParametree::ComposerConfiguration(u"Viramel 2011", DepuisUtf8(kUrl), u"Serveur=A&B:h:1"),
            ConfigurationAttendue("Serveur=A&amp;B:h:1"));
  EXPECT_EQ(TInstallParametree::ComposerConfiguration(u"Viramel 2011", DepuisUtf8(kUrl), u""),
            ConfigurationAttendue(""));
}

// The rich client's settings first; either of their address and port
// missing, the published base's, under the name "Viramel Serveur".
TEST(InstallClientRiche, ParametreServeurDesReglagesOuDeLaBasePubliee) {
  TBaseCouranteEssai base(0);
  const auto entree = [&](uint32_t APere, const char16_t* ANom, uint32_t AIndice, TypeHttpVariable AType,
                          const char16_t* AValeur) {
    TypePublicationSurInternet e{};
    e.IdentPere = APere;
    e.Nom = ANom;
    e.Indice = AIndice;
    e.TypeVariable = AType;
    e.Valeur = AValeur;
    TXiPublicationSurInternet& table = *base->XiPublicationSurInternet();
    return table.GetIdentDeNumero(CreerLigne(table, e));
  };
  const uint32_t espace = entree(0, u"Espace", Espace_Professeur, TypeHttpCategorie, u"");
  const uint32_t onglets = entree(espace, u"Onglet", 0, TypeHttpCategorie, u"");
  const uint32_t telecharger = entree(onglets, u"Onglet", Onglet_Telecharger_Viramel_Client, TypeHttpCategorie, u"");
  entree(telecharger, u"AdresseServeur", 0, TypeHttpString, u"serveur.college.fr");
  entree(telecharger, u"PortTCP", 0, TypeHttpString, u"49300");

  IPtr<TParametresClientRicheEssai> parametres(new TParametresClientRicheEssai);
  const struct {
    bool Reglages, Publiee;
    const char16_t *Adresse, *Port, *Attendu;
  } kCas[] = {
      {false, false, u"", u"", u""},
      {false, true, u"", u"", u"Serveur=Viramel Serveur:serveur.college.fr:49300"},
      {true, false, u"ecole.example", u"", u""},
      {true, true, u"ecole.example", u"", u"Serveur=Viramel Serveur:serveur.college.fr:49300"},
      {true, false, u"ecole.example", u"1234", u"Serveur=Salle:ecole.example:1234"},
      {true, true, u"ecole.example", u"1234", u"Serveur=Salle:ecole.example:1234"},
  };
  for (const auto& c : kCas) {
    parametres->Designation = u"Salle";
    parametres->Adresse = c.Adresse;
    parametres->Port = c.Port;
    if (c.Reglages)
      TSingletonDictionnaireExtensions::AjouterExtension(IParametresConnexionClientRiche::IID,
                                                         IPtr<IInterface>(parametres->CommeInterface()));
    BaseXiVlm::BaseXiTrvPubliee() = c.Publiee ? base.Base : nullptr;
    EXPECT_EQ(ParametreServeurInstallClientRiche(), c.Attendu) << c.Reglages << c.Publiee << VersUtf8(c.Port);
    BaseXiVlm::BaseXiTrvPubliee() = nullptr;
    TSingletonDictionnaireExtensions::SupprimerExtension(IParametresConnexionClientRiche::IID);
  }
}

// The space server of a program folder of its own, whose resources hold
// the template (or not).
class InstallServeur : public ::testing::Test {
 protected:
  void SetUp() override {
    Dossier = fs::temp_directory_path() / ("InstallClientRicheTest_" + std::to_string(::getpid()));
    fs::remove_all(Dossier);
    fs::create_directories(Dossier / "ressources" / "RCDATA");
    DisqueVolumeInformations::FixerRepertoireApplication(DepuisUtf8(Dossier.string() + "/"));
    ModulesProgramme::Reinitialiser();
    Contexte.Repertoire = DepuisUtf8(Dossier.string() + "/");
    Serveur = std::make_unique<TServeurHttpViramel>(Contexte);
    Serveur->Adresse = u"127.0.0.1";
    Serveur->Port = u"0";
    Serveur->Demarrer();
  }
  void TearDown() override {
    Serveur.reset();
    TSingletonDictionnaireExtensions::SupprimerExtension(IParametresConnexionClientRiche::IID);
    DisqueVolumeInformations::FixerRepertoireApplication(Chaine());
    ModulesProgramme::Reinitialiser();
    fs::remove_all(Dossier);
  }
  // The template made by the binutils, or other bytes.
  bool PoserModele(const std::string& AOctets = std::string()) {
    const fs::path modele = Dossier / "ressources" / "RCDATA" / "PGMINSTPARAMETREE";
    if (!AOctets.empty()) {
      std::ofstream(modele, std::ios::binary) << AOctets;
      return true;
    }
    return std::system(("sh '" + DossierOutils() + "fabriquer-programme-pe.sh' '" + modele.string() +
                        "' pe32plus >/dev/null 2>&1")
                           .c_str()) == 0;
  }
  void Parametres(const Chaine& ANom, const Chaine& AAdresse, const Chaine& APort) {
    IPtr<TParametresClientRicheEssai> parametres(new TParametresClientRicheEssai);
    parametres->Designation = ANom;
    parametres->Adresse = AAdresse;
    parametres->Port = APort;
    TSingletonDictionnaireExtensions::AjouterExtension(IParametresConnexionClientRiche::IID,
                                                       IPtr<IInterface>(parametres->CommeInterface()));
  }
  std::string Telecharger(const std::string& AChemin = "/x/INSTVIRAMELCLIENT2100015.EXE") {
    TClientHttpEssai client(Serveur->PortEcoute());
    client.Envoyer("GET " + AChemin + " HTTP/1.1\r\nHost: ecole.example\r\n\r\n");
    return client.Reponse();
  }
  static std::string Corps(const std::string& AReponse) {
    const size_t fin = AReponse.find("\r\n\r\n");
    return fin == std::string::npos ? std::string() : AReponse.substr(fin + 4);
  }

  fs::path Dossier;
  TypeContexteServeurHttpViramel Contexte;
  std::unique_ptr<TServeurHttpViramel> Serveur;
};

TEST_F(InstallServeur, ProgrammePatcheEnMemoire) {
  ASSERT_TRUE(PoserModele()) << "les binutils de mingw-w64 n'ont pas fait le modèle";
  Parametres(u"Salle des profs", u"ecole.example", u"49300");
  const std::string reponse = Telecharger();
  ASSERT_EQ(reponse.substr(0, 12), "HTTP/1.1 200") << reponse.substr(0, 400);
  EXPECT_NE(reponse.find("\r\nContent-Type: application/octet-stream"), std::string::npos) << reponse.substr(0, 400);
  const std::string programme = Corps(reponse);
  EXPECT_EQ(ConfigurationLueParPefile(programme, Dossier),
            ConfigurationAttendue("Serveur=Salle des profs:ecole.example:49300"));
  // The same settings, the same bytes; no file of the installer anywhere.
  EXPECT_EQ(Corps(Telecharger("/InstViramelClient2100015.exe")), programme);
  EXPECT_FALSE(fs::exists(fs::temp_directory_path() / "InstParametree.exe"));
  for (const auto& entree : fs::recursive_directory_iterator(Dossier))
    EXPECT_NE(entree.path().filename(), "InstParametree.exe");
}

TEST_F(InstallServeur, SansAdresseNiBaseParametresVide) {
  ASSERT_TRUE(PoserModele());
  // An address without its port is no address.
  Parametres(u"Salle", u"ecole.example", u"");
  const std::string reponse = Telecharger();
  ASSERT_EQ(reponse.substr(0, 12), "HTTP/1.1 200") << reponse.substr(0, 400);
  EXPECT_EQ(ConfigurationLueParPefile(Corps(reponse), Dossier), ConfigurationAttendue(""));
}

TEST_F(InstallServeur, ModeleAbsentOuIllisiblePageDErreur) {
  std::string reponse = Telecharger();
  EXPECT_EQ(reponse.substr(0, 12), "HTTP/1.1 500") << reponse;
  EXPECT_NE(reponse.find("Ressource PgmInstParametree introuvable"), std::string::npos) << reponse;

  PoserModele("MZ ce n'est pas un programme");
  reponse = Telecharger();
  EXPECT_EQ(reponse.substr(0, 12), "HTTP/1.1 500") << reponse;
  EXPECT_NE(reponse.find("L&#39;initialisation du programme d&#39;installation de Viramel 2011 a "), std::string::npos)
      << reponse;
  // The reason, for the administrator, in the "Exceptions" journal.
  std::string journal;
  for (const auto& entree : fs::recursive_directory_iterator(Dossier / "Journaux" / "ServeurHttp" / "Exceptions")) {
    std::ifstream f(entree.path(), std::ios::binary);
    journal += std::string(std::istreambuf_iterator<char>(f), {});
  }
  EXPECT_NE(
      journal.find("[TInstallParametree] Le programme ne peut pas être modifié : ce n'est pas un programme Windows"),
      std::string::npos)
      << journal;
}

}  // namespace InstallClientRicheTest
