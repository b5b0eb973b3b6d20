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
#include "storage/common/TailleEnregistrementStocke.h"
#include "storage/common/TypeInfoTableauxBruts.h"
#include "tables/school-life/TableTrv_Dossier.h"

class TNetBase;

// Current record, 47 bytes as stored (the text counts 4).
struct TypeNetDossier {
  uint32_t Ident;
  uint8_t GenreCategorieDossier;  // TypeGenreCategorieDossier, kept as the stored byte
  uint32_t IdentEleve;
  uint32_t IdentObjetDossier;
  uint32_t IdentPersonnel;
  uint32_t IdentProfesseur;
  uint32_t IdentLieuDossier;
  uint32_t IdentVictime;
  uint32_t IdentTemoin;
  TDateTime DateDossier;
  Chaine Commentaire;
  Boolean Deploye;
  Boolean PublicationWeb;
};
MK_TYPEINFO_RECORD(TypeNetDossier, MK_CHAMP(TypeNetDossier, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetDossier, GenreCategorieDossier, &TypeInfo_Byte),
                   MK_CHAMP(TypeNetDossier, IdentEleve, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetDossier, IdentObjetDossier, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetDossier, IdentPersonnel, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetDossier, IdentProfesseur, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetDossier, IdentLieuDossier, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetDossier, IdentVictime, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetDossier, IdentTemoin, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetDossier, DateDossier, &TypeInfo_TDateTime),
                   MK_CHAMP(TypeNetDossier, Commentaire, &TypeInfo_String),
                   MK_CHAMP(TypeNetDossier, Deploye, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetDossier, PublicationWeb, &TypeInfo_Boolean));
static_assert(TailleEnregistrementStocke(TypeInfo_TypeNetDossier) == 47);

#pragma pack(push, 1)
// Grades product below 20, 551 bytes.
struct TypeNetDossierVLMAvantTarvik {
  uint32_t Ident;
  uint8_t GenreCategorieDossier;
  uint32_t IdentEleve;
  uint32_t IdentObjetDossier;
  uint32_t IdentPersonnel;
  uint32_t IdentLieuDossier;
  uint32_t IdentVictime;
  uint32_t IdentTemoin;
  TDateTime DateDossier;
  TypeChaineCourte255 Commentaire;
  Boolean Deploye;
  Boolean PublicationWeb;
};
// Grades product below 12, 551 bytes: the staff member is an old agent.
struct TypeNetDossierVLMAvant12_0_0 {
  uint32_t Ident;
  uint8_t GenreCategorieDossier;
  uint32_t IdentEleve;
  uint32_t IdentObjetDossier;
  uint32_t IdentAgent;
  uint32_t IdentLieuDossier;
  uint32_t IdentVictime;
  uint32_t IdentTemoin;
  TDateTime DateDossier;
  TypeChaineCourte255 Commentaire;
  Boolean Deploye;
  Boolean PublicationWeb;
};
// Grades product below 11 (read raw), 304 bytes, aligned as written.
struct TypeNetDossierVLMAvant11_0_0 {
  uint32_t Ident;
  uint8_t GenreCategorieDossier;
  uint8_t Bourrage1[3];
  uint32_t IdentEleve;
  uint32_t IdentObjetDossier;
  uint32_t IdentAgent;
  uint32_t IdentLieuDossier;
  uint32_t IdentVictime;
  uint32_t IdentTemoin;
  TDateTime DateDossier;
  TypeChaineCourte255Ansi Commentaire;
  Boolean Deploye;
  Boolean PublicationWeb;
  uint8_t Bourrage2[6];
};
#pragma pack(pop)
static_assert(sizeof(TypeNetDossierVLMAvantTarvik) == 551 && offsetof(TypeNetDossierVLMAvantTarvik, IdentEleve) == 5 &&
              offsetof(TypeNetDossierVLMAvantTarvik, IdentPersonnel) == 13 &&
              offsetof(TypeNetDossierVLMAvantTarvik, DateDossier) == 29 &&
              offsetof(TypeNetDossierVLMAvantTarvik, Commentaire) == 37 &&
              offsetof(TypeNetDossierVLMAvantTarvik, Deploye) == 549);
static_assert(sizeof(TypeNetDossierVLMAvant12_0_0) == 551 && offsetof(TypeNetDossierVLMAvant12_0_0, IdentAgent) == 13 &&
              offsetof(TypeNetDossierVLMAvant12_0_0, PublicationWeb) == 550);
