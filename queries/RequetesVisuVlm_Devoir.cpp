#include "queries/RequetesVisuVlm_Devoir.h"

#include <cmath>

#include "platform/DateHeure.h"
#include "platform/Format.h"
#include "queries/RequetesVisu_Service.h"
#include "queries/RessourcesRequetes.h"
#include "tables/marks/TableTrv_Devoir.h"

MK_DEFINIR_CLASSE(TRequetesVisuDevoir, TRequetesVisu, nullptr)

TRequetesVisuDevoir::TRequetesVisuDevoir(TXiDevoir* ADevoirs, TRequetesVisuService* ARequetesVisuService)
    : FDevoirs(ADevoirs), FRequetesVisuService(ARequetesVisuService) {}

Chaine TRequetesVisuDevoir::DescriptionDevoir(uint32_t ANumeroDevoir) const {
  const TypeDevoir* devoir = RecordSiExiste(*FDevoirs, ANumeroDevoir);
  if (devoir == nullptr) return Format(LoadResString(rsDevoirInexistant), {ANumeroDevoir});
  return Format(LoadResString(rsDescriptionDevoir),
                {devoir->Ident, FRequetesVisuService->LibelleCompletService(devoir->NumeroService),
                 DateCreationDevoir(ANumeroDevoir)});
}

Chaine TRequetesVisuDevoir::DateCreationDevoir(uint32_t ANumeroDevoir) const {
  const TypeDevoir* devoir = RecordSiExiste(*FDevoirs, ANumeroDevoir);
  if (devoir == nullptr || !(std::trunc(devoir->DateCreation) > 0)) return Chaine();
  return FormatDateTime(LoadResString(rsFormatDateCreationDevoir), devoir->DateCreation);
}
