#pragma once
// The progressions: a teacher's plan of teaching for a subject and a level
// (both required), with a title and a free reference. Once a base is read,
// a progression may not be on the empty subject. No restriction.
// Main thread only.
#include <cstdint>

#include "platform/TableauDynamique.h"
#include "tables/common/ModeleTableTrv.h"

class TXiMatiere;
class TXiNiveau;

struct TypeProgression {
  uint32_t Ident;
  Chaine Titre;
  uint32_t NumeroNiveau;
  uint32_t NumeroMatiere;
  Chaine ReferenceBO;  // free text
};
MK_TYPEINFO_RECORD(TypeProgression, MK_CHAMP(TypeProgression, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeProgression, Titre, &TypeInfo_String),
                   MK_CHAMP(TypeProgression, NumeroNiveau, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeProgression, NumeroMatiere, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeProgression, ReferenceBO, &TypeInfo_String));
MK_DECLARER_ARTICLE(TypeProgression);

class TXiProgression_Base : public TXiClientServeur<TypeProgression> {
  MK_CLASSE(TXiProgression_Base);

 public:
  TXiProgression_Base(TXiMatiere* AMatieres, TXiNiveau* ANiveaux);

  void DeclarerReferences() override;
  // The empty subject.
  void DeclarerValeursInterdites() override;

  TXiMatiere* FMatieres;
  TXiNiveau* FNiveaux;
  TIndexComparaison<TypeProgression>* FIndexTitre;  // (Titre, NumeroNiveau, NumeroMatiere)
  TIndexComparaison<TypeProgression>* FIndexNiveauMatiere;
  TIndexComparaison<TypeProgression>* FIndexMatiere;
};

class TXiProgression : public TXiProgression_Base {
  MK_CLASSE(TXiProgression);

 public:
  TXiProgression(TXiMatiere* AMatieres, TXiNiveau* ANiveaux);

  TCardinalDynArray NumerosProgressionsDeMatiere(uint32_t ANumeroMatiere);
  // The progressions of a level, by subject.
  TCardinalDynArray NumerosProgressionsDeNiveau(uint32_t ANumeroNiveau);
  TCardinalDynArray NumerosProgressionsDeNiveauEtMatiere(uint32_t ANumeroNiveau, uint32_t ANumeroMatiere);
  // 0 when the progression does not exist.
  uint32_t NumeroMatiereDeProgression(uint32_t ANumero);
};
