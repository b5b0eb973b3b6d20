#pragma once
// Stored form of the pupils' school-life files (DOSSIER, file ".DOS"). The
// current record is written field by field; the grades product below 20
// kept the comment in a short string, below 12 named the staff member
// through the old agents (translated by "AgentVlmEnPersonnel"), below 11 in
// an aligned raw record with a single-byte short string. In those old bases
// a file whose pupil went to the pupils' history is dropped (and noted, so
// that its elements are dropped too). Layouts:
// storage/school-life/format-devoirs-dossiers.md. Main thread only.
#include <cstddef>
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "foundation/ChaineCourte.h"
#include "storage/common/ChampsStockes.h"
#include "storage/common/TailleEnregistrementStocke.h"
#include "storage/common/TypeInfoTableauxBruts.h"
#include "tables/school-life/TableTrv_Dossier.h"

class TNetBase;

// Current record, 47 bytes as stored (the text counts 4).
#define MK_CHAMPS_TypeNetDossier(CHAMP)                                                                                \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Ecriture)                                                                 \
  CHAMP(uint8_t, GenreCategorieDossier, &TypeInfo_Byte, Main) /* TypeGenreCategorieDossier, kept as the stored byte */ \
  CHAMP(uint32_t, IdentEleve, &TypeInfo_Cardinal, Main)                                                                \
  CHAMP(uint32_t, IdentObjetDossier, &TypeInfo_Cardinal, Main)                                                         \
  CHAMP(uint32_t, IdentPersonnel, &TypeInfo_Cardinal, Main)                                                            \
  CHAMP(uint32_t, IdentProfesseur, &TypeInfo_Cardinal, Main)                                                           \
  CHAMP(uint32_t, IdentLieuDossier, &TypeInfo_Cardinal, Main)                                                          \
  CHAMP(uint32_t, IdentVictime, &TypeInfo_Cardinal, Main)                                                              \
  CHAMP(uint32_t, IdentTemoin, &TypeInfo_Cardinal, Main)                                                               \
  CHAMP(TDateTime, DateDossier, &TypeInfo_TDateTime, Ecriture)                                                         \
  CHAMP(Chaine, Commentaire, &TypeInfo_String, Ecriture)                                                               \
  CHAMP(Boolean, Deploye, &TypeInfo_Boolean, Ecriture)                                                                 \
  CHAMP(Boolean, PublicationWeb, &TypeInfo_Boolean, Ecriture)
MK_ENREGISTREMENT_STOCKE(TypeNetDossier, 47);

// Grades product below 20, 551 bytes.
#define MK_CHAMPS_TypeNetDossierVLMAvantTarvik(CHAMP)                          \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Main)                             \
  CHAMP(uint8_t, GenreCategorieDossier, &TypeInfo_Byte, Main)                  \
  CHAMP(uint32_t, IdentEleve, &TypeInfo_Cardinal, Main)                        \
  CHAMP(uint32_t, IdentObjetDossier, &TypeInfo_Cardinal, Main)                 \
  CHAMP(uint32_t, IdentPersonnel, &TypeInfo_Cardinal, Main)                    \
  CHAMP(uint32_t, IdentLieuDossier, &TypeInfo_Cardinal, Main)                  \
  CHAMP(uint32_t, IdentVictime, &TypeInfo_Cardinal, Main)                      \
  CHAMP(uint32_t, IdentTemoin, &TypeInfo_Cardinal, Main)                       \
  CHAMP(TDateTime, DateDossier, &TypeInfo_TDateTime, Main)                     \
  CHAMP(TypeChaineCourte255, Commentaire, &TypeInfo_TypeChaineCourte255, Main) \
  CHAMP(Boolean, Deploye, &TypeInfo_Boolean, Main)                             \
  CHAMP(Boolean, PublicationWeb, &TypeInfo_Boolean, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetDossierVLMAvantTarvik, 551);
// Grades product below 12, 551 bytes: the staff member is an old agent.
#define MK_CHAMPS_TypeNetDossierVLMAvant12_0_0(CHAMP)                          \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Main)                             \
  CHAMP(uint8_t, GenreCategorieDossier, &TypeInfo_Byte, Main)                  \
  CHAMP(uint32_t, IdentEleve, &TypeInfo_Cardinal, Main)                        \
  CHAMP(uint32_t, IdentObjetDossier, &TypeInfo_Cardinal, Main)                 \
  CHAMP(uint32_t, IdentAgent, &TypeInfo_Cardinal, Main)                        \
  CHAMP(uint32_t, IdentLieuDossier, &TypeInfo_Cardinal, Main)                  \
  CHAMP(uint32_t, IdentVictime, &TypeInfo_Cardinal, Main)                      \
  CHAMP(uint32_t, IdentTemoin, &TypeInfo_Cardinal, Main)                       \
  CHAMP(TDateTime, DateDossier, &TypeInfo_TDateTime, Main)                     \
  CHAMP(TypeChaineCourte255, Commentaire, &TypeInfo_TypeChaineCourte255, Main) \
  CHAMP(Boolean, Deploye, &TypeInfo_Boolean, Main)                             \
  CHAMP(Boolean, PublicationWeb, &TypeInfo_Boolean, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetDossierVLMAvant12_0_0, 551);
