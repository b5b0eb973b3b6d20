#pragma once
// Stored form of the follow-up actions of absences and late arrivals
// (SUIVIABSENCERETARD, file ".SUI"). The current record is written field by
// field; grades bases from 11 to below 20 kept the same layout with
// genres of their own, those below 11 an aligned record of single-byte
// strings read as raw bytes, whose staff members were the old agents
// (translated through "AgentVlmEnPersonnel"). The mail-template and file
// names of the stored records have no field in the row: they are not read
// and are written empty. Layouts: storage/school-life/format-retards-suivis.md.
// Main thread only.
#include <cstddef>
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "foundation/ChaineCourte.h"
#include "storage/common/ChampsStockes.h"
#include "storage/common/TailleEnregistrementStocke.h"
#include "storage/common/TypeInfoTableauxBruts.h"
#include "tables/school-life/TableTrv_SuiviAbsenceRetard.h"

class TNetBase;

// One exchange as stored, 20 bytes (the text counts 4).
#define MK_CHAMPS_TypeNetEchange(CHAMP)                     \
  CHAMP(uint32_t, IdentMedia, &TypeInfo_Cardinal, Main)     \
  CHAMP(uint32_t, IdentPersonnel, &TypeInfo_Cardinal, Main) \
  CHAMP(TDateTime, Date, &TypeInfo_TDateTime, Main)         \
  CHAMP(Chaine, Interlocuteur, &TypeInfo_String, Main)
MK_ENREGISTREMENT_STOCKE(TypeNetEchange, 20);
using TypeNetEchangeVLMAvant12 = TypeNetEchange;

// Current record, 72 bytes as stored.
#define MK_CHAMPS_TypeNetSuiviAbsenceRetard(CHAMP)                        \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)                       \
  CHAMP(uint32_t, IdentRessource, &TypeInfo_Cardinal, Main)               \
  CHAMP(Chaine, NomModeleCourrier, &TypeInfo_String, Main)                \
  CHAMP(uint32_t, IdentLettreType, &TypeInfo_Cardinal, Main)              \
  CHAMP(uint32_t, IdentSMSType, &TypeInfo_Cardinal, Main)                 \
  CHAMP(uint16_t, GenreAbsenceRetard, &TypeInfo_Word,                     \
        Main) /* the ordinal of TypeGenreAbsenceRetard in the low byte */ \
  CHAMP(Chaine, Commentaire, &TypeInfo_String, Copie)                     \
  CHAMP(Boolean, Deploye, &TypeInfo_Boolean, Copie)                       \
  CHAMP(Boolean, PublicationWeb, &TypeInfo_Boolean, Copie)                \
  CHAMP(TypeNetEchange, Envoi, &TypeInfo_TypeNetEchange, Main)            \
  CHAMP(TypeNetEchange, Reponse, &TypeInfo_TypeNetEchange, Main)          \
  CHAMP(Chaine, NomFichier, &TypeInfo_String, Main)
MK_ENREGISTREMENT_STOCKE(TypeNetSuiviAbsenceRetard, 72);

// Grades product from 11 to below 20: the current layout, the genre being
// the product's own (GenreSuivi).
#define MK_CHAMPS_TypeNetSuivisVLMAvantTarvik(CHAMP)                       \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Main)                         \
  CHAMP(uint32_t, IdentRessource, &TypeInfo_Cardinal, Main)                \
  CHAMP(Chaine, NomModeleCourrier, &TypeInfo_String, Main)                 \
  CHAMP(uint32_t, IdentLettreType, &TypeInfo_Cardinal, Main)               \
  CHAMP(uint32_t, IdentSMSType, &TypeInfo_Cardinal, Main)                  \
  CHAMP(uint16_t, GenreSuivi, &TypeInfo_Word, Main)                        \
  CHAMP(Chaine, Commentaire, &TypeInfo_String, Main)                       \
  CHAMP(Boolean, Deploye, &TypeInfo_Boolean, Main)                         \
  CHAMP(Boolean, PublicationWeb, &TypeInfo_Boolean, Main)                  \
  CHAMP(TypeNetEchangeVLMAvant12, Envoi, &TypeInfo_TypeNetEchange, Main)   \
  CHAMP(TypeNetEchangeVLMAvant12, Reponse, &TypeInfo_TypeNetEchange, Main) \
  CHAMP(Chaine, NomFichier, &TypeInfo_String, Main)
MK_ENREGISTREMENT_STOCKE(TypeNetSuivisVLMAvantTarvik, 72);
using TypeNetSuivisVLMAvant12_0_0 = TypeNetSuivisVLMAvantTarvik;

