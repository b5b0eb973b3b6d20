#pragma once
// Stored form of the class parts (PARTIEDECLASSE, in the base's main file).
// The current record is written field by field; the timetable product below
// 20 kept short strings, read only. A part generated from a subject stores
// the subject's ident as its generation value. The default-row manager
// keeps the empty part (no partition, empty name, in the empty class).
// Layouts and examples: storage/structure/format-groupes-parties-niveaux.md.
// Main thread only.
#include <cstddef>
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "foundation/ChaineCourte.h"
#include "storage/common/GestionnaireArticlesInitiauxTarvik.h"
#include "storage/common/TailleEnregistrementStocke.h"
#include "tables/structure/TableTrv_PartieDeClasse.h"

class TNetBase;

// Current record, 34 bytes as stored (each text counts 4).
struct TypeNetPartieDeClasse {
  uint32_t Ident;
  Chaine Nom;
  uint32_t Effectif;
  Boolean HorsEnseignement;
  uint32_t IdentClasse;
  uint32_t IdentPartition;
  uint32_t IdentDivisionGEP;
  Chaine NomDivisionGEP;
  TypeGenreGenerationAutomatiquePartie GenerationAutomatique;
  uint32_t ValeurGeneration;
};
MK_TYPEINFO_RECORD(TypeNetPartieDeClasse, MK_CHAMP(TypeNetPartieDeClasse, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetPartieDeClasse, Nom, &TypeInfo_String),
                   MK_CHAMP(TypeNetPartieDeClasse, Effectif, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetPartieDeClasse, HorsEnseignement, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetPartieDeClasse, IdentClasse, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetPartieDeClasse, IdentPartition, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetPartieDeClasse, IdentDivisionGEP, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetPartieDeClasse, NomDivisionGEP, &TypeInfo_String),
                   MK_CHAMP(TypeNetPartieDeClasse, GenerationAutomatique,
                            &TypeInfo_TypeGenreGenerationAutomatiquePartie),
                   MK_CHAMP(TypeNetPartieDeClasse, ValeurGeneration, &TypeInfo_Cardinal));
static_assert(TailleEnregistrementStocke(TypeInfo_TypeNetPartieDeClasse) == 34);

#pragma pack(push, 1)
// Timetable product below 20, 94 bytes.
struct TypeNetPartieDeClasseQELAvantTarvik {
  uint32_t Ident;
  TypeChaineCourte16 Nom;
  uint32_t Effectif;
  Boolean HorsEnseignement;
  uint32_t IdentClasse;
  uint32_t IdentPartition;
  uint32_t IdentDivisionGEP;
  TypeChaineCourte16 NomDivisionGEP;
  TypeGenreGenerationAutomatiquePartie GenerationAutomatique;
  uint32_t ValeurGeneration;
};
#pragma pack(pop)
static_assert(sizeof(TypeNetPartieDeClasseQELAvantTarvik) == 94 &&
              offsetof(TypeNetPartieDeClasseQELAvantTarvik, HorsEnseignement) == 42 &&
              offsetof(TypeNetPartieDeClasseQELAvantTarvik, NomDivisionGEP) == 55 &&
              offsetof(TypeNetPartieDeClasseQELAvantTarvik, GenerationAutomatique) == 89 &&
              offsetof(TypeNetPartieDeClasseQELAvantTarvik, ValeurGeneration) == 90);
MK_TYPEINFO_RECORD(TypeNetPartieDeClasseQELAvantTarvik,
                   MK_CHAMP(TypeNetPartieDeClasseQELAvantTarvik, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetPartieDeClasseQELAvantTarvik, Nom, &TypeInfo_TypeChaineCourte16),
                   MK_CHAMP(TypeNetPartieDeClasseQELAvantTarvik, Effectif, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetPartieDeClasseQELAvantTarvik, HorsEnseignement, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetPartieDeClasseQELAvantTarvik, IdentClasse, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetPartieDeClasseQELAvantTarvik, IdentPartition, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetPartieDeClasseQELAvantTarvik, IdentDivisionGEP, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetPartieDeClasseQELAvantTarvik, NomDivisionGEP, &TypeInfo_TypeChaineCourte16),
                   MK_CHAMP(TypeNetPartieDeClasseQELAvantTarvik, GenerationAutomatique,
                            &TypeInfo_TypeGenreGenerationAutomatiquePartie),
                   MK_CHAMP(TypeNetPartieDeClasseQELAvantTarvik, ValeurGeneration, &TypeInfo_Cardinal));

// The class is a required reference, partition and administrative division
// optional ones. For GAPMatiere the generation value is the subject,
// required: its ident when stored, its number in memory; a subject that no
// longer exists is written as 0 with the error "Matière inexistante". A
// part read is never a ghost; a generation rule beyond the enumeration is
// reported and read as GAPAucun.
class TNetPartieDeClasse
    : public TNetXiTrvType<TypePartieDeClasse, TypeNetPartieDeClasse, &TypeInfo_TypeNetPartieDeClasse> {
  MK_CLASSE(TNetPartieDeClasse);

 public:
  using TNetXiTrvType::TNetXiTrvType;
  void ConvertirDepuisNet(const TypeNetPartieDeClasse& ANet, TypePartieDeClasse& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
  void ConvertirVersNet(const TypePartieDeClasse& AArticle, TypeNetPartieDeClasse& ANet, IPtr<IResultat>& AErreur,
                        uint32_t ANumero, uint8_t AGenre) override;
};

class TNetPartieDeClasseQELAvantTarvik
    : public TNetXiTrvTypeAncien<TypePartieDeClasse, TypeNetPartieDeClasseQELAvantTarvik,
                                 &TypeInfo_TypeNetPartieDeClasseQELAvantTarvik> {
  MK_CLASSE(TNetPartieDeClasseQELAvantTarvik);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetPartieDeClasseQELAvantTarvik& ANet, TypePartieDeClasse& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

// The empty part (partition 0, empty name) is found by its key, else
// created in the class table's empty class (not while the server's copy is
// read); its number is kept by the table, 0 when none.
class TGestionnaireArticlesInitiauxPartieDeClasse : public TGestionnaireArticlesInitiauxTarvik {
  MK_CLASSE(TGestionnaireArticlesInitiauxPartieDeClasse);

 public:
  using TGestionnaireArticlesInitiauxTarvik::TGestionnaireArticlesInitiauxTarvik;
  void InitialiserArticlesSpeciaux(bool AServeur) override;
};

class TInstanciateurPartieDeClasse {
 public:
  // PARTIEDECLASSE, in the main file, stored from 20.0.0.0 in the
  // integrated base and the grades product and in every version of the
  // timetable product. Declares the default-row manager whatever the
  // registration gives.
  static TNetXi* Instancier(TNetBase* ANetBase);
};
