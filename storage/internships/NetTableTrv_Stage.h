#pragma once
// Stored form of the internships (STAGE, file ".STA"). The current record
// is written field by field. The grades product's older records (below 20,
// 12 and 11, read only) also held the internship's first and last dates,
// which a post-read converter moves to the internship dates table once the
// whole base is read; below 12 the detailed subject was an old text and an
// internship whose pupil went to the pupils' history is dropped; below 11
// the record named a teacher, which becomes an internship-teacher relation
// after the base's conversion. Layouts: storage/internships/format-stages.md.
// Main thread only.
#include <cstddef>
#include <cstdint>
#include <map>

#include "datacore/NetXiTrv.h"
#include "foundation/DictionnaireConvertisseurs.h"
#include "foundation/ListeIntervalDatetime.h"
#include "foundation/MappingCardinalCardinal.h"
#include "storage/common/ChampsStockes.h"
#include "storage/common/TailleEnregistrementStocke.h"
#include "storage/common/TypeInfoTableauxBruts.h"
#include "tables/internships/TableTrv_Stage.h"

class TBaseXiTrv;
class TNetBase;

// Current record, 41 bytes as stored (the text counts 4).
#define MK_CHAMPS_TypeNetStage(CHAMP)                                               \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Ecriture)                              \
  CHAMP(uint32_t, IdentEleve, &TypeInfo_Cardinal, Main)                             \
  CHAMP(uint32_t, IdentSessionDeStage, &TypeInfo_Cardinal, Main)                    \
  CHAMP(uint32_t, IdentOffreDeStage, &TypeInfo_Cardinal, Main)                      \
  CHAMP(uint32_t, IdentEntreprise, &TypeInfo_Cardinal, Main)                        \
  CHAMP(uint32_t, IdentSujetDeStage, &TypeInfo_Cardinal, Main)                      \
  CHAMP(Chaine, SujetDetaille, &TypeInfo_String, Copie)                             \
  CHAMP(uint32_t, Etat, &TypeInfo_Cardinal, Main) /* the TypeEtatStage's ordinal */ \
  CHAMP(Boolean, SignatureConvention, &TypeInfo_Boolean, Ecriture)                  \
  CHAMP(TDateTime, DateInterruption, &TypeInfo_TDateTime, Copie)
MK_ENREGISTREMENT_STOCKE(TypeNetStage, 41);

// Grades product below 20, 57 bytes (the text counts 4).
#define MK_CHAMPS_TypeNetStageVLMAvantTarvik(CHAMP)              \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Main)               \
  CHAMP(uint32_t, IdentEleve, &TypeInfo_Cardinal, Main)          \
  CHAMP(uint32_t, IdentSessionDeStage, &TypeInfo_Cardinal, Main) \
  CHAMP(uint32_t, IdentOffreDeStage, &TypeInfo_Cardinal, Main)   \
  CHAMP(uint32_t, IdentEntreprise, &TypeInfo_Cardinal, Main)     \
  CHAMP(TDateTime, DateDebut, &TypeInfo_TDateTime, Main)         \
  CHAMP(TDateTime, DateFin, &TypeInfo_TDateTime, Main)           \
  CHAMP(uint32_t, IdentSujetDeStage, &TypeInfo_Cardinal, Main)   \
  CHAMP(Chaine, SujetDetaille, &TypeInfo_String, Copie)          \
  CHAMP(uint32_t, Etat, &TypeInfo_Cardinal, Main)                \
  CHAMP(Boolean, SignatureConvention, &TypeInfo_Boolean, Main)   \
  CHAMP(TDateTime, DateInterruption, &TypeInfo_TDateTime, Copie)
MK_ENREGISTREMENT_STOCKE(TypeNetStageVLMAvantTarvik, 57);

// Grades product below 12, 54 bytes: the detailed subject by its old text.
#define MK_CHAMPS_TypeNetStageVLMAvant12_0_0(CHAMP)              \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Main)               \
  CHAMP(uint32_t, IdentEleve, &TypeInfo_Cardinal, Main)          \
  CHAMP(uint32_t, IdentSessionDeStage, &TypeInfo_Cardinal, Main) \
  CHAMP(uint32_t, IdentOffreDeStage, &TypeInfo_Cardinal, Main)   \
  CHAMP(uint32_t, IdentEntreprise, &TypeInfo_Cardinal, Main)     \
  CHAMP(TDateTime, DateDebut, &TypeInfo_TDateTime, Main)         \
  CHAMP(TDateTime, DateFin, &TypeInfo_TDateTime, Main)           \
  CHAMP(uint32_t, IdentSujetDeStage, &TypeInfo_Cardinal, Main)   \
  CHAMP(uint32_t, IdentSujetDetaille, &TypeInfo_Cardinal, Main)  \
  CHAMP(uint8_t, Etat, &TypeInfo_Byte, Main)                     \
  CHAMP(Boolean, SignatureConvention, &TypeInfo_Boolean, Main)   \
  CHAMP(TDateTime, DateInterruption, &TypeInfo_TDateTime, Copie)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetStageVLMAvant12_0_0, 54);
