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
struct TypeNetClasse {
  uint32_t Ident;
  TypeOrigineCreationClasse OrigineCreation;
  Chaine Nom;
  uint32_t IdentCalendrier;
  TypeGenreNotation GenreNotation;
  uint32_t IdentNiveau;
  uint32_t IdentProfPrincipal;
  uint32_t IdentProfPrincipal2;
  Boolean BulletinPersonnalise;
  Boolean RelevePersonnalise;
  uint32_t IdentExamenScolaire;
  uint32_t IdentFiliere;
  Chaine Infos;
  uint32_t Effectif;
  uint32_t IdentDivisionGEP;
  Chaine NomDivisionGEP;
  uint32_t IdentEtablissementBase;
  int32_t Couleur;
  uint32_t IdentContraintes;
  TypeDatesSaisieOrientations DatesSaisieOrientations;
  TypePublierSaisieOrientations PublierSaisieOrientations;
  Boolean PublierBrevet;
  TDateTime DatePublierBrevet;
  Boolean PublierCompetence;
  TDateTime DatePublierCompetence;
  uint32_t IdentMaquetteReleve;
  Chaine SuffixePourGroupe;
};
MK_TYPEINFO_RECORD(TypeNetClasse, MK_CHAMP(TypeNetClasse, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetClasse, OrigineCreation, &TypeInfo_TypeOrigineCreationClasse),
                   MK_CHAMP(TypeNetClasse, Nom, &TypeInfo_String),
                   MK_CHAMP(TypeNetClasse, IdentCalendrier, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetClasse, GenreNotation, &TypeInfo_TypeGenreNotation),
                   MK_CHAMP(TypeNetClasse, IdentNiveau, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetClasse, IdentProfPrincipal, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetClasse, IdentProfPrincipal2, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetClasse, BulletinPersonnalise, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetClasse, RelevePersonnalise, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetClasse, IdentExamenScolaire, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetClasse, IdentFiliere, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetClasse, Infos, &TypeInfo_String),
                   MK_CHAMP(TypeNetClasse, Effectif, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetClasse, IdentDivisionGEP, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetClasse, NomDivisionGEP, &TypeInfo_String),
                   MK_CHAMP(TypeNetClasse, IdentEtablissementBase, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetClasse, Couleur, &TypeInfo_Integer),
                   MK_CHAMP(TypeNetClasse, IdentContraintes, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetClasse, DatesSaisieOrientations, &TypeInfo_TypeDatesSaisieOrientations),
                   MK_CHAMP(TypeNetClasse, PublierSaisieOrientations, &TypeInfo_TypePublierSaisieOrientations),
                   MK_CHAMP(TypeNetClasse, PublierBrevet, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetClasse, DatePublierBrevet, &TypeInfo_TDateTime),
                   MK_CHAMP(TypeNetClasse, PublierCompetence, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetClasse, DatePublierCompetence, &TypeInfo_TDateTime),
                   MK_CHAMP(TypeNetClasse, IdentMaquetteReleve, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetClasse, SuffixePourGroupe, &TypeInfo_String));
static_assert(TailleEnregistrementStocke(TypeInfo_TypeNetClasse) == 141);

