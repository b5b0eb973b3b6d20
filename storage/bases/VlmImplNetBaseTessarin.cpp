#include "storage/bases/VlmImplNetBaseTessarin.h"

#include <vector>

#include "base/BaseXiTrv.h"
#include "base/BaseXiVlm.h"
#include "datacore/ListeProxiesServicesInvocables.h"
#include "services/interfaces/ServiceTrv_RelationClassePilierDeCompetence.h"
#include "storage/bases/NetBaseClientServeurVLM.h"
#include "storage/settings/NetDonneeParametresBaseTrv.h"
#include "storage/settings/NetParametresTrv_Tessarin.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/structure/TableTrv_Niveau.h"
#include "tables/marks/TableTrv_RelationClassePilierDeCompetence.h"
#include "tables/marks/TableTrv_RelationPalierPilierDeCompetence.h"

MK_DEFINIR_CLASSE(TVlmImplNetBaseTessarin, TObjetInterfacable, nullptr)

TVlmImplNetBaseTessarin::TVlmImplNetBaseTessarin(TNetBaseClientServeurVLM* ANetBase, bool ALiberationAuto)
    : TObjetInterfacable(ALiberationAuto), FNetBase(ANetBase) {}

TVlmImplNetBaseTessarin::~TVlmImplNetBaseTessarin() {
  FNetParametresTessarin = nullptr;
  FNetBase = nullptr;
}

bool TVlmImplNetBaseTessarin::ChercherInterface(const TGUID& AIID, void** AObj) {
  return ChercherInterfaces<TVlmImplNetBaseTessarin, INetBaseTessarin>(this, AIID, AObj) ||
         TObjetInterfacable::ChercherInterface(AIID, AObj);
}

void TVlmImplNetBaseTessarin::DeclarerNetParametres() {
  FNetParametresTessarin = nullptr;
  if (FNetBase == nullptr || FNetBase->GetBaseXiVlm() == nullptr) return;
  // A base too old for the parameter datum has nowhere to keep the group.
  TNetDonneeParametresBaseTrv* donnee = FNetBase->GetNetParametres();
  if (donnee == nullptr) return;
  auto* groupe = new TNetParametresTessarin(FNetBase, FNetBase->GetBaseXiVlm()->ParametresTessarin());
  donnee->AjouterNetParametresBase(groupe);
  FNetParametresTessarin = groupe;
}

void TVlmImplNetBaseTessarin::CreerRelationsClassesPiliers(TBaseXiTrv* ABaseXi) {
  if (ABaseXi == nullptr || ABaseXi->XiNiveau() == nullptr || ABaseXi->XiClasse() == nullptr ||
      ABaseXi->XiRelationPalierPilierDeCompetence() == nullptr ||
      ABaseXi->XiRelationClassePilierDeCompetence() == nullptr)
    return;
  IPtr<IServiceRelationClassePilierDeCompetence> service;
  try {
    ServiceTrv_RelationClassePilierDeCompetence::ServiceRelationClassePilierDeCompetence(ABaseXi->Services(),
                                                                                          service);
  } catch (const Exception&) {
    // Without the service no relation can be created.
    return;
  }
  TXiClasse* classes = ABaseXi->XiClasse();
  std::vector<uint32_t> numerosClasses;
  for (uint8_t origine = static_cast<uint8_t>(TypeOrigineCreationNiveau::OCN_Pre_6EME);
       origine <= static_cast<uint8_t>(TypeOrigineCreationNiveau::OCN_Pre_TERMINALE); ++origine) {
    const uint32_t niveau =
        ABaseXi->XiNiveau()->NumeroNiveauDeOrigine(static_cast<TypeOrigineCreationNiveau>(origine));
    if (niveau == 0) continue;
    const TypeListeCardinal deNiveau = classes->GetClassesDeNiveau(niveau);
    for (int32_t i = 0; i < deNiveau.Count(); ++i) {
      const uint32_t classe = deNiveau.Element(i);
      bool dejaVue = false;
      for (uint32_t vue : numerosClasses) dejaVue = dejaVue || vue == classe;
      if (!dejaVue) numerosClasses.push_back(classe);
    }
  }
  TXiRelationPalierPilierDeCompetence* paliersPiliers = ABaseXi->XiRelationPalierPilierDeCompetence();
  TXiRelationClassePilierDeCompetence* classesPiliers = ABaseXi->XiRelationClassePilierDeCompetence();
  for (uint32_t numeroClasse : numerosClasses) {
    TypeClasse classe{};
    if (!classes->TryLireArticle(numeroClasse, classe)) continue;
    // The oldest bases number the pillars' levels as the classes' levels.
    const uint32_t palier = classe.NumeroNiveau;
    const TCardinalDynArray relations = paliersPiliers->NumerosRelationsDePalier(palier);
    for (uint32_t numeroRelation : relations) {
      TypeRelationPalierPilierDeCompetence relation{};
      if (!paliersPiliers->TryLireArticle(numeroRelation, relation)) continue;
      const uint32_t pilier = relation.NumeroPilierDeCompetence;
      if (classesPiliers->NumeroRelation(numeroClasse, pilier, palier) != 0) continue;
      try {
        uint32_t cree = 0;
        service->Creer(numeroClasse, pilier, palier, cree);
      } catch (const Exception&) {
        // This relation stays missing; the others are still created.
      }
    }
  }
}
