#include "services/school-life/ImplServiceTrv_Media.h"

#include "base/BaseXiTrv.h"
#include "services/framework/Archetypes.h"
#include "services/framework/CadreService.h"
#include "services/interfaces/ServiceTrv_Communication.h"
#include "services/interfaces/ServiceTrv_SuiviAbsenceRetard.h"
#include "tables/school-life/TableTrv_Communication.h"
#include "tables/school-life/TableTrv_Media.h"
#include "tables/school-life/TableTrv_SuiviAbsenceRetard.h"

MK_DEFINIR_CADRE_SERVICE(TServiceMedia, IServiceMedia, DescriptionServiceMedia, cMasqueClientsTrvEtVlm)

TXiMedia& TServiceMedia::Xi() const { return *BaseTrv().XiMedia(); }

void TServiceMedia::Creer(const Chaine& ACode, const Chaine& ALibelle, bool AEnvoi, uint32_t& ANumeroCree) {
  ANumeroCree = CreationInitialisee(Xi(), [&](TypeMedia& AMedia) {
    AMedia.Code = ACode;
    AMedia.Libelle = ALibelle;
    AMedia.Envoi = Boolean(AEnvoi);
  });
}

void TServiceMedia::Supprimer(uint32_t ANumeroMedia) {
  SuppressionEnCascade(Xi(), ANumeroMedia, Controle::Supprimable, [&] {
    TXiCommunication& communications = *BaseTrv().XiCommunication();
    ReecritureParLigne(
        communications, communications.NumerosCommunicationsDeMedia(ANumeroMedia),
        [](TypeCommunication& ACommunication) { ACommunication.NumeroMedia = 0; },
        [&](uint32_t ANumero, TypeCommunication& ACommunication) {
          Service<IServiceCommunication>()->Modifier(ANumero, ACommunication);
        });
    TXiSuiviAbsenceRetard& suivis = *BaseTrv().XiSuiviAbsenceRetard();
    TCardinalDynArray envois;
    suivis.NumerosSuivisDeMediaEnvoi(ANumeroMedia, envois);
    for (const uint32_t suivi : envois) Service<IServiceSuiviAbsenceRetard>()->ModifierMedia(suivi, 0);
    TCardinalDynArray reponses;
    suivis.NumerosSuivisDeMediaReponse(ANumeroMedia, reponses);
    for (const uint32_t suivi : reponses) Service<IServiceSuiviAbsenceRetard>()->ModifierMediaDeReponse(suivi, 0);
  });
}

// The array forms and one-field setters, generated from the declaration.
#include "services/interfaces/ServiceTrv_Media_Operations.inc"