#pragma pack(push, 1)
// Grades product below 11, aligned records of 184 bytes read raw; the
// grade-book bases' form adds the extraction flags.
struct TypeNetClasseVLMAvant11_0_0 {
  uint32_t Ident;
  TypeChaineCourte30Ansi Nom;
  uint8_t GenreNotation;
  uint32_t IdentNiveau;
  uint32_t IdentProfPrincipal;
  uint32_t IdentProfPrincipal2;
  Boolean BulletinPersonnalise;
  Boolean RelevePersonnalise;
  uint8_t Bourrage1[6];
  TypeDatesConseil DatesConseil;
  Boolean Historique;
  uint8_t Bourrage2[3];
  uint32_t IdentExamenScolaire;
  uint32_t IdentFiliere;
  uint8_t Bourrage3[4];
  TypeDatesSaisieOrientations DatesSaisieOrientations;
  TypePublierSaisieOrientations PublierSaisieOrientations;
  uint8_t Bourrage4[5];
  TypeDatesBulletins DatesBulletins;
  TypePublierBulletins PublierBulletins;
  uint8_t Bourrage5[1];
  uint32_t IdentMaquetteReleve;
};
struct TypeNetClasseTessarinVLMAvant11_0_0 {
  uint32_t Ident;
  Boolean EstExtrait;
  Boolean Visible;
  TypeChaineCourte30Ansi Nom;
  uint8_t GenreNotation;
  uint8_t Bourrage1[2];
  uint32_t IdentNiveau;
  uint32_t IdentProfPrincipal;
  uint32_t IdentProfPrincipal2;
  Boolean BulletinPersonnalise;
  Boolean RelevePersonnalise;
  uint8_t Bourrage2[2];
  TypeDatesConseil DatesConseil;
  Boolean Historique;
  uint8_t Bourrage3[3];
  uint32_t IdentExamenScolaire;
  uint32_t IdentFiliere;
  uint8_t Bourrage4[4];
  TypeDatesSaisieOrientations DatesSaisieOrientations;
  TypePublierSaisieOrientations PublierSaisieOrientations;
  uint8_t Bourrage5[5];
  TypeDatesBulletins DatesBulletins;
  TypePublierBulletins PublierBulletins;
  uint8_t Bourrage6[1];
  uint32_t IdentMaquetteReleve;
};
// Grades product 11, 196 bytes.
struct TypeNetClasseVLMAvant12_0_0 {
  uint32_t Ident;
  TypeChaineCourte30 Nom;
  uint8_t GenreNotation;
  uint32_t IdentNiveau;
  uint32_t IdentProfPrincipal;
  uint32_t IdentProfPrincipal2;
  Boolean BulletinPersonnalise;
  Boolean RelevePersonnalise;
  TypeDatesConseil DatesConseil;
  Boolean Historique;
  uint32_t IdentExamenScolaire;
  uint32_t IdentFiliere;
  TypeDatesSaisieOrientations DatesSaisieOrientations;
  TypePublierSaisieOrientations PublierSaisieOrientations;
  TypeDatesBulletins DatesBulletins;
  TypePublierBulletins PublierBulletins;
  uint32_t IdentMaquetteReleve;
};
// Grades product 12 to 19, 186 bytes.
struct TypeNetClasseVLMAvantTarvik {
  uint32_t Ident;
  TypeChaineCourte30 Nom;
  uint8_t GenreNotation;
  uint32_t IdentNiveau;
  uint32_t IdentProfPrincipal;
  uint32_t IdentProfPrincipal2;
  Boolean BulletinPersonnalise;
  Boolean RelevePersonnalise;
  TypeDatesConseil DatesConseil;
  uint32_t IdentExamenScolaire;
  uint32_t IdentFiliere;
  TypeDatesSaisieOrientations DatesSaisieOrientations;
  TypePublierSaisieOrientations PublierSaisieOrientations;
  Boolean PublierBrevet;
  TDateTime DatePublierBrevet;
  Boolean PublierCompetence;
  TDateTime DatePublierCompetence;
  uint32_t IdentMaquetteReleve;
};
// Timetable product 16 to 19, 191 bytes.
struct TypeNetClasseQELAvantTarvik {
  uint32_t Ident;
  TypeChaineCourte16 Nom;
  TypeChaineCourte40 Infos;
  uint32_t Effectif;
  uint32_t IdentCalendrier;
  uint32_t IdentNiveau;
  uint32_t IdentProfPrincipal;
  uint32_t IdentProfPrincipal2;
  uint32_t IdentDivisionGEP;
  TypeChaineCourte16 NomDivisionGEP;
  uint32_t IdentEtablissement;
  TypeJoursSemaine JoursConcernesDemiPension;
  int32_t Couleur;
  uint32_t IdentContraintes;
};
// Timetable product below 16, 220 bytes, the constraints inline.
struct TypeNetClasseQELAvant1600 {
  uint32_t Ident;
  TypeChaineCourte16 Nom;
  TypeChaineCourte40 Infos;
  uint32_t Effectif;
  Boolean TravailEnDemiJournee;
  uint32_t MaxHeuresParJour;
  uint32_t MaxHeuresMatin;
  uint32_t MaxHeuresApresMidi;
  uint32_t MaxMatinsTravailles;
  uint32_t MaxApresMidisTravailles;
  uint32_t IdentCalendrier;
  uint32_t IdentNiveau;
  uint32_t IdentProfPrincipal;
  uint32_t IdentProfPrincipal2;
  uint32_t IdentDivisionGEP;
  TypeChaineCourte16 NomDivisionGEP;
  uint32_t IdentEtablissement;
  uint32_t JoursEcourtesAuPlusTotGarantis;
  uint32_t NombreHeuresEcourteesAuPlusTot;
  uint32_t JoursEcourtesAuPlusTardGarantis;
  uint32_t NombreHeuresEcourteesAuPlusTard;
  TypeJoursSemaine JoursConcernesDemiPension;
};
#pragma pack(pop)
static_assert(sizeof(TypeNetClasseVLMAvant11_0_0) == 184 && offsetof(TypeNetClasseVLMAvant11_0_0, GenreNotation) == 35 &&
              offsetof(TypeNetClasseVLMAvant11_0_0, DatesConseil) == 56 &&
              offsetof(TypeNetClasseVLMAvant11_0_0, Historique) == 80 &&
              offsetof(TypeNetClasseVLMAvant11_0_0, IdentExamenScolaire) == 84 &&
              offsetof(TypeNetClasseVLMAvant11_0_0, DatesSaisieOrientations) == 96 &&
              offsetof(TypeNetClasseVLMAvant11_0_0, PublierSaisieOrientations) == 144 &&
              offsetof(TypeNetClasseVLMAvant11_0_0, DatesBulletins) == 152 &&
              offsetof(TypeNetClasseVLMAvant11_0_0, PublierBulletins) == 176 &&
              offsetof(TypeNetClasseVLMAvant11_0_0, IdentMaquetteReleve) == 180);
