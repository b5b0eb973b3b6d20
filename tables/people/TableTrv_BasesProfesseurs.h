#pragma once
// The offline grade-book bases generated for teachers: one row per teacher,
// generation and export date, with how the base travelled and what its
// export and its import carried. Main thread only.
#include <array>
#include <cstdint>

#include "foundation/TypeListe.h"
#include "platform/DateHeure.h"
#include "tables/common/ModeleTableTrv.h"

class TXiProfesseur;

enum TypeVecteurBaseProfesseur : uint8_t { VBP_Aucun, VBP_Email, VBP_Disquette };
MK_TYPEINFO_ENUMERATION(TypeVecteurBaseProfesseur, u"VBP_Aucun", u"VBP_Email", u"VBP_Disquette");

enum TypeGenreImportExport : uint8_t { ImportBaseProfesseur, ExportBaseProfesseur };
MK_TYPEINFO_ENUMERATION(TypeGenreImportExport, u"ImportBaseProfesseur", u"ExportBaseProfesseur");

// What one import or export of a teacher's base carried.
struct TypeNbInfosRecuperees {
  uint32_t NbDevoirs = 0;
  uint32_t NbNotes = 0;
  uint32_t NbAppreciations = 0;
  uint32_t NbOrientationsEleve = 0;
  TDateTime Date = 0;
  Chaine NomExecuteur;
};
MK_TYPEINFO_RECORD(TypeNbInfosRecuperees, MK_CHAMP(TypeNbInfosRecuperees, NbDevoirs, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNbInfosRecuperees, NbNotes, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNbInfosRecuperees, NbAppreciations, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNbInfosRecuperees, NbOrientationsEleve, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNbInfosRecuperees, Date, &TypeInfo_TDateTime),
                   MK_CHAMP(TypeNbInfosRecuperees, NomExecuteur, &TypeInfo_String));

// One per TypeGenreImportExport.
using TypeTableauInfosRecuperees = std::array<TypeNbInfosRecuperees, 2>;
MK_TYPEINFO_TABLEAU_STATIQUE(TypeTableauInfosRecuperees, &TypeInfo_TypeNbInfosRecuperees,
                             &TypeInfo_TypeGenreImportExport);

struct TypeBasesProfesseurs {
  uint32_t Ident;
  uint32_t NumeroProfesseur;  // TXiProfesseur
  uint32_t NoGeneration;
  TypeVecteurBaseProfesseur Vecteur;
  TypeTableauInfosRecuperees InfosRecuperees;
};
MK_TYPEINFO_RECORD(TypeBasesProfesseurs, MK_CHAMP(TypeBasesProfesseurs, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeBasesProfesseurs, NumeroProfesseur, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeBasesProfesseurs, NoGeneration, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeBasesProfesseurs, Vecteur, &TypeInfo_TypeVecteurBaseProfesseur),
                   MK_CHAMP(TypeBasesProfesseurs, InfosRecuperees, &TypeInfo_TypeTableauInfosRecuperees));
MK_DECLARER_ARTICLE(TypeBasesProfesseurs);

class TXiBasesProfesseurs_Base : public TXiClientServeur<TypeBasesProfesseurs> {
  MK_CLASSE(TXiBasesProfesseurs_Base);

 public:
  explicit TXiBasesProfesseurs_Base(TXiProfesseur* AProfesseurs);

  // The teacher must exist (0 not allowed).
  void DeclarerReferences() override;

  // The teacher's bases, in the order of index 3.
  TypeListeCardinal GetBasesDeProfesseur(uint32_t ANumeroProfesseur);

  TXiProfesseur* FProfesseurs;
  // 1, unique: NumeroProfesseur, NoGeneration, the export's date.
  TIndexComparaison<TypeBasesProfesseurs>* FIndexProfesseurGenerationExport;
  // 2: NumeroProfesseur, the latest import first.
  TIndexComparaison<TypeBasesProfesseurs>* FIndexProfesseurDernierImport;
  // 3: NumeroProfesseur.
  TIndexComparaison<TypeBasesProfesseurs>* FIndexProfesseur;
};

class TXiBasesProfesseurs : public TXiBasesProfesseurs_Base {
  MK_CLASSE(TXiBasesProfesseurs);

 public:
  explicit TXiBasesProfesseurs(TXiProfesseur* AProfesseurs);
};
