#pragma once
// Stored form of the classes (CLASSE, file ".CLA"). The current record is
// written field by field. The grades product below 20 kept the council
// dates of a class in its row (moved to its class-period links once the
// base is read) and no constraint set (one is made for each class); below 12
// it kept the past-year classes in the same table (moved to the past-year
// classes while read). The timetable product below 20 kept no marking data,
// below 16 the timetable constraints of the class inline (turned into a
// constraint set of its own). The default-row manager finds or creates the
// built-in empty class.
// Layouts and examples: storage/structure/format-classes.md.
// Main thread only.
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "datacore/NetXiTrv.h"
#include "foundation/ChaineCourte.h"
#include "foundation/DictionnaireConvertisseurs.h"
#include "storage/common/ChampsStockes.h"
#include "storage/common/GestionnaireArticlesInitiauxTarvik.h"
#include "storage/common/TailleEnregistrementStocke.h"
#include "storage/common/TypeInfoTableauxBruts.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/common/Type_JoursSemaine.h"
#include "tables/marks/Type_PeriodeDeNotation.h"

class TBaseXiTrv;
class TNetBase;

namespace NetTableTrv_Classe {
inline constexpr char16_t cSeparationClasseHistorique[] = u"SeparationClasseHistoriqueVLM";
inline constexpr char16_t cConvertisseurDateConseils[] = u"C_Cvt_ClasseVLMDateConseils";
}  // namespace NetTableTrv_Classe

// The council dates of an old grades class: element 0 the last council of
// the year (third term or the year), 1 the first council (first term or
// first half-year), 2 the second one.
using TypeDatesConseil = std::array<TDateTime, 3>;
MK_TYPEINFO_TABLEAU_STATIQUE(TypeDatesConseil, &TypeInfo_TDateTime, nullptr);
using TypeDatesBulletins = std::array<TDateTime, 3>;
MK_TYPEINFO_TABLEAU_STATIQUE(TypeDatesBulletins, &TypeInfo_TDateTime, nullptr);
using TypePublierBulletins = std::array<Boolean, 3>;
MK_TYPEINFO_TABLEAU_STATIQUE(TypePublierBulletins, &TypeInfo_Boolean, nullptr);

// Current record, 141 bytes as stored (each text counts 4).
#define MK_CHAMPS_TypeNetClasse(CHAMP)                                                                            \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)                                                               \
  CHAMP(TypeOrigineCreationClasse, OrigineCreation, &TypeInfo_TypeOrigineCreationClasse, Ecriture)                \
  CHAMP(Chaine, Nom, &TypeInfo_String, Copie)                                                                     \
  CHAMP(uint32_t, IdentCalendrier, &TypeInfo_Cardinal, Main)                                                      \
  CHAMP(TypeGenreNotation, GenreNotation, &TypeInfo_TypeGenreNotation, Ecriture)                                  \
  CHAMP(uint32_t, IdentNiveau, &TypeInfo_Cardinal, Main)                                                          \
  CHAMP(uint32_t, IdentProfPrincipal, &TypeInfo_Cardinal, Main)                                                   \
  CHAMP(uint32_t, IdentProfPrincipal2, &TypeInfo_Cardinal, Main)                                                  \
  CHAMP(Boolean, BulletinPersonnalise, &TypeInfo_Boolean, Copie)                                                  \
  CHAMP(Boolean, RelevePersonnalise, &TypeInfo_Boolean, Copie)                                                    \
  CHAMP(uint32_t, IdentExamenScolaire, &TypeInfo_Cardinal, Main)                                                  \
  CHAMP(uint32_t, IdentFiliere, &TypeInfo_Cardinal, Main)                                                         \
  CHAMP(Chaine, Infos, &TypeInfo_String, Copie)                                                                   \
  CHAMP(uint32_t, Effectif, &TypeInfo_Cardinal, Copie)                                                            \
  CHAMP(uint32_t, IdentDivisionGEP, &TypeInfo_Cardinal, Main)                                                     \
  CHAMP(Chaine, NomDivisionGEP, &TypeInfo_String, Copie)                                                          \
  CHAMP(uint32_t, IdentEtablissementBase, &TypeInfo_Cardinal, Main)                                               \
  CHAMP(int32_t, Couleur, &TypeInfo_Integer, Copie)                                                               \
  CHAMP(uint32_t, IdentContraintes, &TypeInfo_Cardinal, Main)                                                     \
  CHAMP(TypeDatesSaisieOrientations, DatesSaisieOrientations, &TypeInfo_TypeDatesSaisieOrientations, Copie)       \
  CHAMP(TypePublierSaisieOrientations, PublierSaisieOrientations, &TypeInfo_TypePublierSaisieOrientations, Copie) \
  CHAMP(Boolean, PublierBrevet, &TypeInfo_Boolean, Copie)                                                         \
  CHAMP(TDateTime, DatePublierBrevet, &TypeInfo_TDateTime, Copie)                                                 \
  CHAMP(Boolean, PublierCompetence, &TypeInfo_Boolean, Copie)                                                     \
  CHAMP(TDateTime, DatePublierCompetence, &TypeInfo_TDateTime, Copie)                                             \
  CHAMP(uint32_t, IdentMaquetteReleve, &TypeInfo_Cardinal, Main)                                                  \
  CHAMP(Chaine, SuffixePourGroupe, &TypeInfo_String, Copie)