// Grades product below 11 (read raw), 56 bytes, aligned as written.
#define MK_CHAMPS_TypeNetStageVLMAvant11_0_0(CHAMP)              \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Main)               \
  CHAMP(uint32_t, IdentEleve, &TypeInfo_Cardinal, Main)          \
  CHAMP(uint32_t, IdentSessionDeStage, &TypeInfo_Cardinal, Main) \
  CHAMP(uint32_t, IdentOffreDeStage, &TypeInfo_Cardinal, Main)   \
  CHAMP(uint32_t, IdentEntreprise, &TypeInfo_Cardinal, Main)     \
  CHAMP(uint8_t[4], Bourrage1, &TypeInfo_Octets4, Aucune)        \
  CHAMP(TDateTime, DateDebut, &TypeInfo_TDateTime, Main)         \
  CHAMP(TDateTime, DateFin, &TypeInfo_TDateTime, Main)           \
  CHAMP(uint32_t, IdentSujetDeStage, &TypeInfo_Cardinal, Main)   \
  CHAMP(uint32_t, IdentSujetDetaille, &TypeInfo_Cardinal, Main)  \
  CHAMP(uint32_t, IdentProfesseur, &TypeInfo_Cardinal, Main)     \
  CHAMP(uint8_t, Etat, &TypeInfo_Byte, Main)                     \
  CHAMP(Boolean, SignatureConvention, &TypeInfo_Boolean, Main)   \
  CHAMP(uint8_t[2], Bourrage2, &TypeInfo_Octets2, Aucune)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetStageVLMAvant11_0_0, 56);

// The dates of the grades product's internships, by old ident, recorded
// while the internships are read; once the base is read, one internship
// dates row is created for each internship that was loaded (failures
// skipped). Owned by the base's converter dictionary ("DatesStage").
class TConvertisseurDatesStageVLMAvantTarvik : public TObjetInterfacable, public IConvertisseurPostLecture {
  MK_CLASSE(TConvertisseurDatesStageVLMAvantTarvik);

 public:
  explicit TConvertisseurDatesStageVLMAvantTarvik(TBaseXiTrv* ABaseXi);
  // A second pair for the same ident replaces the first.
  void AjouterDates(uint32_t AIdent, TDateTime ADateDebut, TDateTime ADateFin);
  void TraiterPostLecture() override;
  const std::map<uint32_t, TypeIntervalDatetime>& Dates() const { return FDates; }

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  TBaseXiTrv* FBaseXi;
  std::map<uint32_t, TypeIntervalDatetime> FDates;
};

namespace NetTableTrv_Stage {
inline constexpr char16_t cConvertisseurDatesStage[] = u"DatesStage";
// Hands the dates of an old internship to the "DatesStage" converter of the
// mapping's base; nothing when there is none.
void EnregistrerDatesStage(TNetXi* ANetXi, uint32_t AIdent, TDateTime ADateDebut, TDateTime ADateFin);
// Internship article number -> teacher article number, recorded while the
// grades product's internships below 11 are read; for the whole run of the
// program (released by the finaliser list).
MappingCardinalCardinal& ProfesseursDesStages();
}  // namespace NetTableTrv_Stage

// Pupil, session, company and subject translated (required), the offer
// (optional); Etat is the low byte of the stored Cardinal (an unknown state
// is reported and read as ST_AVenir).
class TNetStage : public TNetXiTrvType<TypeStage, TypeNetStage, &TypeInfo_TypeNetStage> {
  MK_CLASSE(TNetStage);

 public:
  using TNetXiTrvType::TNetXiTrvType;
  void ConvertirDepuisNet(const TypeNetStage& ANet, TypeStage& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
  void ConvertirVersNet(const TypeStage& AArticle, TypeNetStage& ANet, IPtr<IResultat>& AErreur, uint32_t ANumero,
                        uint8_t AGenre) override;

  // Creates, through the internship-teacher service, one relation per
  // internship recorded in ProfesseursDesStages, in ascending order of
  // internship; a refused creation is skipped.
  static void CreerRelationsStageProfesseur(TBaseXiTrv* ABaseXi);
  // An old internship whose pupil was not found: its errors are dropped;
  // when the pupil went to the pupils' history, the row is abandoned
  // (TErreurAbandonLectureArticle), otherwise it loads without pupil.
  static void VerifierEleveHistorique(TNetXi* ANetXi, uint32_t AIdentEleve, IPtr<IResultat>& AErreur);
};

// As the current reading, after recording the dates.
class TNetStageVLMAvantTarvik
    : public TNetXiTrvTypeAncien<TypeStage, TypeNetStageVLMAvantTarvik, &TypeInfo_TypeNetStageVLMAvantTarvik> {
  MK_CLASSE(TNetStageVLMAvantTarvik);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetStageVLMAvantTarvik& ANet, TypeStage& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
};

// The dates recorded; the detailed subject from the old texts; the pupil's
// history checked.
class TNetStageVLMAvant12_0_0
    : public TNetXiTrvTypeAncien<TypeStage, TypeNetStageVLMAvant12_0_0, &TypeInfo_TypeNetStageVLMAvant12_0_0> {
  MK_CLASSE(TNetStageVLMAvant12_0_0);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetStageVLMAvant12_0_0& ANet, TypeStage& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
};

// As below 12 with no interruption date; the teacher is recorded once the
// row exists.
class TNetStageVLMAvant11_0_0
    : public TNetXiTrvTypeAncien<TypeStage, TypeNetStageVLMAvant11_0_0, &TypeInfo_TypeNetStageVLMAvant11_0_0> {
  MK_CLASSE(TNetStageVLMAvant11_0_0);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetStageVLMAvant11_0_0& ANet, TypeStage& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
  bool LitArticleParArticle() const override { return true; }
  void ApresLectureArticle(void* AAdresseStocke, uint32_t ANumero, IPtr<IResultat>& AErreur,
                           void* AArticle) override;
};

class TInstanciateurStage {
 public:
  // ".STA", stored from 20.0.0.0 in the integrated base and in the
  // timetable product, from 10.0.0.0 in the grades product. Empties the
  // recorded teachers; registers "DatesStage" for a grades base below 20.
  static TNetXi* Instancier(TNetBase* ANetBase);
};
