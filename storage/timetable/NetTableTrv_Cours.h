#pragma once
// Stored form of the courses of the timetable (COURS, file ".COU"). The
// current record is written field by field; the father of a course is not
// stored: it is rebuilt from the course links after each course is read and
// after each change received from the main server. The timetable product
// below 20 kept the council president of a council course (handed to the
// council-president converter); the grades product below 20 kept an older
// course status and, inline, the class, group and room of the course,
// which become course-resource links once the whole base is read
// (ConvertisseurCoursVLMAvantTarvik.h); below 11 its record is an aligned
// one read raw, with 7-byte week sets and a single-byte room label.
// Layouts and examples: storage/timetable/format-cours.md.
// Main thread only.
#include <cstddef>
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "foundation/ChaineCourte.h"
#include "foundation/Domaine.h"
#include "platform/DateHeure.h"
#include "storage/common/ChampsStockes.h"
#include "storage/common/TypeInfoTableauxBruts.h"
#include "tables/timetable/TableTrv_Cours.h"

class TNetBase;

// The course status of the grades product below 20.
enum class TypeOldStatutCours : uint8_t { CoursNormal, CoursAnnule, CoursRemplacement, CoursPermanence };
MK_TYPEINFO_ENUMERATION(TypeOldStatutCours, u"CoursNormal", u"CoursAnnule", u"CoursRemplacement", u"CoursPermanence");

namespace NetTableTrv_Cours {
// Today's status of a stored old status: CoursNormal and any value beyond
// the enumeration give EnseignementNormal.
TypeStatutCours StatutDeAncienStatut(uint8_t AAncienStatut);
}  // namespace NetTableTrv_Cours

#pragma pack(push, 1)
// The fields the current record and the two timetable records share, in
// their order: the status, weeks and domains, ...
#define MK_CHAMPS_NetCoursDebut(CHAMP)                                     \
  CHAMP(TypeStatutCours, StatutCours, &TypeInfo_TypeStatutCours, Ecriture) \
  CHAMP(TypeChoixSemaine, ChoixSemaine, &TypeInfo_TypeChoixSemaine, Copie) \
  CHAMP(TypeDomaine, DomaineCours, &TypeInfo_TypeDomaine, Copie)           \
  CHAMP(TypeDomaine, DomainePotentiel, &TypeInfo_TypeDomaine, Copie)
// ... the place, the state of the placing and the references, ...
#define MK_CHAMPS_NetCoursMilieu(CHAMP)                                                      \
  CHAMP(uint32_t, Place, &TypeInfo_Cardinal, Copie)                                          \
  CHAMP(uint32_t, Duree, &TypeInfo_Cardinal, Copie)                                          \
  CHAMP(uint32_t, IdentLibelle, &TypeInfo_Cardinal, Main)                                    \
  CHAMP(TypeEtatCours, Etat, &TypeInfo_TypeEtatCours, Ecriture)                              \
  CHAMP(TypeGenrePeriode, Periode, &TypeInfo_TypeGenrePeriode, Ecriture)                     \
  CHAMP(TypeRaisonEchec, RaisonEchec, &TypeInfo_TypeRaisonEchec, Ecriture)                   \
  CHAMP(TypeModeRepartition, ModeRepartition, &TypeInfo_TypeModeRepartition, Ecriture)       \
  CHAMP(TypeModeRepartition, ModeRepartitionReel, &TypeInfo_TypeModeRepartition, Ecriture)   \
  CHAMP(TypeParenteCours, Parente, &TypeInfo_TypeParenteCours, Ecriture)                     \
  CHAMP(uint32_t, IdentifiantCours, &TypeInfo_Cardinal, Copie)                               \
  CHAMP(TypeModaliteDElection, ModaliteDElection, &TypeInfo_TypeModaliteDElection, Ecriture) \
  CHAMP(Boolean, AvecInterClasse, &TypeInfo_Boolean, Copie)                                  \
  CHAMP(TypeInfosCours, InfosCours, &TypeInfo_TypeInfosCours, Copie)                         \
  CHAMP(TDateTime, DerniereModif, &TypeInfo_TDateTime, Copie)                                \
  CHAMP(Boolean, Fractionnable, &TypeInfo_Boolean, Copie)                                    \
  CHAMP(uint32_t, IdentMatiere, &TypeInfo_Cardinal, Main)                                    \
  CHAMP(uint32_t, IdentSite, &TypeInfo_Cardinal, Main)                                       \
  CHAMP(uint32_t, IdentPonderation, &TypeInfo_Cardinal, Main)                                \
  CHAMP(uint32_t, IdentAlternance, &TypeInfo_Cardinal, Main)                                 \
  CHAMP(uint32_t, IdentModalite, &TypeInfo_Cardinal, Main)                                   \
  CHAMP(uint32_t, IdentCalendrier, &TypeInfo_Cardinal, Main)                                 \
  CHAMP(Boolean, CoursFilsVolatiles, &TypeInfo_Boolean, Copie)
