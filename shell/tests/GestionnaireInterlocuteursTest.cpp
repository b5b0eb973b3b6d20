#include "shell/GestionnaireInterlocuteurs.h"

#include <gtest/gtest.h>

#include "foundation/DictionnaireExtensions.h"
#include "platform/Exceptions.h"

namespace GestionnaireInterlocuteursTest {

namespace {

class TInterlocuteurEssai : public TObjetInterfacable, public IInterlocuteur {
 public:
  TInterlocuteurEssai(int32_t AIdentifiant, int* ALiberations)
      : TObjetInterfacable(true), FIdentifiant(AIdentifiant), FLiberations(ALiberations) {}
  ~TInterlocuteurEssai() override { ++*FLiberations; }
  void GetContexteSerialisation(IPtr<IInterface>& AContexte) override { AContexte = FContexte; }
  void SetContexteSerialisation(const IPtr<IInterface>& AContexte) override { FContexte = AContexte; }
  int32_t Identifiant() override { return FIdentifiant; }

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TInterlocuteurEssai, IInterlocuteur>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }

 private:
  int32_t FIdentifiant;
  int* FLiberations;
  IPtr<IInterface> FContexte;
};

IPtr<IInterlocuteur> Interlocuteur(int32_t AIdentifiant, int* ALiberations) {
  return IPtr<IInterlocuteur>(new TInterlocuteurEssai(AIdentifiant, ALiberations));
}

}  // namespace

TEST(GestionnaireInterlocuteurs, TrouveParGenre) {
  int liberations = 0;
  IPtr<IGestionnaireInterlocuteurs> gestionnaire(new TGestionnaireInterlocuteurs);
  const IPtr<IInterlocuteur> base = Interlocuteur(1, &liberations);
  gestionnaire->AjouterInterlocuteur({1, 2}, base);
  gestionnaire->AjouterInterlocuteur({8}, Interlocuteur(8, &liberations));
  IPtr<IInterlocuteur> trouve;
  ASSERT_TRUE(gestionnaire->GetInterlocuteur(1, trouve));
  EXPECT_EQ(trouve.get(), base.get());
  ASSERT_TRUE(gestionnaire->GetInterlocuteur(2, trouve));
  EXPECT_EQ(trouve.get(), base.get());
  ASSERT_TRUE(gestionnaire->GetInterlocuteur(8, trouve));
  EXPECT_EQ(trouve->Identifiant(), 8);
}

TEST(GestionnaireInterlocuteurs, GenreInconnuRendFauxEtUneReferenceVide) {
  int liberations = 0;
  IPtr<IGestionnaireInterlocuteurs> gestionnaire(new TGestionnaireInterlocuteurs);
  gestionnaire->AjouterInterlocuteur({1}, Interlocuteur(1, &liberations));
  IPtr<IInterlocuteur> trouve = Interlocuteur(9, &liberations);
  EXPECT_FALSE(gestionnaire->GetInterlocuteur(4, trouve));
  EXPECT_FALSE(trouve);
}

TEST(GestionnaireInterlocuteurs, DoublonRefuseLesGenresPrecedentsRestent) {
  int liberations = 0;
  IPtr<IGestionnaireInterlocuteurs> gestionnaire(new TGestionnaireInterlocuteurs);
  const IPtr<IInterlocuteur> premier = Interlocuteur(2, &liberations);
  const IPtr<IInterlocuteur> second = Interlocuteur(4, &liberations);
  gestionnaire->AjouterInterlocuteur({2}, premier);
  try {
    gestionnaire->AjouterInterlocuteur({4, 2, 8}, second);
    FAIL() << "un genre en double doit être refusé";
  } catch (const EListError& E) {
    EXPECT_EQ(E.Message(), u"Doublons non autorisés");
  }
  IPtr<IInterlocuteur> trouve;
  ASSERT_TRUE(gestionnaire->GetInterlocuteur(2, trouve));
  EXPECT_EQ(trouve.get(), premier.get());
  ASSERT_TRUE(gestionnaire->GetInterlocuteur(4, trouve));
  EXPECT_EQ(trouve.get(), second.get());
  EXPECT_FALSE(gestionnaire->GetInterlocuteur(8, trouve));
}

TEST(GestionnaireInterlocuteurs, ViderOublieEtLibere) {
  int liberations = 0;
  IPtr<IGestionnaireInterlocuteurs> gestionnaire(new TGestionnaireInterlocuteurs);
  gestionnaire->AjouterInterlocuteur({1, 2}, Interlocuteur(1, &liberations));
  gestionnaire->AjouterInterlocuteur({4}, Interlocuteur(4, &liberations));
  gestionnaire->Vider();
  EXPECT_EQ(liberations, 2);
  IPtr<IInterlocuteur> trouve;
  for (int32_t genre : {1, 2, 4}) EXPECT_FALSE(gestionnaire->GetInterlocuteur(genre, trouve)) << genre;
  gestionnaire->AjouterInterlocuteur({1}, Interlocuteur(1, &liberations));
  gestionnaire = nullptr;
  EXPECT_EQ(liberations, 3);
}

TEST(GestionnaireInterlocuteurs, GestionnaireEnregistre) {
  EXPECT_FALSE(GestionnaireInterlocuteurs());
  IPtr<IGestionnaireInterlocuteurs> gestionnaire(new TGestionnaireInterlocuteurs);
  TSingletonDictionnaireExtensions::AjouterExtension(IGestionnaireInterlocuteurs::IID, gestionnaire);
  EXPECT_EQ(GestionnaireInterlocuteurs().get(), gestionnaire.get());
  TSingletonDictionnaireExtensions::SupprimerExtension(IGestionnaireInterlocuteurs::IID);
  EXPECT_FALSE(GestionnaireInterlocuteurs());
}

}  // namespace GestionnaireInterlocuteursTest