MK_ENREGISTREMENT_STOCKE(TypeNetClasse, 141);

// Grades product below 11, aligned records of 184 bytes read raw; the
// grade-book bases' form adds the extraction flags.
#define MK_CHAMPS_TypeNetClasseVLMAvant11_0_0(CHAMP)                                                             \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Main)                                                               \
  CHAMP(TypeChaineCourte30Ansi, Nom, &TypeInfo_TypeChaineCourte30Ansi, Main)                                     \
  CHAMP(uint8_t, GenreNotation, &TypeInfo_Byte, Main)                                                            \
  CHAMP(uint32_t, IdentNiveau, &TypeInfo_Cardinal, Main)                                                         \
  CHAMP(uint32_t, IdentProfPrincipal, &TypeInfo_Cardinal, Main)                                                  \
  CHAMP(uint32_t, IdentProfPrincipal2, &TypeInfo_Cardinal, Main)                                                 \
  CHAMP(Boolean, BulletinPersonnalise, &TypeInfo_Boolean, Main)                                                  \
  CHAMP(Boolean, RelevePersonnalise, &TypeInfo_Boolean, Main)                                                    \
  CHAMP(uint8_t[6], Bourrage1, &TypeInfo_Octets6, Aucune)                                                        \
  CHAMP(TypeDatesConseil, DatesConseil, &TypeInfo_TypeDatesConseil, Main)                                        \
  CHAMP(Boolean, Historique, &TypeInfo_Boolean, Main)                                                            \
  CHAMP(uint8_t[3], Bourrage2, &TypeInfo_Octets3, Aucune)                                                        \
  CHAMP(uint32_t, IdentExamenScolaire, &TypeInfo_Cardinal, Main)                                                 \
  CHAMP(uint32_t, IdentFiliere, &TypeInfo_Cardinal, Main)                                                        \
  CHAMP(uint8_t[4], Bourrage3, &TypeInfo_Octets4, Aucune)                                                        \
  CHAMP(TypeDatesSaisieOrientations, DatesSaisieOrientations, &TypeInfo_TypeDatesSaisieOrientations, Main)       \
  CHAMP(TypePublierSaisieOrientations, PublierSaisieOrientations, &TypeInfo_TypePublierSaisieOrientations, Main) \
  CHAMP(uint8_t[5], Bourrage4, &TypeInfo_Octets5, Aucune)                                                        \
  CHAMP(TypeDatesBulletins, DatesBulletins, &TypeInfo_TypeDatesBulletins, Main)                                  \
  CHAMP(TypePublierBulletins, PublierBulletins, &TypeInfo_TypePublierBulletins, Main)                            \
  CHAMP(uint8_t[1], Bourrage5, &TypeInfo_Octets1, Aucune)                                                        \
  CHAMP(uint32_t, IdentMaquetteReleve, &TypeInfo_Cardinal, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetClasseVLMAvant11_0_0, 184);
