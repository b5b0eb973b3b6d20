#pragma once
// Stored form of the report-card models (BULLETIN, file ".BUL"). The current
// record is written field by field; every product below 21 kept no
// competence details, ECTS, co-signature, stamp nor letter header; the
// grades product kept every label in short strings below 20 (with 8-byte
// footer blocks below 12) and an aligned record of single-byte strings and
// paired flags below 11. The origin of an older model always comes from its
// name. The default-row manager guarantees the built-in model "Standard".
// Layouts and examples: storage/marks/format-bulletins.md.
// Main thread only.
#include <array>
#include <cstddef>
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "foundation/ChaineCourte.h"
#include "storage/common/ChampsStockes.h"
#include "storage/common/GestionnaireArticlesInitiauxTarvik.h"
#include "storage/common/TailleEnregistrementStocke.h"
#include "storage/common/TypeInfoTableauxBruts.h"
#include "tables/marks/TableTrv_Bulletin.h"

class TNetBase;

// A title and whether it is shown: 5 bytes as stored (the text counts 4).
#define MK_CHAMPS_TypeNetIntituleBulletin(CHAMP)          \
  CHAMP(Chaine, IntituleBulletin, &TypeInfo_String, Main) \
  CHAMP(Boolean, Affiche, &TypeInfo_Boolean, Main)
MK_ENREGISTREMENT_STOCKE(TypeNetIntituleBulletin, 5);

// The teachers' appreciation columns, positions 0 to 2: 15 bytes as stored.
// Held as a record of three titles rather than an array: each title holds a
// text, and only the fields of a record are written at their stored width.
#define MK_CHAMPS_TypeNetTableauAppreciationsProfesseurs(CHAMP)                          \
  CHAMP(TypeNetIntituleBulletin, Appreciation1, &TypeInfo_TypeNetIntituleBulletin, Main) \
  CHAMP(TypeNetIntituleBulletin, Appreciation2, &TypeInfo_TypeNetIntituleBulletin, Main) \
  CHAMP(TypeNetIntituleBulletin, Appreciation3, &TypeInfo_TypeNetIntituleBulletin, Main)
MK_ENREGISTREMENT_STOCKE(TypeNetTableauAppreciationsProfesseurs, 15);

// The general appreciations in the order of TypeAppreciationGenerale: 40
// bytes as stored (a record for the same reason).
#define MK_CHAMPS_TypeNetTableauAppreciationsGenerales(CHAMP)                           \
  CHAMP(TypeNetIntituleBulletin, Assiduite, &TypeInfo_TypeNetIntituleBulletin, Main)    \
  CHAMP(TypeNetIntituleBulletin, Autonomie, &TypeInfo_TypeNetIntituleBulletin, Main)    \
  CHAMP(TypeNetIntituleBulletin, Globale, &TypeInfo_TypeNetIntituleBulletin, Main)      \
  CHAMP(TypeNetIntituleBulletin, Commentaire1, &TypeInfo_TypeNetIntituleBulletin, Main) \
  CHAMP(TypeNetIntituleBulletin, Commentaire2, &TypeInfo_TypeNetIntituleBulletin, Main) \
  CHAMP(TypeNetIntituleBulletin, Commentaire3, &TypeInfo_TypeNetIntituleBulletin, Main) \
  CHAMP(TypeNetIntituleBulletin, CPE, &TypeInfo_TypeNetIntituleBulletin, Main)          \
  CHAMP(TypeNetIntituleBulletin, Mention, &TypeInfo_TypeNetIntituleBulletin, Main)
MK_ENREGISTREMENT_STOCKE(TypeNetTableauAppreciationsGenerales, 40);

// The display flags of the in-memory model are single bytes: they are
// stored as they are.
static_assert(sizeof(TypeParamPunitionsBulletin) == 2 && sizeof(TypeParamSanctionsBulletin) == 2 &&
              sizeof(TypeTableauVisibiliteOrientation) == 7 && sizeof(TypeAffichageCompetence) == 10 &&
              sizeof(TypeAffichageAbsencePourBulletinClasse) == 6);

// How the trend of the pupil's average is shown: 6 bytes (the in-memory
// record aligns its tolerance). GenreEvolution is a TypeModeCalculEvolution.
#define MK_CHAMPS_TypeNetEvolutionEleve(CHAMP)         \
  CHAMP(Boolean, Affiche, &TypeInfo_Boolean, Main)     \
  CHAMP(uint8_t, GenreEvolution, &TypeInfo_Byte, Main) \
  CHAMP(uint32_t, Tolerance, &TypeInfo_Cardinal, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetEvolutionEleve, 6);
// The grades product below 11 aligned the tolerance: 8 bytes.
#define MK_CHAMPS_TypeNetEvolutionEleveVLMAvant11(CHAMP) \
  CHAMP(Boolean, Affiche, &TypeInfo_Boolean, Main)       \
  CHAMP(uint8_t, GenreEvolution, &TypeInfo_Byte, Main)   \
  CHAMP(uint8_t, Bidon1, &TypeInfo_Byte, Main)           \
  CHAMP(uint8_t, Bidon2, &TypeInfo_Byte, Main)           \
  CHAMP(uint32_t, Tolerance, &TypeInfo_Cardinal, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetEvolutionEleveVLMAvant11, 8);
// The look of one footer block: frame, background colour (0x00BBGGRR), 5
// bytes.
#define MK_CHAMPS_TypeNetEsthetiqueBulletin(CHAMP)   \
  CHAMP(Boolean, AvecCadre, &TypeInfo_Boolean, Main) \
  CHAMP(int32_t, CouleurFond, &TypeInfo_Integer, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetEsthetiqueBulletin, 5);
// The grades product below 12 aligned the colour: 8 bytes.
#define MK_CHAMPS_TypeNetEsthetiqueBulletinAvant12_0_0(CHAMP) \
  CHAMP(Boolean, AvecCadre, &TypeInfo_Boolean, Main)          \
  CHAMP(uint8_t, Bidon1, &TypeInfo_Byte, Main)                \
  CHAMP(uint8_t, Bidon2, &TypeInfo_Byte, Main)                \
  CHAMP(uint8_t, Bidon3, &TypeInfo_Byte, Main)                \
  CHAMP(int32_t, CouleurFond, &TypeInfo_Integer, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetEsthetiqueBulletinAvant12_0_0, 8);
// A title of the grades product from 11 to 19: 257 bytes.
#define MK_CHAMPS_TypeNetIntituleBulletinVLMAvantTarvik(CHAMP)                      \
  CHAMP(TypeChaineCourte127, IntituleBulletin, &TypeInfo_TypeChaineCourte127, Main) \
  CHAMP(Boolean, Affiche, &TypeInfo_Boolean, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetIntituleBulletinVLMAvantTarvik, 257);
static_assert(sizeof(TypeNetEvolutionEleve) == 6 && sizeof(TypeNetEvolutionEleveVLMAvant11) == 8 &&
              offsetof(TypeNetEvolutionEleveVLMAvant11, Tolerance) == 4 && sizeof(TypeNetEsthetiqueBulletin) == 5 &&
              sizeof(TypeNetEsthetiqueBulletinAvant12_0_0) == 8 &&
              offsetof(TypeNetEsthetiqueBulletinAvant12_0_0, CouleurFond) == 4 &&
              sizeof(TypeNetIntituleBulletinVLMAvantTarvik) == 257);

