#include "services/marks/ImplServiceTrv_Mention.h"

#include "base/BaseXiTrv.h"
#include "services/framework/Archetypes.h"
#include "services/framework/CadreService.h"
#include "services/interfaces/ServiceTrv_RelationPeriodeNotationEleve.h"
#include "tables/marks/TableTrv_Mention.h"
#include "tables/marks/TableTrv_RelationPeriodeNotationEleve.h"

MK_DEFINIR_CADRE_SERVICE(TServiceMention, IServiceMention, DescriptionServiceMention, cMasqueClientsTrvEtVlm)

TXiMention& TServiceMention::Xi() const { return *BaseTrv().XiMention(); }

void TServiceMention::CreerSurModele(TypeMention& AMention, uint32_t& ANumeroCree) {
  ANumeroCree = Creation(Xi(), AMention);
}

void TServiceMention::Creer(const Chaine& ALibelle, uint32_t& ANumeroCree) {
  ANumeroCree = CreationInitialisee(Xi(), [&](TypeMention& AMention) { AMention.Libelle = ALibelle; });
}

void TServiceMention::Supprimer(uint32_t ANumeroMention) {
  SuppressionEnCascade(Xi(), ANumeroMention, Controle::Existence, [&] {
    // The links go whole, their comments with them; one that cannot go
    // undoes the deletion.
    TCardinalDynArray liens;
    BaseTrv().XiRelationPeriodeNotationEleve()->NumerosRelationsDeMention(ANumeroMention, liens);
    if (liens.Length() != 0)
      Service<IServiceRelationPeriodeNotationEleve>()->SupprimerTableau(liens, OOT_AnnulerSiErreur);
  });
}

// The array forms and one-field setters, generated from the declaration.
#include "services/interfaces/ServiceTrv_Mention_Operations.inc"