#define MK_CHAMPS_TypeNetClasseTessarinVLMAvant11_0_0(CHAMP)                                                     \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Main)                                                               \
  CHAMP(Boolean, EstExtrait, &TypeInfo_Boolean, Main)                                                            \
  CHAMP(Boolean, Visible, &TypeInfo_Boolean, Main)                                                               \
  CHAMP(TypeChaineCourte30Ansi, Nom, &TypeInfo_TypeChaineCourte30Ansi, Main)                                     \
  CHAMP(uint8_t, GenreNotation, &TypeInfo_Byte, Main)                                                            \
  CHAMP(uint8_t[2], Bourrage1, &TypeInfo_Octets2, Aucune)                                                        \
  CHAMP(uint32_t, IdentNiveau, &TypeInfo_Cardinal, Main)                                                         \
  CHAMP(uint32_t, IdentProfPrincipal, &TypeInfo_Cardinal, Main)                                                  \
  CHAMP(uint32_t, IdentProfPrincipal2, &TypeInfo_Cardinal, Main)                                                 \
  CHAMP(Boolean, BulletinPersonnalise, &TypeInfo_Boolean, Main)                                                  \
  CHAMP(Boolean, RelevePersonnalise, &TypeInfo_Boolean, Main)                                                    \
  CHAMP(uint8_t[2], Bourrage2, &TypeInfo_Octets2, Aucune)                                                        \
  CHAMP(TypeDatesConseil, DatesConseil, &TypeInfo_TypeDatesConseil, Main)                                        \
  CHAMP(Boolean, Historique, &TypeInfo_Boolean, Main)                                                            \
  CHAMP(uint8_t[3], Bourrage3, &TypeInfo_Octets3, Aucune)                                                        \
  CHAMP(uint32_t, IdentExamenScolaire, &TypeInfo_Cardinal, Main)                                                 \
  CHAMP(uint32_t, IdentFiliere, &TypeInfo_Cardinal, Main)                                                        \
  CHAMP(uint8_t[4], Bourrage4, &TypeInfo_Octets4, Aucune)                                                        \
  CHAMP(TypeDatesSaisieOrientations, DatesSaisieOrientations, &TypeInfo_TypeDatesSaisieOrientations, Main)       \
  CHAMP(TypePublierSaisieOrientations, PublierSaisieOrientations, &TypeInfo_TypePublierSaisieOrientations, Main) \
  CHAMP(uint8_t[5], Bourrage5, &TypeInfo_Octets5, Aucune)                                                        \
  CHAMP(TypeDatesBulletins, DatesBulletins, &TypeInfo_TypeDatesBulletins, Main)                                  \
  CHAMP(TypePublierBulletins, PublierBulletins, &TypeInfo_TypePublierBulletins, Main)                            \
  CHAMP(uint8_t[1], Bourrage6, &TypeInfo_Octets1, Aucune)                                                        \
  CHAMP(uint32_t, IdentMaquetteReleve, &TypeInfo_Cardinal, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetClasseTessarinVLMAvant11_0_0, 184);
// Grades product 11, 196 bytes.
#define MK_CHAMPS_TypeNetClasseVLMAvant12_0_0(CHAMP)                                                             \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Main)                                                               \
  CHAMP(TypeChaineCourte30, Nom, &TypeInfo_TypeChaineCourte30, Main)                                             \
  CHAMP(uint8_t, GenreNotation, &TypeInfo_Byte, Main)                                                            \
  CHAMP(uint32_t, IdentNiveau, &TypeInfo_Cardinal, Main)                                                         \
  CHAMP(uint32_t, IdentProfPrincipal, &TypeInfo_Cardinal, Main)                                                  \
  CHAMP(uint32_t, IdentProfPrincipal2, &TypeInfo_Cardinal, Main)                                                 \
  CHAMP(Boolean, BulletinPersonnalise, &TypeInfo_Boolean, Main)                                                  \
  CHAMP(Boolean, RelevePersonnalise, &TypeInfo_Boolean, Main)                                                    \
  CHAMP(TypeDatesConseil, DatesConseil, &TypeInfo_TypeDatesConseil, Main)                                        \
  CHAMP(Boolean, Historique, &TypeInfo_Boolean, Main)                                                            \
  CHAMP(uint32_t, IdentExamenScolaire, &TypeInfo_Cardinal, Main)                                                 \
  CHAMP(uint32_t, IdentFiliere, &TypeInfo_Cardinal, Main)                                                        \
  CHAMP(TypeDatesSaisieOrientations, DatesSaisieOrientations, &TypeInfo_TypeDatesSaisieOrientations, Main)       \
  CHAMP(TypePublierSaisieOrientations, PublierSaisieOrientations, &TypeInfo_TypePublierSaisieOrientations, Main) \
  CHAMP(TypeDatesBulletins, DatesBulletins, &TypeInfo_TypeDatesBulletins, Main)                                  \
  CHAMP(TypePublierBulletins, PublierBulletins, &TypeInfo_TypePublierBulletins, Main)                            \
  CHAMP(uint32_t, IdentMaquetteReleve, &TypeInfo_Cardinal, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetClasseVLMAvant12_0_0, 196);
