// The client operations: one call on the service of the current base's
// list and True; False when the service raises, answers an error result or
// is not registered; no call at all for an empty array; the cursor put on
// a created validation.
#include "domain/TraitementsTrv.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/BaseXiVlm.h"
#include "datacore/ListeProxiesServicesInvocables.h"
#include "domain/tests/DomaineEssai.h"
#include "foundation/Erreur.h"
#include "platform/Exceptions.h"
#include "services/interfaces/ServiceTrv_JourFerie.h"
#include "services/interfaces/ServiceTrv_Stage.h"
#include "storage/ServiceTrv_RelationElevePilierDeCompetence.h"
#include "tables/teaching/TableTrv_Palier.h"
#include "tables/reference/TableTrv_PilierDeCompetence.h"
#include "tables/teaching/TableTrv_RelationElevePilierDeCompetence.h"

namespace TraitementsTrvTest {

enum class TypeReponseTT : uint8_t { Rien, Erreur, Exception };

// Stand-ins of two generated interfaces and of a hand-written one, writing
// their calls down.
class TServicesTT : public TObjetInterfacable,
                    public IServiceJourFerie,
                    public IServiceStage,
                    public IServiceRelationElevePilierDeCompetence {
 public:
  TServicesTT() : TObjetInterfacable(true) {}
  void Supprimer(uint32_t ANumero) override {
    Appels.push_back("JourFerie.Supprimer " + std::to_string(ANumero));
    if (Reponse == TypeReponseTT::Exception) throw Exception(u"refus");
  }
  IPtr<IResultat> SupprimerTableau(TOpenArray<uint32_t> ANumeros, TypeOptionOperationTableau AOption) override {
    std::string texte = "SupprimerTableau [";
    for (uint32_t n : ANumeros) texte += (texte.back() == '[' ? "" : ",") + std::to_string(n);
    Appels.push_back(texte + "] " + std::to_string(AOption));
    if (Reponse == TypeReponseTT::Exception) throw Exception(u"refus");
    return Reponse == TypeReponseTT::Erreur ? NouvelleErreur(u"refus") : IPtr<IResultat>();
  }
  void Creer(uint32_t ANumeroEleve, uint32_t, uint32_t, uint32_t, uint32_t& ANumeroCree) override {
    Appels.push_back("RelationElevePilierDeCompetence.Creer " + std::to_string(ANumeroEleve));
    ANumeroCree = NumeroCree;
  }
  void ModifierService(uint32_t, uint32_t) override {}
  void ModifierNiveauDAcquisition(uint32_t, uint32_t) override {}

  std::vector<std::string> Appels;
  TypeReponseTT Reponse = TypeReponseTT::Rien;
  uint32_t NumeroCree = 0;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TServicesTT, IServiceJourFerie, IServiceStage,
                              IServiceRelationElevePilierDeCompetence>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }
};

class TraitementsTrv : public ::testing::Test {
 protected:
  void SetUp() override {
    FBase->SetServices(&FListe);
    IInterface* services = static_cast<IServiceJourFerie*>(FServices.get());
    FListe.SetProxy(IServiceJourFerie::IID, services);
    FListe.SetProxy(IServiceRelationElevePilierDeCompetence::IID, services);
  }
  void TearDown() override { FBase->SetServices(nullptr); }

  TBaseCouranteEssai FBase{0, true};
  TListeProxiesServicesInvocables FListe;
  IPtr<TServicesTT> FServices{new TServicesTT()};
};

TEST_F(TraitementsTrv, UnAppelPuisVraiOuFaux) {
  EXPECT_TRUE(TraitementsTrv_JourFerie::Supprimer(5));
  FServices->Reponse = TypeReponseTT::Exception;
  EXPECT_FALSE(TraitementsTrv_JourFerie::Supprimer(6));
  EXPECT_EQ(FServices->Appels, (std::vector<std::string>{"JourFerie.Supprimer 5", "JourFerie.Supprimer 6"}));
}

TEST_F(TraitementsTrv, TableauSelonLeResultat) {
  FListe.SetProxy(IServiceStage::IID, static_cast<IServiceStage*>(FServices.get()));
  struct {
    TypeReponseTT Reponse;
    bool Attendu;
  } cas[] = {{TypeReponseTT::Rien, true}, {TypeReponseTT::Erreur, false}, {TypeReponseTT::Exception, false}};
  for (const auto& c : cas) {
    FServices->Reponse = c.Reponse;
    EXPECT_EQ(TraitementsTrv_Stage::SupprimerTableau({4, 2}), c.Attendu);
  }
  // OOT_ContinuerSiErreur (1) every time.
  EXPECT_EQ(FServices->Appels, (std::vector<std::string>(3, "SupprimerTableau [4,2] 1")));
}

TEST_F(TraitementsTrv, TableauVideSansService) {
  // The stages' service is not registered: an empty array asks for nothing.
  EXPECT_TRUE(TraitementsTrv_Stage::SupprimerTableau({}));
  EXPECT_FALSE(TraitementsTrv_Stage::SupprimerTableau({3}));
  EXPECT_FALSE(TraitementsTrv_Dispense::SupprimerTableau({3}));
  EXPECT_TRUE(FServices->Appels.empty());
}

TEST_F(TraitementsTrv, CurseurSurLaValidationCreee) {
  TXiRelationElevePilierDeCompetence* table = FBase->XiRelationElevePilierDeCompetence();
  TypePalier palier{};
  FBase->XiPalier()->InitialiserArticle(&palier);
  TypePilierDeCompetence pilier{};
  FBase->XiPilierDeCompetence()->InitialiserArticle(&pilier);
  TypeRelationElevePilierDeCompetence relation{};
  table->InitialiserArticle(&relation);
  relation.NumeroEleve = FBase.Eleve(u"DURAND");
  relation.NumeroPalier = FBase->XiPalier()->Creer(&palier);
  relation.NumeroPilierDeCompetence = FBase->XiPilierDeCompetence()->Creer(&pilier);
  FServices->NumeroCree = table->Creer(&relation);
  ASSERT_NE(FServices->NumeroCree, 0u);
  EXPECT_TRUE(TraitementsTrv_RelationElevePilierDeCompetence::Creer(7, 1, 2, 0));
  EXPECT_EQ(table->GestionCourant()->NumeroArticleCourant(), FServices->NumeroCree);
  // A number the table does not have: the cursor cannot go there.
  FServices->NumeroCree = 999;
  EXPECT_FALSE(TraitementsTrv_RelationElevePilierDeCompetence::Creer(7, 1, 2, 0));
}

}  // namespace TraitementsTrvTest
