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
#include "storage/common/TailleEnregistrementStocke.h"
#include "storage/common/TypeInfoTableauxBruts.h"
#include "tables/school-life/TableTrv_SuiviAbsenceRetard.h"

class TNetBase;

// One exchange as stored, 20 bytes (the text counts 4).
struct TypeNetEchange {
  uint32_t IdentMedia;
  uint32_t IdentPersonnel;
  TDateTime Date;
  Chaine Interlocuteur;
};
MK_TYPEINFO_RECORD(TypeNetEchange, MK_CHAMP(TypeNetEchange, IdentMedia, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetEchange, IdentPersonnel, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetEchange, Date, &TypeInfo_TDateTime),
                   MK_CHAMP(TypeNetEchange, Interlocuteur, &TypeInfo_String));
static_assert(TailleEnregistrementStocke(TypeInfo_TypeNetEchange) == 20);
using TypeNetEchangeVLMAvant12 = TypeNetEchange;

// Current record, 72 bytes as stored.
struct TypeNetSuiviAbsenceRetard {
  uint32_t Ident;
  uint32_t IdentRessource;
  Chaine NomModeleCourrier;
  uint32_t IdentLettreType;
  uint32_t IdentSMSType;
  uint16_t GenreAbsenceRetard;  // the ordinal of TypeGenreAbsenceRetard in the low byte
  Chaine Commentaire;
  Boolean Deploye;
  Boolean PublicationWeb;
  TypeNetEchange Envoi;
  TypeNetEchange Reponse;
  Chaine NomFichier;
};
MK_TYPEINFO_RECORD(TypeNetSuiviAbsenceRetard, MK_CHAMP(TypeNetSuiviAbsenceRetard, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetSuiviAbsenceRetard, IdentRessource, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetSuiviAbsenceRetard, NomModeleCourrier, &TypeInfo_String),
                   MK_CHAMP(TypeNetSuiviAbsenceRetard, IdentLettreType, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetSuiviAbsenceRetard, IdentSMSType, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetSuiviAbsenceRetard, GenreAbsenceRetard, &TypeInfo_Word),
                   MK_CHAMP(TypeNetSuiviAbsenceRetard, Commentaire, &TypeInfo_String),
                   MK_CHAMP(TypeNetSuiviAbsenceRetard, Deploye, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetSuiviAbsenceRetard, PublicationWeb, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetSuiviAbsenceRetard, Envoi, &TypeInfo_TypeNetEchange),
                   MK_CHAMP(TypeNetSuiviAbsenceRetard, Reponse, &TypeInfo_TypeNetEchange),
                   MK_CHAMP(TypeNetSuiviAbsenceRetard, NomFichier, &TypeInfo_String));
static_assert(TailleEnregistrementStocke(TypeInfo_TypeNetSuiviAbsenceRetard) == 72);

// Grades product from 11 to below 20: the current layout, the genre being
// the product's own (GenreSuivi).
struct TypeNetSuivisVLMAvantTarvik {
  uint32_t Ident;
  uint32_t IdentRessource;
  Chaine NomModeleCourrier;
  uint32_t IdentLettreType;
  uint32_t IdentSMSType;
  uint16_t GenreSuivi;
  Chaine Commentaire;
  Boolean Deploye;
  Boolean PublicationWeb;
  TypeNetEchangeVLMAvant12 Envoi;
  TypeNetEchangeVLMAvant12 Reponse;
  Chaine NomFichier;
};
MK_TYPEINFO_RECORD(TypeNetSuivisVLMAvantTarvik, MK_CHAMP(TypeNetSuivisVLMAvantTarvik, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetSuivisVLMAvantTarvik, IdentRessource, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetSuivisVLMAvantTarvik, NomModeleCourrier, &TypeInfo_String),
                   MK_CHAMP(TypeNetSuivisVLMAvantTarvik, IdentLettreType, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetSuivisVLMAvantTarvik, IdentSMSType, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetSuivisVLMAvantTarvik, GenreSuivi, &TypeInfo_Word),
                   MK_CHAMP(TypeNetSuivisVLMAvantTarvik, Commentaire, &TypeInfo_String),
                   MK_CHAMP(TypeNetSuivisVLMAvantTarvik, Deploye, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetSuivisVLMAvantTarvik, PublicationWeb, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetSuivisVLMAvantTarvik, Envoi, &TypeInfo_TypeNetEchange),
                   MK_CHAMP(TypeNetSuivisVLMAvantTarvik, Reponse, &TypeInfo_TypeNetEchange),
                   MK_CHAMP(TypeNetSuivisVLMAvantTarvik, NomFichier, &TypeInfo_String));