static_assert(sizeof(TypeNetClasseTessarinVLMAvant11_0_0) == 184 &&
              offsetof(TypeNetClasseTessarinVLMAvant11_0_0, Nom) == 6 &&
              offsetof(TypeNetClasseTessarinVLMAvant11_0_0, GenreNotation) == 37 &&
              offsetof(TypeNetClasseTessarinVLMAvant11_0_0, IdentNiveau) == 40 &&
              offsetof(TypeNetClasseTessarinVLMAvant11_0_0, BulletinPersonnalise) == 52 &&
              offsetof(TypeNetClasseTessarinVLMAvant11_0_0, DatesConseil) == 56 &&
              offsetof(TypeNetClasseTessarinVLMAvant11_0_0, Historique) == 80 &&
              offsetof(TypeNetClasseTessarinVLMAvant11_0_0, DatesSaisieOrientations) == 96 &&
              offsetof(TypeNetClasseTessarinVLMAvant11_0_0, DatesBulletins) == 152 &&
              offsetof(TypeNetClasseTessarinVLMAvant11_0_0, IdentMaquetteReleve) == 180);
static_assert(sizeof(TypeNetClasseVLMAvant12_0_0) == 196 && offsetof(TypeNetClasseVLMAvant12_0_0, GenreNotation) == 66 &&
              offsetof(TypeNetClasseVLMAvant12_0_0, DatesConseil) == 81 &&
              offsetof(TypeNetClasseVLMAvant12_0_0, Historique) == 105 &&
              offsetof(TypeNetClasseVLMAvant12_0_0, DatesSaisieOrientations) == 114 &&
              offsetof(TypeNetClasseVLMAvant12_0_0, DatesBulletins) == 165 &&
              offsetof(TypeNetClasseVLMAvant12_0_0, IdentMaquetteReleve) == 192);
static_assert(sizeof(TypeNetClasseVLMAvantTarvik) == 186 && offsetof(TypeNetClasseVLMAvantTarvik, DatesConseil) == 81 &&
              offsetof(TypeNetClasseVLMAvantTarvik, IdentExamenScolaire) == 105 &&
              offsetof(TypeNetClasseVLMAvantTarvik, PublierSaisieOrientations) == 161 &&
              offsetof(TypeNetClasseVLMAvantTarvik, PublierBrevet) == 164 &&
              offsetof(TypeNetClasseVLMAvantTarvik, DatePublierCompetence) == 174 &&
              offsetof(TypeNetClasseVLMAvantTarvik, IdentMaquetteReleve) == 182);
static_assert(sizeof(TypeNetClasseQELAvantTarvik) == 191 && offsetof(TypeNetClasseQELAvantTarvik, Infos) == 38 &&
              offsetof(TypeNetClasseQELAvantTarvik, Effectif) == 120 &&
              offsetof(TypeNetClasseQELAvantTarvik, NomDivisionGEP) == 144 &&
              offsetof(TypeNetClasseQELAvantTarvik, IdentEtablissement) == 178 &&
              offsetof(TypeNetClasseQELAvantTarvik, JoursConcernesDemiPension) == 182 &&
              offsetof(TypeNetClasseQELAvantTarvik, IdentContraintes) == 187);