static_assert(sizeof(TypeNetDossierVLMAvant11_0_0) == 304 && offsetof(TypeNetDossierVLMAvant11_0_0, IdentEleve) == 8 &&
              offsetof(TypeNetDossierVLMAvant11_0_0, IdentAgent) == 16 &&
              offsetof(TypeNetDossierVLMAvant11_0_0, DateDossier) == 32 &&
              offsetof(TypeNetDossierVLMAvant11_0_0, Commentaire) == 40 &&
              offsetof(TypeNetDossierVLMAvant11_0_0, Deploye) == 296 &&
              offsetof(TypeNetDossierVLMAvant11_0_0, Bourrage2) == 298);
MK_TYPEINFO_RECORD(TypeNetDossierVLMAvantTarvik, MK_CHAMP(TypeNetDossierVLMAvantTarvik, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetDossierVLMAvantTarvik, GenreCategorieDossier, &TypeInfo_Byte),
                   MK_CHAMP(TypeNetDossierVLMAvantTarvik, IdentEleve, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetDossierVLMAvantTarvik, IdentObjetDossier, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetDossierVLMAvantTarvik, IdentPersonnel, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetDossierVLMAvantTarvik, IdentLieuDossier, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetDossierVLMAvantTarvik, IdentVictime, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetDossierVLMAvantTarvik, IdentTemoin, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetDossierVLMAvantTarvik, DateDossier, &TypeInfo_TDateTime),
                   MK_CHAMP(TypeNetDossierVLMAvantTarvik, Commentaire, &TypeInfo_TypeChaineCourte255),
                   MK_CHAMP(TypeNetDossierVLMAvantTarvik, Deploye, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetDossierVLMAvantTarvik, PublicationWeb, &TypeInfo_Boolean));
MK_TYPEINFO_RECORD(TypeNetDossierVLMAvant12_0_0, MK_CHAMP(TypeNetDossierVLMAvant12_0_0, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetDossierVLMAvant12_0_0, GenreCategorieDossier, &TypeInfo_Byte),
                   MK_CHAMP(TypeNetDossierVLMAvant12_0_0, IdentEleve, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetDossierVLMAvant12_0_0, IdentObjetDossier, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetDossierVLMAvant12_0_0, IdentAgent, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetDossierVLMAvant12_0_0, IdentLieuDossier, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetDossierVLMAvant12_0_0, IdentVictime, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetDossierVLMAvant12_0_0, IdentTemoin, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetDossierVLMAvant12_0_0, DateDossier, &TypeInfo_TDateTime),
                   MK_CHAMP(TypeNetDossierVLMAvant12_0_0, Commentaire, &TypeInfo_TypeChaineCourte255),
                   MK_CHAMP(TypeNetDossierVLMAvant12_0_0, Deploye, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetDossierVLMAvant12_0_0, PublicationWeb, &TypeInfo_Boolean));
MK_TYPEINFO_RECORD(TypeNetDossierVLMAvant11_0_0, MK_CHAMP(TypeNetDossierVLMAvant11_0_0, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetDossierVLMAvant11_0_0, GenreCategorieDossier, &TypeInfo_Byte),
                   MK_CHAMP(TypeNetDossierVLMAvant11_0_0, Bourrage1, &TypeInfo_Octets3),
                   MK_CHAMP(TypeNetDossierVLMAvant11_0_0, IdentEleve, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetDossierVLMAvant11_0_0, IdentObjetDossier, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetDossierVLMAvant11_0_0, IdentAgent, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetDossierVLMAvant11_0_0, IdentLieuDossier, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetDossierVLMAvant11_0_0, IdentVictime, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetDossierVLMAvant11_0_0, IdentTemoin, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetDossierVLMAvant11_0_0, DateDossier, &TypeInfo_TDateTime),
                   MK_CHAMP(TypeNetDossierVLMAvant11_0_0, Commentaire, &TypeInfo_TypeChaineCourte255Ansi),
                   MK_CHAMP(TypeNetDossierVLMAvant11_0_0, Deploye, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetDossierVLMAvant11_0_0, PublicationWeb, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetDossierVLMAvant11_0_0, Bourrage2, &TypeInfo_Octets6));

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
