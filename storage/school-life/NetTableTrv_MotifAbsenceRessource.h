#pragma once
// Stored form of the reasons of resource absences (MOTIFABSENCERESSOURCE,
// file ".MAP"). The current record is written field by field; the older
// forms are read only: the timetable product below 20, and the grades
// product below 20 (a teacher's status only, no origin: the fifteen
// predefined reasons are recognised by their labels), below 12 (statuses of
// its own) and below 11 (an aligned record read as raw bytes). Every base
// knows the rows of its predefined reasons, and a writable base creates
// the missing ones. Layouts: storage/school-life/format-motifs.md. Main thread only.
#include <array>
#include <cstddef>
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "foundation/ChaineCourte.h"
#include "storage/common/ChampsStockes.h"
#include "storage/common/GestionnaireArticlesInitiauxTarvik.h"
#include "storage/common/TailleEnregistrementStocke.h"
#include "storage/common/TypeInfoTableauxBruts.h"
#include "tables/school-life/TableTrv_MotifAbsenceRessource.h"

class TNetBase;

// A teacher's status in the grades product's bases below 12.
enum TypeStatutMotifJVAvantTarvik : uint8_t { MAP_Administratif, MAP_Personnel, MAP_Accompagnateur };

// The single-byte short string of capacity 26 (27 bytes).
using TypeNetMotifAbsenceRessourceChaineCourte26Ansi = TypeChaineCourteNAnsi<26>;
inline constexpr TChampTypeInfo TypeNetMotifAbsenceRessourceChaineCourte26Ansi_ChampsTypeInfo[] = {
    MK_CHAMP(TypeNetMotifAbsenceRessourceChaineCourte26Ansi, FLongueur, &TypeInfo_Byte),
    MK_CHAMP(TypeNetMotifAbsenceRessourceChaineCourte26Ansi, FCaracteres,
             &TypeInfo_CaracteresAnsi26)};
inline constexpr TTypeInfo TypeInfo_TypeNetMotifAbsenceRessourceChaineCourte26Ansi =
    TypeInfoRecord<TypeNetMotifAbsenceRessourceChaineCourte26Ansi>(
        u"TypeChaineCourte26Ansi", TypeNetMotifAbsenceRessourceChaineCourte26Ansi_ChampsTypeInfo);

// The five statuses as stored: one byte each, read through the enumeration
// check.
using TypeNetMotifAbsenceRessourceStatuts = std::array<uint8_t, 5>;
inline constexpr TTypeInfo TypeInfo_TypeNetMotifAbsenceRessourceStatuts =
    TypeInfoTableauStatique<TypeNetMotifAbsenceRessourceStatuts>(u"TypeTableauStatutsMotifs", &TypeInfo_Byte, nullptr);

// Current record, 19 bytes as stored (the text counts 4).
#define MK_CHAMPS_TypeNetMotifAbsenceRessource(CHAMP)                                                          \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)                                                            \
  CHAMP(uint8_t, OrigineCreation, &TypeInfo_Byte, Ecriture) /* TypeOrigineCreationMotifAbsenceRessource */     \
  CHAMP(int32_t, CouleurMotif, &TypeInfo_Integer, Copie)                                                       \
  CHAMP(TypeNetMotifAbsenceRessourceStatuts, StatutMotif, &TypeInfo_TypeNetMotifAbsenceRessourceStatuts, Main) \
  CHAMP(Chaine, Libelle, &TypeInfo_String, Copie)                                                              \
  CHAMP(uint8_t, StatutDEP, &TypeInfo_Byte, Ecriture) /* TypeStatutDEP */
MK_ENREGISTREMENT_STOCKE(TypeNetMotifAbsenceRessource, 19);

// Timetable product below 20, 67 bytes.
#define MK_CHAMPS_TypeNetMotifAbsenceRessourceQELAvantTarvik(CHAMP)                                            \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)                                                            \
  CHAMP(int32_t, CouleurMotif, &TypeInfo_Integer, Copie)                                                       \
  CHAMP(TypeNetMotifAbsenceRessourceStatuts, StatutMotif, &TypeInfo_TypeNetMotifAbsenceRessourceStatuts, Main) \
  CHAMP(TypeChaineCourte25, Libelle, &TypeInfo_TypeChaineCourte25, Main)                                       \
  CHAMP(uint8_t, StatutDEP, &TypeInfo_Byte, Main)                                                              \
  CHAMP(uint8_t, OrigineCreation, &TypeInfo_Byte, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetMotifAbsenceRessourceQELAvantTarvik, 67);
// Grades product from 12 to below 20 (StatutMotif a TypeStatutMotif) and
// from 11 to below 12 (a TypeStatutMotifJVAvantTarvik), 61 bytes.
#define MK_CHAMPS_TypeNetMotifAbsenceRessourceVLMAvantTARVIK(CHAMP) \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Main)                  \
  CHAMP(int32_t, CouleurMotif, &TypeInfo_Integer, Main)             \
  CHAMP(uint8_t, StatutMotif, &TypeInfo_Byte, Main)                 \
  CHAMP(TypeChaineCourte25, Libelle, &TypeInfo_TypeChaineCourte25, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetMotifAbsenceRessourceVLMAvantTARVIK, 61);
