#pragma once
// Stored form of the report templates (MAQUETTERELEVE, file ".MRQ"). The
// current record is written field by field; every product below 21 kept no
// co-signature, stamp, absence-count, competence settings nor letterhead;
// the grades product kept short strings below 20 (no address frame,
// averages or signatory name below 12) and a 44-byte record of flags with a
// single-byte label below 11. The origin of an older template always comes
// from its label. The default-row manager guarantees the built-in template
// "Standard".
// Layouts and examples: storage/structure/format-periodes-maquettes.md.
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
#include "tables/structure/TableTrv_MaquetteReleve.h"

class TNetBase;

// The look of one block at the foot of a report: frame, background colour
// (0x00BBGGRR), 5 bytes.
#define MK_CHAMPS_TypeNetEsthetiqueReleve(CHAMP)     \
  CHAMP(Boolean, AvecCadre, &TypeInfo_Boolean, Main) \
  CHAMP(int32_t, CouleurFond, &TypeInfo_Integer, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetEsthetiqueReleve, 5);
// The grades product below 20 aligned the colour: 8 bytes.
#define MK_CHAMPS_TypeNetEsthetiqueReleveAvant12_0_0(CHAMP) \
  CHAMP(Boolean, AvecCadre, &TypeInfo_Boolean, Main)        \
  CHAMP(uint8_t, Bidon1, &TypeInfo_Byte, Main)              \
  CHAMP(uint8_t, Bidon2, &TypeInfo_Byte, Main)              \
  CHAMP(uint8_t, Bidon3, &TypeInfo_Byte, Main)              \
  CHAMP(int32_t, CouleurFond, &TypeInfo_Integer, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetEsthetiqueReleveAvant12_0_0, 8);
static_assert(sizeof(TypeNetEsthetiqueReleve) == 5 && sizeof(TypeNetEsthetiqueReleveAvant12_0_0) == 8 &&
              offsetof(TypeNetEsthetiqueReleveAvant12_0_0, CouleurFond) == 4);
// Indexed by TypeBlocsPiedDeReleve: 10 and 16 bytes.
using TypeNetParamEsthetiqueReleve = std::array<TypeNetEsthetiqueReleve, 2>;
using TypeNetParamEsthetiqueReleveAvant12_0_0 = std::array<TypeNetEsthetiqueReleveAvant12_0_0, 2>;
static_assert(sizeof(TypeNetParamEsthetiqueReleve) == 10 && sizeof(TypeNetParamEsthetiqueReleveAvant12_0_0) == 16);
MK_TYPEINFO_TABLEAU_STATIQUE(TypeNetParamEsthetiqueReleve, &TypeInfo_TypeNetEsthetiqueReleve,
                             &TypeInfo_TypeBlocsPiedDeReleve);
MK_TYPEINFO_TABLEAU_STATIQUE(TypeNetParamEsthetiqueReleveAvant12_0_0, &TypeInfo_TypeNetEsthetiqueReleveAvant12_0_0,
                             &TypeInfo_TypeBlocsPiedDeReleve);

// The single-byte label of the grades product below 11: a length byte and
// 16 characters of code page 1252.
static_assert(sizeof(TypeChaineCourteNAnsi<16>) == 17);