// ... and the exports and printing.
#define MK_CHAMPS_NetCoursFin(CHAMP)                                                                    \
  CHAMP(TypeStatusExportationViraMel, StatusExportationViraMel, &TypeInfo_TypeStatusExportationViraMel, \
        Ecriture)                                                                                       \
  CHAMP(TypeStatutExportationSTSWEB, StatutExportationSTSWEB, &TypeInfo_TypeStatutExportationSTSWEB,    \
        Ecriture)                                                                                       \
  CHAMP(Boolean, CoEnseignement, &TypeInfo_Boolean, Copie)                                              \
  CHAMP(Boolean, PersonnaliseForce, &TypeInfo_Boolean, Copie)                                           \
  CHAMP(TypeImpsMonoBloc, ImpressionMonoBloc, &TypeInfo_TypeImpsMonoBloc, Copie)                        \
  CHAMP(TypeImpSeancesProfs, ImpressionSeancesProfs, &TypeInfo_TypeImpSeancesProfs, Ecriture)

// Current record, 109 bytes.
#define MK_CHAMPS_TypeNetCours(CHAMP)                                      \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)                        \
  CHAMP(uint32_t, IdentQEL, &TypeInfo_Cardinal, Main)                      \
  MK_CHAMPS_NetCoursDebut(CHAMP)                                           \
  CHAMP(TypeDomaine, DomaineAppel, &TypeInfo_TypeDomaine, Copie)           \
  CHAMP(TypeDomaine, DomaineAppelSaisieProf, &TypeInfo_TypeDomaine, Copie) \
  MK_CHAMPS_NetCoursMilieu(CHAMP)                                          \
  MK_CHAMPS_NetCoursFin(CHAMP)                                             \
  CHAMP(Boolean, VerrouJaune, &TypeInfo_Boolean, Copie)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetCours, 109);

// Timetable product below 16, 92 bytes: no IdentQEL nor call weeks, the
// council president.
#define MK_CHAMPS_TypeNetCoursQELAvant1600(CHAMP)           \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)         \
  MK_CHAMPS_NetCoursDebut(CHAMP)                            \
  MK_CHAMPS_NetCoursMilieu(CHAMP)                           \
  CHAMP(uint32_t, IdentPresident, &TypeInfo_Cardinal, Main) \
  MK_CHAMPS_NetCoursFin(CHAMP)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetCoursQELAvant1600, 92);

// Timetable product from 16 to below 20, 93 bytes: the same and
// VerrouJaune.
#define MK_CHAMPS_TypeNetCoursAvantTarvik(CHAMP) \
  MK_CHAMPS_TypeNetCoursQELAvant1600(CHAMP) CHAMP(Boolean, VerrouJaune, &TypeInfo_Boolean, Copie)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetCoursAvantTarvik, 93);

