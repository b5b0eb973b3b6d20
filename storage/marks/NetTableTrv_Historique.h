#pragma once
// Stored form of the results history (HISTORIQUE, file ".HIS"): a pupil's
// averages of a year in a subject, with the teacher, class, establishment
// and level of that year. Pupil, teacher and class are found in the current
// or in the historical table that the row's genre fields name. The current
// record is written field by field; the grades product's older records,
// read only, kept no genres (or unreliable ones below 20): the old idents
// go through the separation converters that the pupils', teachers' and
// classes' mappings fill, which tell the new ident and whether the row is
// historical. A missing converter reads every old ident as missing.
// Layouts: storage/marks/format-historique.md. Main thread only.
#include <cstddef>
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "storage/common/ChampsStockes.h"
#include "storage/common/TypeInfoTableauxBruts.h"
#include "tables/marks/TableTrv_Historique.h"

class TNetBase;

// Current record, 52 bytes; the grades product from 12 to below 20 stored
// the same fields.
#define MK_CHAMPS_TypeNetHistorique(CHAMP)                            \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)                   \
  CHAMP(uint32_t, IdentHistoriquePere, &TypeInfo_Cardinal, Copie)     \
  CHAMP(Boolean, EstPere, &TypeInfo_Boolean, Copie)                   \
  CHAMP(uint32_t, Annee, &TypeInfo_Cardinal, Copie)                   \
  CHAMP(uint32_t, IdentEleve, &TypeInfo_Cardinal, Main)               \
  CHAMP(uint8_t, GenreEleveHistorique, &TypeInfo_Byte, Ecriture)      \
  CHAMP(uint32_t, IdentMatiere, &TypeInfo_Cardinal, Main)             \
  CHAMP(uint32_t, IdentMetaMatiere, &TypeInfo_Cardinal, Main)         \
  CHAMP(uint8_t, GenreProfesseurHistorique, &TypeInfo_Byte, Ecriture) \
  CHAMP(uint32_t, IdentProfesseur, &TypeInfo_Cardinal, Main)          \
  CHAMP(uint32_t, IdentEtablissement, &TypeInfo_Cardinal, Main)       \
  CHAMP(uint8_t, GenreClasseHistorique, &TypeInfo_Byte, Ecriture)     \
  CHAMP(uint32_t, IdentClasse, &TypeInfo_Cardinal, Main)              \
  CHAMP(uint32_t, IdentNiveau, &TypeInfo_Cardinal, Main)              \
  CHAMP(uint32_t, Occurrence, &TypeInfo_Cardinal, Copie)              \
  CHAMP(uint16_t, MoyenneEleve, &TypeInfo_Word, Copie)                \
  CHAMP(uint16_t, MoyenneClasse, &TypeInfo_Word, Copie)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetHistorique, 52);
#define MK_CHAMPS_TypeNetHistoriqueVLMAvantTarvik(CHAMP) MK_CHAMPS_TypeNetHistorique(CHAMP)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetHistoriqueVLMAvantTarvik, 52);
// The grades product's records below 12, from the pupil on: no genres.
#define MK_CHAMPS_NET_HISTORIQUE_SANS_GENRE(CHAMP)              \
  CHAMP(uint32_t, IdentEleve, &TypeInfo_Cardinal, Main)         \
  CHAMP(uint32_t, IdentMatiere, &TypeInfo_Cardinal, Main)       \
  CHAMP(uint32_t, IdentMetaMatiere, &TypeInfo_Cardinal, Main)   \
  CHAMP(uint32_t, IdentProfesseur, &TypeInfo_Cardinal, Main)    \
  CHAMP(uint32_t, IdentEtablissement, &TypeInfo_Cardinal, Main) \
  CHAMP(uint32_t, IdentClasse, &TypeInfo_Cardinal, Main)        \
  CHAMP(uint32_t, IdentNiveau, &TypeInfo_Cardinal, Main)        \
  CHAMP(uint32_t, Occurrence, &TypeInfo_Cardinal, Copie)        \
  CHAMP(uint16_t, MoyenneEleve, &TypeInfo_Word, Copie)          \
  CHAMP(uint16_t, MoyenneClasse, &TypeInfo_Word, Copie)
