// The desktop gadget's two entries of the space server, over the small
// school: the ".gadget" filter, the package download (an undecipherable
// user, a user the manager names no file for, the pupil's package) and the
// gadget's call handed to the manager whatever the request's checks say.
#include "web/TraitementRequeteGadget.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

#include "foundation/DictionnaireExtensions.h"
#include "foundation/EchapperUrl.h"
#include "http/AiguilleurHttp.h"
#include "http/tests/ServeurTraitementsEssai.h"
#include "pages/GestionnaireGadgets.h"
#include "platform/Conversions.h"
#include "tables/people/TableTrv_Eleve.h"
#include "base/BaseXiVlm.h"
#include "base/tests/BaseXiTrvEssai.h"
#include "domain/tests/DomaineEssai.h"
#include "web/CryptageInternet.h"
#include "web/JetonGadget.h"
#include "web/ServeurHttpViramel.h"
#include "web/tests/EcoleConnexionEssai.h"
#include "web/tests/PersistanceEssai.h"
#include "shell/tests/DossierEssaiConfiguration.h"
#include "platform/Chaines.h"
#include <fstream>
#include <iterator>

namespace TraitementRequeteGadgetTest {

namespace fs = std::filesystem;

TEST(TraitementRequeteGadget, CheminsAcceptesParLeFiltre) {
  const struct {
    const char16_t* Chemin;
    bool Accepte;
  } cas[] = {
      {u"/CahierDeTexte_Jean.gadget", true},
      {u"/a.GADGET", true},
      {u"/x/y.Gadget?espace=3", true},
      {u"/a.gadget.zip", false},
      {u"/agadget", false},
      {u"/a.html?f=.gadget", false},
      {u"", false},
  };
  TFiltreRequeteInstallGadget filtre;
  for (const auto& c : cas) EXPECT_EQ(filtre.EstConcernePar(c.Chemin), c.Accepte) << VersUtf8(c.Chemin);
}

class Gadget : public ::testing::Test {
 protected:
  void SetUp() override {
    Dossier = fs::temp_directory_path() / ("TraitementRequeteGadgetTest_" + std::to_string(::getpid()));
    fs::remove_all(Dossier);
    fs::create_directories(Dossier);
    Contexte.Repertoire = DepuisUtf8(Dossier.string() + "/");
    Avant = CleGadgets::Cle();
    CleGadgets::Definir(u"00112233445566AA");
    Gadgets = IPtr<TGestionnaireGadgets>(new TGestionnaireGadgets(nullptr));
    TSingletonDictionnaireExtensions::AjouterExtension(
        IGestionnaireGadgets::IID, IPtr<IInterface>(static_cast<IGestionnaireGadgets*>(Gadgets.get())));
    Serveur.reset(new TServeurHttpViramel(Contexte));
    Serveur->Adresse = u"127.0.0.1";
    Serveur->Port = u"0";
    Serveur->Demarrer();
  }
  void TearDown() override {
    Serveur.reset();
    TSingletonDictionnaireExtensions::SupprimerExtension(IGestionnaireGadgets::IID);
    Gadgets.reset();
    CleGadgets::Definir(Avant);
    fs::remove_all(Dossier);
  }
  std::string Envoyer(const std::string& ARequete) {
    TClientHttpEssai client(Serveur->PortEcoute());
    client.Envoyer(ARequete);
    return client.Reponse();
  }
  static std::string Corps(const std::string& AReponse) {
    const size_t fin = AReponse.find("\r\n\r\n");
    return fin == std::string::npos ? std::string() : AReponse.substr(fin + 4);
  }
  std::string Telecharger(const std::string& AUtilisateur, const std::string& AEspace = "3") {
    return Envoyer("GET /CahierDeTexte_Zola.gadget?espace=" + AEspace + "&utilisateur=" + AUtilisateur +
                   "&genreGadget=0 HTTP/1.1\r\nHost: ecole.example\r\n\r\n");
  }