// Grades product from 11 to below 20, 116 bytes. StatutCours holds a
// TypeOldStatutCours.
#define MK_CHAMPS_TypeNetCoursVLMAvant20_0_0(CHAMP)                           \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)                           \
  CHAMP(uint32_t, IdentQEL, &TypeInfo_Cardinal, Main)                         \
  CHAMP(uint32_t, IdentMatiere, &TypeInfo_Cardinal, Main)                     \
  CHAMP(uint32_t, IdentClasse, &TypeInfo_Cardinal, Main)                      \
  CHAMP(uint32_t, IdentGroupe, &TypeInfo_Cardinal, Main)                      \
  CHAMP(uint32_t, Place, &TypeInfo_Cardinal, Copie)                           \
  CHAMP(uint32_t, Duree, &TypeInfo_Cardinal, Copie)                           \
  CHAMP(TypeGenrePeriode, Periode, &TypeInfo_TypeGenrePeriode, Main)          \
  CHAMP(TypeDomaine, DomaineCours, &TypeInfo_TypeDomaine, Copie)              \
  CHAMP(TypeChaineCourte30, LibelleSalle, &TypeInfo_TypeChaineCourte30, Main) \
  CHAMP(TypeDomaine, DomaineAppel, &TypeInfo_TypeDomaine, Copie)              \
  CHAMP(uint8_t, StatutCours, &TypeInfo_Byte, Main)                           \
  CHAMP(TypeDomaine, DomaineAppelSaisieProf, &TypeInfo_TypeDomaine, Copie)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetCoursVLMAvant20_0_0, 116);

// Grades product below 11, 84 bytes read raw: 7-byte week sets, a
// single-byte room label, two bytes that only align the record.
#define MK_CHAMPS_TypeNetCoursVLMAvant11_0_0(CHAMP)                                               \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)                                               \
  CHAMP(uint32_t, IdentQEL, &TypeInfo_Cardinal, Main)                                             \
  CHAMP(uint32_t, IdentMatiere, &TypeInfo_Cardinal, Main)                                         \
  CHAMP(uint32_t, IdentClasse, &TypeInfo_Cardinal, Main)                                          \
  CHAMP(uint32_t, IdentGroupe, &TypeInfo_Cardinal, Main)                                          \
  CHAMP(uint32_t, Place, &TypeInfo_Cardinal, Copie)                                               \
  CHAMP(uint32_t, Duree, &TypeInfo_Cardinal, Copie)                                               \
  CHAMP(TypeGenrePeriode, Periode, &TypeInfo_TypeGenrePeriode, Main)                              \
  CHAMP(TypeDomaineHebdomadaire, DomaineCours, &TypeInfo_TypeDomaineHebdomadaire, Main)           \
  CHAMP(TypeChaineCourte30Ansi, LibelleSalle, &TypeInfo_TypeChaineCourte30Ansi, Main)             \
  CHAMP(TypeDomaineHebdomadaire, DomaineAppel, &TypeInfo_TypeDomaineHebdomadaire, Main)           \
  CHAMP(uint8_t, StatutCours, &TypeInfo_Byte, Main)                                               \
  CHAMP(TypeDomaineHebdomadaire, DomaineAppelSaisieProf, &TypeInfo_TypeDomaineHebdomadaire, Main) \
  CHAMP(uint8_t[2], Remplissage, &TypeInfo_Octets2, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetCoursVLMAvant11_0_0, 84);
#pragma pack(pop)

// Every stored field copied (enumerations beyond their range read as their
// first value, reported); the seven references translated, the subject,
// weighting, alternation and modality required; the father is rebuilt
// after the read and after each change received from the main server.
class TNetCours : public TNetXiTrvType<TypeCours, TypeNetCours, &TypeInfo_TypeNetCours> {
  MK_CLASSE(TNetCours);

