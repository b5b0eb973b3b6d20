#pragma once
// The towns, each optionally in a department, with its official town code.
// A name is unique within a department; the same name may exist in several
// departments (and once without department). The table restricts no change
// and has no built-in row. Main thread only.
#include <cstdint>

#include "tables/common/ModeleTableTrv.h"

class TXiDepartement;

struct TypeVille {
  uint32_t Ident;
  Chaine Libelle;
  uint32_t NumeroDepartement;  // 0 for none
  Chaine CodeCommuneInsee;
};
MK_TYPEINFO_RECORD(TypeVille, MK_CHAMP(TypeVille, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeVille, Libelle, &TypeInfo_String),
                   MK_CHAMP(TypeVille, NumeroDepartement, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeVille, CodeCommuneInsee, &TypeInfo_String));
MK_DECLARER_ARTICLE(TypeVille);

class TXiVille_Base : public TXiClientServeur<TypeVille> {
  MK_CLASSE(TXiVille_Base);

 public:
  explicit TXiVille_Base(TXiDepartement* ADepartements);

  void DeclarerReferences() override;

  // The town of this name in this department (0: no department), through
  // the name index (which compares names ignoring case, not accents); 0 when
  // there is none.
  uint32_t ChercherVille(const Chaine& ALibelle, uint32_t ANumeroDepartement);
  // Starts a walk of the department index at that department; the caller
  // reads with ParcoursSuivantEtLire and stops when the department differs.
  void InitParcoursVillesDeDepartement(uint32_t ANumeroDepartement, TParcoursIndex& AParcours);
  // The town's name, empty when the number designates no town.
  Chaine GetLibelle(uint32_t ANumero);
  // The only town of that name, compared ignoring case and accents; 0 when
  // there is none or more than one, and, with ASansDepartement, when that
  // town has a department.
  uint32_t NumeroVilleDeLibelle(const Chaine& ALibelle, bool ASansDepartement);

  TXiDepartement* FDepartements;
  TIndexComparaison<TypeVille>* FIndexLibelleDepartement;  // unique
  TIndexComparaison<TypeVille>* FIndexDepartement;         // non-unique
};

class TXiVille : public TXiVille_Base {
  MK_CLASSE(TXiVille);

 public:
  explicit TXiVille(TXiDepartement* ADepartements);
};