// Indexed by TypeBlocsPiedDeBulletin: 40 and 64 bytes.
using TypeNetParamEsthetiqueBulletin = std::array<TypeNetEsthetiqueBulletin, 8>;
using TypeNetParamEsthetiqueBulletinAvant12_0_0 = std::array<TypeNetEsthetiqueBulletinAvant12_0_0, 8>;
static_assert(sizeof(TypeNetParamEsthetiqueBulletin) == 40 && sizeof(TypeNetParamEsthetiqueBulletinAvant12_0_0) == 64);
MK_TYPEINFO_TABLEAU_STATIQUE(TypeNetParamEsthetiqueBulletin, &TypeInfo_TypeNetEsthetiqueBulletin,
                             &TypeInfo_TypeBlocsPiedDeBulletin);
MK_TYPEINFO_TABLEAU_STATIQUE(TypeNetParamEsthetiqueBulletinAvant12_0_0, &TypeInfo_TypeNetEsthetiqueBulletinAvant12_0_0,
                             &TypeInfo_TypeBlocsPiedDeBulletin);

// The grades product from 11 to 19: 3 teachers' titles (771 bytes) and 8
// general ones (2056 bytes).
using TypeNetTableauAppreciationsProfesseursVLMAvantTarvik = std::array<TypeNetIntituleBulletinVLMAvantTarvik, 3>;
using TypeNetTableauAppreciationsVlmAvantTarvik = std::array<TypeNetIntituleBulletinVLMAvantTarvik, 8>;
static_assert(sizeof(TypeNetTableauAppreciationsProfesseursVLMAvantTarvik) == 771 &&
              sizeof(TypeNetTableauAppreciationsVlmAvantTarvik) == 2056);
MK_TYPEINFO_TABLEAU_STATIQUE(TypeNetTableauAppreciationsProfesseursVLMAvantTarvik,
                             &TypeInfo_TypeNetIntituleBulletinVLMAvantTarvik, nullptr);
MK_TYPEINFO_TABLEAU_STATIQUE(TypeNetTableauAppreciationsVlmAvantTarvik, &TypeInfo_TypeNetIntituleBulletinVLMAvantTarvik,
                             &TypeInfo_TypeAppreciationGenerale);

// The single-byte strings of the grades product below 11: the name (23
// characters of code page 1252 after a length byte) and the titles (127).
using TypeNetBulletinNomAnsi = TypeChaineCourteNAnsi<23>;
using TypeNetBulletinIntituleAnsi = TypeChaineCourteNAnsi<127>;
static_assert(sizeof(TypeNetBulletinNomAnsi) == 24 && sizeof(TypeNetBulletinIntituleAnsi) == 128);
inline constexpr TChampTypeInfo TypeNetBulletinNomAnsi_ChampsTypeInfo[] = {
    MK_CHAMP(TypeNetBulletinNomAnsi, FLongueur, &TypeInfo_Byte),
    MK_CHAMP(TypeNetBulletinNomAnsi, FCaracteres, &TypeInfo_CaracteresAnsi23)};
inline constexpr TTypeInfo TypeInfo_TypeNetBulletinNomAnsi =
    TypeInfoRecord<TypeNetBulletinNomAnsi>(u"TypeChaineCourte23Ansi", TypeNetBulletinNomAnsi_ChampsTypeInfo);
inline constexpr TChampTypeInfo TypeNetBulletinIntituleAnsi_ChampsTypeInfo[] = {
    MK_CHAMP(TypeNetBulletinIntituleAnsi, FLongueur, &TypeInfo_Byte),
    MK_CHAMP(TypeNetBulletinIntituleAnsi, FCaracteres, &TypeInfo_CaracteresAnsi127)};
inline constexpr TTypeInfo TypeInfo_TypeNetBulletinIntituleAnsi =
    TypeInfoRecord<TypeNetBulletinIntituleAnsi>(u"TypeChaineCourte127Ansi", TypeNetBulletinIntituleAnsi_ChampsTypeInfo);

// A title of the grades product below 11: 131 bytes; the periods it applied
// to (a set of TypePeriodeDisponible) are not read.
#define MK_CHAMPS_TypeNetIntituleBulletinVLMAvant11_0_0(CHAMP)                                      \
  CHAMP(TypeNetBulletinIntituleAnsi, IntituleBulletin, &TypeInfo_TypeNetBulletinIntituleAnsi, Main) \
  CHAMP(Boolean, Affiche, &TypeInfo_Boolean, Main)                                                  \
  CHAMP(uint16_t, PeriodeNotation, &TypeInfo_Word, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetIntituleBulletinVLMAvant11_0_0, 131);
using TypeNetTableauAppreciationsProfesseursVLMAvant11 = std::array<TypeNetIntituleBulletinVLMAvant11_0_0, 3>;
using TypeTableauAppreciationsGeneralesAvant11 = std::array<TypeNetIntituleBulletinVLMAvant11_0_0, 8>;
static_assert(sizeof(TypeNetTableauAppreciationsProfesseursVLMAvant11) == 393 &&
              sizeof(TypeTableauAppreciationsGeneralesAvant11) == 1048);
MK_TYPEINFO_TABLEAU_STATIQUE(TypeNetTableauAppreciationsProfesseursVLMAvant11,
                             &TypeInfo_TypeNetIntituleBulletinVLMAvant11_0_0, nullptr);
MK_TYPEINFO_TABLEAU_STATIQUE(TypeTableauAppreciationsGeneralesAvant11, &TypeInfo_TypeNetIntituleBulletinVLMAvant11_0_0,
                             &TypeInfo_TypeAppreciationGenerale);
// The punishment and sanction settings below 11: the same two flags.
using TypeNetParamPunitionsBulletinVLMAvant11 = TypeParamPunitionsBulletin;
using TypeNetParamSanctionsBulletinVLMAvant11 = TypeParamSanctionsBulletin;