// Grades product from 11 to below 12, 49 bytes.
#define MK_CHAMPS_TypeNetHistoriqueVLMAvant12_0_0(CHAMP)          \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)               \
  CHAMP(uint32_t, IdentHistoriquePere, &TypeInfo_Cardinal, Copie) \
  CHAMP(Boolean, EstPere, &TypeInfo_Boolean, Copie)               \
  CHAMP(uint32_t, Annee, &TypeInfo_Cardinal, Copie)               \
  MK_CHAMPS_NET_HISTORIQUE_SANS_GENRE(CHAMP)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetHistoriqueVLMAvant12_0_0, 49);
// Below 11 (read raw), 52 bytes, aligned: 3 bytes of padding after EstPere.
#define MK_CHAMPS_TypeNetHistoriqueVLMAvant11_0_0(CHAMP)          \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)               \
  CHAMP(uint32_t, IdentHistoriquePere, &TypeInfo_Cardinal, Copie) \
  CHAMP(Boolean, EstPere, &TypeInfo_Boolean, Copie)               \
  CHAMP(uint8_t[3], Bourrage, &TypeInfo_Octets3, Aucune)          \
  CHAMP(uint32_t, Annee, &TypeInfo_Cardinal, Copie)               \
  MK_CHAMPS_NET_HISTORIQUE_SANS_GENRE(CHAMP)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetHistoriqueVLMAvant11_0_0, 52);

// The pupil (required), teacher and class through the tables of their
// genres; subject, meta-subject, establishment and level optional. An
// unknown stored genre is reported and read as the current table.
class TNetHistorique : public TNetXiTrvType<TypeHistorique, TypeNetHistorique, &TypeInfo_TypeNetHistorique> {
  MK_CLASSE(TNetHistorique);

 public:
  using TNetXiTrvType::TNetXiTrvType;
  void ConvertirDepuisNet(const TypeNetHistorique& ANet, TypeHistorique& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
  void ConvertirVersNet(const TypeHistorique& AArticle, TypeNetHistorique& ANet, IPtr<IResultat>& AErreur,
                        uint32_t ANumero, uint8_t AGenre) override;
};

// The pupil through its separation converter (its stored genre is not
// trusted); the rest as the current format.
class TNetHistoriqueVLMAvantTarvik : public TNetXiTrvTypeAncien<TypeHistorique, TypeNetHistoriqueVLMAvantTarvik,
                                                                &TypeInfo_TypeNetHistoriqueVLMAvantTarvik> {
  MK_CLASSE(TNetHistoriqueVLMAvantTarvik);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetHistoriqueVLMAvantTarvik& ANet, TypeHistorique& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

// Pupil, teacher and class through their separation converters; the
// establishment through the translator of removed establishments.
class TNetHistoriqueVLMAvant12_0_0 : public TNetXiTrvTypeAncien<TypeHistorique, TypeNetHistoriqueVLMAvant12_0_0,
                                                                &TypeInfo_TypeNetHistoriqueVLMAvant12_0_0> {
  MK_CLASSE(TNetHistoriqueVLMAvant12_0_0);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetHistoriqueVLMAvant12_0_0& ANet, TypeHistorique& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

// As below 12; besides, the level without label is read as no level.
class TNetHistoriqueVLMAvant11_0_0 : public TNetXiTrvTypeAncien<TypeHistorique, TypeNetHistoriqueVLMAvant11_0_0,
                                                                &TypeInfo_TypeNetHistoriqueVLMAvant11_0_0> {
  MK_CLASSE(TNetHistoriqueVLMAvant11_0_0);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetHistoriqueVLMAvant11_0_0& ANet, TypeHistorique& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

class TInstanciateurHistorique {
 public:
  // HISTORIQUE, stored from 20.0.0.0 in the integrated base and in the
  // timetable product, in every version of the others. Any base below 11
  // reads the aligned record; the grades product below 12, then below 20,
  // its other older records.
  static TNetXi* Instancier(TNetBase* ANetBase);
};
