#include "services/internships/ImplServiceTrv_Metier.h"

#include "base/BaseXiTrv.h"
#include "services/framework/Archetypes.h"
#include "services/framework/CadreService.h"
#include "services/interfaces/ServiceTrv_RelationEntrepriseMetier.h"
#include "tables/teaching/TableTrv_Metier.h"
#include "tables/teaching/TableTrv_RelationEntrepriseMetier.h"

MK_DEFINIR_CADRE_SERVICE(TServiceMetier, IServiceMetier, DescriptionServiceMetier, cMasqueClientsTrvEtVlm)

TXiMetier& TServiceMetier::Xi() const { return *BaseTrv().XiMetier(); }

void TServiceMetier::CreerSurModele(TypeMetier& AMetier, uint32_t& ANumeroCree) {
  ANumeroCree = Creation(Xi(), AMetier);
}

void TServiceMetier::Creer(const Chaine& ALibelle, uint32_t& ANumeroCree) {
  ANumeroCree = CreationInitialisee(Xi(), [&](TypeMetier& AMetier) { AMetier.Libelle = ALibelle; });
}

void TServiceMetier::ModifierLibelle(uint32_t ANumeroMetier, const Chaine& ALibelle) {
  ModificationChamp(Xi(), ANumeroMetier, &TypeMetier::Libelle, ALibelle);
}

void TServiceMetier::Supprimer(uint32_t ANumeroMetier) {
  SuppressionEnCascade(Xi(), ANumeroMetier, Controle::Supprimable, [&] {
    TCardinalDynArray relations;
    BaseTrv().XiRelationEntrepriseMetier()->NumerosRelationsDeMetier(ANumeroMetier, relations);
    Service<IServiceRelationEntrepriseMetier>()->SupprimerTableau(relations, OOT_AnnulerSiErreur);
  });
}

IPtr<IResultat> TServiceMetier::SupprimerTableau(TOpenArray<uint32_t> ATableauMetier,
                                                 TypeOptionOperationTableau AOption) {
  return OperationTableau(GenreTableau::Suppression, Comptage::Succes, Xi(), ATableauMetier, AOption,
                          [&](uint32_t ANumero) { Supprimer(ANumero); });
}