// 234 bytes as stored (each text counts 4). OrigineCreation is a
// TypeOrigineCreationBulletin, AfficherDestinataire a TypeAffichageDestinataire.
#define MK_CHAMPS_TypeNetBulletin(CHAMP)                                                                               \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)                                                                    \
  CHAMP(uint8_t, OrigineCreation, &TypeInfo_Byte, Main)                                                                \
  CHAMP(Chaine, Nom, &TypeInfo_String, Ecriture)                                                                       \
  CHAMP(Chaine, Titre, &TypeInfo_String, Ecriture)                                                                     \
  CHAMP(Boolean, AfficherEnTete, &TypeInfo_Boolean, Copie)                                                             \
  CHAMP(Chaine, NomEntete, &TypeInfo_String, Ecriture)                                                                 \
  CHAMP(Boolean, AfficherNaissance, &TypeInfo_Boolean, Copie)                                                          \
  CHAMP(Boolean, Afficher2ndPrenom, &TypeInfo_Boolean, Copie)                                                          \
  CHAMP(Boolean, AfficherNoNational, &TypeInfo_Boolean, Copie)                                                         \
  CHAMP(Boolean, AfficherPhotoEleve, &TypeInfo_Boolean, Copie)                                                         \
  CHAMP(Boolean, AfficherRegime, &TypeInfo_Boolean, Copie)                                                             \
  CHAMP(Boolean, AfficherRedoublant, &TypeInfo_Boolean, Copie)                                                         \
  CHAMP(Boolean, AfficherEtabPrecedent, &TypeInfo_Boolean, Copie)                                                      \
  CHAMP(Boolean, AfficherEffectif, &TypeInfo_Boolean, Copie)                                                           \
  CHAMP(Boolean, AfficherMEF, &TypeInfo_Boolean, Copie)                                                                \
  CHAMP(Boolean, AfficherProfPrincipal, &TypeInfo_Boolean, Copie)                                                      \
  CHAMP(Boolean, AfficherDateConseil, &TypeInfo_Boolean, Copie)                                                        \
  CHAMP(uint8_t, AfficherDestinataire, &TypeInfo_Byte, Main)                                                           \
  CHAMP(Boolean, DestinataireNomPlusPrenom, &TypeInfo_Boolean, Copie)                                                  \
  CHAMP(Boolean, DestinataireFormatEnveloppe, &TypeInfo_Boolean, Copie)                                                \
  CHAMP(Boolean, AfficherDateDuJour, &TypeInfo_Boolean, Copie)                                                         \
  CHAMP(Boolean, AfficherMention, &TypeInfo_Boolean, Copie)                                                            \
  CHAMP(Chaine, TexteMention, &TypeInfo_String, Ecriture)                                                              \
  CHAMP(Boolean, AjoutMentionNoDePage, &TypeInfo_Boolean, Copie)                                                       \
  CHAMP(Boolean, AfficherVolumeHoraire, &TypeInfo_Boolean, Copie)                                                      \
  CHAMP(Boolean, AfficherCoefficient, &TypeInfo_Boolean, Copie)                                                        \
  CHAMP(Boolean, AfficherNombreDevoirs, &TypeInfo_Boolean, Copie)                                                      \
  CHAMP(Boolean, AfficherMoyenneEleve, &TypeInfo_Boolean, Copie)                                                       \
  CHAMP(Boolean, GriserLaColonne, &TypeInfo_Boolean, Copie)                                                            \
  CHAMP(Boolean, AfficherMoyenneEleveEnGras, &TypeInfo_Boolean, Copie)                                                 \
  CHAMP(Boolean, AfficherNbPointsEleve, &TypeInfo_Boolean, Copie)                                                      \
  CHAMP(Boolean, AfficherMoyenneClasse, &TypeInfo_Boolean, Copie)                                                      \
  CHAMP(Boolean, AfficherMoyenneInfSup, &TypeInfo_Boolean, Copie)                                                      \
  CHAMP(Boolean, AfficherRappelMoyenne, &TypeInfo_Boolean, Copie)                                                      \
  CHAMP(Boolean, AfficherMoyenneAnnuelle, &TypeInfo_Boolean, Copie)                                                    \
  CHAMP(Boolean, AfficherClassementEleve, &TypeInfo_Boolean, Copie)                                                    \
  CHAMP(TypeNetEvolutionEleve, EvolutionEleve, &TypeInfo_TypeNetEvolutionEleve, Main)                                  \
  CHAMP(Boolean, AfficherMoyenneGenerale, &TypeInfo_Boolean, Copie)                                                    \
  CHAMP(TypeNetTableauAppreciationsProfesseurs, Appreciations, &TypeInfo_TypeNetTableauAppreciationsProfesseurs, Main) \
  CHAMP(uint32_t, NombreAppreciations, &TypeInfo_Cardinal, Copie)                                                      \
  CHAMP(Boolean, AfficherMoyenneSupInf_Classe, &TypeInfo_Boolean, Copie)                                               \
  CHAMP(Boolean, AfficherRepartitionMoyenne_Classe, &TypeInfo_Boolean, Copie)                                          \
  CHAMP(Boolean, AfficherAbsences_Pied, &TypeInfo_Boolean, Copie)                                                      \
  CHAMP(Boolean, AfficherCadreAdresse, &TypeInfo_Boolean, Copie)                                                       \
  CHAMP(Boolean, AfficherAbsencesInjustifiees_Pied, &TypeInfo_Boolean, Copie)                                          \
  CHAMP(Boolean, AfficherRetards_Pied, &TypeInfo_Boolean, Copie)                                                       \
  CHAMP(Boolean, AfficherHCoursManquees_Pied, &TypeInfo_Boolean, Copie)                                                \
  CHAMP(TypeParamPunitionsBulletin, ParamAffPunitions, &TypeInfo_TypeParamPunitionsBulletin, Copie)                    \
  CHAMP(TypeParamSanctionsBulletin, ParamAffSanctions, &TypeInfo_TypeParamSanctionsBulletin, Copie)                    \
  CHAMP(TypeTableauVisibiliteOrientation, OrientationVisible, &TypeInfo_TypeTableauVisibiliteOrientation, Copie)       \
  CHAMP(TypeNetTableauAppreciationsGenerales, AppreciationsGenerales, &TypeInfo_TypeNetTableauAppreciationsGenerales,  \
        Main)                                                                                                          \
  CHAMP(uint32_t, NombreAppreciationsGenerales, &TypeInfo_Cardinal, Copie)                                             \
  CHAMP(TypeNetIntituleBulletin, ASSR, &TypeInfo_TypeNetIntituleBulletin, Main)                                        \
  CHAMP(TypeNetIntituleBulletin, B2I, &TypeInfo_TypeNetIntituleBulletin, Main)                                         \
  CHAMP(TypeNetIntituleBulletin, AFPS, &TypeInfo_TypeNetIntituleBulletin, Main)                                        \
  CHAMP(TypeAffichageCompetence, AffichageCompetence, &TypeInfo_TypeAffichageCompetence, Copie)                        \
  CHAMP(Boolean, AfficherItemsValides, &TypeInfo_Boolean, Copie)                                                       \
  CHAMP(Boolean, AfficherEvaluations, &TypeInfo_Boolean, Copie)                                                        \
  CHAMP(Boolean, AfficherResponsable, &TypeInfo_Boolean, Copie)                                                        \
  CHAMP(Chaine, NomSignataire, &TypeInfo_String, Ecriture)                                                             \
  CHAMP(Boolean, AfficherSignature, &TypeInfo_Boolean, Copie)                                                          \
  CHAMP(TypeAffichageAbsencePourBulletinClasse, AffichageAbsenceBulletinClasse,                                        \
        &TypeInfo_TypeAffichageAbsencePourBulletinClasse, Copie)                                                       \
  CHAMP(Boolean, OrientationPortrait, &TypeInfo_Boolean, Copie)                                                        \
  CHAMP(TypeNetParamEsthetiqueBulletin, EsthetiqueBulletin, &TypeInfo_TypeNetParamEsthetiqueBulletin, Main)            \
  CHAMP(Boolean, AfficherECTS, &TypeInfo_Boolean, Copie)                                                               \
  CHAMP(Boolean, AfficherOrientationComplete, &TypeInfo_Boolean, Copie)                                                \
  CHAMP(Boolean, AfficherNombreAbsenceInternat, &TypeInfo_Boolean, Copie)                                              \
  CHAMP(Boolean, AfficherNombreAbsenceDemiPension, &TypeInfo_Boolean, Copie)                                           \
  CHAMP(Boolean, AfficherCachetEtablissement, &TypeInfo_Boolean, Copie)                                                \
  CHAMP(Boolean, AfficherNomCoSignataire, &TypeInfo_Boolean, Copie)                                                    \
  CHAMP(Chaine, NomCoSignataire, &TypeInfo_String, Copie)                                                              \
  CHAMP(Boolean, AfficherCoSignature, &TypeInfo_Boolean, Copie)                                                        \
  CHAMP(uint32_t, IdentEntete, &TypeInfo_Cardinal, Main)