static_assert(TailleEnregistrementStocke(TypeInfo_TypeNetSuivisVLMAvantTarvik) == 72);
using TypeNetSuivisVLMAvant12_0_0 = TypeNetSuivisVLMAvantTarvik;

#pragma pack(push, 1)
// An exchange of the grades product below 11, aligned, 104 bytes.
struct TypeNetEchangeVLMAvant11 {
  uint32_t IdentMedia;
  uint32_t IdentAgent;
  double Date;
  TypeChaineCourte80Ansi Interlocuteur;
  uint8_t Bourrage[7];
};
// Grades product below 11 (read raw), an aligned record of 328 bytes. The
// mail-template and file names (single-byte strings) are never read.
struct TypeNetSuivisVLMAvant11_0_0 {
  uint32_t Ident;
  uint32_t IdentRessource;
  uint8_t NomModeleCourrier[28];
  uint32_t IdentLettreType;
  uint32_t IdentSMSType;
  uint16_t GenreSuivi;
  TypeChaineCourte50Ansi Commentaire;
  Boolean Deploye;
  Boolean PublicationWeb;
  uint8_t Bourrage[5];
  TypeNetEchangeVLMAvant11 Envoi;
  TypeNetEchangeVLMAvant11 Reponse;
  uint8_t NomFichier[16];
};
#pragma pack(pop)
static_assert(sizeof(TypeNetEchangeVLMAvant11) == 104 && offsetof(TypeNetEchangeVLMAvant11, Date) == 8 &&
              offsetof(TypeNetEchangeVLMAvant11, Interlocuteur) == 16);
static_assert(sizeof(TypeNetSuivisVLMAvant11_0_0) == 328 &&
              offsetof(TypeNetSuivisVLMAvant11_0_0, IdentLettreType) == 36 &&
              offsetof(TypeNetSuivisVLMAvant11_0_0, GenreSuivi) == 44 &&
              offsetof(TypeNetSuivisVLMAvant11_0_0, Commentaire) == 46 &&
              offsetof(TypeNetSuivisVLMAvant11_0_0, Deploye) == 97 &&
              offsetof(TypeNetSuivisVLMAvant11_0_0, PublicationWeb) == 98 &&
              offsetof(TypeNetSuivisVLMAvant11_0_0, Envoi) == 104 &&
              offsetof(TypeNetSuivisVLMAvant11_0_0, Reponse) == 208 &&
              offsetof(TypeNetSuivisVLMAvant11_0_0, NomFichier) == 312);
MK_TYPEINFO_RECORD(TypeNetEchangeVLMAvant11, MK_CHAMP(TypeNetEchangeVLMAvant11, IdentMedia, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetEchangeVLMAvant11, IdentAgent, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetEchangeVLMAvant11, Date, &TypeInfo_TDateTime),
                   MK_CHAMP(TypeNetEchangeVLMAvant11, Interlocuteur, &TypeInfo_TypeChaineCourte80Ansi),
                   MK_CHAMP(TypeNetEchangeVLMAvant11, Bourrage, &TypeInfo_Octets7));
MK_TYPEINFO_RECORD(TypeNetSuivisVLMAvant11_0_0, MK_CHAMP(TypeNetSuivisVLMAvant11_0_0, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetSuivisVLMAvant11_0_0, IdentRessource, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetSuivisVLMAvant11_0_0, NomModeleCourrier, &TypeInfo_Octets28),
                   MK_CHAMP(TypeNetSuivisVLMAvant11_0_0, IdentLettreType, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetSuivisVLMAvant11_0_0, IdentSMSType, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetSuivisVLMAvant11_0_0, GenreSuivi, &TypeInfo_Word),
                   MK_CHAMP(TypeNetSuivisVLMAvant11_0_0, Commentaire, &TypeInfo_TypeChaineCourte50Ansi),
                   MK_CHAMP(TypeNetSuivisVLMAvant11_0_0, Deploye, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetSuivisVLMAvant11_0_0, PublicationWeb, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetSuivisVLMAvant11_0_0, Bourrage, &TypeInfo_Octets5),
                   MK_CHAMP(TypeNetSuivisVLMAvant11_0_0, Envoi, &TypeInfo_TypeNetEchangeVLMAvant11),
                   MK_CHAMP(TypeNetSuivisVLMAvant11_0_0, Reponse, &TypeInfo_TypeNetEchangeVLMAvant11),
                   MK_CHAMP(TypeNetSuivisVLMAvant11_0_0, NomFichier, &TypeInfo_Octets16));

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