  TEcoleConnexionEssai Ecole;
  fs::path Dossier;
  TypeContexteServeurHttpViramel Contexte;
  std::unique_ptr<TServeurHttpViramel> Serveur;
  IPtr<TGestionnaireGadgets> Gadgets;
  Chaine Avant;
};

TEST_F(Gadget, Aiguillage) {
  TTraitementRequeteHttp* traitement = nullptr;
  ASSERT_TRUE(Serveur->Aiguilleur()->Aiguiller(GRH_Get, u"/x.Gadget", traitement));
  EXPECT_NE(dynamic_cast<TTraitementRequeteInstallGadget*>(traitement), nullptr);
  ASSERT_TRUE(Serveur->Aiguilleur()->Aiguiller(GRH_Post, u"/appelGadget", traitement));
  EXPECT_NE(dynamic_cast<TTraitementRequeteAppelGadget*>(traitement), nullptr);
}

TEST_F(Gadget, TelechargementDuPaquet) {
  // No user, or a token that deciphers to no ident: 404, and nothing of
  // why (neither the decoder's message nor the conversion's).
  // One hexadecimal digit of a real token changed: its block deciphers to
  // noise.
  std::string altere = VersUtf8(JetonGadget::ChiffrerIdentPourUrl(42));
  altere[0] = altere[0] == 'A' ? 'B' : 'A';
  for (const std::string& utilisateur :
       {std::string(), std::string(31, 'A'), std::string(33, 'A'), std::string(32, 'Z'), std::string(32, '%'),
        std::string(32, '0'), altere, std::string("%3Cscript%3E") + std::string(20, 'A')}) {
    const std::string reponse = Telecharger(utilisateur);
    EXPECT_EQ(reponse.substr(0, 13), "HTTP/1.1 404 ") << utilisateur << "\n" << reponse;
    for (const char* detail : {"Erreur", "chiffrement", "valide", "script", "Exception"})
      EXPECT_EQ(reponse.find(detail), std::string::npos) << utilisateur << " " << detail << "\n" << reponse;
  }
  // A user the manager names no file for: an empty gadget.
  auto& base = *Ecole.B.Base;
  const std::string inconnu = VersUtf8(JetonGadget::ChiffrerIdentPourUrl(987654));
  for (const auto& [utilisateur, espace] :
       {std::pair{inconnu, std::string("3")},
        std::pair{VersUtf8(JetonGadget::ChiffrerIdentPourUrl(
                      base.XiEleve()->GetIdentDeNumero(Ecole.Eleve))),
                  std::string("2")}}) {
    const std::string reponse = Telecharger(utilisateur, espace);
    // (The engine sends no content type with an empty body.)
    EXPECT_EQ(reponse.substr(0, 12), "HTTP/1.1 200") << reponse;
    EXPECT_NE(reponse.find("\r\nContent-Length: 0\r\n"), std::string::npos) << reponse;
    EXPECT_EQ(Corps(reponse), "");
  }
  // The pupil's package.
  const std::string reponse = Telecharger(
      VersUtf8(JetonGadget::ChiffrerIdentPourUrl(base.XiEleve()->GetIdentDeNumero(Ecole.Eleve))));
  EXPECT_EQ(reponse.substr(0, 12), "HTTP/1.1 200") << reponse.substr(0, 300);
  EXPECT_NE(reponse.find("Content-Type: application/x-windows-gadget"), std::string::npos);
  const std::string corps = Corps(reponse);
  EXPECT_EQ(corps.substr(0, 4), std::string("PK\x03\x04", 4));
  EXPECT_NE(corps.find("gadget.xml"), std::string::npos);
  // No file of the package on disk.
  for (const auto& entree : fs::recursive_directory_iterator(Dossier)) {
    const std::string nom = entree.path().filename().string();
    EXPECT_EQ(nom.find("CahierDeTextes"), std::string::npos) << entree.path();
    EXPECT_EQ(nom.find(".zip"), std::string::npos) << entree.path();
  }
  EXPECT_FALSE(fs::exists(Dossier / "wwwroot"));
}

TEST_F(Gadget, AppelSansVerification) {
  const auto appeler = [this](const Chaine& AParametres) {
    const std::string corps = "ParametresGadget=" + VersUtf8(Stockage::EchapperUrlFormulaire(AParametres));
    return Corps(Envoyer("POST /appelGadget HTTP/1.1\r\nHost: x\r\nContent-Type: "
                         "application/x-www-form-urlencoded\r\nContent-Length: " +
                         std::to_string(corps.size()) + "\r\n\r\n" + corps));
  };
  // Publication stopped, no session: the manager answers all the same.
  EXPECT_NE(appeler(u"<ParametresGadget><donneeGenreGadget>zz</donneeGenreGadget></ParametresGadget>")
                .find("<Erreur G=\"2\">Vous devez r"),
            std::string::npos);
  const Chaine genre = CryptageInternet::CrypterParametre(u"1", u"00112233445566AA");
  EXPECT_EQ(appeler(u"<P><donneeGenreGadget>" + genre + u"</donneeGenreGadget></P>"), "");
  TSingletonDictionnaireExtensions::SupprimerExtension(IGestionnaireGadgets::IID);
  EXPECT_EQ(appeler(u"<P/>"), "");
}

// The gadget key: drawn at the first start, 16 upper-case hexadecimal
// digits, kept scrambled in the parameter file and read back at the next;
// a gadget's parameters written under it decipher after a restart only.
TEST(CleGadgets, TireeAuPremierDemarrageEtGardee) {
  const Chaine avant = CleGadgets::Cle();
  DossierEssaiConfiguration dossier;
  const auto persistance = [&dossier] {
    return IPtr<TPersistanceEssai>(new TPersistanceEssai(dossier.CheminU("programme/Serveur.xcfg"), false));
  };
  const IPtr<TPersistanceEssai> premiere = persistance();
  EXPECT_TRUE(CleGadgets::Initialiser(premiere.get()));
  EXPECT_EQ(premiere->Enregistrements, 1);
  const Chaine cle = CleGadgets::Cle();
  ASSERT_EQ(cle.size(), 16u);
  EXPECT_EQ(cle, UpperCase(cle));
  EXPECT_EQ(cle.find_first_not_of(u"0123456789ABCDEF"), Chaine::npos);
  std::ifstream flux(dossier.Chemin("programme/Serveur.xcfg"), std::ios::binary);
  const std::string fichier((std::istreambuf_iterator<char>(flux)), std::istreambuf_iterator<char>());
  EXPECT_NE(fichier.find("<PARAMETRESGADGETS"), std::string::npos) << fichier;
  EXPECT_EQ(fichier.find(VersUtf8(cle)), std::string::npos);
  const Chaine valeur = CryptageInternet::CrypterParametre(u"42", cle);

  CleGadgets::Definir(u"FFFFFFFFFFFFFFFF");
  const IPtr<TPersistanceEssai> suivante = persistance();
  EXPECT_TRUE(CleGadgets::Initialiser(suivante.get()));
  EXPECT_EQ(suivante->Enregistrements, 0);
  EXPECT_EQ(CleGadgets::Cle(), cle);
  EXPECT_EQ(CryptageInternet::DecrypterParametre(valeur, CleGadgets::Cle()), u"42");
  // Another server's key reads nothing.
  EXPECT_TRUE(CleGadgets::Initialiser(nullptr));
  EXPECT_NE(CleGadgets::Cle(), cle);
  EXPECT_EQ(CryptageInternet::DecrypterParametre(valeur, CleGadgets::Cle()), u"");
  CleGadgets::Definir(avant);
}

}  // namespace TraitementRequeteGadgetTest