MK_ENREGISTREMENT_STOCKE(TypeNetBulletin, 234);

// 217 bytes as stored (each text counts 4).
#define MK_CHAMPS_TypeNetBulletinAvant21_0_0(CHAMP)                                                                    \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)                                                                    \
  CHAMP(uint8_t, OrigineCreation, &TypeInfo_Byte, Main)                                                                \
  CHAMP(Chaine, Nom, &TypeInfo_String, Main)                                                                           \
  CHAMP(Chaine, Titre, &TypeInfo_String, Main)                                                                         \
  CHAMP(Boolean, AfficherEnTete, &TypeInfo_Boolean, Copie)                                                             \
  CHAMP(Chaine, NomEntete, &TypeInfo_String, Main)                                                                     \
  CHAMP(Boolean, AfficherNaissance, &TypeInfo_Boolean, Copie)                                                          \
  CHAMP(Boolean, Afficher2ndPrenom, &TypeInfo_Boolean, Copie)                                                          \
  CHAMP(Boolean, AfficherNoNational, &TypeInfo_Boolean, Copie)                                                         \
  CHAMP(Boolean, AfficherPhotoEleve, &TypeInfo_Boolean, Copie)                                                         \
  CHAMP(Boolean, AfficherRegime, &TypeInfo_Boolean, Copie)                                                             \
  CHAMP(Boolean, AfficherRedoublant, &TypeInfo_Boolean, Copie)                                                         \
  CHAMP(Boolean, AfficherEtabPrecedent, &TypeInfo_Boolean, Copie)                                                      \
  CHAMP(Boolean, AfficherEffectif, &TypeInfo_Boolean, Copie)                                                           \
  CHAMP(Boolean, AfficherMEF, &TypeInfo_Boolean, Copie)                                                                \
  CHAMP(Boolean, AfficherProfPrincipal, &TypeInfo_Boolean, Copie)                                                      \
  CHAMP(Boolean, AfficherDateConseil, &TypeInfo_Boolean, Copie)                                                        \
  CHAMP(uint8_t, AfficherDestinataire, &TypeInfo_Byte, Main)                                                           \
  CHAMP(Boolean, DestinataireNomPlusPrenom, &TypeInfo_Boolean, Copie)                                                  \
  CHAMP(Boolean, DestinataireFormatEnveloppe, &TypeInfo_Boolean, Copie)                                                \
  CHAMP(Boolean, AfficherDateDuJour, &TypeInfo_Boolean, Copie)                                                         \
  CHAMP(Boolean, AfficherMention, &TypeInfo_Boolean, Copie)                                                            \
  CHAMP(Chaine, TexteMention, &TypeInfo_String, Main)                                                                  \
  CHAMP(Boolean, AjoutMentionNoDePage, &TypeInfo_Boolean, Copie)                                                       \
  CHAMP(Boolean, AfficherVolumeHoraire, &TypeInfo_Boolean, Copie)                                                      \
  CHAMP(Boolean, AfficherCoefficient, &TypeInfo_Boolean, Copie)                                                        \
  CHAMP(Boolean, AfficherNombreDevoirs, &TypeInfo_Boolean, Copie)                                                      \
  CHAMP(Boolean, AfficherMoyenneEleve, &TypeInfo_Boolean, Copie)                                                       \
  CHAMP(Boolean, GriserLaColonne, &TypeInfo_Boolean, Copie)                                                            \
  CHAMP(Boolean, AfficherMoyenneEleveEnGras, &TypeInfo_Boolean, Copie)                                                 \
  CHAMP(Boolean, AfficherNbPointsEleve, &TypeInfo_Boolean, Copie)                                                      \
  CHAMP(Boolean, AfficherMoyenneClasse, &TypeInfo_Boolean, Copie)                                                      \
  CHAMP(Boolean, AfficherMoyenneInfSup, &TypeInfo_Boolean, Copie)                                                      \
  CHAMP(Boolean, AfficherRappelMoyenne, &TypeInfo_Boolean, Copie)                                                      \
  CHAMP(Boolean, AfficherMoyenneAnnuelle, &TypeInfo_Boolean, Copie)                                                    \
  CHAMP(Boolean, AfficherClassementEleve, &TypeInfo_Boolean, Copie)                                                    \
  CHAMP(TypeNetEvolutionEleve, EvolutionEleve, &TypeInfo_TypeNetEvolutionEleve, Main)                                  \
  CHAMP(Boolean, AfficherMoyenneGenerale, &TypeInfo_Boolean, Copie)                                                    \
  CHAMP(TypeNetTableauAppreciationsProfesseurs, Appreciations, &TypeInfo_TypeNetTableauAppreciationsProfesseurs, Main) \
  CHAMP(uint32_t, NombreAppreciations, &TypeInfo_Cardinal, Copie)                                                      \
  CHAMP(Boolean, AfficherMoyenneSupInf_Classe, &TypeInfo_Boolean, Copie)                                               \
  CHAMP(Boolean, AfficherRepartitionMoyenne_Classe, &TypeInfo_Boolean, Copie)                                          \
  CHAMP(Boolean, AfficherAbsences_Pied, &TypeInfo_Boolean, Copie)                                                      \
  CHAMP(Boolean, AfficherCadreAdresse, &TypeInfo_Boolean, Copie)                                                       \
  CHAMP(Boolean, AfficherAbsencesInjustifiees_Pied, &TypeInfo_Boolean, Copie)                                          \
  CHAMP(Boolean, AfficherRetards_Pied, &TypeInfo_Boolean, Copie)                                                       \
  CHAMP(Boolean, AfficherHCoursManquees_Pied, &TypeInfo_Boolean, Copie)                                                \
  CHAMP(TypeParamPunitionsBulletin, ParamAffPunitions, &TypeInfo_TypeParamPunitionsBulletin, Copie)                    \
  CHAMP(TypeParamSanctionsBulletin, ParamAffSanctions, &TypeInfo_TypeParamSanctionsBulletin, Copie)                    \
  CHAMP(TypeTableauVisibiliteOrientation, OrientationVisible, &TypeInfo_TypeTableauVisibiliteOrientation, Copie)       \
  CHAMP(TypeNetTableauAppreciationsGenerales, AppreciationsGenerales, &TypeInfo_TypeNetTableauAppreciationsGenerales,  \
        Main)                                                                                                          \
  CHAMP(uint32_t, NombreAppreciationsGenerales, &TypeInfo_Cardinal, Copie)                                             \
  CHAMP(TypeNetIntituleBulletin, ASSR, &TypeInfo_TypeNetIntituleBulletin, Main)                                        \
  CHAMP(TypeNetIntituleBulletin, B2I, &TypeInfo_TypeNetIntituleBulletin, Main)                                         \
  CHAMP(TypeNetIntituleBulletin, AFPS, &TypeInfo_TypeNetIntituleBulletin, Main)                                        \
  CHAMP(TypeAffichageCompetence, AffichageCompetence, &TypeInfo_TypeAffichageCompetence, Copie)                        \
  CHAMP(Boolean, AfficherResponsable, &TypeInfo_Boolean, Copie)                                                        \
  CHAMP(Chaine, NomSignataire, &TypeInfo_String, Main)                                                                 \
  CHAMP(Boolean, AfficherSignature, &TypeInfo_Boolean, Copie)                                                          \
  CHAMP(TypeAffichageAbsencePourBulletinClasse, AffichageAbsenceBulletinClasse,                                        \
        &TypeInfo_TypeAffichageAbsencePourBulletinClasse, Copie)                                                       \
  CHAMP(Boolean, OrientationPortrait, &TypeInfo_Boolean, Copie)                                                        \
  CHAMP(TypeNetParamEsthetiqueBulletin, EsthetiqueBulletin, &TypeInfo_TypeNetParamEsthetiqueBulletin, Main)