// Grades product 12 to 19, 186 bytes.
#define MK_CHAMPS_TypeNetClasseVLMAvantTarvik(CHAMP)                                                             \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Main)                                                               \
  CHAMP(TypeChaineCourte30, Nom, &TypeInfo_TypeChaineCourte30, Main)                                             \
  CHAMP(uint8_t, GenreNotation, &TypeInfo_Byte, Main)                                                            \
  CHAMP(uint32_t, IdentNiveau, &TypeInfo_Cardinal, Main)                                                         \
  CHAMP(uint32_t, IdentProfPrincipal, &TypeInfo_Cardinal, Main)                                                  \
  CHAMP(uint32_t, IdentProfPrincipal2, &TypeInfo_Cardinal, Main)                                                 \
  CHAMP(Boolean, BulletinPersonnalise, &TypeInfo_Boolean, Main)                                                  \
  CHAMP(Boolean, RelevePersonnalise, &TypeInfo_Boolean, Main)                                                    \
  CHAMP(TypeDatesConseil, DatesConseil, &TypeInfo_TypeDatesConseil, Main)                                        \
  CHAMP(uint32_t, IdentExamenScolaire, &TypeInfo_Cardinal, Main)                                                 \
  CHAMP(uint32_t, IdentFiliere, &TypeInfo_Cardinal, Main)                                                        \
  CHAMP(TypeDatesSaisieOrientations, DatesSaisieOrientations, &TypeInfo_TypeDatesSaisieOrientations, Main)       \
  CHAMP(TypePublierSaisieOrientations, PublierSaisieOrientations, &TypeInfo_TypePublierSaisieOrientations, Main) \
  CHAMP(Boolean, PublierBrevet, &TypeInfo_Boolean, Main)                                                         \
  CHAMP(TDateTime, DatePublierBrevet, &TypeInfo_TDateTime, Main)                                                 \
  CHAMP(Boolean, PublierCompetence, &TypeInfo_Boolean, Main)                                                     \
  CHAMP(TDateTime, DatePublierCompetence, &TypeInfo_TDateTime, Main)                                             \
  CHAMP(uint32_t, IdentMaquetteReleve, &TypeInfo_Cardinal, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetClasseVLMAvantTarvik, 186);
// Timetable product 16 to 19, 191 bytes.
#define MK_CHAMPS_TypeNetClasseQELAvantTarvik(CHAMP)                                   \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Main)                                     \
  CHAMP(TypeChaineCourte16, Nom, &TypeInfo_TypeChaineCourte16, Main)                   \
  CHAMP(TypeChaineCourte40, Infos, &TypeInfo_TypeChaineCourte40, Main)                 \
  CHAMP(uint32_t, Effectif, &TypeInfo_Cardinal, Main)                                  \
  CHAMP(uint32_t, IdentCalendrier, &TypeInfo_Cardinal, Main)                           \
  CHAMP(uint32_t, IdentNiveau, &TypeInfo_Cardinal, Main)                               \
  CHAMP(uint32_t, IdentProfPrincipal, &TypeInfo_Cardinal, Main)                        \
  CHAMP(uint32_t, IdentProfPrincipal2, &TypeInfo_Cardinal, Main)                       \
  CHAMP(uint32_t, IdentDivisionGEP, &TypeInfo_Cardinal, Main)                          \
  CHAMP(TypeChaineCourte16, NomDivisionGEP, &TypeInfo_TypeChaineCourte16, Main)        \
  CHAMP(uint32_t, IdentEtablissement, &TypeInfo_Cardinal, Main)                        \
  CHAMP(TypeJoursSemaine, JoursConcernesDemiPension, &TypeInfo_TypeJoursSemaine, Main) \
  CHAMP(int32_t, Couleur, &TypeInfo_Integer, Copie)                                    \
  CHAMP(uint32_t, IdentContraintes, &TypeInfo_Cardinal, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetClasseQELAvantTarvik, 191);
