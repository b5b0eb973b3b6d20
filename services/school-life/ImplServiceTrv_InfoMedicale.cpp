#include "services/school-life/ImplServiceTrv_InfoMedicale.h"

#include "base/BaseXiTrv.h"
#include "services/framework/Archetypes.h"
#include "services/framework/CadreService.h"
#include "services/interfaces/ServiceTrv_RelationDossierInfoMedical.h"
#include "tables/teaching/TableTrv_RelationDossierInfoMedical.h"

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

void TServiceInfoMedicale::ModifierLibelle(uint32_t ANumeroInfoMedicale, const Chaine& ALibelle) {
  ModificationChamp(Xi(), ANumeroInfoMedicale, &TypeInfoMedicale::Libelle, ALibelle);
}

void TServiceInfoMedicale::ModifierOrigineCreation(uint32_t ANumeroInfoMedicale,
                                                   TypeOrigineCreationInfoMedicale AOrigineCreation) {
  ModificationChamp(Xi(), ANumeroInfoMedicale, &TypeInfoMedicale::OrigineCreation, AOrigineCreation);
}

void TServiceInfoMedicale::ModifierAlimentaire(uint32_t ANumeroInfoMedicale, bool AAlimentaire) {
  ModificationChamp(Xi(), ANumeroInfoMedicale, &TypeInfoMedicale::Alimentaire, Boolean(AAlimentaire));
}

void TServiceInfoMedicale::Supprimer(uint32_t ANumeroInfoMedicale) {
  const uint32_t info = ANumeroInfoMedicale;
  SuppressionEnCascade(Xi(), info, Controle::Supprimable, [&] {
    TCardinalDynArray relations;
    BaseTrv().XiRelationDossierInfoMedical()->NumerosRelationsDInfoMedicale(info, relations);
    Service<IServiceRelationDossierInfoMedical>()->SupprimerTableau(relations, OOT_AnnulerSiErreur);
  });
}

IPtr<IResultat> TServiceInfoMedicale::SupprimerTableau(TOpenArray<uint32_t> ATableauInfosMedicales,
                                                       TypeOptionOperationTableau AOption) {
  return OperationTableau(GenreTableau::Suppression, Comptage::Succes, Xi(), ATableauInfosMedicales, AOption,
                          [&](uint32_t ANumero) { Supprimer(ANumero); });
}