MK_ENREGISTREMENT_STOCKE(TypeNetBulletinAvant21_0_0, 217);

// 4081 bytes.
#define MK_CHAMPS_TypeNetBulletinVlmAvantTarvik(CHAMP)                                                           \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)                                                              \
  CHAMP(TypeChaineCourte20, Nom, &TypeInfo_TypeChaineCourte20, Main)                                             \
  CHAMP(TypeChaineCourte40, Titre, &TypeInfo_TypeChaineCourte40, Main)                                           \
  CHAMP(Boolean, AfficherEnTete, &TypeInfo_Boolean, Copie)                                                       \
  CHAMP(TypeChaineCourte30, NomEntete, &TypeInfo_TypeChaineCourte30, Main)                                       \
  CHAMP(Boolean, AfficherNaissance, &TypeInfo_Boolean, Copie)                                                    \
  CHAMP(Boolean, Afficher2ndPrenom, &TypeInfo_Boolean, Copie)                                                    \
  CHAMP(Boolean, AfficherNoNational, &TypeInfo_Boolean, Copie)                                                   \
  CHAMP(Boolean, AfficherPhotoEleve, &TypeInfo_Boolean, Copie)                                                   \
  CHAMP(Boolean, AfficherRegime, &TypeInfo_Boolean, Copie)                                                       \
  CHAMP(Boolean, AfficherRedoublant, &TypeInfo_Boolean, Copie)                                                   \
  CHAMP(Boolean, AfficherEtabPrecedent, &TypeInfo_Boolean, Copie)                                                \
  CHAMP(Boolean, AfficherEffectif, &TypeInfo_Boolean, Copie)                                                     \
  CHAMP(Boolean, AfficherMEF, &TypeInfo_Boolean, Copie)                                                          \
  CHAMP(Boolean, AfficherProfPrincipal, &TypeInfo_Boolean, Copie)                                                \
  CHAMP(Boolean, AfficherDateConseil, &TypeInfo_Boolean, Copie)                                                  \
  CHAMP(uint8_t, AfficherDestinataire, &TypeInfo_Byte, Main)                                                     \
  CHAMP(Boolean, DestinataireNomPlusPrenom, &TypeInfo_Boolean, Copie)                                            \
  CHAMP(Boolean, DestinataireFormatEnveloppe, &TypeInfo_Boolean, Copie)                                          \
  CHAMP(Boolean, AfficherAdresseEnvoi, &TypeInfo_Boolean, Main)                                                  \
  CHAMP(Boolean, AfficherDateDuJour, &TypeInfo_Boolean, Copie)                                                   \
  CHAMP(Boolean, AfficherMention, &TypeInfo_Boolean, Copie)                                                      \
  CHAMP(TypeChaineCourte40, TexteMention, &TypeInfo_TypeChaineCourte40, Main)                                    \
  CHAMP(Boolean, AjoutMentionNoDePage, &TypeInfo_Boolean, Copie)                                                 \
  CHAMP(Boolean, AfficherVolumeHoraire, &TypeInfo_Boolean, Copie)                                                \
  CHAMP(Boolean, AfficherCoefficient, &TypeInfo_Boolean, Copie)                                                  \
  CHAMP(Boolean, AfficherNombreDevoirs, &TypeInfo_Boolean, Copie)                                                \
  CHAMP(Boolean, AfficherMoyenneEleve, &TypeInfo_Boolean, Copie)                                                 \
  CHAMP(Boolean, GriserLaColonne, &TypeInfo_Boolean, Copie)                                                      \
  CHAMP(Boolean, AfficherMoyenneEleveEnGras, &TypeInfo_Boolean, Copie)                                           \
  CHAMP(Boolean, AfficherNbPointsEleve, &TypeInfo_Boolean, Copie)                                                \
  CHAMP(Boolean, AfficherMoyenneClasse, &TypeInfo_Boolean, Copie)                                                \
  CHAMP(Boolean, AfficherMoyenneInfSup, &TypeInfo_Boolean, Copie)                                                \
  CHAMP(Boolean, AfficherRappelMoyenne, &TypeInfo_Boolean, Copie)                                                \
  CHAMP(Boolean, AfficherMoyenneAnnuelle, &TypeInfo_Boolean, Copie)                                              \
  CHAMP(Boolean, AfficherClassementEleve, &TypeInfo_Boolean, Copie)                                              \
  CHAMP(TypeNetEvolutionEleve, EvolutionEleve, &TypeInfo_TypeNetEvolutionEleve, Main)                            \
  CHAMP(Boolean, AfficherMoyenneGenerale, &TypeInfo_Boolean, Copie)                                              \
  CHAMP(TypeNetTableauAppreciationsProfesseursVLMAvantTarvik, Appreciations,                                     \
        &TypeInfo_TypeNetTableauAppreciationsProfesseursVLMAvantTarvik, Main)                                    \
  CHAMP(uint32_t, NombreAppreciations, &TypeInfo_Cardinal, Copie)                                                \
  CHAMP(Boolean, AfficherMoyenneSupInf_Classe, &TypeInfo_Boolean, Copie)                                         \
  CHAMP(Boolean, AfficherRepartitionMoyenne_Classe, &TypeInfo_Boolean, Copie)                                    \
  CHAMP(Boolean, AfficherAbsences_Entete, &TypeInfo_Boolean, Main)                                               \
  CHAMP(Boolean, AfficherAbsences_Pied, &TypeInfo_Boolean, Copie)                                                \
  CHAMP(Boolean, AfficherCadreAdresse, &TypeInfo_Boolean, Copie)                                                 \
  CHAMP(Boolean, PreciserAbsencesInjustifiees_EnTete, &TypeInfo_Boolean, Main)                                   \
  CHAMP(Boolean, AfficherAbsencesInjustifiees_Pied, &TypeInfo_Boolean, Copie)                                    \
  CHAMP(Boolean, AfficherRetards_Entete, &TypeInfo_Boolean, Main)                                                \
  CHAMP(Boolean, AfficherRetards_Pied, &TypeInfo_Boolean, Copie)                                                 \
  CHAMP(Boolean, PreciserRetardsInjustifies_Entete, &TypeInfo_Boolean, Main)                                     \
  CHAMP(Boolean, PreciserRetardsInjustifies_Pied, &TypeInfo_Boolean, Main)                                       \
  CHAMP(Boolean, AfficherHCoursManquees_Entete, &TypeInfo_Boolean, Main)                                         \
  CHAMP(Boolean, AfficherHCoursManquees_Pied, &TypeInfo_Boolean, Copie)                                          \
  CHAMP(TypeParamPunitionsBulletin, ParamAffPunitions, &TypeInfo_TypeParamPunitionsBulletin, Copie)              \
  CHAMP(TypeParamSanctionsBulletin, ParamAffSanctions, &TypeInfo_TypeParamSanctionsBulletin, Copie)              \
  CHAMP(TypeTableauVisibiliteOrientation, OrientationVisible, &TypeInfo_TypeTableauVisibiliteOrientation, Copie) \
  CHAMP(TypeNetTableauAppreciationsVlmAvantTarvik, AppreciationsGenerales,                                       \
        &TypeInfo_TypeNetTableauAppreciationsVlmAvantTarvik, Main)                                               \
  CHAMP(uint32_t, NombreAppreciationsGenerales, &TypeInfo_Cardinal, Copie)                                       \
  CHAMP(TypeNetIntituleBulletinVLMAvantTarvik, ASSR, &TypeInfo_TypeNetIntituleBulletinVLMAvantTarvik, Main)      \
  CHAMP(TypeNetIntituleBulletinVLMAvantTarvik, B2I, &TypeInfo_TypeNetIntituleBulletinVLMAvantTarvik, Main)       \
  CHAMP(TypeNetIntituleBulletinVLMAvantTarvik, AFPS, &TypeInfo_TypeNetIntituleBulletinVLMAvantTarvik, Main)      \
  CHAMP(TypeAffichageCompetence, AffichageCompetence, &TypeInfo_TypeAffichageCompetence, Copie)                  \
  CHAMP(Boolean, AfficherResponsable, &TypeInfo_Boolean, Copie)                                                  \
  CHAMP(TypeChaineCourte40, NomSignataire, &TypeInfo_TypeChaineCourte40, Main)                                   \
  CHAMP(Boolean, AfficherSignature, &TypeInfo_Boolean, Copie)                                                    \
  CHAMP(TypeAffichageAbsencePourBulletinClasse, AffichageAbsenceBulletinClasse,                                  \
        &TypeInfo_TypeAffichageAbsencePourBulletinClasse, Copie)                                                 \
  CHAMP(Boolean, OrientationPortrait, &TypeInfo_Boolean, Copie)                                                  \
  CHAMP(TypeNetParamEsthetiqueBulletin, EsthetiqueBulletin, &TypeInfo_TypeNetParamEsthetiqueBulletin, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetBulletinVlmAvantTarvik, 4081);

// 4104 bytes.
#define MK_CHAMPS_TypeNetBulletinVLMAvant12_0_0(CHAMP)                                                           \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)                                                              \
  CHAMP(TypeChaineCourte20, Nom, &TypeInfo_TypeChaineCourte20, Main)                                             \
  CHAMP(TypeChaineCourte40, Titre, &TypeInfo_TypeChaineCourte40, Main)                                           \
  CHAMP(Boolean, AfficherEnTete, &TypeInfo_Boolean, Copie)                                                       \
  CHAMP(TypeChaineCourte30, NomEntete, &TypeInfo_TypeChaineCourte30, Main)                                       \
  CHAMP(Boolean, AfficherNaissance, &TypeInfo_Boolean, Copie)                                                    \
  CHAMP(Boolean, Afficher2ndPrenom, &TypeInfo_Boolean, Copie)                                                    \
  CHAMP(Boolean, AfficherNoNational, &TypeInfo_Boolean, Copie)                                                   \
  CHAMP(Boolean, AfficherPhotoEleve, &TypeInfo_Boolean, Copie)                                                   \
  CHAMP(Boolean, AfficherRegime, &TypeInfo_Boolean, Copie)                                                       \
  CHAMP(Boolean, AfficherRedoublant, &TypeInfo_Boolean, Copie)                                                   \
  CHAMP(Boolean, AfficherEtabPrecedent, &TypeInfo_Boolean, Copie)                                                \
  CHAMP(Boolean, AfficherEffectif, &TypeInfo_Boolean, Copie)                                                     \
  CHAMP(Boolean, AfficherMEF, &TypeInfo_Boolean, Copie)                                                          \
  CHAMP(Boolean, AfficherProfPrincipal, &TypeInfo_Boolean, Copie)                                                \
  CHAMP(Boolean, AfficherDateConseil, &TypeInfo_Boolean, Copie)                                                  \
  CHAMP(uint8_t, AfficherDestinataire, &TypeInfo_Byte, Main)                                                     \
  CHAMP(Boolean, DestinataireNomPlusPrenom, &TypeInfo_Boolean, Copie)                                            \
  CHAMP(Boolean, DestinataireFormatEnveloppe, &TypeInfo_Boolean, Copie)                                          \
  CHAMP(Boolean, AfficherAdresseEnvoi, &TypeInfo_Boolean, Main)                                                  \
  CHAMP(Boolean, AfficherDateDuJour, &TypeInfo_Boolean, Copie)                                                   \
  CHAMP(Boolean, AfficherMention, &TypeInfo_Boolean, Copie)                                                      \
  CHAMP(TypeChaineCourte40, TexteMention, &TypeInfo_TypeChaineCourte40, Main)                                    \
  CHAMP(Boolean, AjoutMentionNoDePage, &TypeInfo_Boolean, Copie)                                                 \
  CHAMP(Boolean, AfficherVolumeHoraire, &TypeInfo_Boolean, Copie)                                                \
  CHAMP(Boolean, AfficherCoefficient, &TypeInfo_Boolean, Copie)                                                  \
  CHAMP(Boolean, AfficherNombreDevoirs, &TypeInfo_Boolean, Copie)                                                \
  CHAMP(Boolean, AfficherMoyenneEleve, &TypeInfo_Boolean, Copie)                                                 \
  CHAMP(Boolean, GriserLaColonne, &TypeInfo_Boolean, Copie)                                                      \
  CHAMP(Boolean, AfficherMoyenneEleveEnGras, &TypeInfo_Boolean, Copie)                                           \
  CHAMP(Boolean, AfficherNbPointsEleve, &TypeInfo_Boolean, Copie)                                                \
  CHAMP(Boolean, AfficherMoyenneClasse, &TypeInfo_Boolean, Copie)                                                \
  CHAMP(Boolean, AfficherMoyenneInfSup, &TypeInfo_Boolean, Copie)                                                \
  CHAMP(Boolean, AfficherRappelMoyenne, &TypeInfo_Boolean, Copie)                                                \
  CHAMP(Boolean, AfficherMoyenneAnnuelle, &TypeInfo_Boolean, Copie)                                              \
  CHAMP(Boolean, AfficherClassementEleve, &TypeInfo_Boolean, Copie)                                              \
  CHAMP(TypeNetEvolutionEleve, EvolutionEleve, &TypeInfo_TypeNetEvolutionEleve, Main)                            \
  CHAMP(Boolean, AfficherMoyenneGenerale, &TypeInfo_Boolean, Copie)                                              \
  CHAMP(TypeNetTableauAppreciationsProfesseursVLMAvantTarvik, Appreciations,                                     \
        &TypeInfo_TypeNetTableauAppreciationsProfesseursVLMAvantTarvik, Main)                                    \
  CHAMP(uint32_t, NombreAppreciations, &TypeInfo_Cardinal, Copie)                                                \
  CHAMP(Boolean, AfficherMoyenneSupInf_Classe, &TypeInfo_Boolean, Copie)                                         \
  CHAMP(Boolean, AfficherRepartitionMoyenne_Classe, &TypeInfo_Boolean, Copie)                                    \
  CHAMP(Boolean, AfficherAbsences_Entete, &TypeInfo_Boolean, Main)                                               \
  CHAMP(Boolean, AfficherAbsences_Pied, &TypeInfo_Boolean, Copie)                                                \
  CHAMP(Boolean, AfficherCadreAdresse, &TypeInfo_Boolean, Copie)                                                 \
  CHAMP(Boolean, AfficherAbsencesInjustifiees_Pied, &TypeInfo_Boolean, Copie)                                    \
  CHAMP(Boolean, AfficherRetards_Entete, &TypeInfo_Boolean, Main)                                                \
  CHAMP(Boolean, AfficherRetards_Pied, &TypeInfo_Boolean, Copie)                                                 \
  CHAMP(Boolean, PreciserRetardsInjustifies_Entete, &TypeInfo_Boolean, Main)                                     \
  CHAMP(Boolean, PreciserRetardsInjustifies_Pied, &TypeInfo_Boolean, Main)                                       \
  CHAMP(Boolean, AfficherHCoursManquees_Entete, &TypeInfo_Boolean, Main)                                         \
  CHAMP(Boolean, AfficherHCoursManquees_Pied, &TypeInfo_Boolean, Copie)                                          \
  CHAMP(TypeParamPunitionsBulletin, ParamAffPunitions, &TypeInfo_TypeParamPunitionsBulletin, Copie)              \
  CHAMP(TypeParamSanctionsBulletin, ParamAffSanctions, &TypeInfo_TypeParamSanctionsBulletin, Copie)              \
  CHAMP(TypeTableauVisibiliteOrientation, OrientationVisible, &TypeInfo_TypeTableauVisibiliteOrientation, Copie) \
  CHAMP(TypeNetTableauAppreciationsVlmAvantTarvik, AppreciationsGenerales,                                       \
        &TypeInfo_TypeNetTableauAppreciationsVlmAvantTarvik, Main)                                               \
  CHAMP(uint32_t, NombreAppreciationsGenerales, &TypeInfo_Cardinal, Copie)                                       \
  CHAMP(TypeNetIntituleBulletinVLMAvantTarvik, ASSR, &TypeInfo_TypeNetIntituleBulletinVLMAvantTarvik, Main)      \
  CHAMP(TypeNetIntituleBulletinVLMAvantTarvik, B2I, &TypeInfo_TypeNetIntituleBulletinVLMAvantTarvik, Main)       \
  CHAMP(TypeNetIntituleBulletinVLMAvantTarvik, AFPS, &TypeInfo_TypeNetIntituleBulletinVLMAvantTarvik, Main)      \
  CHAMP(TypeAffichageCompetence, AffichageCompetence, &TypeInfo_TypeAffichageCompetence, Copie)                  \
  CHAMP(Boolean, AfficherResponsable, &TypeInfo_Boolean, Copie)                                                  \
  CHAMP(TypeChaineCourte40, NomSignataire, &TypeInfo_TypeChaineCourte40, Main)                                   \
  CHAMP(Boolean, AfficherSignature, &TypeInfo_Boolean, Copie)                                                    \
  CHAMP(TypeAffichageAbsencePourBulletinClasse, AffichageAbsenceBulletinClasse,                                  \
        &TypeInfo_TypeAffichageAbsencePourBulletinClasse, Copie)                                                 \
  CHAMP(Boolean, OrientationPortrait, &TypeInfo_Boolean, Copie)                                                  \
  CHAMP(TypeNetParamEsthetiqueBulletinAvant12_0_0, EsthetiqueBulletin,                                           \
        &TypeInfo_TypeNetParamEsthetiqueBulletinAvant12_0_0, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetBulletinVLMAvant12_0_0, 4104);

