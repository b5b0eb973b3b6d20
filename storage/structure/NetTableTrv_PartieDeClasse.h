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
#include "storage/common/ChampsStockes.h"
#include "storage/common/GestionnaireArticlesInitiauxTarvik.h"
#include "storage/common/TailleEnregistrementStocke.h"
#include "tables/structure/TableTrv_PartieDeClasse.h"

class TNetBase;

// Current record, 34 bytes as stored (each text counts 4).
#define MK_CHAMPS_TypeNetPartieDeClasse(CHAMP)                                                                       \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Ecriture)                                                               \
  CHAMP(Chaine, Nom, &TypeInfo_String, Copie)                                                                        \
  CHAMP(uint32_t, Effectif, &TypeInfo_Cardinal, Ecriture)                                                            \
  CHAMP(Boolean, HorsEnseignement, &TypeInfo_Boolean, Ecriture)                                                      \
  CHAMP(uint32_t, IdentClasse, &TypeInfo_Cardinal, Main)                                                             \
  CHAMP(uint32_t, IdentPartition, &TypeInfo_Cardinal, Main)                                                          \
  CHAMP(uint32_t, IdentDivisionGEP, &TypeInfo_Cardinal, Main)                                                        \
  CHAMP(Chaine, NomDivisionGEP, &TypeInfo_String, Copie)                                                             \
  CHAMP(TypeGenreGenerationAutomatiquePartie, GenerationAutomatique, &TypeInfo_TypeGenreGenerationAutomatiquePartie, \
        Ecriture)                                                                                                    \
  CHAMP(uint32_t, ValeurGeneration, &TypeInfo_Cardinal, Ecriture)
MK_ENREGISTREMENT_STOCKE(TypeNetPartieDeClasse, 34);

// Timetable product below 20, 94 bytes.
#define MK_CHAMPS_TypeNetPartieDeClasseQELAvantTarvik(CHAMP)                                                         \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Main)                                                                   \
  CHAMP(TypeChaineCourte16, Nom, &TypeInfo_TypeChaineCourte16, Main)                                                 \
  CHAMP(uint32_t, Effectif, &TypeInfo_Cardinal, Main)                                                                \
  CHAMP(Boolean, HorsEnseignement, &TypeInfo_Boolean, Main)                                                          \
  CHAMP(uint32_t, IdentClasse, &TypeInfo_Cardinal, Main)                                                             \
  CHAMP(uint32_t, IdentPartition, &TypeInfo_Cardinal, Main)                                                          \
  CHAMP(uint32_t, IdentDivisionGEP, &TypeInfo_Cardinal, Main)                                                        \
  CHAMP(TypeChaineCourte16, NomDivisionGEP, &TypeInfo_TypeChaineCourte16, Main)                                      \
  CHAMP(TypeGenreGenerationAutomatiquePartie, GenerationAutomatique, &TypeInfo_TypeGenreGenerationAutomatiquePartie, \
        Main)                                                                                                        \
  CHAMP(uint32_t, ValeurGeneration, &TypeInfo_Cardinal, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetPartieDeClasseQELAvantTarvik, 94);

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
