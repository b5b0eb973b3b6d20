#pragma once
// The fixed description of the national end-of-lower-secondary exam
// (brevet): its twenty series, the twenty-nine meta-subjects that its papers
// bear on, and, for each meta-subject and series, whether the meta-subject is
// a paper of the series, with its order, national paper code ("101" to
// "130"), coefficient and flags; with the codes and labels of the series and
// of the meta-subjects. The storage layer turns it into the relation rows of
// a new base; the initial-articles managers create the built-in series and
// meta-subjects from the labels. Constant data: any thread.
#include <array>
#include <cstdint>

#include "platform/Boolean.h"
#include "platform/Ressources.h"
#include "platform/TypeInfo.h"
#include "tables/structure/TableTrv_ExamenScolaire.h"
#include "tables/structure/TableTrv_MetaMatiere.h"
#include "tables/types/Type_Note.h"

enum TypeBrevet : uint8_t {
  BrevetSCLV2_LATIN,
  BrevetSCLV2_GREC,
  BrevetSCLV2_LANGUE,
  BrevetSCDPRO_LV2,
  BrevetSCDPRO_LANGUE,
  BrevetSP_LV1,
  BrevetSP_SCP,
  BrevetSPA,
  BrevetST,
  BrevetSTA,
  BrevetSCLV2_SANSOPTION,
  BrevetSCDPRO_SANSOPTION,
  BrevetSCLV2_DECOUVERTE_PROFESSIONNELLE,
  BrevetSCDPRO_LATIN,
  BrevetSCDPRO_GREC,
  BrevetSPDPRO_LV1,
  BrevetSPDPRO_SCP,
  BrevetSTDPRO,
  BrevetSCLV2_HISTOIRE_DES_ARTS,
  BrevetSCDPRO_HISTOIRE_DES_ARTS,
};
MK_TYPEINFO_ENUMERATION(TypeBrevet, u"BrevetSCLV2_LATIN", u"BrevetSCLV2_GREC", u"BrevetSCLV2_LANGUE",
                        u"BrevetSCDPRO_LV2", u"BrevetSCDPRO_LANGUE", u"BrevetSP_LV1", u"BrevetSP_SCP", u"BrevetSPA",
                        u"BrevetST", u"BrevetSTA", u"BrevetSCLV2_SANSOPTION", u"BrevetSCDPRO_SANSOPTION",
                        u"BrevetSCLV2_DECOUVERTE_PROFESSIONNELLE", u"BrevetSCDPRO_LATIN", u"BrevetSCDPRO_GREC",
                        u"BrevetSPDPRO_LV1", u"BrevetSPDPRO_SCP", u"BrevetSTDPRO", u"BrevetSCLV2_HISTOIRE_DES_ARTS",
                        u"BrevetSCDPRO_HISTOIRE_DES_ARTS");
inline constexpr int32_t cNombreBrevets = 20;

enum class TypeEnumereMetaMatiereBrevet : uint8_t {
  Francais,
  Mathematiques,
  LV1,
  SVT,
  Physique_Chimie,
  EPS,
  Arts_plastiques,
  Education_musicale,
  Technologie,
  LV2,
  Option_facultative_Latin,
  Option_facultative_Grec,
  Option_facultative_LangueRegionale,
  Histoire_Geographie,
  Education_civique,
  Sciences_physiques,
  Prevention_Sante_Environnement,
  Education_artistique,
  Hist_Geo_Ed_civique,
  Economie_familiale_et_sociale,
  Education_socioculturelle,
  SPA_Techno_SciencesBio_SciencesPhys,
  STA_Sect_techn_agricoles_tert,
  Decouverte_Professionnelle_6h,
  Decouverte_Professionnelle_3h,
  Vie_Scolaire,
  Socle_B2I,
  Socle_Niveau_A2,
  Socle_Niveau_A2_Langue_Regionale,
};
MK_TYPEINFO_ENUMERATION(TypeEnumereMetaMatiereBrevet, u"Francais", u"Mathematiques", u"LV1", u"SVT", u"Physique_Chimie",
                        u"EPS", u"Arts_plastiques", u"Education_musicale", u"Technologie", u"LV2",
                        u"Option_facultative_Latin", u"Option_facultative_Grec", u"Option_facultative_LangueRegionale",
                        u"Histoire_Geographie", u"Education_civique", u"Sciences_physiques",
                        u"Prevention_Sante_Environnement", u"Education_artistique", u"Hist_Geo_Ed_civique",
                        u"Economie_familiale_et_sociale", u"Education_socioculturelle",
                        u"SPA_Techno_SciencesBio_SciencesPhys", u"STA_Sect_techn_agricoles_tert",
                        u"Decouverte_Professionnelle_6h", u"Decouverte_Professionnelle_3h", u"Vie_Scolaire",
                        u"Socle_B2I", u"Socle_Niveau_A2", u"Socle_Niveau_A2_Langue_Regionale");
inline constexpr int32_t cNombreMetaMatieresBrevet = 29;

