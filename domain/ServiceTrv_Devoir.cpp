#include "domain/ServiceTrv_Devoir.h"

#include "base/BaseXiTrv.h"
#include "base/BaseXiVlm.h"
#include "datacore/ListeProxiesServicesInvocables.h"
#include "domain/AppelService.h"
#include "domain/OutilsCurseur.h"
#include "services/interfaces/ServiceTrv_Devoir.h"
#include "services/interfaces/ServiceTrv_RelationDevoirService.h"
#include "tables/marks/TableTrv_Devoir.h"
#include "tables/marks/TableTrv_RelationDevoirService.h"

namespace {

uint32_t DevoirCourantAppel() {
  TBaseXiTrv* base = BaseXiVlm::BaseXiCourante();
  return base != nullptr ? OutilsCurseur::NumeroCourant(base->XiDevoir()) : 0;
}

uint32_t LienCourantAppel() {
  TBaseXiTrv* base = BaseXiVlm::BaseXiCourante();
  return base != nullptr ? OutilsCurseur::NumeroCourant(base->XiRelationDevoirService()) : 0;
}

template <class TOperation>
bool AppelerDevoir(const char16_t* ANom, TOperation&& AOperation) {
  return AppelService::Appeler(AppelService::ListeServicesCourante(), ServiceTrv_Devoir::ServiceDevoir, ANom,
                               std::forward<TOperation>(AOperation));
}

template <class TOperation>
bool AppelerLien(const char16_t* ANom, TOperation&& AOperation) {
  return AppelService::Appeler(AppelService::ListeServicesCourante(),
                               ServiceTrv_RelationDevoirService::ServiceRelationDevoirService, ANom,
                               std::forward<TOperation>(AOperation));
}

}  // namespace

namespace ServiceTrv_Devoir {

bool ModifierServiceDevoir(uint32_t ANumeroDevoir, uint32_t ANumeroService) {
  return AppelerDevoir(u"ServiceTrv_Devoir.ModifierServiceDevoir",
                       [&](IServiceDevoir& S) { S.ModifierService(ANumeroDevoir, ANumeroService); });
}
bool ModifierServiceDevoirCourant(uint32_t ANumeroService) {
  return ModifierServiceDevoir(DevoirCourantAppel(), ANumeroService);
}

bool ModifierModificationClient(uint32_t ANumeroDevoir, bool AValeur) {
  return AppelerDevoir(u"ServiceTrv_Devoir.ModifierModificationClient",
                       [&](IServiceDevoir& S) { S.ModifierModificationClient(ANumeroDevoir, AValeur); });
}
bool ModifierModificationClientCourant(bool AValeur) { return ModifierModificationClient(DevoirCourantAppel(), AValeur); }

bool SupprimerDevoir(uint32_t ANumeroDevoir) {
  return AppelerDevoir(u"ServiceTrv_Devoir.SupprimerDevoir", [&](IServiceDevoir& S) { S.Supprimer(ANumeroDevoir); });
}
bool SupprimerDevoirCourant() { return SupprimerDevoir(DevoirCourantAppel()); }

bool SupprimerDevoirs(TOpenArray<uint32_t> ATableau) {
  return AppelService::AppelerTableau(
      AppelService::ListeServicesCourante(), ServiceDevoir, u"ServiceTrv_Devoir.SupprimerDevoirs", ATableau,
      [&](IServiceDevoir& S) { return S.SupprimerTableau(ATableau, OOT_ContinuerSiErreur); });
}

}  // namespace ServiceTrv_Devoir

namespace ServiceTrv_RelationDevoirService {

bool AffecterDevoirAuService(uint32_t ANumeroDevoir, uint32_t ANumeroService, uint32_t APeriodePrincipale,
                             uint32_t APeriodeSecondaire) {
  uint32_t cree = 0;
  const bool ok = AppelerLien(u"ServiceTrv_RelationDevoirService.AffecterDevoirAuService",
                              [&](IServiceRelationDevoirService& S) {
                                S.AffecterDevoirAuService(ANumeroDevoir, ANumeroService, APeriodePrincipale,
                                                          APeriodeSecondaire, cree);
                              });
  TBaseXiTrv* base = BaseXiVlm::BaseXiCourante();
  if (ok && cree != 0 && base != nullptr) base->XiRelationDevoirService()->GestionCourant()->Acceder(cree);
  return ok;
}

bool ModifierServiceLien(uint32_t ANumeroLien, uint32_t ANumeroService) {
  return AppelerLien(u"ServiceTrv_RelationDevoirService.ModifierServiceLien",
                     [&](IServiceRelationDevoirService& S) { S.ModifierService(ANumeroLien, ANumeroService); });
}
bool ModifierServiceLienCourant(uint32_t ANumeroService) { return ModifierServiceLien(LienCourantAppel(), ANumeroService); }

bool DetruireLien(uint32_t ANumeroLien) {
  return AppelerLien(u"ServiceTrv_RelationDevoirService.DetruireLien",
                     [&](IServiceRelationDevoirService& S) { S.Detruire(ANumeroLien); });
}
bool DetruireLienCourant() { return DetruireLien(LienCourantAppel()); }

}  // namespace ServiceTrv_RelationDevoirService