static_assert(sizeof(TypeNetClasseQELAvant1600) == 220 && offsetof(TypeNetClasseQELAvant1600, TravailEnDemiJournee) == 124 &&
              offsetof(TypeNetClasseQELAvant1600, IdentCalendrier) == 145 &&
              offsetof(TypeNetClasseQELAvant1600, NomDivisionGEP) == 165 &&
              offsetof(TypeNetClasseQELAvant1600, IdentEtablissement) == 199 &&
              offsetof(TypeNetClasseQELAvant1600, NombreHeuresEcourteesAuPlusTard) == 215 &&
              offsetof(TypeNetClasseQELAvant1600, JoursConcernesDemiPension) == 219);

MK_TYPEINFO_RECORD(TypeNetClasseVLMAvant11_0_0, MK_CHAMP(TypeNetClasseVLMAvant11_0_0, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetClasseVLMAvant11_0_0, Nom, &TypeInfo_TypeChaineCourte30Ansi),
                   MK_CHAMP(TypeNetClasseVLMAvant11_0_0, GenreNotation, &TypeInfo_Byte),
                   MK_CHAMP(TypeNetClasseVLMAvant11_0_0, IdentNiveau, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetClasseVLMAvant11_0_0, IdentProfPrincipal, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetClasseVLMAvant11_0_0, IdentProfPrincipal2, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetClasseVLMAvant11_0_0, BulletinPersonnalise, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetClasseVLMAvant11_0_0, RelevePersonnalise, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetClasseVLMAvant11_0_0, Bourrage1, &TypeInfo_Octets6),
                   MK_CHAMP(TypeNetClasseVLMAvant11_0_0, DatesConseil, &TypeInfo_TypeDatesConseil),
                   MK_CHAMP(TypeNetClasseVLMAvant11_0_0, Historique, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetClasseVLMAvant11_0_0, Bourrage2, &TypeInfo_Octets3),
                   MK_CHAMP(TypeNetClasseVLMAvant11_0_0, IdentExamenScolaire, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetClasseVLMAvant11_0_0, IdentFiliere, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetClasseVLMAvant11_0_0, Bourrage3, &TypeInfo_Octets4),
                   MK_CHAMP(TypeNetClasseVLMAvant11_0_0, DatesSaisieOrientations,
                            &TypeInfo_TypeDatesSaisieOrientations),
                   MK_CHAMP(TypeNetClasseVLMAvant11_0_0, PublierSaisieOrientations,
                            &TypeInfo_TypePublierSaisieOrientations),
                   MK_CHAMP(TypeNetClasseVLMAvant11_0_0, Bourrage4, &TypeInfo_Octets5),
                   MK_CHAMP(TypeNetClasseVLMAvant11_0_0, DatesBulletins, &TypeInfo_TypeDatesBulletins),
                   MK_CHAMP(TypeNetClasseVLMAvant11_0_0, PublierBulletins, &TypeInfo_TypePublierBulletins),
                   MK_CHAMP(TypeNetClasseVLMAvant11_0_0, Bourrage5, &TypeInfo_Octets1),
                   MK_CHAMP(TypeNetClasseVLMAvant11_0_0, IdentMaquetteReleve, &TypeInfo_Cardinal));