// 93 bytes as stored (each text counts 4).
#define MK_CHAMPS_TypeNetMaquetteReleve(CHAMP)                                                        \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)                                                   \
  CHAMP(uint8_t, OrigineCreation, &TypeInfo_Byte, Main)                                               \
  CHAMP(Chaine, Libelle, &TypeInfo_String, Copie)                                                     \
  CHAMP(Chaine, TitreReleve, &TypeInfo_String, Copie)                                                 \
  CHAMP(Boolean, AfficherEnteteEtablissement, &TypeInfo_Boolean, Copie)                               \
  CHAMP(Chaine, NomEntete, &TypeInfo_String, Copie)                                                   \
  CHAMP(Boolean, AfficherNaissance, &TypeInfo_Boolean, Copie)                                         \
  CHAMP(Boolean, AfficherRegime, &TypeInfo_Boolean, Copie)                                            \
  CHAMP(Boolean, AfficherEtabPrecedent, &TypeInfo_Boolean, Copie)                                     \
  CHAMP(Boolean, AfficherPhotoEleve, &TypeInfo_Boolean, Copie)                                        \
  CHAMP(Boolean, AfficherNoNational, &TypeInfo_Boolean, Copie)                                        \
  CHAMP(Boolean, AfficherRedoublant, &TypeInfo_Boolean, Copie)                                        \
  CHAMP(Boolean, AfficherEffectif, &TypeInfo_Boolean, Copie)                                          \
  CHAMP(Boolean, AfficherMEF, &TypeInfo_Boolean, Copie)                                               \
  CHAMP(Boolean, AfficherDate, &TypeInfo_Boolean, Copie)                                              \
  CHAMP(Boolean, AfficherProfPrincipal, &TypeInfo_Boolean, Copie)                                     \
  CHAMP(Boolean, AfficherConseilDeClasse, &TypeInfo_Boolean, Copie)                                   \
  CHAMP(Boolean, AfficherCadreAdresse, &TypeInfo_Boolean, Copie)                                      \
  CHAMP(uint8_t, AfficherDestinataire, &TypeInfo_Byte, Main)                                          \
  CHAMP(Boolean, DestinataireFormatEnveloppe, &TypeInfo_Boolean, Copie)                               \
  CHAMP(Boolean, DestinataireNomPlusPrenom, &TypeInfo_Boolean, Copie)                                 \
  CHAMP(Boolean, Afficher2ndPrenom, &TypeInfo_Boolean, Copie)                                         \
  CHAMP(Boolean, AfficherMention, &TypeInfo_Boolean, Copie)                                           \
  CHAMP(Chaine, TexteMention, &TypeInfo_String, Copie)                                                \
  CHAMP(Boolean, AjoutMentionNoDePage, &TypeInfo_Boolean, Copie)                                      \
  CHAMP(Boolean, AfficherCommentaire, &TypeInfo_Boolean, Copie)                                       \
  CHAMP(Boolean, AfficherCoefficients, &TypeInfo_Boolean, Copie)                                      \
  CHAMP(Boolean, AfficherDateDevoir, &TypeInfo_Boolean, Copie)                                        \
  CHAMP(Boolean, AfficherMoyenneGenerale, &TypeInfo_Boolean, Copie)                                   \
  CHAMP(Boolean, AfficherMoyenneClasse, &TypeInfo_Boolean, Copie)                                     \
  CHAMP(Boolean, AfficherClassement, &TypeInfo_Boolean, Copie)                                        \
  CHAMP(Boolean, AfficherMoyenneDevoirs, &TypeInfo_Boolean, Copie)                                    \
  CHAMP(Boolean, AfficheMoyennesInfEtSup, &TypeInfo_Boolean, Copie)                                   \
  CHAMP(Boolean, AfficheMoyennesAnneeEtPeriode, &TypeInfo_Boolean, Copie)                             \
  CHAMP(Boolean, AfficherAppreciations, &TypeInfo_Boolean, Copie)                                     \
  CHAMP(Boolean, AfficherAppreciationParSousService, &TypeInfo_Boolean, Copie)                        \
  CHAMP(Boolean, AfficherAbsence, &TypeInfo_Boolean, Copie)                                           \
  CHAMP(Boolean, AfficherHCoursManquees, &TypeInfo_Boolean, Copie)                                    \
  CHAMP(Boolean, AfficherAbsenceInjustifiees, &TypeInfo_Boolean, Copie)                               \
  CHAMP(Boolean, AfficherRetard, &TypeInfo_Boolean, Copie)                                            \
  CHAMP(Boolean, AfficherPunition, &TypeInfo_Boolean, Copie)                                          \
  CHAMP(Boolean, AfficherSanction, &TypeInfo_Boolean, Copie)                                          \
  CHAMP(Boolean, AfficherAppreciationPiedDeReleve, &TypeInfo_Boolean, Copie)                          \
  CHAMP(Boolean, AppliquerOrdreMatiereBulletin, &TypeInfo_Boolean, Copie)                             \
  CHAMP(Boolean, AfficherSignature, &TypeInfo_Boolean, Copie)                                         \
  CHAMP(Boolean, AfficherNomSignataire, &TypeInfo_Boolean, Copie)                                     \
  CHAMP(Boolean, OrientationPortrait, &TypeInfo_Boolean, Copie)                                       \
  CHAMP(Chaine, NomSignataire, &TypeInfo_String, Copie)                                               \
  CHAMP(TypeNetParamEsthetiqueReleve, EsthetiqueReleve, &TypeInfo_TypeNetParamEsthetiqueReleve, Main) \
  CHAMP(Boolean, AfficherNombreAbsence, &TypeInfo_Boolean, Copie)                                     \
  CHAMP(Boolean, AfficherNombreAbsenceInternat, &TypeInfo_Boolean, Copie)                             \
  CHAMP(Boolean, AfficherNombreAbsenceDemiPension, &TypeInfo_Boolean, Copie)                          \
  CHAMP(Boolean, AfficherCachetEtablissement, &TypeInfo_Boolean, Copie)                               \
  CHAMP(Boolean, AfficherNomCoSignataire, &TypeInfo_Boolean, Copie)                                   \
  CHAMP(Chaine, NomCoSignataire, &TypeInfo_String, Copie)                                             \
  CHAMP(Boolean, AfficherCoSignature, &TypeInfo_Boolean, Copie)                                       \
  CHAMP(Boolean, AfficherCompetences, &TypeInfo_Boolean, Copie)                                       \
  CHAMP(Boolean, AfficherItemsValides, &TypeInfo_Boolean, Copie)                                      \
  CHAMP(Boolean, AfficherEvaluations, &TypeInfo_Boolean, Copie)                                       \
  CHAMP(uint32_t, IdentEntete, &TypeInfo_Cardinal, Main)