// 2008 bytes, aligned as the grades product below 11 laid it out.
#define MK_CHAMPS_TypeNetBulletinVLMAvant11_0_0(CHAMP)                                                           \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)                                                              \
  CHAMP(TypeNetBulletinNomAnsi, Nom, &TypeInfo_TypeNetBulletinNomAnsi, Copie)                                    \
  CHAMP(uint32_t, NombreAppreciations, &TypeInfo_Cardinal, Copie)                                                \
  CHAMP(TypeNetTableauAppreciationsProfesseursVLMAvant11, Appreciations,                                         \
        &TypeInfo_TypeNetTableauAppreciationsProfesseursVLMAvant11, Main)                                        \
  CHAMP(uint8_t, Bidon1, &TypeInfo_Byte, Main)                                                                   \
  CHAMP(uint8_t, Bidon2, &TypeInfo_Byte, Main)                                                                   \
  CHAMP(uint8_t, Bidon3, &TypeInfo_Byte, Main)                                                                   \
  CHAMP(uint32_t, NombreAppreciationsGenerales, &TypeInfo_Cardinal, Copie)                                       \
  CHAMP(uint32_t, NombreCommentaires, &TypeInfo_Cardinal, Main)                                                  \
  CHAMP(TypeTableauAppreciationsGeneralesAvant11, AppreciationsGenerales,                                        \
        &TypeInfo_TypeTableauAppreciationsGeneralesAvant11, Main)                                                \
  CHAMP(TypeTableauVisibiliteOrientation, OrientationVisible, &TypeInfo_TypeTableauVisibiliteOrientation, Copie) \
  CHAMP(Boolean, AfficherMoyenneEleve, &TypeInfo_Boolean, Copie)                                                 \
  CHAMP(Boolean, AfficherMoyenneClasse, &TypeInfo_Boolean, Copie)                                                \
  CHAMP(Boolean, AfficherMoyenneInfSup, &TypeInfo_Boolean, Copie)                                                \
  CHAMP(Boolean, AfficherNombreDevoirs, &TypeInfo_Boolean, Copie)                                                \
  CHAMP(Boolean, AfficherRappelMoyenne, &TypeInfo_Boolean, Copie)                                                \
  CHAMP(Boolean, AfficherMoyenneAnnuelle, &TypeInfo_Boolean, Copie)                                              \
  CHAMP(Boolean, AfficherEnseignant, &TypeInfo_Boolean, Main)                                                    \
  CHAMP(Boolean, AfficherVolumeHoraire, &TypeInfo_Boolean, Copie)                                                \
  CHAMP(Boolean, AfficherMoyenneGenerale, &TypeInfo_Boolean, Copie)                                              \
  CHAMP(Boolean, AfficherCoefficient, &TypeInfo_Boolean, Copie)                                                  \
  CHAMP(Boolean, AfficherResponsable, &TypeInfo_Boolean, Copie)                                                  \
  CHAMP(Boolean, AfficherEffectif, &TypeInfo_Boolean, Copie)                                                     \
  CHAMP(Boolean, AfficherRedoublant, &TypeInfo_Boolean, Copie)                                                   \
  CHAMP(Boolean, AfficherAbsences, &TypeInfo_Boolean, Main)                                                      \
  CHAMP(Boolean, AfficherAbsencesVS, &TypeInfo_Boolean, Main)                                                    \
  CHAMP(Boolean, PreciserAbsencesInjustifiees, &TypeInfo_Boolean, Main)                                          \
  CHAMP(Boolean, PreciserAbsencesInjustifieesVS, &TypeInfo_Boolean, Main)                                        \
  CHAMP(Boolean, AfficherRetards, &TypeInfo_Boolean, Main)                                                       \
  CHAMP(Boolean, AfficherRetardsVS, &TypeInfo_Boolean, Main)                                                     \
  CHAMP(Boolean, PreciserRetardsInjustifies, &TypeInfo_Boolean, Main)                                            \
  CHAMP(Boolean, PreciserRetardsInjustifiesVS, &TypeInfo_Boolean, Main)                                          \
  CHAMP(Boolean, AfficherHCoursManquees, &TypeInfo_Boolean, Main)                                                \
  CHAMP(Boolean, AfficherHCoursManqueesVS, &TypeInfo_Boolean, Main)                                              \
  CHAMP(Boolean, AfficherNaissance, &TypeInfo_Boolean, Copie)                                                    \
  CHAMP(Boolean, AfficherAdresseEnvoi, &TypeInfo_Boolean, Main)                                                  \
  CHAMP(Boolean, AfficherEnTete, &TypeInfo_Boolean, Copie)                                                       \
  CHAMP(Boolean, OrientationPortrait, &TypeInfo_Boolean, Copie)                                                  \
  CHAMP(Boolean, AfficherProfPrincipal, &TypeInfo_Boolean, Copie)                                                \
  CHAMP(Boolean, AfficherDateDuJour, &TypeInfo_Boolean, Copie)                                                   \
  CHAMP(Boolean, AfficherDateConseil, &TypeInfo_Boolean, Copie)                                                  \
  CHAMP(Boolean, AfficherRegime, &TypeInfo_Boolean, Copie)                                                       \
  CHAMP(Boolean, AfficherMEF, &TypeInfo_Boolean, Copie)                                                          \
  CHAMP(Boolean, AfficherNoNational, &TypeInfo_Boolean, Copie)                                                   \
  CHAMP(Boolean, AfficherClassementEleve, &TypeInfo_Boolean, Copie)                                              \
  CHAMP(Boolean, AfficherEtabPrecedent, &TypeInfo_Boolean, Copie)                                                \
  CHAMP(Boolean, AfficherEvenementSuivi, &TypeInfo_Boolean, Main)                                                \
  CHAMP(uint8_t, Bidon4, &TypeInfo_Byte, Main)                                                                   \
  CHAMP(TypeNetEvolutionEleveVLMAvant11, EvolutionEleve, &TypeInfo_TypeNetEvolutionEleveVLMAvant11, Main)        \
  CHAMP(TypeChaineCourte40Ansi, NomSignataire, &TypeInfo_TypeChaineCourte40Ansi, Copie)                          \
  CHAMP(TypeChaineCourte30Ansi, NomEntete, &TypeInfo_TypeChaineCourte30Ansi, Copie)                              \
  CHAMP(TypeNetIntituleBulletinVLMAvant11_0_0, ASSR, &TypeInfo_TypeNetIntituleBulletinVLMAvant11_0_0, Main)      \
  CHAMP(Boolean, AfficherPhotoEleve, &TypeInfo_Boolean, Copie)                                                   \
  CHAMP(TypeNetParamPunitionsBulletinVLMAvant11, ParamAffPunitions, &TypeInfo_TypeParamPunitionsBulletin, Copie) \
  CHAMP(TypeNetParamSanctionsBulletinVLMAvant11, ParamAffSanctions, &TypeInfo_TypeParamSanctionsBulletin, Copie) \
  CHAMP(TypeNetIntituleBulletinVLMAvant11_0_0, B2I, &TypeInfo_TypeNetIntituleBulletinVLMAvant11_0_0, Main)       \
  CHAMP(Boolean, AfficherNbPointsEleve, &TypeInfo_Boolean, Copie)                                                \
  CHAMP(TypeNetIntituleBulletinVLMAvant11_0_0, AFPS, &TypeInfo_TypeNetIntituleBulletinVLMAvant11_0_0, Main)      \
  CHAMP(Boolean, AfficherMoyenneNiveau, &TypeInfo_Boolean, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetBulletinVLMAvant11_0_0, 2008);

