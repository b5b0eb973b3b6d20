#include "services/school-life/ImplServiceTrv_Communication.h"

#include "base/BaseXiTrv.h"
#include "services/framework/Archetypes.h"
#include "services/framework/CadreService.h"
#include "services/interfaces/ServiceTrv_ElementDossier.h"
#include "tables/school-life/TableTrv_Communication.h"
#include "tables/school-life/TableTrv_ElementDossier.h"
#include "tables/communication/TableTrv_LettreEnvoyee.h"
#include "tables/communication/TableTrv_SMSType.h"

MK_DEFINIR_CADRE_SERVICE(TServiceCommunication, IServiceCommunication, DescriptionServiceCommunication,
                         cMasqueClientsTrvEtVlm)

TXiCommunication& TServiceCommunication::Xi() const { return *BaseTrv().XiCommunication(); }

void TServiceCommunication::Creer(TypeCommunication& ACommunication, uint32_t& ANumeroCree) {
  ANumeroCree = Creation(Xi(), ACommunication);
}

void TServiceCommunication::Modifier(uint32_t ANumeroCommunication, TypeCommunication& ACommunication) {
  RemplacementSurModele(Xi(), ANumeroCommunication, ACommunication);
}

void TServiceCommunication::ModifierLettreEnvoyee(uint32_t ANumeroCommunication, uint32_t ANumeroLettreEnvoyee) {
  BaseTrv().XiLettreEnvoyee()->VerifierArticleExiste(ANumeroLettreEnvoyee, true);
  ModificationChampSansControle(Xi(), ANumeroCommunication, &TypeCommunication::NumeroLettreEnvoyee,
                                ANumeroLettreEnvoyee);
}

void TServiceCommunication::ModifierSMSType(uint32_t ANumeroCommunication, uint32_t ANumeroSMSType) {
  BaseTrv().XiSMSType()->VerifierArticleExiste(ANumeroSMSType, true);
  ModificationChampSansControle(Xi(), ANumeroCommunication, &TypeCommunication::NumeroSMSType, ANumeroSMSType);
}

void TServiceCommunication::Supprimer(uint32_t ANumeroCommunication) {
  SuppressionEnCascade(Xi(), ANumeroCommunication, Controle::Existence, [&] {
    Service<IServiceElementDossier>()->SupprimerTableau(
        BaseTrv().XiElementDossier()->NumerosElementsDElement(ANumeroCommunication, GE_Communication),
        OOT_AnnulerSiErreur);
  });
}

IPtr<IResultat> TServiceCommunication::SupprimerToutes(TypeOptionOperationTableau AOption) {
  return SupprimerTableau(NumerosArticles(Xi()), AOption);
}

// The array forms and one-field setters, generated from the declaration.
#include "services/interfaces/ServiceTrv_Communication_Operations.inc"