MK_ENREGISTREMENT_STOCKE(TypeNetMaquetteReleve, 93);

// 76 bytes as stored (each text counts 4).
#define MK_CHAMPS_TypeNetMaquetteReleveVlmAvant21_0_0(CHAMP)                   \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)                            \
  CHAMP(uint8_t, OrigineCreation, &TypeInfo_Byte, Main)                        \
  CHAMP(Chaine, Libelle, &TypeInfo_String, Copie)                              \
  CHAMP(Chaine, TitreReleve, &TypeInfo_String, Copie)                          \
  CHAMP(Boolean, AfficherEnteteEtablissement, &TypeInfo_Boolean, Copie)        \
  CHAMP(Chaine, NomEntete, &TypeInfo_String, Copie)                            \
  CHAMP(Boolean, AfficherNaissance, &TypeInfo_Boolean, Copie)                  \
  CHAMP(Boolean, AfficherRegime, &TypeInfo_Boolean, Copie)                     \
  CHAMP(Boolean, AfficherEtabPrecedent, &TypeInfo_Boolean, Copie)              \
  CHAMP(Boolean, AfficherPhotoEleve, &TypeInfo_Boolean, Copie)                 \
  CHAMP(Boolean, AfficherNoNational, &TypeInfo_Boolean, Copie)                 \
  CHAMP(Boolean, AfficherRedoublant, &TypeInfo_Boolean, Copie)                 \
  CHAMP(Boolean, AfficherEffectif, &TypeInfo_Boolean, Copie)                   \
  CHAMP(Boolean, AfficherMEF, &TypeInfo_Boolean, Copie)                        \
  CHAMP(Boolean, AfficherDate, &TypeInfo_Boolean, Copie)                       \
  CHAMP(Boolean, AfficherProfPrincipal, &TypeInfo_Boolean, Copie)              \
  CHAMP(Boolean, AfficherConseilDeClasse, &TypeInfo_Boolean, Copie)            \
  CHAMP(Boolean, AfficherCadreAdresse, &TypeInfo_Boolean, Copie)               \
  CHAMP(uint8_t, AfficherDestinataire, &TypeInfo_Byte, Main)                   \
  CHAMP(Boolean, DestinataireFormatEnveloppe, &TypeInfo_Boolean, Copie)        \
  CHAMP(Boolean, DestinataireNomPlusPrenom, &TypeInfo_Boolean, Copie)          \
  CHAMP(Boolean, Afficher2ndPrenom, &TypeInfo_Boolean, Copie)                  \
  CHAMP(Boolean, AfficherMention, &TypeInfo_Boolean, Copie)                    \
  CHAMP(Chaine, TexteMention, &TypeInfo_String, Copie)                         \
  CHAMP(Boolean, AjoutMentionNoDePage, &TypeInfo_Boolean, Copie)               \
  CHAMP(Boolean, AfficherCommentaire, &TypeInfo_Boolean, Copie)                \
  CHAMP(Boolean, AfficherCoefficients, &TypeInfo_Boolean, Copie)               \
  CHAMP(Boolean, AfficherDateDevoir, &TypeInfo_Boolean, Copie)                 \
  CHAMP(Boolean, AfficherMoyenneGenerale, &TypeInfo_Boolean, Copie)            \
  CHAMP(Boolean, AfficherMoyenneClasse, &TypeInfo_Boolean, Copie)              \
  CHAMP(Boolean, AfficherClassement, &TypeInfo_Boolean, Copie)                 \
  CHAMP(Boolean, AfficherMoyenneDevoirs, &TypeInfo_Boolean, Copie)             \
  CHAMP(Boolean, AfficheMoyennesInfEtSup, &TypeInfo_Boolean, Copie)            \
  CHAMP(Boolean, AfficheMoyennesAnneeEtPeriode, &TypeInfo_Boolean, Copie)      \
  CHAMP(Boolean, AfficherAppreciations, &TypeInfo_Boolean, Copie)              \
  CHAMP(Boolean, AfficherAppreciationParSousService, &TypeInfo_Boolean, Copie) \
  CHAMP(Boolean, AfficherAbsence, &TypeInfo_Boolean, Copie)                    \
  CHAMP(Boolean, AfficherHCoursManquees, &TypeInfo_Boolean, Copie)             \
  CHAMP(Boolean, AfficherAbsenceInjustifiees, &TypeInfo_Boolean, Copie)        \
  CHAMP(Boolean, AfficherRetard, &TypeInfo_Boolean, Copie)                     \
  CHAMP(Boolean, AfficherPunition, &TypeInfo_Boolean, Copie)                   \
  CHAMP(Boolean, AfficherSanction, &TypeInfo_Boolean, Copie)                   \
  CHAMP(Boolean, AfficherAppreciationPiedDeReleve, &TypeInfo_Boolean, Copie)   \
  CHAMP(Boolean, AppliquerOrdreMatiereBulletin, &TypeInfo_Boolean, Copie)      \
  CHAMP(Boolean, AfficherSignature, &TypeInfo_Boolean, Copie)                  \
  CHAMP(Boolean, AfficherNomSignataire, &TypeInfo_Boolean, Copie)              \
  CHAMP(Boolean, OrientationPortrait, &TypeInfo_Boolean, Copie)                \
  CHAMP(Chaine, NomSignataire, &TypeInfo_String, Copie)                        \
  CHAMP(TypeNetParamEsthetiqueReleve, EsthetiqueReleve, &TypeInfo_TypeNetParamEsthetiqueReleve, Main)
