#pragma once
// The canned appreciation texts of a family, a teacher's own or shared
// (teacher 0). Main thread only.
#include <cstdint>

#include "platform/TableauDynamique.h"
#include "tables/common/ModeleTableTrv.h"

class TXiFamilleGenerique;
class TXiProfesseur;

struct TypeAppreciationGenerique {
  uint32_t Ident;
  uint32_t NumeroFamilleGenerique;
  Chaine Libelle;
  uint32_t NumeroProfesseur;  // 0 for a shared text
};
MK_TYPEINFO_RECORD(TypeAppreciationGenerique, MK_CHAMP(TypeAppreciationGenerique, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeAppreciationGenerique, NumeroFamilleGenerique, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeAppreciationGenerique, Libelle, &TypeInfo_String),
                   MK_CHAMP(TypeAppreciationGenerique, NumeroProfesseur, &TypeInfo_Cardinal));
MK_DECLARER_ARTICLE(TypeAppreciationGenerique);

class TXiAppreciationGenerique_Base : public TXiClientServeur<TypeAppreciationGenerique> {
  MK_CLASSE(TXiAppreciationGenerique_Base);

 public:
  TXiAppreciationGenerique_Base(TXiFamilleGenerique* AFamillesGeneriques, TXiProfesseur* AProfesseurs);

  // The family not null; the teacher 0 allowed.
  void DeclarerReferences() override;

  // By teacher, then text.
  void NumerosAppreciationsDeFamille(uint32_t ANumeroFamilleGenerique, TCardinalDynArray& ANumeros);
  void NumerosAppreciationsDeProfesseur(uint32_t ANumeroProfesseur, TCardinalDynArray& ANumeros);
  // The teacher's texts of the family by text, then, with AAvecPartagees,
  // the shared ones by text; as found (teacher 0 with the shared texts
  // lists them twice).
  void NumerosAppreciationsDeFamilleEtProfesseur(uint32_t ANumeroFamilleGenerique, uint32_t ANumeroProfesseur,
                                                 bool AAvecPartagees, TCardinalDynArray& ANumeros);

  TXiFamilleGenerique* FFamillesGeneriques;
  TXiProfesseur* FProfesseurs;
  TIndexComparaison<TypeAppreciationGenerique>* FIndexFamilleProfesseurLibelle;  // 1, unique
  TIndexComparaison<TypeAppreciationGenerique>* FIndexProfesseur;
};

class TXiAppreciationGenerique : public TXiAppreciationGenerique_Base {
  MK_CLASSE(TXiAppreciationGenerique);

 public:
  TXiAppreciationGenerique(TXiFamilleGenerique* AFamillesGeneriques, TXiProfesseur* AProfesseurs);
};
