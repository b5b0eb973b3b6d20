#pragma once
// Reads shared by the credential queries of the six populations: every people
// table keeps a person's credentials in the same fields and finds the people
// of a credential with one finder per kind. Included by .cpp files only.
#include <cstdint>
#include <type_traits>

#include "foundation/TypeListe.h"
#include "platform/TableauDynamique.h"
#include "tables/people/TableTrv_Authentifiant.h"

namespace authentifiants {

// The credential of that kind in the person's row; 0 for no row, and for the
// sibling grade book kind in a population whose rows have no field for it.
template <class TFiche>
uint32_t NumeroAuthentifiantDeFiche(const TFiche* AIndividu, TypeGenreAuthentifiant AGenre) {
  if (AIndividu == nullptr) return 0;
  switch (AGenre) {
    case GAut_Tarvik:
      return AIndividu->NumeroAuthentifiant;
    case GAut_ENT:
      return AIndividu->NumeroAuthentifiantENT;
    case GAut_CAS:
      return AIndividu->NumeroAuthentifiantCAS;
    case GAut_Tessarin:
      if constexpr (requires { AIndividu->NumeroAuthentifiantTessarin; })
        return AIndividu->NumeroAuthentifiantTessarin;
      else
        return 0;
  }
  return 0;
}

// A credential shared by several people designates none of them.
inline uint32_t SeulIndividu(const TypeListeCardinal& AIndividus) {
  return AIndividus.Count() == 1 ? AIndividus.Element(0) : 0;
}
inline uint32_t SeulIndividu(const TCardinalDynArray& AIndividus) {
  return AIndividus.Length() == 1 ? AIndividus[0] : 0;
}

// The one person whose credential field of that kind holds ANumeroAuthentifiant,
// found by the table's finder for that kind; 0 unless exactly one does, and 0
// for a kind the population has no finder for (ATessarin left null). The
// finders may be declared on a base of the table's class.
template <class TTable, class TListe>
uint32_t IndividuDAuthentifiant(std::type_identity_t<TTable>& ATable, uint32_t ANumeroAuthentifiant,
                                TypeGenreAuthentifiant AGenre, TListe (TTable::*APropre)(uint32_t),
                                TListe (TTable::*AENT)(uint32_t), TListe (TTable::*ACAS)(uint32_t),
                                TListe (TTable::*ATessarin)(uint32_t) = nullptr) {
  TListe (TTable::*chercheur)(uint32_t) = nullptr;
  switch (AGenre) {
    case GAut_Tarvik:
      chercheur = APropre;
      break;
    case GAut_ENT:
      chercheur = AENT;
      break;
    case GAut_CAS:
      chercheur = ACAS;
      break;
    case GAut_Tessarin:
      chercheur = ATessarin;
      break;
  }
  return chercheur == nullptr ? 0 : SeulIndividu((ATable.*chercheur)(ANumeroAuthentifiant));
}

}  // namespace authentifiants