MK_ENREGISTREMENT_STOCKE(TypeNetMaquetteReleveVlmAvant21_0_0, 76);

// 397 bytes as stored.
#define MK_CHAMPS_TypeNetMaquetteReleveVLMAvantTarvik(CHAMP)                   \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)                            \
  CHAMP(TypeChaineCourte16, Libelle, &TypeInfo_TypeChaineCourte16, Main)       \
  CHAMP(TypeChaineCourte40, TitreReleve, &TypeInfo_TypeChaineCourte40, Main)   \
  CHAMP(Boolean, AfficherEnteteEtablissement, &TypeInfo_Boolean, Copie)        \
  CHAMP(TypeChaineCourte30, NomEntete, &TypeInfo_TypeChaineCourte30, Main)     \
  CHAMP(Boolean, AfficherNaissance, &TypeInfo_Boolean, Copie)                  \
  CHAMP(Boolean, AfficherRegime, &TypeInfo_Boolean, Copie)                     \
  CHAMP(Boolean, AfficherEtabPrecedent, &TypeInfo_Boolean, Copie)              \
  CHAMP(Boolean, AfficherPhotoEleve, &TypeInfo_Boolean, Copie)                 \
  CHAMP(Boolean, AfficherNoNational, &TypeInfo_Boolean, Copie)                 \
  CHAMP(Boolean, AfficherRedoublant, &TypeInfo_Boolean, Copie)                 \
  CHAMP(Boolean, AfficherEffectif, &TypeInfo_Boolean, Copie)                   \
  CHAMP(Boolean, AfficherMEF, &TypeInfo_Boolean, Copie)                        \
  CHAMP(Boolean, AfficherDate, &TypeInfo_Boolean, Copie)                       \
  CHAMP(Boolean, AfficherProfPrincipal, &TypeInfo_Boolean, Copie)              \
  CHAMP(Boolean, AfficherConseilDeClasse, &TypeInfo_Boolean, Copie)            \
  CHAMP(Boolean, AfficherCadreAdresse, &TypeInfo_Boolean, Copie)               \
  CHAMP(uint8_t, AfficherDestinataire, &TypeInfo_Byte, Main)                   \
  CHAMP(Boolean, DestinataireFormatEnveloppe, &TypeInfo_Boolean, Copie)        \
  CHAMP(Boolean, DestinataireNomPlusPrenom, &TypeInfo_Boolean, Copie)          \
  CHAMP(Boolean, Afficher2ndPrenom, &TypeInfo_Boolean, Copie)                  \
  CHAMP(Boolean, AfficherMention, &TypeInfo_Boolean, Copie)                    \
  CHAMP(TypeChaineCourte40, TexteMention, &TypeInfo_TypeChaineCourte40, Main)  \
  CHAMP(Boolean, AjoutMentionNoDePage, &TypeInfo_Boolean, Copie)               \
  CHAMP(Boolean, AfficherCommentaire, &TypeInfo_Boolean, Copie)                \
  CHAMP(Boolean, AfficherCoefficients, &TypeInfo_Boolean, Copie)               \
  CHAMP(Boolean, AfficherDateDevoir, &TypeInfo_Boolean, Copie)                 \
  CHAMP(Boolean, AfficherMoyenneGenerale, &TypeInfo_Boolean, Copie)            \
  CHAMP(Boolean, AfficherMoyenneClasse, &TypeInfo_Boolean, Copie)              \
  CHAMP(Boolean, AfficherClassement, &TypeInfo_Boolean, Copie)                 \
  CHAMP(Boolean, AfficherMoyenneDevoirs, &TypeInfo_Boolean, Copie)             \
  CHAMP(Boolean, AfficheMoyennesInfEtSup, &TypeInfo_Boolean, Copie)            \
  CHAMP(Boolean, AfficheMoyennesAnneeEtPeriode, &TypeInfo_Boolean, Copie)      \
  CHAMP(Boolean, AfficherAppreciations, &TypeInfo_Boolean, Copie)              \
  CHAMP(Boolean, AfficherAppreciationParSousService, &TypeInfo_Boolean, Copie) \
  CHAMP(Boolean, AfficherAbsence, &TypeInfo_Boolean, Copie)                    \
  CHAMP(Boolean, AfficherHCoursManquees, &TypeInfo_Boolean, Copie)             \
  CHAMP(Boolean, AfficherAbsenceInjustifiees, &TypeInfo_Boolean, Copie)        \
  CHAMP(Boolean, AfficherRetard, &TypeInfo_Boolean, Copie)                     \
  CHAMP(Boolean, AfficherPunition, &TypeInfo_Boolean, Copie)                   \
  CHAMP(Boolean, AfficherSanction, &TypeInfo_Boolean, Copie)                   \
  CHAMP(Boolean, AfficherAppreciationPiedDeReleve, &TypeInfo_Boolean, Copie)   \
  CHAMP(Boolean, AppliquerOrdreMatiereBulletin, &TypeInfo_Boolean, Copie)      \
  CHAMP(Boolean, AfficherSignature, &TypeInfo_Boolean, Copie)                  \
  CHAMP(Boolean, AfficherNomSignataire, &TypeInfo_Boolean, Copie)              \
  CHAMP(Boolean, OrientationPortrait, &TypeInfo_Boolean, Copie)                \
  CHAMP(TypeChaineCourte40, NomSignataire, &TypeInfo_TypeChaineCourte40, Main) \
  CHAMP(TypeNetParamEsthetiqueReleve, EsthetiqueReleve, &TypeInfo_TypeNetParamEsthetiqueReleve, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetMaquetteReleveVLMAvantTarvik, 397);

