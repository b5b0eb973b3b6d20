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
// Current record, 109 bytes.
struct TypeNetCours {
  uint32_t Ident;
  uint32_t IdentQEL;
  TypeStatutCours StatutCours;
  TypeChoixSemaine ChoixSemaine;
  TypeDomaine DomaineCours;
  TypeDomaine DomainePotentiel;
  TypeDomaine DomaineAppel;
  TypeDomaine DomaineAppelSaisieProf;
  uint32_t Place;
  uint32_t Duree;
  uint32_t IdentLibelle;
  TypeEtatCours Etat;
  TypeGenrePeriode Periode;
  TypeRaisonEchec RaisonEchec;
  TypeModeRepartition ModeRepartition;
  TypeModeRepartition ModeRepartitionReel;
  TypeParenteCours Parente;
  uint32_t IdentifiantCours;
  TypeModaliteDElection ModaliteDElection;
  Boolean AvecInterClasse;
  TypeInfosCours InfosCours;
  TDateTime DerniereModif;
  Boolean Fractionnable;
  uint32_t IdentMatiere;
  uint32_t IdentSite;
  uint32_t IdentPonderation;
  uint32_t IdentAlternance;
  uint32_t IdentModalite;
  uint32_t IdentCalendrier;
  Boolean CoursFilsVolatiles;
  TypeStatusExportationViraMel StatusExportationViraMel;
  TypeStatutExportationSTSWEB StatutExportationSTSWEB;
  Boolean CoEnseignement;
  Boolean PersonnaliseForce;
  TypeImpsMonoBloc ImpressionMonoBloc;
  TypeImpSeancesProfs ImpressionSeancesProfs;
  Boolean VerrouJaune;
};

// Timetable product from 16 to below 20, 93 bytes.
struct TypeNetCoursAvantTarvik {
  uint32_t Ident;
  TypeStatutCours StatutCours;
  TypeChoixSemaine ChoixSemaine;
  TypeDomaine DomaineCours;
  TypeDomaine DomainePotentiel;
  uint32_t Place;
  uint32_t Duree;
  uint32_t IdentLibelle;
  TypeEtatCours Etat;
  TypeGenrePeriode Periode;
  TypeRaisonEchec RaisonEchec;
  TypeModeRepartition ModeRepartition;
  TypeModeRepartition ModeRepartitionReel;
  TypeParenteCours Parente;
  uint32_t IdentifiantCours;
  TypeModaliteDElection ModaliteDElection;
  Boolean AvecInterClasse;
  TypeInfosCours InfosCours;
  TDateTime DerniereModif;
  Boolean Fractionnable;
  uint32_t IdentMatiere;
  uint32_t IdentSite;
  uint32_t IdentPonderation;
  uint32_t IdentAlternance;
  uint32_t IdentModalite;
  uint32_t IdentCalendrier;
  Boolean CoursFilsVolatiles;
  uint32_t IdentPresident;
  TypeStatusExportationViraMel StatusExportationViraMel;
  TypeStatutExportationSTSWEB StatutExportationSTSWEB;
  Boolean CoEnseignement;
  Boolean PersonnaliseForce;
  TypeImpsMonoBloc ImpressionMonoBloc;
  TypeImpSeancesProfs ImpressionSeancesProfs;
  Boolean VerrouJaune;
};

// Timetable product below 16, 92 bytes: the same without VerrouJaune.
struct TypeNetCoursQELAvant1600 {
  uint32_t Ident;
  TypeStatutCours StatutCours;
  TypeChoixSemaine ChoixSemaine;
  TypeDomaine DomaineCours;
  TypeDomaine DomainePotentiel;
  uint32_t Place;
  uint32_t Duree;
  uint32_t IdentLibelle;
  TypeEtatCours Etat;
  TypeGenrePeriode Periode;
  TypeRaisonEchec RaisonEchec;
  TypeModeRepartition ModeRepartition;
  TypeModeRepartition ModeRepartitionReel;
  TypeParenteCours Parente;
  uint32_t IdentifiantCours;
  TypeModaliteDElection ModaliteDElection;
  Boolean AvecInterClasse;
  TypeInfosCours InfosCours;
  TDateTime DerniereModif;
  Boolean Fractionnable;
  uint32_t IdentMatiere;
  uint32_t IdentSite;
  uint32_t IdentPonderation;
  uint32_t IdentAlternance;
  uint32_t IdentModalite;
  uint32_t IdentCalendrier;
  Boolean CoursFilsVolatiles;
  uint32_t IdentPresident;
  TypeStatusExportationViraMel StatusExportationViraMel;
  TypeStatutExportationSTSWEB StatutExportationSTSWEB;
  Boolean CoEnseignement;
  Boolean PersonnaliseForce;
  TypeImpsMonoBloc ImpressionMonoBloc;
  TypeImpSeancesProfs ImpressionSeancesProfs;
};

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

