#pragma once
// The divisions (and parts of divisions) of the administrative import file
// (GEP), with the file's own name, head count and ANFF code, their main
// teacher among the file's teachers, whether the import has processed them,
// their contract and the base establishment they belong to. A name is unique
// per base establishment and kind (division or part). A new row belongs to
// the principal base establishment and takes the built-in contract. No
// restriction, no built-in row. Main thread only.
#include <cstdint>

#include "tables/common/ModeleTableTrv.h"

class TXiContrat;
class TXiEtablissementBase;
class TXiProfesseurGEP;

struct TypeDivisionGEP {
  uint32_t Ident;
  // The division's name in the file.
  Chaine Nom;
  // Number of pupils.
  uint32_t Effectif;
  // A part of a division rather than a whole division.
  Boolean Partie;
  uint32_t NumeroProfPrincipal;  // 0 for none
  // The import has processed the row.
  Boolean Traite;
  Chaine ANFF;
  uint32_t NumeroEtablissementBase;
  uint32_t NumeroContrat;
};
MK_TYPEINFO_RECORD(TypeDivisionGEP, MK_CHAMP(TypeDivisionGEP, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeDivisionGEP, Nom, &TypeInfo_String),
                   MK_CHAMP(TypeDivisionGEP, Effectif, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeDivisionGEP, Partie, &TypeInfo_Boolean),
                   MK_CHAMP(TypeDivisionGEP, NumeroProfPrincipal, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeDivisionGEP, Traite, &TypeInfo_Boolean),
                   MK_CHAMP(TypeDivisionGEP, ANFF, &TypeInfo_String),
                   MK_CHAMP(TypeDivisionGEP, NumeroEtablissementBase, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeDivisionGEP, NumeroContrat, &TypeInfo_Cardinal));
MK_DECLARER_ARTICLE(TypeDivisionGEP);

class TXiDivisionGEP_Base : public TXiClientServeur<TypeDivisionGEP> {
  MK_CLASSE(TXiDivisionGEP_Base);

 public:
  // AContrats and AEtablissementsBase must not be null: every new row reads
  // the built-in contract and the principal base establishment.
  TXiDivisionGEP_Base(TXiContrat* AContrats, TXiProfesseurGEP* AProfesseurs, TXiEtablissementBase* AEtablissementsBase);

  void DeclarerReferences() override;

  // The division with exactly this triple, 0 when none.
  uint32_t NumeroDivisionGEPDeNom(uint32_t ANumeroEtablissementBase, bool APartie, const Chaine& ANom);
  // The first division, in the order of the (Partie, Nom) index, with this
  // name and kind, whatever its base establishment; 0 when none.
  uint32_t ChercherDivision(const Chaine& ANom, bool APartie);
  // Walks over the divisions of a contract or of a main teacher; the caller
  // stops when the field differs.
  void InitParcoursParContrat(uint32_t ANumero, TParcoursIndex& AParcours);
  void InitParcoursParProfPrincipal(uint32_t ANumero, TParcoursIndex& AParcours);

  TXiContrat* FContrats;
  TXiEtablissementBase* FEtablissementsBase;
  TXiProfesseurGEP* FProfesseurs;
  TIndexComparaison<TypeDivisionGEP>* FIndexEtablissementPartieNom;  // unique
  TIndexComparaison<TypeDivisionGEP>* FIndexPartieNom;               // non-unique
  TIndexComparaison<TypeDivisionGEP>* FIndexNumeroContrat;           // non-unique
  TIndexComparaison<TypeDivisionGEP>* FIndexNumeroProfPrincipal;     // non-unique
};

class TXiDivisionGEP : public TXiDivisionGEP_Base {
  MK_CLASSE(TXiDivisionGEP);

 public:
  TXiDivisionGEP(TXiContrat* AContrats, TXiProfesseurGEP* AProfesseurs, TXiEtablissementBase* AEtablissementsBase);

  // The principal base establishment and the built-in contract (each 0 when
  // there is none).
  void InitialiserArticle(TypeDivisionGEP& AArticle) override;
  using TXiDivisionGEP_Base::InitialiserArticle;
};