namespace NetTableTrv_Bulletin {
// The origin of a model of an older format: OCB_Pre_Standard for the name
// "Standard" (case ignored in the user's locale), else a user's.
TypeOrigineCreationBulletin OrigineDeNom(const Chaine& ANom);
}  // namespace NetTableTrv_Bulletin

// Every field both ways, the letter header through its ident (required); an
// origin, addressee or trend byte beyond its enumeration is reported and read
// as 0.
class TNetBulletin : public TNetXiTrvType<TypeBulletin, TypeNetBulletin, &TypeInfo_TypeNetBulletin> {
  MK_CLASSE(TNetBulletin);

 public:
  using TNetXiTrvType::TNetXiTrvType;
  void ConvertirDepuisNet(const TypeNetBulletin& ANet, TypeBulletin& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
  void ConvertirVersNet(const TypeBulletin& AArticle, TypeNetBulletin& ANet, IPtr<IResultat>& AErreur, uint32_t ANumero,
                        uint8_t AGenre) override;
};

// Bases of data version 20.x: the stored origin is not read; the letter
// header is the main header of the headers table.
class TNetBulletinAvant21_0_0
    : public TNetXiTrvTypeAncien<TypeBulletin, TypeNetBulletinAvant21_0_0, &TypeInfo_TypeNetBulletinAvant21_0_0> {
  MK_CLASSE(TNetBulletinAvant21_0_0);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetBulletinAvant21_0_0& ANet, TypeBulletin& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
};

// The grades product from 12 to 19.
class TNetBulletinVLMAvantTarvik
    : public TNetXiTrvTypeAncien<TypeBulletin, TypeNetBulletinVlmAvantTarvik, &TypeInfo_TypeNetBulletinVlmAvantTarvik> {
  MK_CLASSE(TNetBulletinVLMAvantTarvik);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetBulletinVlmAvantTarvik& ANet, TypeBulletin& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
};

// The grades product 11.x, which had no personalised competences yet: their
// display flag is cleared.
class TNetBulletinVLMAvant12_0_0
    : public TNetXiTrvTypeAncien<TypeBulletin, TypeNetBulletinVLMAvant12_0_0, &TypeInfo_TypeNetBulletinVLMAvant12_0_0> {
  MK_CLASSE(TNetBulletinVLMAvant12_0_0);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetBulletinVLMAvant12_0_0& ANet, TypeBulletin& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
};

// The grades product below 11: the row is first reset to a new model's
// defaults; each pair of old footer flags is merged into today's flag; the
// certificate titles are the program's texts, only their display is read.
class TNetBulletinVLMAvant11_0_0
    : public TNetXiTrvTypeAncien<TypeBulletin, TypeNetBulletinVLMAvant11_0_0, &TypeInfo_TypeNetBulletinVLMAvant11_0_0> {
  MK_CLASSE(TNetBulletinVLMAvant11_0_0);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetBulletinVLMAvant11_0_0& ANet, TypeBulletin& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
};

// The built-in model: found by origin, else the model of the (translated)
// name "Standard", which outside server-copy mode is given the origin, else
// one created through the report-card service and given the origin (never in
// server-copy mode). Its number, when there is one, is protected in the
// table and becomes the table's default model. Service failures leave it
// out (number 0).
class TGestionnaireArticlesInitiauxBulletin : public TGestionnaireArticlesInitiauxTarvik {
  MK_CLASSE(TGestionnaireArticlesInitiauxBulletin);

 public:
  using TGestionnaireArticlesInitiauxTarvik::TGestionnaireArticlesInitiauxTarvik;
  void InitialiserArticlesPredefinis(bool AServeur) override;
  void ArticleInitialTraite(bool AServeur, uint32_t ANumero) override;
};

class TInstanciateurBulletin {
 public:
  // BULLETIN, file ".BUL", stored from 20.0.0.0 in the integrated base and
  // the timetable product and in every version of the grades product.
  // Declares the default-row manager whatever the registration gives.
  static TNetXi* Instancier(TNetBase* ANetBase);
};
