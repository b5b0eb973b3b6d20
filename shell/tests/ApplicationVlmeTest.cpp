#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/DictionnaireExtensions.h"
#include "foundation/ObjetInterfacable.h"
#include "shell/ApplicationVlme.h"
#include "shell/IncidentsConfiguration.h"

namespace ApplicationVlmeTest {

namespace {

// Records what the application asks of its journals.
class TJournauxEssai : public TObjetInterfacable, public IJournauxEvenements {
 public:
  TJournauxEssai() : TObjetInterfacable(true) {}
  std::vector<std::string> FAppels;
  std::vector<std::string> FEvenements;

  void Initialiser() override { FAppels.push_back("Initialiser"); }
  void AjouterEvenement(const Chaine& ACategorie, const Chaine& APriorite, const Chaine& ADescription, const Chaine&,
                        uint32_t) override {
    FEvenements.push_back(VersUtf8(ACategorie + u"|" + APriorite + u"|" + ADescription));
  }
  void AjouterCategorie(const Chaine& AIdent, const Chaine& ANom, const Chaine& ADescription, bool AObligatoire,
                        uint32_t AMax, uint32_t ANiveau) override {
    FAppels.push_back(VersUtf8(AIdent) + "/" + VersUtf8(ANom) + "/" + VersUtf8(ADescription) + "/" +
                      (AObligatoire ? "1" : "0") + std::to_string(AMax) + std::to_string(ANiveau));
  }
  void SetNiveauActivation(const Chaine&, uint32_t) override {}
  void SetActif(int32_t, bool) override {}
  IPtr<IJournalEvenements> GetJournal(int32_t) override { return nullptr; }
  Chaine GetNomFichier(int32_t) override { return Chaine(); }
  int64_t GetTaille(int32_t) override { return 0; }
  void Afficher(int32_t) override {}

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TJournauxEssai, IJournauxEvenements>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }
};

class TApplicationVlmeEssai : public TApplicationVlme {
 public:
  TJournauxEssai* FJournaux = nullptr;

 protected:
  IPtr<IJournauxEvenements> CreerJournaux() override {
    FJournaux = new TJournauxEssai();
    return IPtr<IJournauxEvenements>(FJournaux);
  }
};

TEST(ApplicationVlme, JournauxEnregistresEtCategoriesDeclarees) {
  {
    TApplicationVlmeEssai application;
    application.Initialiser();
    ASSERT_NE(application.FJournaux, nullptr);
    const IPtr<IJournauxEvenements> journaux = GetJournauxEvenements();
    EXPECT_EQ(journaux.get(), static_cast<IJournauxEvenements*>(application.FJournaux));
    // Opened with their categories at once: what the next layers write while
    // they initialise is kept.
    const std::vector<std::string> categories{"Sauvegarde/Sauvegarde//111", "Archivage/Archivage//111",
                                              "Base/Base de données//111",  "Analyse/Analyse//111",
                                              "AntiVirus/Anti-virus//111",  "Sécurité/Sécurité//111"};
    std::vector<std::string> attendus{"Initialiser"};
    attendus.insert(attendus.end(), categories.begin(), categories.end());
    EXPECT_EQ(application.FJournaux->FAppels, attendus);
    // The start declares them again.
    application.Demarrer();
    attendus.insert(attendus.end(), categories.begin(), categories.end());
    EXPECT_EQ(application.FJournaux->FAppels, attendus);
    application.Arreter();
    EXPECT_FALSE(GetJournauxEvenements());
  }
  ExecuterFinalisations();
}

// The option files are read before the application exists: what they met
// reaches the journals as soon as these are open.
TEST(ApplicationVlme, IncidentsDAvantLesJournauxJournalisesALInitialisation) {
  {
    IncidentsConfiguration::Vider();
    IncidentsConfiguration::Signaler(u"fichier d'options mis de côté");
    TApplicationVlmeEssai application;
    application.Initialiser();
    ASSERT_NE(application.FJournaux, nullptr);
    EXPECT_EQ(application.FJournaux->FEvenements,
              std::vector<std::string>{"Analyse|Avertissement|fichier d'options mis de côté"});
    application.Arreter();
    IncidentsConfiguration::Vider();
  }
  ExecuterFinalisations();
}

}  // namespace

}  // namespace ApplicationVlmeTest
