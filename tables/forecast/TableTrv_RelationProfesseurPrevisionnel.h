#pragma once
// The groupings of forecast teacher entries: a parent entry and one of its
// children, an entry being the child of at most one parent, so that the
// links form trees. The walks below a parent guard against a cycle, which
// is no valid state but may come from outside. Main thread only.
#include <cstdint>

#include "foundation/TypeEnsemble.h"
#include "foundation/TypeListe.h"
#include "platform/TableauDynamique.h"
#include "tables/common/ModeleTableTrv.h"

class TXiProfesseurPrevisionnel;

struct TypeRelationProfesseurPrevisionnel {
  uint32_t Ident;
  uint32_t NumeroPere;  // TXiProfesseurPrevisionnel
  uint32_t NumeroFils;  // TXiProfesseurPrevisionnel
};
MK_TYPEINFO_RECORD(TypeRelationProfesseurPrevisionnel,
                   MK_CHAMP(TypeRelationProfesseurPrevisionnel, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeRelationProfesseurPrevisionnel, NumeroPere, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeRelationProfesseurPrevisionnel, NumeroFils, &TypeInfo_Cardinal));
MK_DECLARER_ARTICLE(TypeRelationProfesseurPrevisionnel);

class TXiRelationProfesseurPrevisionnel_Base : public TXiClientServeur<TypeRelationProfesseurPrevisionnel> {
  MK_CLASSE(TXiRelationProfesseurPrevisionnel_Base);

 public:
  explicit TXiRelationProfesseurPrevisionnel_Base(TXiProfesseurPrevisionnel* AProfesseursPrevisionnels);

  // Parent and child not null.
  void DeclarerReferences() override;

  // The link whose child is the entry, 0 when none.
  uint32_t NumeroRelationDeFils(uint32_t ANumeroFils);
  // Every existing entry below the parent, at any depth, ascending; a link
  // to a missing entry is skipped with everything below it.
  TCardinalDynArray NumerosDescendants(uint32_t ANumeroPere);
  // Every link of the subtree below the parent, whether its child exists
  // or not.
  void NumerosRelationsDescendantes(uint32_t ANumeroPere, TypeEnsembleCardinal& AEnsemble);

  TXiProfesseurPrevisionnel* FProfesseursPrevisionnels;
  TIndexComparaison<TypeRelationProfesseurPrevisionnel>* FIndexPereFils;  // unique
  TIndexComparaison<TypeRelationProfesseurPrevisionnel>* FIndexFils;      // unique

 private:
  void AjouterDescendants(uint32_t ANumeroPere, TypeEnsembleCardinal& ADescendants, TypeEnsembleCardinal& AVus);
  void AjouterRelationsDescendantes(uint32_t ANumeroPere, TypeEnsembleCardinal& ARelations,
                                    TypeEnsembleCardinal& AVus);
};

class TXiRelationProfesseurPrevisionnel : public TXiRelationProfesseurPrevisionnel_Base {
  MK_CLASSE(TXiRelationProfesseurPrevisionnel);

 public:
  explicit TXiRelationProfesseurPrevisionnel(TXiProfesseurPrevisionnel* AProfesseursPrevisionnels);

  bool EstFils(uint32_t ANumero);
  // The entry itself when it is nobody's child.
  uint32_t NumeroPereDe(uint32_t ANumero);
  // The entries of the teacher, as wished or proposed, in the order of the
  // entries' index; without AAvecFils the children of a grouping are left
  // out.
  TypeListeCardinal NumerosPrevisionnelsDeProfesseurSouhaite(uint32_t ANumeroProfesseur, bool AAvecFils);
  TypeListeCardinal NumerosPrevisionnelsDeProfesseurPropose(uint32_t ANumeroProfesseur, bool AAvecFils);
  // The same, keeping only the entries whose teacher must belong to the
  // discipline.
  TypeListeCardinal NumerosPrevisionnelsDeProfesseurProposeDeLaDiscipline(uint32_t ANumeroProfesseur,
                                                                        bool AAvecFils);

 private:
  TypeListeCardinal NumerosPrevisionnelsDeProfesseur(TIndexComparaison_* AIndex, uint32_t ANumeroProfesseur,
                                                     bool AAvecFils, bool ADeLaDiscipline);
};