static_assert(sizeof(TypeNetCours) == 109 && offsetof(TypeNetCours, IdentQEL) == 4 &&
              offsetof(TypeNetCours, StatutCours) == 8 && offsetof(TypeNetCours, ChoixSemaine) == 9 &&
              offsetof(TypeNetCours, DomaineCours) == 10 && offsetof(TypeNetCours, DomainePotentiel) == 18 &&
              offsetof(TypeNetCours, DomaineAppel) == 26 && offsetof(TypeNetCours, DomaineAppelSaisieProf) == 34 &&
              offsetof(TypeNetCours, Place) == 42 && offsetof(TypeNetCours, Duree) == 46 &&
              offsetof(TypeNetCours, IdentLibelle) == 50 && offsetof(TypeNetCours, Etat) == 54 &&
              offsetof(TypeNetCours, Periode) == 55 && offsetof(TypeNetCours, RaisonEchec) == 56 &&
              offsetof(TypeNetCours, ModeRepartition) == 57 && offsetof(TypeNetCours, ModeRepartitionReel) == 58 &&
              offsetof(TypeNetCours, Parente) == 59 && offsetof(TypeNetCours, IdentifiantCours) == 60 &&
              offsetof(TypeNetCours, ModaliteDElection) == 64 && offsetof(TypeNetCours, AvecInterClasse) == 65 &&
              offsetof(TypeNetCours, InfosCours) == 66 && offsetof(TypeNetCours, DerniereModif) == 68 &&
              offsetof(TypeNetCours, Fractionnable) == 76 && offsetof(TypeNetCours, IdentMatiere) == 77 &&
              offsetof(TypeNetCours, IdentSite) == 81 && offsetof(TypeNetCours, IdentPonderation) == 85 &&
              offsetof(TypeNetCours, IdentAlternance) == 89 && offsetof(TypeNetCours, IdentModalite) == 93 &&
              offsetof(TypeNetCours, IdentCalendrier) == 97 && offsetof(TypeNetCours, CoursFilsVolatiles) == 101 &&
              offsetof(TypeNetCours, StatusExportationViraMel) == 102 &&
              offsetof(TypeNetCours, StatutExportationSTSWEB) == 103 && offsetof(TypeNetCours, CoEnseignement) == 104 &&
              offsetof(TypeNetCours, PersonnaliseForce) == 105 && offsetof(TypeNetCours, ImpressionMonoBloc) == 106 &&
              offsetof(TypeNetCours, ImpressionSeancesProfs) == 107 && offsetof(TypeNetCours, VerrouJaune) == 108);
static_assert(sizeof(TypeNetCoursAvantTarvik) == 93 && offsetof(TypeNetCoursAvantTarvik, DomainePotentiel) == 14 &&
              offsetof(TypeNetCoursAvantTarvik, Place) == 22 && offsetof(TypeNetCoursAvantTarvik, IdentLibelle) == 30 &&
              offsetof(TypeNetCoursAvantTarvik, Etat) == 34 && offsetof(TypeNetCoursAvantTarvik, Parente) == 39 &&
              offsetof(TypeNetCoursAvantTarvik, IdentifiantCours) == 40 &&
              offsetof(TypeNetCoursAvantTarvik, InfosCours) == 46 &&
              offsetof(TypeNetCoursAvantTarvik, DerniereModif) == 48 &&
              offsetof(TypeNetCoursAvantTarvik, IdentMatiere) == 57 &&
              offsetof(TypeNetCoursAvantTarvik, IdentCalendrier) == 77 &&
              offsetof(TypeNetCoursAvantTarvik, CoursFilsVolatiles) == 81 &&
              offsetof(TypeNetCoursAvantTarvik, IdentPresident) == 82 &&
              offsetof(TypeNetCoursAvantTarvik, StatusExportationViraMel) == 86 &&
              offsetof(TypeNetCoursAvantTarvik, ImpressionSeancesProfs) == 91 &&
              offsetof(TypeNetCoursAvantTarvik, VerrouJaune) == 92);
static_assert(sizeof(TypeNetCoursQELAvant1600) == 92 && offsetof(TypeNetCoursQELAvant1600, IdentPresident) == 82 &&
              offsetof(TypeNetCoursQELAvant1600, ImpressionSeancesProfs) == 91);

// The fields shared by the current record and the two timetable records,
// in their order.
#define MK_NET_COURS_CHAMPS_DEBUT(T)                                                                          \
  MK_CHAMP(T, StatutCours, &TypeInfo_TypeStatutCours), MK_CHAMP(T, ChoixSemaine, &TypeInfo_TypeChoixSemaine), \
      MK_CHAMP(T, DomaineCours, &TypeInfo_TypeDomaine), MK_CHAMP(T, DomainePotentiel, &TypeInfo_TypeDomaine)
