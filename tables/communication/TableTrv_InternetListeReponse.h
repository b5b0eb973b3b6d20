#pragma once
// The answers of the answer lists: a text, unique within its list, and a
// display rank. The elements of a pupil's chosen answers count the answers of
// the list in display-rank order, from 1. Main thread only.
#include <cstdint>

#include "foundation/TypeListe.h"
#include "tables/common/ModeleTableTrv.h"

class TXiInternetEnumere;

struct TypeInternetListeReponse {
  uint32_t Ident;
  uint32_t NumeroEnumere;  // TXiInternetEnumere, never 0
  uint32_t RangAffiche;
  Chaine Texte;
};
MK_TYPEINFO_RECORD(TypeInternetListeReponse, MK_CHAMP(TypeInternetListeReponse, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeInternetListeReponse, NumeroEnumere, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeInternetListeReponse, RangAffiche, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeInternetListeReponse, Texte, &TypeInfo_String));
MK_DECLARER_ARTICLE(TypeInternetListeReponse);

class TXiInternetListeReponse_Base : public TXiClientServeur<TypeInternetListeReponse> {
  MK_CLASSE(TXiInternetListeReponse_Base);

 public:
  explicit TXiInternetListeReponse_Base(TXiInternetEnumere* AEnumeres);

  // The list, 0 not allowed.
  void DeclarerReferences() override;

  TXiInternetEnumere* FEnumeres;
  TIndexComparaison<TypeInternetListeReponse>* FIndexEnumereRang;   // 1
  TIndexComparaison<TypeInternetListeReponse>* FIndexEnumereTexte;  // 2, unique
};

class TXiInternetListeReponse : public TXiInternetListeReponse_Base {
  MK_CLASSE(TXiInternetListeReponse);

 public:
  explicit TXiInternetListeReponse(TXiInternetEnumere* AEnumeres);

  // The answers of a list, ordered by text.
  TypeListeCardinal NumerosReponsesDEnumere(uint32_t ANumeroEnumere);
  // The answers of a list in display order (equal ranks by article number).
  TypeListeCardinal NumerosReponsesDEnumereParRang(uint32_t ANumeroEnumere);
};
