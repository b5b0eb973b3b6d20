#pragma once
// The subjects taught in the establishment, each optionally attached to a
// meta-subject and to a discipline. A label and code pair is unique. One
// subject is reserved: the blank subject (empty label and code), which other
// tables use as a neutral value; the initial-articles manager finds or
// creates it and gives its number to the table, which then refuses to modify
// or delete it. A new subject takes its pupils per group from the forecast
// parameters at the moment it is initialised. Main thread only.
#include <cstdint>

#include "foundation/TypeListe.h"
#include "tables/common/ModeleTableTrv.h"
#include "tables/common/NumerosArticlesReserves.h"

class TParametresPrevisionnel;
class TXiDiscipline;
class TXiMetaMatiere;

// The colour of a new subject, and of a subject that does not exist.
inline constexpr int32_t cCouleurMatiereParDefaut = 0xC0C0C0;
// The sort value of a new subject (0x80000001).
inline constexpr int32_t cValeurTriMatiereParDefaut = -2147483647;

struct TypeMatiere {
  uint32_t Ident;
  Chaine Code;
  Chaine Libelle;
  Chaine LibelleLong;
  int32_t CouleurMatiere;      // colour value
  uint32_t NumeroMetaMatiere;  // 0 for none
  uint32_t NumeroDiscipline;   // 0 for none
  uint32_t EffectifParGroupe;  // pupils per group
  // Extracted from the administrative import.
  Boolean EstExtraite;
  int32_t ValeurTriMatiere;
  Boolean EstSpecialite;
  // A modern foreign language.
  Boolean EstLVE;
};
MK_TYPEINFO_RECORD(TypeMatiere, MK_CHAMP(TypeMatiere, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeMatiere, Code, &TypeInfo_String), MK_CHAMP(TypeMatiere, Libelle, &TypeInfo_String),
                   MK_CHAMP(TypeMatiere, LibelleLong, &TypeInfo_String),
                   MK_CHAMP(TypeMatiere, CouleurMatiere, &TypeInfo_Integer),
                   MK_CHAMP(TypeMatiere, NumeroMetaMatiere, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeMatiere, NumeroDiscipline, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeMatiere, EffectifParGroupe, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeMatiere, EstExtraite, &TypeInfo_Boolean),
                   MK_CHAMP(TypeMatiere, ValeurTriMatiere, &TypeInfo_Integer),
                   MK_CHAMP(TypeMatiere, EstSpecialite, &TypeInfo_Boolean),
                   MK_CHAMP(TypeMatiere, EstLVE, &TypeInfo_Boolean));
MK_DECLARER_ARTICLE(TypeMatiere);

class TXiMatiere_Base : public TXiClientServeur<TypeMatiere> {
  MK_CLASSE(TXiMatiere_Base);

 public:
  // AParametresPrevisionnel must not be null: every new subject reads it.
  TXiMatiere_Base(TParametresPrevisionnel* AParametresPrevisionnel, TXiMetaMatiere* AMetaMatieres,
                  TXiDiscipline* ADisciplines);

  void DeclarerReferences() override;

  // The subject of exactly this label and code, 0 when none.
  uint32_t NumeroMatiereDeLibelleEtCode(const Chaine& ALibelle, const Chaine& ACode);
  // The subjects that refer to the discipline / the meta-subject, in index
  // order.
  TypeListeCardinal GetMatieresDeDiscipline(uint32_t ANumeroDiscipline);
  TypeListeCardinal GetMatieresDeMetaMatiere(uint32_t ANumeroMetaMatiere);

  TParametresPrevisionnel* FParametresPrevisionnel;
  TXiMetaMatiere* FMetaMatieres;
  TXiDiscipline* FDisciplines;
  TIndexComparaison<TypeMatiere>* FIndexLibelleCode;          // unique
  TIndexComparaison<TypeMatiere>* FIndexCode;                 // non-unique
  TIndexComparaison<TypeMatiere>* FIndexCouleur;              // non-unique
  TIndexComparaison<TypeMatiere>* FIndexValeurTri;            // non-unique
  TIndexComparaison<TypeMatiere>* FIndexExtraiteValeurTri;    // non-unique
  TIndexComparaison<TypeMatiere>* FIndexMetaMatiere;          // non-unique
  TIndexComparaison<TypeMatiere>* FIndexExtraiteCodeLibelle;  // non-unique
  TIndexComparaison<TypeMatiere>* FIndexDiscipline;           // non-unique
};

class TXiMatiere : public TXiMatiere_Base {
  MK_CLASSE(TXiMatiere);

 public:
  TXiMatiere(TParametresPrevisionnel* AParametresPrevisionnel, TXiMetaMatiere* AMetaMatieres,
             TXiDiscipline* ADisciplines);

  // Colour 0xC0C0C0, sort value 0x80000001, no meta-subject, no discipline,
  // the forecast's default pupils per group, not extracted.
  void InitialiserArticle(TypeMatiere& AArticle) override;
  using TXiMatiere_Base::InitialiserArticle;
  // Every subject but the blank one.
  bool EstModifiable(uint32_t ANumero) override;
  bool EstSupprimable(uint32_t ANumero) override;

  // Both label and code are empty.
  static bool EstMatiereVide(const TypeMatiere& AArticle);
  // The blank subject's number, 0 until the initial-articles manager sets it
  // (and again once the table is cleared; a rollback gives back the value
  // it had when the transaction began).
  uint32_t GetNumeroMatiereVide() const { return FNumeroMatiereVide->Numero(); }
  void SetNumeroMatiereVide(uint32_t ANumero) { FNumeroMatiereVide->SetNumero(ANumero); }

  // Its meta-subject is not 0 and is the meta-subject "LV1".
  bool EstMatiereLV1(uint32_t ANumero);
  // The subject exists and is a modern foreign language.
  bool EstMatiereLVE(uint32_t ANumero) const;
  // Its meta-subject, 0 when the number designates nothing.
  uint32_t GetNumeroMetaMatiere(uint32_t ANumero) const;
  // Its code / label, empty when the number designates nothing.
  Chaine GetCode(uint32_t ANumero) const;
  Chaine GetLibelle(uint32_t ANumero) const;
  // 0xC0C0C0 for a number that designates nothing; the meta-subject's colour
  // when the subject has one (0xFFFF when that meta-subject is missing); its
  // own colour otherwise.
  int32_t GetCouleur(uint32_t ANumero) const;

  TNumerosArticlesReserves* FNumeroMatiereVide;  // owned by the table (a hook)
};
