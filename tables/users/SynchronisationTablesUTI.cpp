#include "tables/users/SynchronisationTablesUTI.h"

uint32_t TraduireNumeroParIdent(uint32_t ANumero, TXiClientServeur_* ASource, TXiClientServeur_* ACible) {
  if (ANumero == 0 || ASource == nullptr || ACible == nullptr) return 0;
  const uint32_t ident = ASource->GetIdentDeNumero(ANumero);
  if (ident == 0) return 0;
  return ACible->GetNumeroDIdent(ident);
}
