#include "services/school-life/ImplServiceTrv_SymptomeMedical.h"

#include "base/BaseXiTrv.h"
#include "services/framework/Archetypes.h"
#include "services/framework/CadreService.h"
#include "services/interfaces/ServiceTrv_PassageInfirmerie.h"
#include "tables/teaching/TableTrv_PassageInfirmerie.h"
#include "tables/teaching/TableTrv_SymptomeMedical.h"

MK_DEFINIR_CADRE_SERVICE(TServiceSymptomeMedical, IServiceSymptomeMedical, DescriptionServiceSymptomeMedical,
                         cMasqueClientsTrvEtVlm)

TXiSymptomeMedical& TServiceSymptomeMedical::Xi() const { return *BaseTrv().XiSymptomeMedical(); }

void TServiceSymptomeMedical::CreerSurModele(TypeSymptomeMedical& ASymptomeMedical, uint32_t& ANumeroCree) {
  ANumeroCree = Creation(Xi(), ASymptomeMedical);
}

void TServiceSymptomeMedical::Creer(const Chaine& ALibelle, uint32_t& ANumeroCree) {
  ANumeroCree =
      CreationInitialisee(Xi(), [&](TypeSymptomeMedical& ASymptomeMedical) { ASymptomeMedical.Libelle = ALibelle; });
}

void TServiceSymptomeMedical::ModifierLibelle(uint32_t ANumeroSymptomeMedical, const Chaine& ALibelle) {
  ModificationChamp(Xi(), ANumeroSymptomeMedical, &TypeSymptomeMedical::Libelle, ALibelle);
}

void TServiceSymptomeMedical::Supprimer(uint32_t ANumeroSymptomeMedical) {
  SuppressionEnCascade(Xi(), ANumeroSymptomeMedical, Controle::Supprimable, [&] {
    TCardinalDynArray passages;
    BaseTrv().XiPassageInfirmerie()->NumerosPassagesDeSymptomeMedical(ANumeroSymptomeMedical, passages);
    UnParUn<IServicePassageInfirmerie>(passages, [](IServicePassageInfirmerie& AService, uint32_t APassage) {
      AService.ModifierSymptomeMedical(APassage, 0);
    });
  });
}

IPtr<IResultat> TServiceSymptomeMedical::SupprimerTableau(TOpenArray<uint32_t> ATableauSymptomesMedicals,
                                                          TypeOptionOperationTableau AOption) {
  return OperationTableau(GenreTableau::Suppression, Comptage::Succes, Xi(), ATableauSymptomesMedicals, AOption,
                          [&](uint32_t ANumero) { Supprimer(ANumero); });
}
