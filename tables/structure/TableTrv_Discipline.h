#pragma once
// The disciplines: a teacher's subject speciality, by code (unique) and
// label, optionally linked to a discipline of the administrative import.
// The table restricts no change and has no built-in row. Main thread only.
#include <cstdint>

#include "tables/common/ModeleTableTrv.h"

class TXiDisciplineGEP;

struct TypeDiscipline {
  uint32_t Ident;
  // The code of the discipline.
  Chaine Nom;
  uint32_t NumeroDisciplineGEP;
  Chaine Libelle;
};
MK_TYPEINFO_RECORD(TypeDiscipline, MK_CHAMP(TypeDiscipline, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeDiscipline, Nom, &TypeInfo_String),
                   MK_CHAMP(TypeDiscipline, NumeroDisciplineGEP, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeDiscipline, Libelle, &TypeInfo_String));
MK_DECLARER_ARTICLE(TypeDiscipline);

class TXiDiscipline_Base : public TXiClientServeur<TypeDiscipline> {
  MK_CLASSE(TXiDiscipline_Base);

 public:
  explicit TXiDiscipline_Base(TXiDisciplineGEP* ADisciplinesGEP);

  // "NumeroDisciplineGEP" -> the administrative-import disciplines, 0 allowed.
  void DeclarerReferences() override;

  // The discipline whose code equals ANom as the code index compares (case
  // ignored), 0 when none.
  uint32_t NumeroDisciplineDeNom(const Chaine& ANom);
  // A walk over the disciplines linked to that administrative-import
  // discipline (the caller stops when NumeroDisciplineGEP differs); True
  // when there is at least one.
  bool InitParcoursParDisciplineGEP(uint32_t ANumero, TParcoursIndex& AParcours);

  TXiDisciplineGEP* FDisciplinesGEP;
  TIndexComparaison<TypeDiscipline>* FIndexNom;                  // unique
  TIndexComparaison<TypeDiscipline>* FIndexNumeroDisciplineGEP;  // non-unique
  TIndexComparaison<TypeDiscipline>* FIndexLibelle;              // non-unique
  TIndexComparaison<TypeDiscipline>* FIndexLibelleNom;           // non-unique
};

class TXiDiscipline : public TXiDiscipline_Base {
  MK_CLASSE(TXiDiscipline);

 public:
  explicit TXiDiscipline(TXiDisciplineGEP* ADisciplinesGEP);

  // Zeroes: an empty code, no administrative-import discipline.
  void InitialiserArticle(TypeDiscipline& AArticle) override;
  using TXiDiscipline_Base::InitialiserArticle;

  // The discipline with an empty code, 0 when none.
  uint32_t GetDisciplineSansNom();
};