// 316 bytes as stored.
#define MK_CHAMPS_TypeNetMaquetteReleveAvant12_0_0(CHAMP)                                                             \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)                                                                   \
  CHAMP(TypeChaineCourte16, Libelle, &TypeInfo_TypeChaineCourte16, Main)                                              \
  CHAMP(TypeChaineCourte40, TitreReleve, &TypeInfo_TypeChaineCourte40, Main)                                          \
  CHAMP(Boolean, AfficherEnteteEtablissement, &TypeInfo_Boolean, Copie)                                               \
  CHAMP(TypeChaineCourte30, NomEntete, &TypeInfo_TypeChaineCourte30, Main)                                            \
  CHAMP(Boolean, AfficherNaissance, &TypeInfo_Boolean, Copie)                                                         \
  CHAMP(Boolean, AfficherRegime, &TypeInfo_Boolean, Copie)                                                            \
  CHAMP(Boolean, AfficherEtabPrecedent, &TypeInfo_Boolean, Copie)                                                     \
  CHAMP(Boolean, AfficherPhotoEleve, &TypeInfo_Boolean, Copie)                                                        \
  CHAMP(Boolean, AfficherNoNational, &TypeInfo_Boolean, Copie)                                                        \
  CHAMP(Boolean, AfficherRedoublant, &TypeInfo_Boolean, Copie)                                                        \
  CHAMP(Boolean, AfficherEffectif, &TypeInfo_Boolean, Copie)                                                          \
  CHAMP(Boolean, AfficherMEF, &TypeInfo_Boolean, Copie)                                                               \
  CHAMP(Boolean, AfficherDate, &TypeInfo_Boolean, Copie)                                                              \
  CHAMP(Boolean, AfficherProfPrincipal, &TypeInfo_Boolean, Copie)                                                     \
  CHAMP(Boolean, AfficherConseilDeClasse, &TypeInfo_Boolean, Copie)                                                   \
  CHAMP(uint8_t, AfficherDestinataire, &TypeInfo_Byte, Main)                                                          \
  CHAMP(Boolean, DestinataireFormatEnveloppe, &TypeInfo_Boolean, Copie)                                               \
  CHAMP(Boolean, DestinataireNomPlusPrenom, &TypeInfo_Boolean, Copie)                                                 \
  CHAMP(Boolean, Afficher2ndPrenom, &TypeInfo_Boolean, Copie)                                                         \
  CHAMP(Boolean, AfficherMention, &TypeInfo_Boolean, Copie)                                                           \
  CHAMP(TypeChaineCourte40, TexteMention, &TypeInfo_TypeChaineCourte40, Main)                                         \
  CHAMP(Boolean, AjoutMentionNoDePage, &TypeInfo_Boolean, Copie)                                                      \
  CHAMP(Boolean, AfficherCommentaire, &TypeInfo_Boolean, Copie)                                                       \
  CHAMP(Boolean, AfficherCoefficients, &TypeInfo_Boolean, Copie)                                                      \
  CHAMP(Boolean, AfficherDateDevoir, &TypeInfo_Boolean, Copie)                                                        \
  CHAMP(Boolean, AfficherMoyenneDevoirs, &TypeInfo_Boolean, Copie)                                                    \
  CHAMP(Boolean, AfficheMoyennesInfEtSup, &TypeInfo_Boolean, Copie)                                                   \
  CHAMP(Boolean, AfficheMoyennesAnneeEtPeriode, &TypeInfo_Boolean, Copie)                                             \
  CHAMP(Boolean, AfficherAppreciations, &TypeInfo_Boolean, Copie)                                                     \
  CHAMP(Boolean, AfficherAppreciationParSousService, &TypeInfo_Boolean, Copie)                                        \
  CHAMP(Boolean, AfficherAbsence, &TypeInfo_Boolean, Copie)                                                           \
  CHAMP(Boolean, AfficherHCoursManquees, &TypeInfo_Boolean, Copie)                                                    \
  CHAMP(Boolean, AfficherAbsenceInjustifiees, &TypeInfo_Boolean, Copie)                                               \
  CHAMP(Boolean, AfficherRetard, &TypeInfo_Boolean, Copie)                                                            \
  CHAMP(Boolean, AfficherPunition, &TypeInfo_Boolean, Copie)                                                          \
  CHAMP(Boolean, AfficherSanction, &TypeInfo_Boolean, Copie)                                                          \
  CHAMP(Boolean, AfficherAppreciationPiedDeReleve, &TypeInfo_Boolean, Copie)                                          \
  CHAMP(Boolean, AppliquerOrdreMatiereBulletin, &TypeInfo_Boolean, Copie)                                             \
  CHAMP(Boolean, AfficherSignature, &TypeInfo_Boolean, Copie)                                                         \
  CHAMP(Boolean, OrientationPortrait, &TypeInfo_Boolean, Copie)                                                       \
  CHAMP(TypeNetParamEsthetiqueReleveAvant12_0_0, EsthetiqueReleve, &TypeInfo_TypeNetParamEsthetiqueReleveAvant12_0_0, \
        Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetMaquetteReleveAvant12_0_0, 316);