// Timetable product below 16, 220 bytes, the constraints inline.
#define MK_CHAMPS_TypeNetClasseQELAvant1600(CHAMP)                              \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Main)                              \
  CHAMP(TypeChaineCourte16, Nom, &TypeInfo_TypeChaineCourte16, Main)            \
  CHAMP(TypeChaineCourte40, Infos, &TypeInfo_TypeChaineCourte40, Main)          \
  CHAMP(uint32_t, Effectif, &TypeInfo_Cardinal, Main)                           \
  CHAMP(Boolean, TravailEnDemiJournee, &TypeInfo_Boolean, Main)                 \
  CHAMP(uint32_t, MaxHeuresParJour, &TypeInfo_Cardinal, Main)                   \
  CHAMP(uint32_t, MaxHeuresMatin, &TypeInfo_Cardinal, Main)                     \
  CHAMP(uint32_t, MaxHeuresApresMidi, &TypeInfo_Cardinal, Main)                 \
  CHAMP(uint32_t, MaxMatinsTravailles, &TypeInfo_Cardinal, Main)                \
  CHAMP(uint32_t, MaxApresMidisTravailles, &TypeInfo_Cardinal, Main)            \
  CHAMP(uint32_t, IdentCalendrier, &TypeInfo_Cardinal, Main)                    \
  CHAMP(uint32_t, IdentNiveau, &TypeInfo_Cardinal, Main)                        \
  CHAMP(uint32_t, IdentProfPrincipal, &TypeInfo_Cardinal, Main)                 \
  CHAMP(uint32_t, IdentProfPrincipal2, &TypeInfo_Cardinal, Main)                \
  CHAMP(uint32_t, IdentDivisionGEP, &TypeInfo_Cardinal, Main)                   \
  CHAMP(TypeChaineCourte16, NomDivisionGEP, &TypeInfo_TypeChaineCourte16, Main) \
  CHAMP(uint32_t, IdentEtablissement, &TypeInfo_Cardinal, Main)                 \
  CHAMP(uint32_t, JoursEcourtesAuPlusTotGarantis, &TypeInfo_Cardinal, Main)     \
  CHAMP(uint32_t, NombreHeuresEcourteesAuPlusTot, &TypeInfo_Cardinal, Main)     \
  CHAMP(uint32_t, JoursEcourtesAuPlusTardGarantis, &TypeInfo_Cardinal, Main)    \
  CHAMP(uint32_t, NombreHeuresEcourteesAuPlusTard, &TypeInfo_Cardinal, Main)    \
  CHAMP(TypeJoursSemaine, JoursConcernesDemiPension, &TypeInfo_TypeJoursSemaine, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetClasseQELAvant1600, 220);

// The current mapping. A deletion command converts nothing, either way.
// Reading: the level and the report template are required on a
// modification only; writing: on any command but a creation, unless the
// class is the built-in empty class. A stored origin or marking genre
// beyond its enumeration is reported and read as its first value.
class TNetClasse : public TNetXiTrvType<TypeClasse, TypeNetClasse, &TypeInfo_TypeNetClasse> {
  MK_CLASSE(TNetClasse);