 public:
  using TNetXiTrvType::TNetXiTrvType;
  void ConvertirDepuisNet(const TypeNetCours& ANet, TypeCours& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
  void ConvertirVersNet(const TypeCours& AArticle, TypeNetCours& ANet, IPtr<IResultat>& AErreur, uint32_t ANumero,
                        uint8_t AGenre) override;
  bool LitArticleParArticle() const override { return true; }
  void ApresLectureArticle(void* AAdresseStocke, uint32_t ANumero, IPtr<IResultat>& AErreur, void* AArticle) override;
  // For a creation or a modification: the highest course identifier is
  // raised to the course's, and a course without father gets the one its
  // link names (itself when none). Then the change is published as usual.
  void SignalerChangementArticle(uint8_t AGenre, uint32_t ANumero, const void* AArticle) override;
};

// As the current format without IdentQEL and the call weeks (new-row
// values kept); a council course hands its president to the
// council-president converter.
class TNetCoursQELAvantTarvik
    : public TNetXiTrvTypeAncien<TypeCours, TypeNetCoursAvantTarvik, &TypeInfo_TypeNetCoursAvantTarvik> {
  MK_CLASSE(TNetCoursQELAvantTarvik);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetCoursAvantTarvik& ANet, TypeCours& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
  bool LitArticleParArticle() const override { return true; }
  void ApresLectureArticle(void* AAdresseStocke, uint32_t ANumero, IPtr<IResultat>& AErreur, void* AArticle) override;
};

// As below 20, without VerrouJaune (new-row value kept).
class TNetCoursQELAvant1600
    : public TNetXiTrvTypeAncien<TypeCours, TypeNetCoursQELAvant1600, &TypeInfo_TypeNetCoursQELAvant1600> {
  MK_CLASSE(TNetCoursQELAvant1600);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetCoursQELAvant1600& ANet, TypeCours& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
  bool LitArticleParArticle() const override { return true; }
  void ApresLectureArticle(void* AAdresseStocke, uint32_t ANumero, IPtr<IResultat>& AErreur, void* AArticle) override;
};

// The weeks, place, duration and period copied, the old status translated,
// the subject required; DomainePotentiel = DomaineCours, Etat Pose, Parente
// CoursSimple, no father; the class, group (both optional) and room label
// recorded in the course-resources converter under the course's ident.
// Before the records, the built-in rows the courses refer to are put in
// place.
class TNetCoursVLMAvant20_0_0
    : public TNetXiTrvTypeAncien<TypeCours, TypeNetCoursVLMAvant20_0_0, &TypeInfo_TypeNetCoursVLMAvant20_0_0> {
  MK_CLASSE(TNetCoursVLMAvant20_0_0);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void AvantLecture(IPtr<IResultat>& AErreur) override;
  void ConvertirDepuisNet(const TypeNetCoursVLMAvant20_0_0& ANet, TypeCours& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
  bool LitArticleParArticle() const override { return true; }
  void ApresLectureArticle(void* AAdresseStocke, uint32_t ANumero, IPtr<IResultat>& AErreur, void* AArticle) override;
};

// As below 20, the week sets widened to 8 bytes, the room from its
// single-byte label; DomainePotentiel, Etat, Parente and the father keep
// their new-row values.
class TNetCoursVLMAvant11_0_0
    : public TNetXiTrvTypeAncien<TypeCours, TypeNetCoursVLMAvant11_0_0, &TypeInfo_TypeNetCoursVLMAvant11_0_0> {
  MK_CLASSE(TNetCoursVLMAvant11_0_0);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void AvantLecture(IPtr<IResultat>& AErreur) override;
  void ConvertirDepuisNet(const TypeNetCoursVLMAvant11_0_0& ANet, TypeCours& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
  bool LitArticleParArticle() const override { return true; }
  void ApresLectureArticle(void* AAdresseStocke, uint32_t ANumero, IPtr<IResultat>& AErreur, void* AArticle) override;
};

class TInstanciateurCours {
 public:
  // COURS, stored from 20.0.0.0 in the integrated base and in every base of
  // the other products (the timetable product below 16 and 20, the grades
  // product below 11 and 20 with their older records). For a grades base
  // below 20 whose table was registered, the course-resources converter is
  // added to the base's converters.
  static TNetXi* Instancier(TNetBase* ANetBase);
};