MK_TYPEINFO_RECORD(TypeNetClasseTessarinVLMAvant11_0_0,
                   MK_CHAMP(TypeNetClasseTessarinVLMAvant11_0_0, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetClasseTessarinVLMAvant11_0_0, EstExtrait, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetClasseTessarinVLMAvant11_0_0, Visible, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetClasseTessarinVLMAvant11_0_0, Nom, &TypeInfo_TypeChaineCourte30Ansi),
                   MK_CHAMP(TypeNetClasseTessarinVLMAvant11_0_0, GenreNotation, &TypeInfo_Byte),
                   MK_CHAMP(TypeNetClasseTessarinVLMAvant11_0_0, Bourrage1, &TypeInfo_Octets2),
                   MK_CHAMP(TypeNetClasseTessarinVLMAvant11_0_0, IdentNiveau, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetClasseTessarinVLMAvant11_0_0, IdentProfPrincipal, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetClasseTessarinVLMAvant11_0_0, IdentProfPrincipal2, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetClasseTessarinVLMAvant11_0_0, BulletinPersonnalise, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetClasseTessarinVLMAvant11_0_0, RelevePersonnalise, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetClasseTessarinVLMAvant11_0_0, Bourrage2, &TypeInfo_Octets2),
                   MK_CHAMP(TypeNetClasseTessarinVLMAvant11_0_0, DatesConseil, &TypeInfo_TypeDatesConseil),
                   MK_CHAMP(TypeNetClasseTessarinVLMAvant11_0_0, Historique, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetClasseTessarinVLMAvant11_0_0, Bourrage3, &TypeInfo_Octets3),
                   MK_CHAMP(TypeNetClasseTessarinVLMAvant11_0_0, IdentExamenScolaire, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetClasseTessarinVLMAvant11_0_0, IdentFiliere, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetClasseTessarinVLMAvant11_0_0, Bourrage4, &TypeInfo_Octets4),
                   MK_CHAMP(TypeNetClasseTessarinVLMAvant11_0_0, DatesSaisieOrientations,
                            &TypeInfo_TypeDatesSaisieOrientations),
                   MK_CHAMP(TypeNetClasseTessarinVLMAvant11_0_0, PublierSaisieOrientations,
                            &TypeInfo_TypePublierSaisieOrientations),
                   MK_CHAMP(TypeNetClasseTessarinVLMAvant11_0_0, Bourrage5, &TypeInfo_Octets5),
                   MK_CHAMP(TypeNetClasseTessarinVLMAvant11_0_0, DatesBulletins, &TypeInfo_TypeDatesBulletins),
                   MK_CHAMP(TypeNetClasseTessarinVLMAvant11_0_0, PublierBulletins, &TypeInfo_TypePublierBulletins),
                   MK_CHAMP(TypeNetClasseTessarinVLMAvant11_0_0, Bourrage6, &TypeInfo_Octets1),
                   MK_CHAMP(TypeNetClasseTessarinVLMAvant11_0_0, IdentMaquetteReleve, &TypeInfo_Cardinal));
MK_TYPEINFO_RECORD(TypeNetClasseVLMAvant12_0_0, MK_CHAMP(TypeNetClasseVLMAvant12_0_0, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetClasseVLMAvant12_0_0, Nom, &TypeInfo_TypeChaineCourte30),
                   MK_CHAMP(TypeNetClasseVLMAvant12_0_0, GenreNotation, &TypeInfo_Byte),
                   MK_CHAMP(TypeNetClasseVLMAvant12_0_0, IdentNiveau, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetClasseVLMAvant12_0_0, IdentProfPrincipal, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetClasseVLMAvant12_0_0, IdentProfPrincipal2, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetClasseVLMAvant12_0_0, BulletinPersonnalise, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetClasseVLMAvant12_0_0, RelevePersonnalise, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetClasseVLMAvant12_0_0, DatesConseil, &TypeInfo_TypeDatesConseil),
                   MK_CHAMP(TypeNetClasseVLMAvant12_0_0, Historique, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetClasseVLMAvant12_0_0, IdentExamenScolaire, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetClasseVLMAvant12_0_0, IdentFiliere, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetClasseVLMAvant12_0_0, DatesSaisieOrientations,
                            &TypeInfo_TypeDatesSaisieOrientations),
                   MK_CHAMP(TypeNetClasseVLMAvant12_0_0, PublierSaisieOrientations,
                            &TypeInfo_TypePublierSaisieOrientations),
                   MK_CHAMP(TypeNetClasseVLMAvant12_0_0, DatesBulletins, &TypeInfo_TypeDatesBulletins),
                   MK_CHAMP(TypeNetClasseVLMAvant12_0_0, PublierBulletins, &TypeInfo_TypePublierBulletins),
                   MK_CHAMP(TypeNetClasseVLMAvant12_0_0, IdentMaquetteReleve, &TypeInfo_Cardinal));
