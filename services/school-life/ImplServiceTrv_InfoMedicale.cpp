#include "services/school-life/ImplServiceTrv_InfoMedicale.h"

#include "base/BaseXiTrv.h"
#include "services/framework/Archetypes.h"
#include "services/framework/CadreService.h"
#include "services/interfaces/ServiceTrv_RelationDossierInfoMedical.h"
#include "tables/school-life/TableTrv_RelationDossierInfoMedical.h"

MK_DEFINIR_CADRE_SERVICE(TServiceInfoMedicale, IServiceInfoMedicale, DescriptionServiceInfoMedicale,
                         cMasqueClientsTrvEtVlm)

TXiInfoMedicale& TServiceInfoMedicale::Xi() const { return *BaseTrv().XiInfoMedicale(); }

void TServiceInfoMedicale::CreerSurModele(TypeInfoMedicale& AInfoMedicale, uint32_t& ANumeroCree) {
  ANumeroCree = Creation(Xi(), AInfoMedicale);
}

void TServiceInfoMedicale::Creer(TypeGenreInfoMedicale ATypeInfo, const Chaine& ALibelle, bool AAlimentaire,
                                 uint32_t& ANumeroCree) {
  ANumeroCree = CreationInitialisee(Xi(), [&](TypeInfoMedicale& AInfo) {
    AInfo.TypeInfo = ATypeInfo;
    AInfo.Libelle = ALibelle;
    AInfo.Alimentaire = AAlimentaire;
  });
}

void TServiceInfoMedicale::Supprimer(uint32_t ANumeroInfoMedicale) {
  const uint32_t info = ANumeroInfoMedicale;
  SuppressionEnCascade(Xi(), info, Controle::Supprimable, [&] {
    TCardinalDynArray relations;
    BaseTrv().XiRelationDossierInfoMedical()->NumerosRelationsDInfoMedicale(info, relations);
    Service<IServiceRelationDossierInfoMedical>()->SupprimerTableau(relations, OOT_AnnulerSiErreur);
  });
}

// The array forms and one-field setters, generated from the declaration.
#include "services/interfaces/ServiceTrv_InfoMedicale_Operations.inc"
