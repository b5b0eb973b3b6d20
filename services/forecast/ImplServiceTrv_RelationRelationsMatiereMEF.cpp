#include "services/forecast/ImplServiceTrv_RelationRelationsMatiereMEF.h"

#include "base/BaseXiTrv.h"
#include "services/framework/Archetypes.h"
#include "services/framework/CadreService.h"
#include "services/interfaces/ServiceTrv_RelationMatiereMEF.h"
#include "tables/forecast/TableTrv_RelationRelationsMatiereMEF.h"

MK_DEFINIR_CADRE_SERVICE(TServiceRelationRelationsMatiereMEF, IServiceRelationRelationsMatiereMEF,
                         DescriptionServiceRelationRelationsMatiereMEF, cMasqueClientsTrvEtVlm)

TXiRelationRelationsMatiereMEF& TServiceRelationRelationsMatiereMEF::Xi() const {
  return *BaseTrv().XiRelationRelationsMatiereMEF();
}

void TServiceRelationRelationsMatiereMEF::Creer(uint32_t ANumeroRelationMere, uint32_t ANumeroRelationFille,
                                                uint32_t& ANumeroCree) {
  DansTransaction([&] {
    ANumeroCree = CreationInitialisee(Xi(), [&](TypeRelationRelationsMatiereMEF& APaire) {
      APaire.NumeroRelationMere = ANumeroRelationMere;
      APaire.NumeroRelationFille = ANumeroRelationFille;
    });
    const IPtr<IServiceRelationMatiereMEF> relations = Service<IServiceRelationMatiereMEF>();
    relations->ModifierRelationMere(ANumeroRelationMere, ANumeroRelationMere);
    relations->ModifierRelationMere(ANumeroRelationFille, ANumeroRelationMere);
  });
}

void TServiceRelationRelationsMatiereMEF::Supprimer(uint32_t ANumeroRelationRelationsMatiereMEF) {
  SuppressionEnCascade(Xi(), ANumeroRelationRelationsMatiereMEF, Controle::Existence, [&] {
    TypeRelationRelationsMatiereMEF paire;
    Xi().LireArticle(ANumeroRelationRelationsMatiereMEF, paire);
    Service<IServiceRelationMatiereMEF>()->ModifierRelationMere(paire.NumeroRelationFille, paire.NumeroRelationFille);
  });
}

// The array forms and one-field setters, generated from the declaration.
#include "services/interfaces/ServiceTrv_RelationRelationsMatiereMEF_Operations.inc"