 public:
  using TNetXiTrvType::TNetXiTrvType;
  void ConvertirDepuisNet(const TypeNetClasse& ANet, TypeClasse& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
  void ConvertirVersNet(const TypeClasse& AArticle, TypeNetClasse& ANet, IPtr<IResultat>& AErreur, uint32_t ANumero,
                        uint8_t AGenre) override;
};

// The four old grades forms. Before their records are read the three forms
// below 12 make sure the base establishment exists. Each class that stays
// gets a new constraint set and hands its council dates to the council-dates
// converter; below 12 a class of a past year is moved to the past-year
// classes (through their service) and dropped silently, and every class
// records where it went in "SeparationClasseHistoriqueVLM".
class TNetClasseVLMAvantTarvik
    : public TNetXiTrvTypeAncien<TypeClasse, TypeNetClasseVLMAvantTarvik, &TypeInfo_TypeNetClasseVLMAvantTarvik> {
  MK_CLASSE(TNetClasseVLMAvantTarvik);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetClasseVLMAvantTarvik& ANet, TypeClasse& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
};

class TNetClasseVLMAvant12_0_0
    : public TNetXiTrvTypeAncien<TypeClasse, TypeNetClasseVLMAvant12_0_0, &TypeInfo_TypeNetClasseVLMAvant12_0_0> {
  MK_CLASSE(TNetClasseVLMAvant12_0_0);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void AvantLecture(IPtr<IResultat>& AErreur) override;
  void ConvertirDepuisNet(const TypeNetClasseVLMAvant12_0_0& ANet, TypeClasse& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
};

class TNetClasseVLMAvant11_0_0
    : public TNetXiTrvTypeAncien<TypeClasse, TypeNetClasseVLMAvant11_0_0, &TypeInfo_TypeNetClasseVLMAvant11_0_0> {
  MK_CLASSE(TNetClasseVLMAvant11_0_0);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void AvantLecture(IPtr<IResultat>& AErreur) override;
  void ConvertirDepuisNet(const TypeNetClasseVLMAvant11_0_0& ANet, TypeClasse& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
};

// The grade-book bases' form: the extraction flags are read from the record
// (but a creation still marks the class extracted).
class TNetClasseTessarinVLMAvant11_0_0
    : public TNetXiTrvTypeAncien<TypeClasse, TypeNetClasseTessarinVLMAvant11_0_0,
                                 &TypeInfo_TypeNetClasseTessarinVLMAvant11_0_0> {
  MK_CLASSE(TNetClasseTessarinVLMAvant11_0_0);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void AvantLecture(IPtr<IResultat>& AErreur) override;
  void ConvertirDepuisNet(const TypeNetClasseTessarinVLMAvant11_0_0& ANet, TypeClasse& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

// The two old timetable forms, whatever the command. Before their records
// are read the report templates' built-in rows are put in place. A
// principal teacher that is the built-in nameless teacher reads as none.
class TNetClasseQELAvantTarvik
    : public TNetXiTrvTypeAncien<TypeClasse, TypeNetClasseQELAvantTarvik, &TypeInfo_TypeNetClasseQELAvantTarvik> {
  MK_CLASSE(TNetClasseQELAvantTarvik);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void AvantLecture(IPtr<IResultat>& AErreur) override;
  void ConvertirDepuisNet(const TypeNetClasseQELAvantTarvik& ANet, TypeClasse& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
};

// The establishment goes through "SuppressionEtablissementQELAvantTarvik";
// the inline constraints become a new constraint set of the class (a
// failure there leaves the class's set as it was).
class TNetClasseQELAvant1600
    : public TNetXiTrvTypeAncien<TypeClasse, TypeNetClasseQELAvant1600, &TypeInfo_TypeNetClasseQELAvant1600> {
  MK_CLASSE(TNetClasseQELAvant1600);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void AvantLecture(IPtr<IResultat>& AErreur) override;
  void ConvertirDepuisNet(const TypeNetClasseQELAvant1600& ANet, TypeClasse& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
};

// One council date to give to a class-period link once the base is read.
struct TypeDateConseilClasseVLM {
  uint32_t IdentClasse;
  TypeGenrePeriodeNotation Periode;
  TDateTime Date;
};

// Notes the council dates of the old grades classes while they are read
// and, once the whole base is read, gives each date to the link of its
// class and predefined grading period (a class, period or link that is
// missing is skipped). Owned by the base's converter dictionary.
class TConvertisseurClasseVLMDateConseils : public TObjetInterfacable, public IConvertisseurPostLecture {
  MK_CLASSE(TConvertisseurClasseVLMDateConseils);

 public:
  explicit TConvertisseurClasseVLMDateConseils(TBaseXiTrv* ABaseXi);
  // By the marking genre: by term (first, second, third term) the elements
  // 1, 2, 0; by half-year the elements 1, 2; yearly the element 0; nothing
  // for the other genres.
  void AjouterClasse(uint32_t AIdentClasse, TypeGenreNotation AGenreNotation, const TypeDatesConseil& ADates);
  void TraiterPostLecture() override;
  const std::vector<TypeDateConseilClasseVLM>& Entrees() const { return FEntrees; }

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  TBaseXiTrv* FBaseXi;  // not owned
  std::vector<TypeDateConseilClasseVLM> FEntrees;
};

// The built-in empty class: found by its origin, else the class of the
// empty name is given the origin, else it is created through the classes'
// service (never while the server's copy is read); the table keeps its
// number (0 when absent).
class TGestionnaireArticlesInitiauxClasse : public TGestionnaireArticlesInitiauxTarvik {
  MK_CLASSE(TGestionnaireArticlesInitiauxClasse);

 public:
  using TGestionnaireArticlesInitiauxTarvik::TGestionnaireArticlesInitiauxTarvik;
  void InitialiserArticlesSpeciaux(bool AServeur) override;
};

class TInstanciateurClasse {
 public:
  // CLASSE, file ".CLA", stored from 20.0.0.0 in the integrated base and in
  // every version of the other two products. Declares the default-row
  // manager whatever the registration gives; registers the past-year
  // separation for grades bases below 12 and the council-dates converter
  // below 20.
  static TNetXi* Instancier(TNetBase* ANetBase);
};
