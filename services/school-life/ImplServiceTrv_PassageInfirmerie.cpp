#include "services/school-life/ImplServiceTrv_PassageInfirmerie.h"

#include "base/BaseXiTrv.h"
#include "services/framework/Archetypes.h"
#include "services/framework/CadreService.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/school-life/TableTrv_ActeMedical.h"
#include "tables/school-life/TableTrv_PassageInfirmerie.h"
#include "tables/school-life/TableTrv_SymptomeMedical.h"

MK_DEFINIR_CADRE_SERVICE(TServicePassageInfirmerie, IServicePassageInfirmerie, DescriptionServicePassageInfirmerie,
                         cMasqueClientsTrvEtVlm)

TXiPassageInfirmerie& TServicePassageInfirmerie::Xi() const { return *BaseTrv().XiPassageInfirmerie(); }

void TServicePassageInfirmerie::CreerSurModele(TypePassageInfirmerie& APassageInfirmerie, uint32_t& ANumeroCree) {
  ANumeroCree = Creation(Xi(), APassageInfirmerie);
}

void TServicePassageInfirmerie::ModifierAccompagnateur(uint32_t ANumeroPassageInfirmerie,
                                                       uint32_t ANumeroAccompagnateur) {
  BaseTrv().XiEleve()->VerifierArticleExiste(ANumeroAccompagnateur, true);
  ModificationChampSansControle(Xi(), ANumeroPassageInfirmerie, &TypePassageInfirmerie::NumeroAccompagnateur,
                                ANumeroAccompagnateur);
}

void TServicePassageInfirmerie::ModifierSymptomeMedical(uint32_t ANumeroPassageInfirmerie,
                                                        uint32_t ANumeroSymptomeMedical) {
  BaseTrv().XiSymptomeMedical()->VerifierArticleExiste(ANumeroSymptomeMedical, true);
  ModificationChampSansControle(Xi(), ANumeroPassageInfirmerie, &TypePassageInfirmerie::NumeroSymptomeMedical,
                                ANumeroSymptomeMedical);
}

void TServicePassageInfirmerie::ModifierActeMedical(uint32_t ANumeroPassageInfirmerie, uint32_t ANumeroActeMedical) {
  BaseTrv().XiActeMedical()->VerifierArticleExiste(ANumeroActeMedical, true);
  ModificationChampSansControle(Xi(), ANumeroPassageInfirmerie, &TypePassageInfirmerie::NumeroActeMedical,
                                ANumeroActeMedical);
}

void TServicePassageInfirmerie::Supprimer(uint32_t ANumeroPassageInfirmerie) {
  Suppression(Xi(), ANumeroPassageInfirmerie, Controle::Existence);
}

// The array forms and one-field setters, generated from the declaration.
#include "services/interfaces/ServiceTrv_PassageInfirmerie_Operations.inc"