// Grades product below 11 (read raw), 304 bytes, aligned as written.
#define MK_CHAMPS_TypeNetDossierVLMAvant11_0_0(CHAMP)                                  \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Main)                                     \
  CHAMP(uint8_t, GenreCategorieDossier, &TypeInfo_Byte, Main)                          \
  CHAMP(uint8_t[3], Bourrage1, &TypeInfo_Octets3, Aucune)                              \
  CHAMP(uint32_t, IdentEleve, &TypeInfo_Cardinal, Main)                                \
  CHAMP(uint32_t, IdentObjetDossier, &TypeInfo_Cardinal, Main)                         \
  CHAMP(uint32_t, IdentAgent, &TypeInfo_Cardinal, Main)                                \
  CHAMP(uint32_t, IdentLieuDossier, &TypeInfo_Cardinal, Main)                          \
  CHAMP(uint32_t, IdentVictime, &TypeInfo_Cardinal, Main)                              \
  CHAMP(uint32_t, IdentTemoin, &TypeInfo_Cardinal, Main)                               \
  CHAMP(TDateTime, DateDossier, &TypeInfo_TDateTime, Main)                             \
  CHAMP(TypeChaineCourte255Ansi, Commentaire, &TypeInfo_TypeChaineCourte255Ansi, Main) \
  CHAMP(Boolean, Deploye, &TypeInfo_Boolean, Main)                                     \
  CHAMP(Boolean, PublicationWeb, &TypeInfo_Boolean, Main)                              \
  CHAMP(uint8_t[6], Bourrage2, &TypeInfo_Octets6, Aucune)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetDossierVLMAvant11_0_0, 304);

// Pupil and file object required; staff member, teacher, place, victim and
// witness optional. A new row (mode 0) is marked extracted. An unknown
// category byte is reported and read as the first category.
class TNetDossier : public TNetXiTrvType<TypeDossier, TypeNetDossier, &TypeInfo_TypeNetDossier> {
  MK_CLASSE(TNetDossier);

 public:
  using TNetXiTrvType::TNetXiTrvType;
  void ConvertirDepuisNet(const TypeNetDossier& ANet, TypeDossier& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
  void ConvertirVersNet(const TypeDossier& AArticle, TypeNetDossier& ANet, IPtr<IResultat>& AErreur, uint32_t ANumero,
                        uint8_t AGenre) override;
};

// No teacher; a file left without pupil keeps no error, and is dropped when
// its pupil went to the pupils' history.
class TNetDossierVLMAvantTarvik
    : public TNetXiTrvTypeAncien<TypeDossier, TypeNetDossierVLMAvantTarvik, &TypeInfo_TypeNetDossierVLMAvantTarvik> {
  MK_CLASSE(TNetDossierVLMAvantTarvik);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetDossierVLMAvantTarvik& ANet, TypeDossier& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
};

// As the previous one, the old agent first translated into a staff member.
class TNetDossierVLMAvant12_0_0
    : public TNetXiTrvTypeAncien<TypeDossier, TypeNetDossierVLMAvant12_0_0, &TypeInfo_TypeNetDossierVLMAvant12_0_0> {
  MK_CLASSE(TNetDossierVLMAvant12_0_0);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetDossierVLMAvant12_0_0& ANet, TypeDossier& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
};

class TNetDossierVLMAvant11_0_0
    : public TNetXiTrvTypeAncien<TypeDossier, TypeNetDossierVLMAvant11_0_0, &TypeInfo_TypeNetDossierVLMAvant11_0_0> {
  MK_CLASSE(TNetDossierVLMAvant11_0_0);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetDossierVLMAvant11_0_0& ANet, TypeDossier& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
};

class TInstanciateurDossier {
 public:
  // ".DOS", stored from 20.0.0.0 in the integrated base and in the
  // timetable product, in every version of the others.
  static TNetXi* Instancier(TNetBase* ANetBase);
};
