#include "services/meetings/ImplServiceTrv_HoraireSession.h"

#include "base/BaseXiTrv.h"
#include "services/framework/Archetypes.h"
#include "services/framework/CadreService.h"
#include "tables/meetings/TableTrv_HoraireSession.h"

MK_DEFINIR_CADRE_SERVICE(TServiceHoraireSession, IServiceHoraireSession, DescriptionServiceHoraireSession,
                         cMasqueClientsTrvEtVlm)

TXiHoraireSession& TServiceHoraireSession::Xi() const { return *BaseTrv().XiHoraireSession(); }

void TServiceHoraireSession::CreerSurModele(TypeHoraireSession& AHoraireSession, uint32_t& ANumeroCree) {
  ANumeroCree = Creation(Xi(), AHoraireSession);
}

void TServiceHoraireSession::Creer(uint32_t ANumeroSession, uint32_t APlaceDansJour, TypePositionPlage APositionPlage,
                                   TDateTime AHoraire, uint32_t& ANumeroCree) {
  ANumeroCree = CreationInitialisee(Xi(), [&](TypeHoraireSession& AHoraireSession) {
    AHoraireSession.NumeroSession = ANumeroSession;
    AHoraireSession.PlaceDansJour = APlaceDansJour;
    AHoraireSession.PositionPlage = APositionPlage;
    AHoraireSession.Horaire = AHoraire;
  });
}

void TServiceHoraireSession::Supprimer(uint32_t ANumeroHoraireSession) {
  Suppression(Xi(), ANumeroHoraireSession, Controle::Existence);
}

// The array forms and one-field setters, generated from the declaration.
#include "services/interfaces/ServiceTrv_HoraireSession_Operations.inc"
