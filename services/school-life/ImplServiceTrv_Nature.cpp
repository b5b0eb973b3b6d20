#include "services/school-life/ImplServiceTrv_Nature.h"

#include "base/BaseXiTrv.h"
#include "services/framework/Archetypes.h"
#include "tables/school-life/TableTrv_Nature.h"

MK_DEFINIR_MEMBRE_MOTIFS_ET_NATURES(TServiceNature, IServiceNature, DescriptionServiceNature, Nature)

TXiNature& TServiceNature::Xi() const { return *BaseTrv().XiNature(); }

void TServiceNature::CreerSurModele(TypeNature& ANature, uint32_t& ANumeroCree) {
  ANumeroCree = Creation(Xi(), ANature);
}

void TServiceNature::Creer(const Chaine& ALibelle, uint32_t& ANumeroCree) {
  ANumeroCree = CreationInitialisee(Xi(), [&](TypeNature& ANature) { ANature.Libelle = ALibelle; });
}

void TServiceNature::Modifier(uint32_t ANumeroNature, TypeNature& ANature) {
  RemplacementSurModele(Xi(), ANumeroNature, ANature);
}

void TServiceNature::Supprimer(uint32_t ANumeroNature) { SuppressionMembre(ANumeroNature); }

IPtr<IResultat> TServiceNature::SupprimerTableau(TOpenArray<uint32_t> ATableauNatures,
                                                 TypeOptionOperationTableau AOption) {
  return SuppressionTableau(ATableauNatures, AOption);
}
