#include "services/administrative-import/ImplServiceTrv_ServiceGEP.h"

#include "base/BaseXiTrv.h"
#include "services/framework/Archetypes.h"
#include "services/framework/CadreService.h"
#include "services/interfaces/ServiceTrv_RelationCoursServiceGEP.h"
#include "tables/administrative-import/TableTrv_DisciplineGEP.h"
#include "tables/structure/TableTrv_EtablissementBase.h"
#include "tables/administrative-import/TableTrv_MatiereGEP.h"
#include "tables/administrative-import/TableTrv_ProfesseurGEP.h"
#include "tables/timetable/TableTrv_RelationCoursServiceGEP.h"
#include "tables/administrative-import/TableTrv_ServiceGEP.h"

MK_DEFINIR_CADRE_SERVICE(TServiceServiceGEP, IServiceServiceGEP, DescriptionServiceServiceGEP, cMasqueClientsTrvEtVlm)

TXiServiceGEP& TServiceServiceGEP::Xi() const { return *BaseTrv().XiServiceGEP(); }

void TServiceServiceGEP::CreerSurModele(TypeServiceGEP& AServiceGEP, uint32_t& ANumeroCree) {
  ANumeroCree = Creation(Xi(), AServiceGEP);
}

void TServiceServiceGEP::ModifierMatiereGEP(uint32_t ANumeroServiceGEP, uint32_t ANumeroMatiere) {
  BaseTrv().XiMatiereGEP()->VerifierArticleExiste(ANumeroMatiere, false);
  ModificationChampSansControle(Xi(), ANumeroServiceGEP, &TypeServiceGEP::NumeroMatiere, ANumeroMatiere);
}

void TServiceServiceGEP::ModifierProfesseurGEP(uint32_t ANumeroServiceGEP, uint32_t ANumeroProfesseur) {
  BaseTrv().XiProfesseurGEP()->VerifierArticleExiste(ANumeroProfesseur, true);
  ModificationChampSansControle(Xi(), ANumeroServiceGEP, &TypeServiceGEP::NumeroProfesseur, ANumeroProfesseur);
}

void TServiceServiceGEP::ModifierDisciplineGEP(uint32_t ANumeroServiceGEP, uint32_t ANumeroDiscipline) {
  BaseTrv().XiDisciplineGEP()->VerifierArticleExiste(ANumeroDiscipline, true);
  ModificationChampSansControle(Xi(), ANumeroServiceGEP, &TypeServiceGEP::NumeroDiscipline, ANumeroDiscipline);
}

void TServiceServiceGEP::ModifierEtablissement(uint32_t ANumeroServiceGEP, uint32_t ANumeroEtablissement) {
  BaseTrv().XiEtablissementBase()->VerifierArticleExiste(ANumeroEtablissement, false);
  ModificationChampSansControle(Xi(), ANumeroServiceGEP, &TypeServiceGEP::NumeroEtablissement, ANumeroEtablissement);
}

void TServiceServiceGEP::Supprimer(uint32_t ANumeroServiceGEP) {
  SuppressionEnCascade(Xi(), ANumeroServiceGEP, Controle::Existence, [&] {
    SupprimerLignes<IServiceRelationCoursServiceGEP>(
        BaseTrv().XiRelationCoursServiceGEP()->NumerosRelationsDeServiceGEP(ANumeroServiceGEP).VersTableau());
  });
}

// The array forms and one-field setters, generated from the declaration.
#include "services/interfaces/ServiceTrv_ServiceGEP_Operations.inc"