// An exchange of the grades product below 11, aligned, 104 bytes.
#define MK_CHAMPS_TypeNetEchangeVLMAvant11(CHAMP)                                      \
  CHAMP(uint32_t, IdentMedia, &TypeInfo_Cardinal, Main)                                \
  CHAMP(uint32_t, IdentAgent, &TypeInfo_Cardinal, Main)                                \
  CHAMP(double, Date, &TypeInfo_TDateTime, Main)                                       \
  CHAMP(TypeChaineCourte80Ansi, Interlocuteur, &TypeInfo_TypeChaineCourte80Ansi, Main) \
  CHAMP(uint8_t[7], Bourrage, &TypeInfo_Octets7, Aucune)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetEchangeVLMAvant11, 104);
// Grades product below 11 (read raw), an aligned record of 328 bytes. The
// mail-template and file names (single-byte strings) are never read.
#define MK_CHAMPS_TypeNetSuivisVLMAvant11_0_0(CHAMP)                                  \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)                                   \
  CHAMP(uint32_t, IdentRessource, &TypeInfo_Cardinal, Main)                           \
  CHAMP(uint8_t[28], NomModeleCourrier, &TypeInfo_Octets28, Main)                     \
  CHAMP(uint32_t, IdentLettreType, &TypeInfo_Cardinal, Main)                          \
  CHAMP(uint32_t, IdentSMSType, &TypeInfo_Cardinal, Main)                             \
  CHAMP(uint16_t, GenreSuivi, &TypeInfo_Word, Main)                                   \
  CHAMP(TypeChaineCourte50Ansi, Commentaire, &TypeInfo_TypeChaineCourte50Ansi, Copie) \
  CHAMP(Boolean, Deploye, &TypeInfo_Boolean, Copie)                                   \
  CHAMP(Boolean, PublicationWeb, &TypeInfo_Boolean, Copie)                            \
  CHAMP(uint8_t[5], Bourrage, &TypeInfo_Octets5, Aucune)                              \
  CHAMP(TypeNetEchangeVLMAvant11, Envoi, &TypeInfo_TypeNetEchangeVLMAvant11, Main)    \
  CHAMP(TypeNetEchangeVLMAvant11, Reponse, &TypeInfo_TypeNetEchangeVLMAvant11, Main)  \
  CHAMP(uint8_t[16], NomFichier, &TypeInfo_Octets16, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetSuivisVLMAvant11_0_0, 328);

namespace NetTableTrv_SuiviAbsenceRetard {
// The row's genre of a genre stored by the grades product below 20 (its
// low byte): 0 absence, 1 late arrival, 3 meal absence, 4 boarding
// absence; 2 and 5 or more stand for an absence.
TypeGenreAbsenceRetard GenreDeGenreSuivi(uint16_t AGenreSuivi);
}  // namespace NetTableTrv_SuiviAbsenceRetard

class TNetSuiviAbsenceRetard
    : public TNetXiTrvType<TypeSuiviAbsenceRetard, TypeNetSuiviAbsenceRetard, &TypeInfo_TypeNetSuiviAbsenceRetard> {
  MK_CLASSE(TNetSuiviAbsenceRetard);

 public:
  using TNetXiTrvType::TNetXiTrvType;
  // A genre outside the four kinds leaves NumeroElement 0, without error.
  void ConvertirDepuisNet(const TypeNetSuiviAbsenceRetard& ANet, TypeSuiviAbsenceRetard& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
  void ConvertirVersNet(const TypeSuiviAbsenceRetard& AArticle, TypeNetSuiviAbsenceRetard& ANet,
                        IPtr<IResultat>& AErreur, uint32_t ANumero, uint8_t AGenre) override;
};

class TNetSuivisVLMAvantTarvik : public TNetXiTrvTypeAncien<TypeSuiviAbsenceRetard, TypeNetSuivisVLMAvantTarvik,
                                                            &TypeInfo_TypeNetSuivisVLMAvantTarvik> {
  MK_CLASSE(TNetSuivisVLMAvantTarvik);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetSuivisVLMAvantTarvik& ANet, TypeSuiviAbsenceRetard& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

class TNetSuivisVLMAvant12_0_0 : public TNetXiTrvTypeAncien<TypeSuiviAbsenceRetard, TypeNetSuivisVLMAvant12_0_0,
                                                            &TypeInfo_TypeNetSuivisVLMAvantTarvik> {
  MK_CLASSE(TNetSuivisVLMAvant12_0_0);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetSuivisVLMAvant12_0_0& ANet, TypeSuiviAbsenceRetard& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

class TNetSuivisVLMAvant11_0_0 : public TNetXiTrvTypeAncien<TypeSuiviAbsenceRetard, TypeNetSuivisVLMAvant11_0_0,
                                                            &TypeInfo_TypeNetSuivisVLMAvant11_0_0> {
  MK_CLASSE(TNetSuivisVLMAvant11_0_0);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetSuivisVLMAvant11_0_0& ANet, TypeSuiviAbsenceRetard& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

class TInstanciateurSuiviAbsenceRetard {
 public:
  // SUIVIABSENCERETARD, stored from 20.0.0.0 in the integrated base and
  // the timetable product, in every version of the grades product.
  static TNetXi* Instancier(TNetBase* ANetBase);
};