// 44 bytes as stored.
#define MK_CHAMPS_TypeNetMaquetteReleveVLMAvant11_0_0(CHAMP)                            \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)                                     \
  CHAMP(TypeChaineCourteNAnsi<16>, Libelle, &TypeInfo_ChaineCourteAnsiStockee16, Copie) \
  CHAMP(Boolean, AfficherEnteteEtablissement, &TypeInfo_Boolean, Copie)                 \
  CHAMP(Boolean, AfficherAdresse, &TypeInfo_Boolean, Main)                              \
  CHAMP(Boolean, AfficherPrenomNom, &TypeInfo_Boolean, Main)                            \
  CHAMP(Boolean, AfficherPhotoEleve, &TypeInfo_Boolean, Copie)                          \
  CHAMP(Boolean, AfficherNoNational, &TypeInfo_Boolean, Copie)                          \
  CHAMP(Boolean, AfficherRedoublant, &TypeInfo_Boolean, Copie)                          \
  CHAMP(Boolean, AfficherRegime, &TypeInfo_Boolean, Copie)                              \
  CHAMP(Boolean, AfficherEtabPrecedent, &TypeInfo_Boolean, Copie)                       \
  CHAMP(Boolean, AfficherAbsences, &TypeInfo_Boolean, Main)                             \
  CHAMP(Boolean, AfficherRetards, &TypeInfo_Boolean, Main)                              \
  CHAMP(Boolean, AfficherProfPrincipal, &TypeInfo_Boolean, Copie)                       \
  CHAMP(Boolean, AfficherCommentaire, &TypeInfo_Boolean, Copie)                         \
  CHAMP(Boolean, AfficherDate, &TypeInfo_Boolean, Main)                                 \
  CHAMP(Boolean, AfficherCoefficients, &TypeInfo_Boolean, Copie)                        \
  CHAMP(Boolean, AfficherMoyenneDevoirs, &TypeInfo_Boolean, Copie)                      \
  CHAMP(Boolean, AfficheMoyennesAnneeEtPeriode, &TypeInfo_Boolean, Copie)               \
  CHAMP(Boolean, AfficheMoyennesInfEtSup, &TypeInfo_Boolean, Copie)                     \
  CHAMP(Boolean, CentrerLaMoyenne, &TypeInfo_Boolean, Main)                             \
  CHAMP(Boolean, AfficherAppreciations, &TypeInfo_Boolean, Copie)                       \
  CHAMP(Boolean, AfficherAppreciationParSousService, &TypeInfo_Boolean, Copie)          \
  CHAMP(Boolean, AfficherAppreciationPiedDeReleve, &TypeInfo_Boolean, Copie)            \
  CHAMP(Boolean, AppliquerOrdreMatiereBulletin, &TypeInfo_Boolean, Copie)               \
  CHAMP(Boolean, OrientationPortrait, &TypeInfo_Boolean, Copie)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetMaquetteReleveVLMAvant11_0_0, 44);

