#include "shell/GestionnaireJournauxHttp.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "foundation/ObjetInterfacable.h"
#include "shell/EvenementHttp.h"

namespace GestionnaireJournauxHttpTest {

namespace {

int gEvenementsVivants = 0;

class TEvenementEssai : public TEvenementHttp {
 public:
  explicit TEvenementEssai(TypeGenreEvenementHttp AGenre) : TEvenementHttp(AGenre) { ++gEvenementsVivants; }
  ~TEvenementEssai() override { --gEvenementsVivants; }
};

class TJournalHttpEssai : public TObjetInterfacable, public IJournalHttp {
 public:
  TJournalHttpEssai(bool AActif, TypeGenreEvenementHttp AGenre, bool AEchouer, std::vector<int>& ATrace, int ANumero)
      : TObjetInterfacable(true), FActif(AActif), FGenre(AGenre), FEchouer(AEchouer), FTrace(ATrace),
        FNumero(ANumero) {}
  bool GetActif() override { return FActif; }
  void SetActif(bool AActif) override { FActif = AActif; }
  bool Accepte(TEvenementHttp* AEvenement) override { return AEvenement->Genre() == FGenre; }
  void Enregistrer(TEvenementHttp*) override {
    FTrace.push_back(FNumero);
    if (FEchouer) throw std::runtime_error("journal en panne");
  }

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TJournalHttpEssai, IJournalHttp, IActivationJournal>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }

 private:
  bool FActif;
  TypeGenreEvenementHttp FGenre;
  bool FEchouer;
  std::vector<int>& FTrace;
  int FNumero;
};

IPtr<IJournalHttp> Journal(bool AActif, TypeGenreEvenementHttp AGenre, bool AEchouer, std::vector<int>& ATrace,
                           int ANumero) {
  return IPtr<IJournalHttp>(new TJournalHttpEssai(AActif, AGenre, AEchouer, ATrace, ANumero));
}

}  // namespace

TEST(GestionnaireJournauxHttp, DistribueAuxJournauxActifsQuiAcceptentPuisLibere) {
  std::vector<int> trace;
  TGestionnaireJournauxHttp gestionnaire;
  gestionnaire.AjouterJournal(Journal(true, TypeGenreEvenementHttp::GEH_Reponse, true, trace, 1));
  gestionnaire.AjouterJournal(Journal(false, TypeGenreEvenementHttp::GEH_Reponse, false, trace, 2));
  gestionnaire.AjouterJournal(Journal(true, TypeGenreEvenementHttp::GEH_LogICS, false, trace, 3));
  gestionnaire.AjouterJournal(Journal(true, TypeGenreEvenementHttp::GEH_Reponse, false, trace, 4));
  gestionnaire.EnregistrerPuisLibererEvenement(new TEvenementEssai(TypeGenreEvenementHttp::GEH_Reponse));
  EXPECT_EQ(trace, (std::vector<int>{1, 4}));
  EXPECT_EQ(gEvenementsVivants, 0);
}

TEST(GestionnaireJournauxHttp, EvenementLibereSansAucunJournal) {
  TGestionnaireJournauxHttp gestionnaire;
  gestionnaire.EnregistrerPuisLibererEvenement(new TEvenementEssai(TypeGenreEvenementHttp::GEH_Activation));
  EXPECT_EQ(gEvenementsVivants, 0);
  std::vector<int> trace;
  gestionnaire.AjouterJournal(Journal(true, TypeGenreEvenementHttp::GEH_Activation, false, trace, 1));
  gestionnaire.Vider();
  gestionnaire.EnregistrerPuisLibererEvenement(new TEvenementEssai(TypeGenreEvenementHttp::GEH_Activation));
  EXPECT_TRUE(trace.empty());
  EXPECT_EQ(gEvenementsVivants, 0);
  EXPECT_NO_THROW(gestionnaire.EnregistrerPuisLibererEvenement(nullptr));
}

}  // namespace GestionnaireJournauxHttpTest
