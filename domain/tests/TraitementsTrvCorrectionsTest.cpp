// The guarded calls of the corrections of a loaded product base: each asks
// its service on the list of the open base of the current number, answers
// True when the call went, False when it raised, and lets the caller go on.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "datacore/ListeProxiesServicesInvocables.h"
#include "domain/TraitementsTrvCorrections.h"
#include "domain/tests/DomaineEssai.h"
#include "services/interfaces/ServiceTrv_Progression.h"
#include "services/interfaces/ServiceTrv_RelationExamenScolaireMetaMatiere.h"
#include "services/interfaces/ServiceTrv_RelationStageMaitreDeStage.h"
#include "services/interfaces/ServiceTrv_RelationStageProfesseur.h"
#include "services/interfaces/ServiceTrv_SousItem.h"
#include "tables/marks/TableTrv_SousItem.h"

namespace TraitementsTrvCorrectionsTest {

using V = std::vector<std::string>;

// One stand-in for the five interfaces: notes each call, raises on demand.
class TServicesCorrectionsEssai : public TObjetInterfacable,
                                  public IServiceProgression,
                                  public IServiceRelationExamenScolaireMetaMatiere,
                                  public IServiceRelationStageMaitreDeStage,
                                  public IServiceRelationStageProfesseur,
                                  public IServiceSousItem {
 public:
  TServicesCorrectionsEssai(V& AAppels, bool& ARefuser)
      : TObjetInterfacable(true), FAppels(AAppels), FRefuser(ARefuser) {}

  void CreerParDefaut() override { Noter("Progression.CreerParDefaut"); }
  void Supprimer(uint32_t ANumero) override { Noter("RelationExamenScolaireMetaMatiere.Supprimer " + N(ANumero)); }
  void ModifierOrdreHierarchique(uint32_t ANumero, int32_t AOrdre) override {
    Noter("Stage." + N(ANumero) + " " + std::to_string(AOrdre));
  }
  void Modifier(uint32_t ANumero, TypeSousItem& ASousItem) override {
    Noter("SousItem.Modifier " + N(ANumero));
    ASousItem.Libelle = u"corrigé";
  }

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TServicesCorrectionsEssai, IServiceProgression, IServiceRelationExamenScolaireMetaMatiere,
                              IServiceRelationStageMaitreDeStage, IServiceSousItem>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }

 private:
  static std::string N(uint32_t ANumero) { return std::to_string(ANumero); }
  void Noter(const std::string& AAppel) {
    FAppels.push_back(AAppel);
    if (FRefuser) throw Exception(u"refusé");
  }
  V& FAppels;
  bool& FRefuser;
};

TEST(TraitementsTrvCorrections, ChaqueAppelGardeDonneVraiOuFauxEtLaisseContinuer) {
  TBaseCouranteEssai base(0, true);
  V appels;
  bool refuser = false;
  TListeProxiesServicesInvocables liste;
  auto* service = new TServicesCorrectionsEssai(appels, refuser);
  const IPtr<IInterface> garde(static_cast<IServiceProgression*>(service));
  liste.RecenserProxy(IServiceProgression::IID, static_cast<IServiceProgression*>(service));
  liste.RecenserProxy(IServiceRelationExamenScolaireMetaMatiere::IID,
                      static_cast<IServiceRelationExamenScolaireMetaMatiere*>(service));
  liste.RecenserProxy(IServiceRelationStageMaitreDeStage::IID,
                      static_cast<IServiceRelationStageMaitreDeStage*>(service));
  liste.RecenserProxy(IServiceSousItem::IID, static_cast<IServiceSousItem*>(service));
  base->SetServices(&liste);
  TypeSousItem sousItem{};
  for (const bool refus : {false, true}) {
    refuser = refus;
    appels.clear();
    EXPECT_EQ(TraitementsTrv_Progression::CreerProgressionsParDefaut(), !refus);
    EXPECT_EQ(TraitementsTrv_RelationExamenScolaireMetaMatiere::SupprimerRelation(4), !refus);
    EXPECT_EQ(TraitementsTrv_RelationStageMaitreDeStage::ModifierOrdreHierarchique(5, 2), !refus);
    EXPECT_EQ(TraitementsTrv_SousItem::ModifierSousItem(6, sousItem), !refus);
    EXPECT_EQ(appels, (V{"Progression.CreerParDefaut", "RelationExamenScolaireMetaMatiere.Supprimer 4", "Stage.5 2",
                         "SousItem.Modifier 6"}));
  }
  EXPECT_EQ(sousItem.Libelle, u"corrigé");
  // Not registered: False, nothing raised.
  EXPECT_FALSE(TraitementsTrv_RelationStageProfesseur::ModifierOrdreHierarchique(7, 1));
  base->SetServices(nullptr);
  // No open base of the current number: False.
  EXPECT_FALSE(TraitementsTrv_Progression::CreerProgressionsParDefaut());
}

}  // namespace TraitementsTrvCorrectionsTest
