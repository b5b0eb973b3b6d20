// The notifier of a base that serves clients: packets by threshold inside a
// network treatment (n + 1 commands per packet, one command alone through
// its own interlocutor at 1 per packet), everything at once outside, the
// rest at the end of the treatment, and the setters' rules.
#include "datacore/NetNotifiantReseau.h"

#include <gtest/gtest.h>

#include <vector>

#include "datacore/CommandeModification.h"
#include "datacore/tests/InterlocuteurOrdresEssai.h"
#include "foundation/DeclarationsFondation.h"
#include "foundation/DictionnaireExtensions.h"
#include "shell/GestionnaireInterlocuteurs.h"

namespace NetNotifiantReseauTest {

class TCommandeNNR : public TCommandeModification {
  MK_SERIALIZABLE(TCommandeNNR, TCommandeModification);

 public:
  using TCommandeModification::TCommandeModification;
};

MK_DEFINIR_SERIALIZABLE(TCommandeNNR, TCommandeModification)

class NetNotifiantReseau : public ::testing::Test {
 protected:
  void SetUp() override {
    DeclarerFondation();
    DeclarerOrdresReseau();
    TCommandeNNR::GetMetaInfoClasse();
    FGestionnaire->AjouterInterlocuteur({1}, IPtr<IInterlocuteur>(FServeur.get()));
    TSingletonDictionnaireExtensions::AjouterExtension(IGestionnaireInterlocuteurs::IID,
                                                       IPtr<IInterface>(FGestionnaire->CommeInterface()));
  }
  void TearDown() override { TSingletonDictionnaireExtensions::SupprimerExtension(IGestionnaireInterlocuteurs::IID); }

  // ANombre commands through AInterlocuteur, handed over one batch at a time.
  void Ajouter(TNetNotifiantReseau& ANotifiant, int ANombre, IInterlocuteur* AInterlocuteur = nullptr) {
    for (int i = 0; i < ANombre; ++i) {
      auto* commande = new TCommandeNNR(nullptr, false);
      commande->SetInterlocuteur(AInterlocuteur);
      std::vector<TCommandeModification*> lot{commande};
      ANotifiant.AjouterCommandesModif(lot);
      EXPECT_TRUE(lot.empty());
    }
  }

  IPtr<TGestionnaireInterlocuteurs> FGestionnaire{new TGestionnaireInterlocuteurs()};
  IPtr<TInterlocuteurOrdresEssai> FServeur{new TInterlocuteurOrdresEssai(1)};
};

TEST_F(NetNotifiantReseau, SeuilDixDixParPaquetOnzeEnUnPaquet) {
  TNetNotifiantReseau notifiant(10, 10, 5);
  notifiant.CommencerTraitementReseau();
  Ajouter(notifiant, 10);
  EXPECT_TRUE(FServeur->Envois.empty());
  EXPECT_EQ(notifiant.NbEnAttente(), 10);
  Ajouter(notifiant, 1);
  ASSERT_EQ(FServeur->Envois.size(), 1u);
  EXPECT_EQ(FServeur->Envois[0].Classe, u"TNotificationsReseau");
  EXPECT_EQ(FServeur->Envois[0].Mode, "asynchrone");
  EXPECT_EQ(FServeur->Envois[0].NombreCommandes, 11);
  EXPECT_EQ(FServeur->Envois[0].AutorisationsSpeciales, 5);
  EXPECT_FALSE(FServeur->Envois[0].ReponseAttendue);
  EXPECT_EQ(notifiant.NbEnAttente(), 0);
  // The end of the treatment sends what is left, in one composite.
  Ajouter(notifiant, 3);
  notifiant.TerminerTraitementReseau();
  ASSERT_EQ(FServeur->Envois.size(), 2u);
  EXPECT_EQ(FServeur->Envois[1].NombreCommandes, 3);
  EXPECT_FALSE(notifiant.TraitementReseauEnCours());
}

TEST_F(NetNotifiantReseau, UnParPaquetPartSeulParSonInterlocuteur) {
  const IPtr<TInterlocuteurOrdresEssai> propre(new TInterlocuteurOrdresEssai(4));
  TNetNotifiantReseau notifiant(2, 1, 0);
  notifiant.CommencerTraitementReseau();
  Ajouter(notifiant, 3, propre.get());
  EXPECT_TRUE(FServeur->Envois.empty());
  ASSERT_EQ(propre->Envois.size(), 1u);
  EXPECT_EQ(propre->Envois[0].Classe, u"TCommandeNNR");
  EXPECT_EQ(propre->Envois[0].Mode, "asynchrone");
  EXPECT_EQ(notifiant.NbEnAttente(), 2);
}

TEST_F(NetNotifiantReseau, HorsTraitementUneCommandeDansUnCompositeDUn) {
  TNetNotifiantReseau notifiant(10, 10, 0);
  Ajouter(notifiant, 1);
  ASSERT_EQ(FServeur->Envois.size(), 1u);
  EXPECT_EQ(FServeur->Envois[0].Classe, u"TNotificationsReseau");
  EXPECT_EQ(FServeur->Envois[0].NombreCommandes, 1);
  EXPECT_EQ(notifiant.NbEnAttente(), 0);
}

TEST_F(NetNotifiantReseau, SansInterlocuteurRienNePartEtRienNeReste) {
  FGestionnaire->Vider();
  TNetNotifiantReseau notifiant(10, 10, 0);
  Ajouter(notifiant, 2);
  EXPECT_TRUE(FServeur->Envois.empty());
  EXPECT_EQ(notifiant.NbEnAttente(), 0);
}

TEST_F(NetNotifiantReseau, ReglesDuSeuilEtDuNombreParPaquet) {
  TNetNotifiantReseau notifiant(10, 4, 0);
  notifiant.SetSeuil(0);
  EXPECT_EQ(notifiant.Seuil(), 10);
  notifiant.SetSeuil(-3);
  EXPECT_EQ(notifiant.Seuil(), 10);
  notifiant.SetNbNotifications(11);
  EXPECT_EQ(notifiant.NbNotifications(), 4);
  notifiant.SetNbNotifications(0);
  EXPECT_EQ(notifiant.NbNotifications(), 4);
  // A threshold below the number per packet lowers it.
  notifiant.SetSeuil(3);
  EXPECT_EQ(notifiant.NbNotifications(), 3);
  // The constructor applies the same rules: threshold first.
  TNetNotifiantReseau sansSeuil(0, 5, 2);
  EXPECT_EQ(sansSeuil.Seuil(), 0);
  EXPECT_EQ(sansSeuil.NbNotifications(), 0);
  EXPECT_EQ(sansSeuil.AutorisationsSpeciales(), 2);
}

}  // namespace NetNotifiantReseauTest