// One paper of one series.
struct TypeDonneesEpreuve {
  // From 1 within the series; 0 when the meta-subject is not a paper of it.
  uint32_t Ordre;
  // National paper code; empty when the meta-subject is not a paper of it.
  Chaine Code;
  // As a mark value: 256 is the coefficient 1.
  TypeNote Coefficient;
  Boolean Facultatif;
  // The paper does not enter the computed total.
  Boolean NonCalculee;
  // The paper belongs to the common core of competences.
  Boolean DansSocle;
};
MK_TYPEINFO_RECORD(TypeDonneesEpreuve, MK_CHAMP(TypeDonneesEpreuve, Ordre, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeDonneesEpreuve, Code, &TypeInfo_String),
                   MK_CHAMP(TypeDonneesEpreuve, Coefficient, &TypeInfo_Word),
                   MK_CHAMP(TypeDonneesEpreuve, Facultatif, &TypeInfo_Boolean),
                   MK_CHAMP(TypeDonneesEpreuve, NonCalculee, &TypeInfo_Boolean),
                   MK_CHAMP(TypeDonneesEpreuve, DansSocle, &TypeInfo_Boolean));

// The papers of every series: one cell per meta-subject (first index) and
// series (second index). An index outside its enumeration raises ERangeError.
struct TypeTableauEpreuveBrevet {
  TypeDonneesEpreuve& operator()(TypeEnumereMetaMatiereBrevet AMetaMatiere, TypeBrevet ABrevet);
  const TypeDonneesEpreuve& operator()(TypeEnumereMetaMatiereBrevet AMetaMatiere, TypeBrevet ABrevet) const;

  std::array<std::array<TypeDonneesEpreuve, cNombreBrevets>, cNombreMetaMatieresBrevet> Cellules;
};

[[noreturn]] void LeverIndiceBrevetHorsLimites(int32_t AIndice);

// A constant table indexed by an enumeration; an index outside it raises
// ERangeError.
template <class E, class T, int32_t N>
struct TTableauConstantBrevet {
  const T& operator[](E AIndice) const {
    const auto indice = static_cast<int32_t>(AIndice);
    if (indice < 0 || indice >= N) LeverIndiceBrevetHorsLimites(indice);
    return Valeurs[indice];
  }
  T Valeurs[N];
};

// For each series, the origin of its built-in exam series (its position + 1).
extern const TTableauConstantBrevet<TypeBrevet, TypeOrigineCreationExamenScolaire, cNombreBrevets>
    OriginesExamensBrevet;
// For each meta-subject, the origin of its built-in meta-subject (its
// position + 1).
extern const TTableauConstantBrevet<TypeEnumereMetaMatiereBrevet, TypeOrigineCreationMetaMatiere,
                                    cNombreMetaMatieresBrevet>
    OriginesMetaMatieresBrevet;
// The meta-subjects' short and long labels, and the code of their pillar.
extern const TTableauConstantBrevet<TypeEnumereMetaMatiereBrevet, const TResourceString*, cNombreMetaMatieresBrevet>
    LibellesMetaMatieresBrevet;
extern const TTableauConstantBrevet<TypeEnumereMetaMatiereBrevet, const TResourceString*, cNombreMetaMatieresBrevet>
    LibellesLongsMetaMatieresBrevet;
extern const TTableauConstantBrevet<TypeEnumereMetaMatiereBrevet, const char16_t*, cNombreMetaMatieresBrevet>
    CodesPiliersMetaMatieresBrevet;
// The series' codes ("SC-LV2", "SC DP6", "SP", ...), short, long and option
// labels. A series without an optional subject has no option label (nil).
extern const TTableauConstantBrevet<TypeBrevet, const char16_t*, cNombreBrevets> SeriesBrevet;
extern const TTableauConstantBrevet<TypeBrevet, const TResourceString*, cNombreBrevets> LibellesCourtsBrevet;
extern const TTableauConstantBrevet<TypeBrevet, const TResourceString*, cNombreBrevets> LibellesLongsBrevet;
extern const TTableauConstantBrevet<TypeBrevet, const TResourceString*, cNombreBrevets> LibellesOptionsBrevet;

// Class operations only: never instantiated.
class TUtilitaireDefinitionBrevet {
 public:
  TUtilitaireDefinitionBrevet() = delete;

  // Resets every cell (order 0, no code, coefficient 1, no flag), then sets
  // the papers of each series.
  static void InitialiserEpreuvesBrevets(TypeTableauEpreuveBrevet& ATableauEpreuvesBrevet);

  // The texts of the label tables (translated); empty for a missing label.
  static Chaine LibelleMetaMatiere(TypeEnumereMetaMatiereBrevet AMetaMatiere);
  static Chaine LibelleLongMetaMatiere(TypeEnumereMetaMatiereBrevet AMetaMatiere);
  static Chaine LibelleCourt(TypeBrevet ABrevet);
  static Chaine LibelleLong(TypeBrevet ABrevet);
  static Chaine LibelleOption(TypeBrevet ABrevet);
};
