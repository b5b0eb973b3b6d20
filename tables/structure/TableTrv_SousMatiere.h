#pragma once
// The sub-subjects of a subject (the oral and written parts of a language,
// say): two sub-subjects of one subject never share a label. Sub-subject
// services (TableTrv_Service) designate them. Main thread only.
#include <cstdint>

#include "foundation/TypeListe.h"
#include "tables/common/ModeleTableTrv.h"

class TXiMatiere;

struct TypeSousMatiere {
  uint32_t Ident;
  uint32_t NumeroMatiereMere;
  Chaine Libelle;
};
MK_TYPEINFO_RECORD(TypeSousMatiere, MK_CHAMP(TypeSousMatiere, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeSousMatiere, NumeroMatiereMere, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeSousMatiere, Libelle, &TypeInfo_String));
MK_DECLARER_ARTICLE(TypeSousMatiere);

class TXiSousMatiere_Base : public TXiClientServeur<TypeSousMatiere> {
  MK_CLASSE(TXiSousMatiere_Base);

 public:
  explicit TXiSousMatiere_Base(TXiMatiere* AMatieres);

  void DeclarerReferences() override;

  TXiMatiere* FMatieres;
  TIndexComparaison<TypeSousMatiere>* FIndexMatiereLibelle;  // unique
  TIndexComparaison<TypeSousMatiere>* FIndexLibelle;         // non-unique
};

class TXiSousMatiere : public TXiSousMatiere_Base {
  MK_CLASSE(TXiSousMatiere);

 public:
  explicit TXiSousMatiere(TXiMatiere* AMatieres);

  // The sub-subject of the subject with that label as the index compares
  // (case ignored, accents kept); with ASansAccents, the first sub-subject at
  // or after (subject, unaccented label) when it belongs to the subject and
  // its label equals ALibelle ignoring case and diacritics. 0 when none.
  uint32_t NumeroSousMatiere(uint32_t ANumeroMatiere, const Chaine& ALibelle, bool ASansAccents);
  // The subject's sub-subjects in label order; empty when none.
  TypeListeCardinal NumerosSousMatieresDeMatiere(uint32_t ANumeroMatiere);
};