namespace NetTableTrv_MaquetteReleve {
// The origin of an older template: OCMR_Pre_Standard for the label
// "Standard" (trimmed, case ignored in the user's locale), else a user's.
TypeOrigineCreationMaquetteReleve OrigineDeLibelle(const Chaine& ALibelle);
}  // namespace NetTableTrv_MaquetteReleve

// Every field both ways, the letterhead through its ident (obligatory); an
// origin or an addressee byte beyond its enumeration is reported and read
// as 0.
class TNetMaquetteReleve
    : public TNetXiTrvType<TypeMaquetteReleve, TypeNetMaquetteReleve, &TypeInfo_TypeNetMaquetteReleve> {
  MK_CLASSE(TNetMaquetteReleve);

 public:
  using TNetXiTrvType::TNetXiTrvType;
  void ConvertirDepuisNet(const TypeNetMaquetteReleve& ANet, TypeMaquetteReleve& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
  void ConvertirVersNet(const TypeMaquetteReleve& AArticle, TypeNetMaquetteReleve& ANet, IPtr<IResultat>& AErreur,
                        uint32_t ANumero, uint8_t AGenre) override;
};

// The fields of the record; the stored origin is not used.
class TNetMaquetteReleveVlmAvant21_0_0
    : public TNetXiTrvTypeAncien<TypeMaquetteReleve, TypeNetMaquetteReleveVlmAvant21_0_0,
                                 &TypeInfo_TypeNetMaquetteReleveVlmAvant21_0_0> {
  MK_CLASSE(TNetMaquetteReleveVlmAvant21_0_0);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetMaquetteReleveVlmAvant21_0_0& ANet, TypeMaquetteReleve& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

class TNetMaquetteReleveVLMAvantTarvik
    : public TNetXiTrvTypeAncien<TypeMaquetteReleve, TypeNetMaquetteReleveVLMAvantTarvik,
                                 &TypeInfo_TypeNetMaquetteReleveVLMAvantTarvik> {
  MK_CLASSE(TNetMaquetteReleveVLMAvantTarvik);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetMaquetteReleveVLMAvantTarvik& ANet, TypeMaquetteReleve& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

class TNetMaquetteReleveAvant12_0_0
    : public TNetXiTrvTypeAncien<TypeMaquetteReleve, TypeNetMaquetteReleveAvant12_0_0,
                                 &TypeInfo_TypeNetMaquetteReleveAvant12_0_0> {
  MK_CLASSE(TNetMaquetteReleveAvant12_0_0);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetMaquetteReleveAvant12_0_0& ANet, TypeMaquetteReleve& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

// The row is first reset to a new template's defaults. The old date flag
// was the marks' date; a set address flag shows the name only.
class TNetMaquetteReleveVLMAvant11_0_0
    : public TNetXiTrvTypeAncien<TypeMaquetteReleve, TypeNetMaquetteReleveVLMAvant11_0_0,
                                 &TypeInfo_TypeNetMaquetteReleveVLMAvant11_0_0> {
  MK_CLASSE(TNetMaquetteReleveVLMAvant11_0_0);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetMaquetteReleveVLMAvant11_0_0& ANet, TypeMaquetteReleve& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

// The built-in template: found by origin, else the template of the
// (translated) label "Standard", else one created through the template
// service; a template found by label or created is given the origin, also
// while the server's copy is read (nothing is created then). Its number
// (0 when missing) is registered with the table. Service failures leave it
// out.
class TGestionnaireArticlesInitiauxMaquetteReleve : public TGestionnaireArticlesInitiauxTarvik {
  MK_CLASSE(TGestionnaireArticlesInitiauxMaquetteReleve);

 public:
  using TGestionnaireArticlesInitiauxTarvik::TGestionnaireArticlesInitiauxTarvik;
  void InitialiserArticlesPredefinis(bool AServeur) override;
};

class TInstanciateurMaquetteReleve {
 public:
  // MAQUETTERELEVE, file ".MRQ", stored from 20.0.0.0 in the integrated base
  // and the timetable product and in every version of the grades product.
  // Declares the default-row manager whatever the registration gives.
  static TNetXi* Instancier(TNetBase* ANetBase);
};
