#include "services/school-life/ImplServiceTrv_SymptomeMedical.h"

#include "base/BaseXiTrv.h"
#include "services/framework/Archetypes.h"
#include "services/framework/CadreService.h"
#include "services/interfaces/ServiceTrv_PassageInfirmerie.h"
#include "tables/school-life/TableTrv_PassageInfirmerie.h"
#include "tables/school-life/TableTrv_SymptomeMedical.h"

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

void TServiceSymptomeMedical::Supprimer(uint32_t ANumeroSymptomeMedical) {
  SuppressionEnCascade(Xi(), ANumeroSymptomeMedical, Controle::Supprimable, [&] {
    TCardinalDynArray passages;
    BaseTrv().XiPassageInfirmerie()->NumerosPassagesDeSymptomeMedical(ANumeroSymptomeMedical, passages);
    UnParUn<IServicePassageInfirmerie>(passages, [](IServicePassageInfirmerie& AService, uint32_t APassage) {
      AService.ModifierSymptomeMedical(APassage, 0);
    });
  });
}

// The array forms and one-field setters, generated from the declaration.
#include "services/interfaces/ServiceTrv_SymptomeMedical_Operations.inc"
