#pragma once
// The MEF, the course-of-study modules: their national codes (the couple
// Code, Code2 is unique), labels, level, row in the administrative-import
// mirror, and head counts. A new MEF takes, as its pupils per class, the
// forecast settings' default number at that moment. The table restricts no
// change and has no built-in row. Main thread only.
#include <cstdint>

#include "tables/common/ModeleTableTrv.h"

class TParametresPrevisionnel;
class TXiMEFGEP;
class TXiNiveau;

struct TypeMEF {
  uint32_t Ident;
  Chaine Matricule;
  Chaine Code;
  Chaine Code2;
  Chaine Libelle;
  Chaine LibelleLong;
  uint32_t NumeroNiveau;  // TXiNiveau, 0 for none
  uint32_t NumeroMEFGEP;  // TXiMEFGEP, 0 for none
  uint32_t EffectifParClasse;
  uint32_t EffectifMEF;
  Boolean CreationManuelle;  // made by hand rather than imported
};
MK_TYPEINFO_RECORD(TypeMEF, MK_CHAMP(TypeMEF, Ident, &TypeInfo_Cardinal), MK_CHAMP(TypeMEF, Matricule, &TypeInfo_String),
                   MK_CHAMP(TypeMEF, Code, &TypeInfo_String), MK_CHAMP(TypeMEF, Code2, &TypeInfo_String),
                   MK_CHAMP(TypeMEF, Libelle, &TypeInfo_String), MK_CHAMP(TypeMEF, LibelleLong, &TypeInfo_String),
                   MK_CHAMP(TypeMEF, NumeroNiveau, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeMEF, NumeroMEFGEP, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeMEF, EffectifParClasse, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeMEF, EffectifMEF, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeMEF, CreationManuelle, &TypeInfo_Boolean));
MK_DECLARER_ARTICLE(TypeMEF);

class TXiMEF_Base : public TXiClientServeur<TypeMEF> {
  MK_CLASSE(TXiMEF_Base);

 public:
  // AParametresPrevisionnel must not be null: every new MEF reads it.
  TXiMEF_Base(TParametresPrevisionnel* AParametresPrevisionnel, TXiMEFGEP* AMEFGEP, TXiNiveau* ANiveaux);

  void DeclarerReferences() override;

  // The MEF with exactly these codes, 0 when none.
  uint32_t GetNumeroMEF(const Chaine& ACode, const Chaine& ACode2);
  // The MEF linked to that import-mirror MEF, in number order.
  TypeListeCardinal GetMEFsDeMEFGEP(uint32_t ANumeroMEFGEP);
  // The MEF of that level, in Code order.
  TypeListeCardinal GetMEFsDeNiveau(uint32_t ANumeroNiveau);

  TParametresPrevisionnel* FParametresPrevisionnel;
  TXiMEFGEP* FMEFGEP;
  TXiNiveau* FNiveaux;
  TIndexComparaison<TypeMEF>* FIndexCodeCode2;      // unique
  TIndexComparaison<TypeMEF>* FIndexMEFGEP;         // non-unique
  TIndexComparaison<TypeMEF>* FIndexLibelleLong;    // non-unique
  TIndexComparaison<TypeMEF>* FIndexNiveauCode;     // non-unique
};

class TXiMEF : public TXiMEF_Base {
  MK_CLASSE(TXiMEF);

 public:
  TXiMEF(TParametresPrevisionnel* AParametresPrevisionnel, TXiMEFGEP* AMEFGEP, TXiNiveau* ANiveaux);

  // The forecast settings' default number of pupils per class; the rest
  // empty, False or 0.
  void InitialiserArticle(TypeMEF& AArticle) override;
  using TXiMEF_Base::InitialiserArticle;

  // The MEF's level, 0 when the number designates no MEF.
  uint32_t GetNumeroNiveau(uint32_t ANumero);
};
