// The main server's command that gathers yesterday's statistics journals:
// its bytes, and the simulated main server sending it to a connected client
// whose program-wide list holds the three providers of the web server.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "foundation/DictionnaireExtensions.h"
#include "foundation/ObjetInterfacable.h"
#include "foundation/Repertoire.h"
#include "link/CommandeTransfererLogHier.h"
#include "link/tests/AidesReseau.h"
#include "link/tests/ConnexionServeurSimule.h"
#include "platform/BoucleMessages.h"
#include "shell/ListeFournisseurLogStatistiques.h"

namespace CommandeTransfererLogHierTest {

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// A provider whose file of yesterday is given.
class TFournisseurEssai : public TObjetInterfacable, public IFournisseurLogStatistiques {
 public:
  TFournisseurEssai(const Chaine& ANom, const fs::path& AFichier)
      : TObjetInterfacable(true), FNom(ANom), FFichier(DepuisUtf8(AFichier.string())) {}
  Chaine GetNomFichierLogHier() override { return FFichier; }
  Chaine GetNom() override { return FNom; }

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TFournisseurEssai, IFournisseurLogStatistiques>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }

 private:
  Chaine FNom, FFichier;
};

std::string Lire(const fs::path& AChemin) {
  std::ifstream f(AChemin, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(f), {});
}

}  // namespace

TEST(CommandeTransfererLogHier, FormeDeLaRequete) {
  TCommandeTransfererLogHier commande(false);
  commande.Repertoire = u"Données";
  const std::vector<uint8_t> octets = FormesOrdre::Ecrire(&commande, TFSModeRequete::Classe());
  EXPECT_EQ(
      AidesReseau::Hexa(octets),
      AidesReseau::Hexa(AidesReseau::DepuisHexa("1A000000"                                // the class's name, 26 bytes
                                                "54434F4D4D414E44455452414E534645524552"  // "TCOMMANDETRANSFERER"...
                                                "4C4F4748494552"                          // ..."LOGHIER"
                                                "00"                                      // no reply awaited
                                                "08000000"
                                                "446F6E6EC3A96573")));  // "Données" in UTF-8
  DeclarerCommandeTransfererLogHier();
  IPtr<IInterface> objet;
  FormesOrdre::Lire(octets.data(), static_cast<uint32_t>(octets.size()), TFSModeRequete::Classe(), nullptr, objet);
  auto* relue = dynamic_cast<TCommandeTransfererLogHier*>(objet.get());
  ASSERT_NE(relue, nullptr);
  EXPECT_EQ(relue->Repertoire, u"Données");
  EXPECT_FALSE(relue->ReponseAttendue());
}

TEST(CommandeTransfererLogHier, SansListeRienNeSeFait) {
  TCommandeTransfererLogHier commande(false);
  commande.Repertoire = u"stats";
  IPtr<IResultat> resultat;
  commande.Traiter(resultat);
  EXPECT_FALSE(resultat);
}

// The web server's two providers and the console's; yesterday's file of
// the console missing.
class TransfertServeurSimule : public ::testing::Test {
 protected:
  void SetUp() override {
    Dossier = fs::temp_directory_path() / ("CommandeTransfererLogHierTest_" + std::to_string(::getpid()));
    fs::remove_all(Dossier);
    fs::create_directories(Dossier / "Journaux");
    TDirectory::FixerRacineDonnees(DepuisUtf8(Dossier.string()));
    std::ofstream(Dossier / "Journaux" / "Evenements-2026-12-15.log") << "evenements d'hier";
    std::ofstream(Dossier / "Journaux" / "Connexions-2026-12-15.xml") << "<Connexions/>";
    Liste = IPtr<TListeFournisseurLogStatistiques>(new TListeFournisseurLogStatistiques(u"ServeurHttp"));
    for (const auto& [nom, fichier] :
         {std::pair{u"Evenements", "Evenements-2026-12-15.log"}, std::pair{u"Connexions", "Connexions-2026-12-15.xml"},
          std::pair{u"EvenementsConsole", "Console-2026-12-15.log"}})
      Liste->Ajouter(IPtr<IFournisseurLogStatistiques>(new TFournisseurEssai(nom, Dossier / "Journaux" / fichier)));
    TSingletonDictionnaireExtensions::AjouterExtension(IListeFournisseurLogStatistiques::IID,
                                                       IPtr<IInterface>(Liste->CommeInterface()));
    DeclarerCommandeTransfererLogHier();
  }
  void TearDown() override {
    TSingletonDictionnaireExtensions::SupprimerExtension(IListeFournisseurLogStatistiques::IID);
    TDirectory::FixerRacineDonnees(Chaine());
    fs::remove_all(Dossier);
  }

  // The event journal's lines of the transfer.
  static std::vector<std::string> EvenementsTransfert(ConnexionServeurSimule::TConnexionServeurSimule& AConnexion) {
    std::vector<std::string> lignes;
    for (const Chaine& ligne : AConnexion.Journaux.Journaux->Lignes)
      if (ligne.find(u"TransfererLogHier") != Chaine::npos) lignes.push_back(VersUtf8(ligne));
    return lignes;
  }

  fs::path Dossier;
  IPtr<TListeFournisseurLogStatistiques> Liste;
};

TEST_F(TransfertServeurSimule, LesFichiersDHierArriventLesAbsentsSontSautes) {
  ConnexionServeurSimule::TConnexionServeurSimule connexion;
  connexion.Connecter(IPtr<IInterface>());
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_EQ(connexion.Serveur.Commande("transfererloghier collecte"), "OK");
  const fs::path cible = Dossier / "Statistiques" / "collecte" / "ServeurHttp";
  ASSERT_TRUE(TraiterMessagesJusqua(
      [&] {
        return fs::exists(cible / "Evenements" / "Evenements-2026-12-15.log") &&
               fs::exists(cible / "Connexions" / "Connexions-2026-12-15.xml");
      },
      20s));
  EXPECT_EQ(Lire(cible / "Evenements" / "Evenements-2026-12-15.log"), "evenements d'hier");
  EXPECT_EQ(Lire(cible / "Connexions" / "Connexions-2026-12-15.xml"), "<Connexions/>");
  EXPECT_FALSE(fs::exists(cible / "EvenementsConsole"));
  EXPECT_EQ(EvenementsTransfert(connexion), std::vector<std::string>{});

  // A folder that climbs out of the root: nothing copied, one event.
  ASSERT_EQ(connexion.Serveur.Commande("transfererloghier ../../dehors"), "OK");
  ASSERT_TRUE(TraiterMessagesJusqua([&] { return !EvenementsTransfert(connexion).empty(); }, 20s));
  const std::string ligne = EvenementsTransfert(connexion).front();
  EXPECT_EQ(ligne.rfind("Base|Anomalie|TransfererLogHier|", 0), 0u) << ligne;
  EXPECT_FALSE(fs::exists(Dossier.parent_path() / "dehors"));
  EXPECT_FALSE(fs::exists(Dossier / "dehors"));
}

}  // namespace CommandeTransfererLogHierTest
