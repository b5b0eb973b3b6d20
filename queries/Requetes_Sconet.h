#pragma once
// TRequetesSconet: the private identifier (IdPrv) of pupils and guardians in
// the exchanges with the ministry's pupil database, made unique in the base
// among the people of the same kind. Nothing is stored: callers keep what they
// are given. The tables are the base object's (not owned). Main thread only.
#include <cstdint>

#include "datacore/RequetesXi.h"

class TXiEleve;
class TXiResponsable;

class TRequetesSconet : public TRequetesXi {
  MK_CLASSE(TRequetesSconet);

 public:
  // No identifier.
  static constexpr int32_t cIdPrvAucun = -1;

  TRequetesSconet(TXiResponsable* AResponsables, TXiEleve* AEleves);

  // The stored IdPrv when it is below 100000 (AStocke set True); otherwise
  // (AStocke set False) a free identifier below 100000: the person's ident or
  // the stored value mod 100000 when free, else one drawn at random;
  // cIdPrvAucun when none is found. A missing person gives cIdPrvAucun and
  // leaves AStocke untouched.
  int32_t IdPrvResponsable(uint32_t ANumeroResponsable, bool& AStocke);
  int32_t IdPrvEleve(uint32_t ANumeroEleve, bool& AStocke);

 private:
  // No other guardian (only the first holder found counts) holds AIdPrv, nor
  // AIdPrv + 100000 when AIdPrv is below 100000.
  bool EstLibreResponsable(uint32_t AIdPrv, uint32_t ANumeroResponsable);
  // The same over every pupil holding the value.
  bool EstLibreEleve(uint32_t AIdPrv, uint32_t ANumeroEleve);

  TXiResponsable* FResponsables;
  TXiEleve* FEleves;
};