MK_TYPEINFO_RECORD(TypeNetClasseVLMAvantTarvik, MK_CHAMP(TypeNetClasseVLMAvantTarvik, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetClasseVLMAvantTarvik, Nom, &TypeInfo_TypeChaineCourte30),
                   MK_CHAMP(TypeNetClasseVLMAvantTarvik, GenreNotation, &TypeInfo_Byte),
                   MK_CHAMP(TypeNetClasseVLMAvantTarvik, IdentNiveau, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetClasseVLMAvantTarvik, IdentProfPrincipal, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetClasseVLMAvantTarvik, IdentProfPrincipal2, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetClasseVLMAvantTarvik, BulletinPersonnalise, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetClasseVLMAvantTarvik, RelevePersonnalise, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetClasseVLMAvantTarvik, DatesConseil, &TypeInfo_TypeDatesConseil),
                   MK_CHAMP(TypeNetClasseVLMAvantTarvik, IdentExamenScolaire, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetClasseVLMAvantTarvik, IdentFiliere, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetClasseVLMAvantTarvik, DatesSaisieOrientations,
                            &TypeInfo_TypeDatesSaisieOrientations),
                   MK_CHAMP(TypeNetClasseVLMAvantTarvik, PublierSaisieOrientations,
                            &TypeInfo_TypePublierSaisieOrientations),
                   MK_CHAMP(TypeNetClasseVLMAvantTarvik, PublierBrevet, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetClasseVLMAvantTarvik, DatePublierBrevet, &TypeInfo_TDateTime),
                   MK_CHAMP(TypeNetClasseVLMAvantTarvik, PublierCompetence, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetClasseVLMAvantTarvik, DatePublierCompetence, &TypeInfo_TDateTime),
                   MK_CHAMP(TypeNetClasseVLMAvantTarvik, IdentMaquetteReleve, &TypeInfo_Cardinal));
MK_TYPEINFO_RECORD(TypeNetClasseQELAvantTarvik, MK_CHAMP(TypeNetClasseQELAvantTarvik, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetClasseQELAvantTarvik, Nom, &TypeInfo_TypeChaineCourte16),
                   MK_CHAMP(TypeNetClasseQELAvantTarvik, Infos, &TypeInfo_TypeChaineCourte40),
                   MK_CHAMP(TypeNetClasseQELAvantTarvik, Effectif, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetClasseQELAvantTarvik, IdentCalendrier, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetClasseQELAvantTarvik, IdentNiveau, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetClasseQELAvantTarvik, IdentProfPrincipal, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetClasseQELAvantTarvik, IdentProfPrincipal2, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetClasseQELAvantTarvik, IdentDivisionGEP, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetClasseQELAvantTarvik, NomDivisionGEP, &TypeInfo_TypeChaineCourte16),
                   MK_CHAMP(TypeNetClasseQELAvantTarvik, IdentEtablissement, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetClasseQELAvantTarvik, JoursConcernesDemiPension, &TypeInfo_TypeJoursSemaine),
                   MK_CHAMP(TypeNetClasseQELAvantTarvik, Couleur, &TypeInfo_Integer),
                   MK_CHAMP(TypeNetClasseQELAvantTarvik, IdentContraintes, &TypeInfo_Cardinal));
MK_TYPEINFO_RECORD(TypeNetClasseQELAvant1600, MK_CHAMP(TypeNetClasseQELAvant1600, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetClasseQELAvant1600, Nom, &TypeInfo_TypeChaineCourte16),
                   MK_CHAMP(TypeNetClasseQELAvant1600, Infos, &TypeInfo_TypeChaineCourte40),
                   MK_CHAMP(TypeNetClasseQELAvant1600, Effectif, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetClasseQELAvant1600, TravailEnDemiJournee, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetClasseQELAvant1600, MaxHeuresParJour, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetClasseQELAvant1600, MaxHeuresMatin, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetClasseQELAvant1600, MaxHeuresApresMidi, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetClasseQELAvant1600, MaxMatinsTravailles, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetClasseQELAvant1600, MaxApresMidisTravailles, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetClasseQELAvant1600, IdentCalendrier, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetClasseQELAvant1600, IdentNiveau, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetClasseQELAvant1600, IdentProfPrincipal, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetClasseQELAvant1600, IdentProfPrincipal2, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetClasseQELAvant1600, IdentDivisionGEP, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetClasseQELAvant1600, NomDivisionGEP, &TypeInfo_TypeChaineCourte16),
                   MK_CHAMP(TypeNetClasseQELAvant1600, IdentEtablissement, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetClasseQELAvant1600, JoursEcourtesAuPlusTotGarantis, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetClasseQELAvant1600, NombreHeuresEcourteesAuPlusTot, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetClasseQELAvant1600, JoursEcourtesAuPlusTardGarantis, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetClasseQELAvant1600, NombreHeuresEcourteesAuPlusTard, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetClasseQELAvant1600, JoursConcernesDemiPension, &TypeInfo_TypeJoursSemaine));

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