#define MK_NET_COURS_CHAMPS_MILIEU(T)                                                                        \
  MK_CHAMP(T, Place, &TypeInfo_Cardinal), MK_CHAMP(T, Duree, &TypeInfo_Cardinal),                            \
      MK_CHAMP(T, IdentLibelle, &TypeInfo_Cardinal), MK_CHAMP(T, Etat, &TypeInfo_TypeEtatCours),             \
      MK_CHAMP(T, Periode, &TypeInfo_TypeGenrePeriode), MK_CHAMP(T, RaisonEchec, &TypeInfo_TypeRaisonEchec), \
      MK_CHAMP(T, ModeRepartition, &TypeInfo_TypeModeRepartition),                                           \
      MK_CHAMP(T, ModeRepartitionReel, &TypeInfo_TypeModeRepartition),                                       \
      MK_CHAMP(T, Parente, &TypeInfo_TypeParenteCours), MK_CHAMP(T, IdentifiantCours, &TypeInfo_Cardinal),   \
      MK_CHAMP(T, ModaliteDElection, &TypeInfo_TypeModaliteDElection),                                       \
      MK_CHAMP(T, AvecInterClasse, &TypeInfo_Boolean), MK_CHAMP(T, InfosCours, &TypeInfo_TypeInfosCours),    \
      MK_CHAMP(T, DerniereModif, &TypeInfo_TDateTime), MK_CHAMP(T, Fractionnable, &TypeInfo_Boolean),        \
      MK_CHAMP(T, IdentMatiere, &TypeInfo_Cardinal), MK_CHAMP(T, IdentSite, &TypeInfo_Cardinal),             \
      MK_CHAMP(T, IdentPonderation, &TypeInfo_Cardinal), MK_CHAMP(T, IdentAlternance, &TypeInfo_Cardinal),   \
      MK_CHAMP(T, IdentModalite, &TypeInfo_Cardinal), MK_CHAMP(T, IdentCalendrier, &TypeInfo_Cardinal),      \
      MK_CHAMP(T, CoursFilsVolatiles, &TypeInfo_Boolean)
#define MK_NET_COURS_CHAMPS_FIN(T)                                                                       \
  MK_CHAMP(T, StatusExportationViraMel, &TypeInfo_TypeStatusExportationViraMel),                         \
      MK_CHAMP(T, StatutExportationSTSWEB, &TypeInfo_TypeStatutExportationSTSWEB),                       \
      MK_CHAMP(T, CoEnseignement, &TypeInfo_Boolean), MK_CHAMP(T, PersonnaliseForce, &TypeInfo_Boolean), \
      MK_CHAMP(T, ImpressionMonoBloc, &TypeInfo_TypeImpsMonoBloc),                                       \
      MK_CHAMP(T, ImpressionSeancesProfs, &TypeInfo_TypeImpSeancesProfs)

MK_TYPEINFO_RECORD(TypeNetCours, MK_CHAMP(TypeNetCours, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetCours, IdentQEL, &TypeInfo_Cardinal), MK_NET_COURS_CHAMPS_DEBUT(TypeNetCours),
                   MK_CHAMP(TypeNetCours, DomaineAppel, &TypeInfo_TypeDomaine),
                   MK_CHAMP(TypeNetCours, DomaineAppelSaisieProf, &TypeInfo_TypeDomaine),
                   MK_NET_COURS_CHAMPS_MILIEU(TypeNetCours), MK_NET_COURS_CHAMPS_FIN(TypeNetCours),
                   MK_CHAMP(TypeNetCours, VerrouJaune, &TypeInfo_Boolean));
MK_TYPEINFO_RECORD(TypeNetCoursAvantTarvik, MK_CHAMP(TypeNetCoursAvantTarvik, Ident, &TypeInfo_Cardinal),
                   MK_NET_COURS_CHAMPS_DEBUT(TypeNetCoursAvantTarvik),
                   MK_NET_COURS_CHAMPS_MILIEU(TypeNetCoursAvantTarvik),
                   MK_CHAMP(TypeNetCoursAvantTarvik, IdentPresident, &TypeInfo_Cardinal),
                   MK_NET_COURS_CHAMPS_FIN(TypeNetCoursAvantTarvik),
                   MK_CHAMP(TypeNetCoursAvantTarvik, VerrouJaune, &TypeInfo_Boolean));
MK_TYPEINFO_RECORD(TypeNetCoursQELAvant1600, MK_CHAMP(TypeNetCoursQELAvant1600, Ident, &TypeInfo_Cardinal),
                   MK_NET_COURS_CHAMPS_DEBUT(TypeNetCoursQELAvant1600),
                   MK_NET_COURS_CHAMPS_MILIEU(TypeNetCoursQELAvant1600),
                   MK_CHAMP(TypeNetCoursQELAvant1600, IdentPresident, &TypeInfo_Cardinal),
                   MK_NET_COURS_CHAMPS_FIN(TypeNetCoursQELAvant1600));
#undef MK_NET_COURS_CHAMPS_DEBUT
#undef MK_NET_COURS_CHAMPS_MILIEU
#undef MK_NET_COURS_CHAMPS_FIN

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