using TypeNetMotifAbsenceProfesseurVLMAvant12_0_0 = TypeNetMotifAbsenceRessourceVLMAvantTARVIK;
// Grades product below 11 (read raw), 36 bytes.
#define MK_CHAMPS_TypeNetMotifAbsenceProfesseurVLMAvant11_0_0(CHAMP)                   \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Main)                                     \
  CHAMP(int32_t, CouleurMotif, &TypeInfo_Integer, Main)                                \
  CHAMP(uint8_t, StatutMotif, &TypeInfo_Byte, Main) /* TypeStatutMotifJVAvantTarvik */ \
  CHAMP(TypeNetMotifAbsenceRessourceChaineCourte26Ansi, Libelle,                       \
        &TypeInfo_TypeNetMotifAbsenceRessourceChaineCourte26Ansi, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetMotifAbsenceProfesseurVLMAvant11_0_0, 36);

// The default values of the fifteen predefined reasons (class operations
// only).
class TMotifsAbsenceParDefaut {
 public:
  // The table's new-row values, then the origin AFlag (taken modulo 128)
  // with its colour, statuses and translated label; AFlag 0 (or any value
  // above 15) gives an empty label, colour 0xFFFFFF and no status.
  static void GetArticlePreExistant(TXiMotifAbsenceRessource* AXiMotifAbsenceRessource, uint8_t AFlag,
                                    TypeMotifAbsenceRessource& AArticle);
};

namespace NetTableTrv_MotifAbsenceRessource {
// The status of a grades-product status below 12; SMAucun for any other
// value.
TypeStatutMotif StatutDeStatutJV(uint8_t AStatut);
// Recognises the predefined reasons on a row converted from a grades
// product's form: origin 0 and no DEP status, then the first predefined
// reason whose label equals the row's (trimmed, ignoring case and accents)
// gives its origin and its exact label.
void ReconnaitreMotifPredefini(TXiMotifAbsenceRessource* ATable, TypeMotifAbsenceRessource& AArticle);
}  // namespace NetTableTrv_MotifAbsenceRessource

class TNetMotifAbsenceRessource : public TNetXiTrvType<TypeMotifAbsenceRessource, TypeNetMotifAbsenceRessource,
                                                       &TypeInfo_TypeNetMotifAbsenceRessource> {
  MK_CLASSE(TNetMotifAbsenceRessource);

 public:
  using TNetXiTrvType::TNetXiTrvType;
  void ConvertirDepuisNet(const TypeNetMotifAbsenceRessource& ANet, TypeMotifAbsenceRessource& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
  void ConvertirVersNet(const TypeMotifAbsenceRessource& AArticle, TypeNetMotifAbsenceRessource& ANet,
                        IPtr<IResultat>& AErreur, uint32_t ANumero, uint8_t AGenre) override;
};

class TNetMotifAbsenceRessourceQELAvantTarvik
    : public TNetXiTrvTypeAncien<TypeMotifAbsenceRessource, TypeNetMotifAbsenceRessourceQELAvantTarvik,
                                 &TypeInfo_TypeNetMotifAbsenceRessourceQELAvantTarvik> {
  MK_CLASSE(TNetMotifAbsenceRessourceQELAvantTarvik);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetMotifAbsenceRessourceQELAvantTarvik& ANet, TypeMotifAbsenceRessource& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

class TNetMotifAbsenceRessourceVLMAvantTARVIK
    : public TNetXiTrvTypeAncien<TypeMotifAbsenceRessource, TypeNetMotifAbsenceRessourceVLMAvantTARVIK,
                                 &TypeInfo_TypeNetMotifAbsenceRessourceVLMAvantTARVIK> {
  MK_CLASSE(TNetMotifAbsenceRessourceVLMAvantTARVIK);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetMotifAbsenceRessourceVLMAvantTARVIK& ANet, TypeMotifAbsenceRessource& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

class TNetMotifAbsenceProfesseurVLMAvant12_0_0
    : public TNetXiTrvTypeAncien<TypeMotifAbsenceRessource, TypeNetMotifAbsenceProfesseurVLMAvant12_0_0,
                                 &TypeInfo_TypeNetMotifAbsenceRessourceVLMAvantTARVIK> {
  MK_CLASSE(TNetMotifAbsenceProfesseurVLMAvant12_0_0);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetMotifAbsenceProfesseurVLMAvant12_0_0& ANet, TypeMotifAbsenceRessource& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

class TNetMotifAbsenceProfesseurVLMAvant11_0_0
    : public TNetXiTrvTypeAncien<TypeMotifAbsenceRessource, TypeNetMotifAbsenceProfesseurVLMAvant11_0_0,
                                 &TypeInfo_TypeNetMotifAbsenceProfesseurVLMAvant11_0_0> {
  MK_CLASSE(TNetMotifAbsenceProfesseurVLMAvant11_0_0);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetMotifAbsenceProfesseurVLMAvant11_0_0& ANet, TypeMotifAbsenceRessource& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

// Each time the table has been read: for each predefined reason, the row of
// its origin, else the row of its label, else (outside server-copy mode) a
// row created through the reasons' service; the number (0 when none) is
// recorded in the table as that reason's row.
class TGestionnaireArticlesInitiauxMotifAbsenceRessource : public TGestionnaireArticlesInitiauxTarvik {
  MK_CLASSE(TGestionnaireArticlesInitiauxMotifAbsenceRessource);

 public:
  using TGestionnaireArticlesInitiauxTarvik::TGestionnaireArticlesInitiauxTarvik;
  void InitialiserArticlesPredefinis(bool AServeur) override;
};

class TInstanciateurMotifAbsenceRessource {
 public:
  // MOTIFABSENCERESSOURCE, stored from 20.0.0.0 in the integrated base, in
  // every version of the other products. Declares the default-row manager
  // on every run.
  static TNetXi* Instancier(TNetBase* ANetBase);
};
