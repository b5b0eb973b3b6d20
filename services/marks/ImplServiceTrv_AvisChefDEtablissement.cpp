#include "services/marks/ImplServiceTrv_AvisChefDEtablissement.h"

#include "base/BaseXiTrv.h"
#include "services/framework/Archetypes.h"
#include "services/framework/CadreService.h"
#include "services/interfaces/ServiceTrv_InfosBrevetEleve.h"
#include "tables/marks/TableTrv_AvisChefDEtablissement.h"
#include "tables/marks/TableTrv_InfosBrevetEleve.h"

MK_DEFINIR_CADRE_SERVICE(TServiceAvisChefDEtablissement, IServiceAvisChefDEtablissement,
                         DescriptionServiceAvisChefDEtablissement, cMasqueClientsTrvEtVlm)

TXiAvisChefDEtablissement& TServiceAvisChefDEtablissement::Xi() const { return *BaseTrv().XiAvisChefDEtablissement(); }

void TServiceAvisChefDEtablissement::CreerSurModele(TypeAvisChefDEtablissement& AAvisChefDEtablissement,
                                                    uint32_t& ANumeroCree) {
  ANumeroCree = Creation(Xi(), AAvisChefDEtablissement);
}

void TServiceAvisChefDEtablissement::ModifierSurModele(uint32_t ANumeroAvisChefDEtablissement,
                                                       TypeAvisChefDEtablissement& AAvisChefDEtablissement) {
  TypeAvisChefDEtablissement copie = AAvisChefDEtablissement;
  RemplacementSurModele(Xi(), ANumeroAvisChefDEtablissement, copie);
}

void TServiceAvisChefDEtablissement::Supprimer(uint32_t ANumeroAvisChefDEtablissement) {
  const uint32_t avis = ANumeroAvisChefDEtablissement;
  SuppressionEnCascade(Xi(), avis, Controle::Supprimable, [&] {
    // Taken once: each deletion changes the index walked.
    const TypeListeCardinal infos = BaseTrv().XiInfosBrevetEleve()->NumerosInfosDAvis(avis);
    for (const uint32_t numero : infos.VersTableau()) Service<IServiceInfosBrevetEleve>()->Supprimer(numero);
  });
}

// The array forms and one-field setters, generated from the declaration.
#include "services/interfaces/ServiceTrv_AvisChefDEtablissement_Operations.inc"
