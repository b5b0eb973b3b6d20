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
#include "storage/common/GestionnaireArticlesInitiauxTarvik.h"
#include "storage/common/TailleEnregistrementStocke.h"
#include "storage/common/TypeInfoTableauxBruts.h"
#include "tables/structure/TableTrv_MaquetteReleve.h"

class TNetBase;

#pragma pack(push, 1)
// The look of one block at the foot of a report: frame, background colour
// (0x00BBGGRR), 5 bytes.
struct TypeNetEsthetiqueReleve {
  Boolean AvecCadre;
  int32_t CouleurFond;
};
// The grades product below 20 aligned the colour: 8 bytes.
struct TypeNetEsthetiqueReleveAvant12_0_0 {
  Boolean AvecCadre;
  uint8_t Bidon1;
  uint8_t Bidon2;
  uint8_t Bidon3;
  int32_t CouleurFond;
};
#pragma pack(pop)
static_assert(sizeof(TypeNetEsthetiqueReleve) == 5 && sizeof(TypeNetEsthetiqueReleveAvant12_0_0) == 8 &&
              offsetof(TypeNetEsthetiqueReleveAvant12_0_0, CouleurFond) == 4);
MK_TYPEINFO_RECORD(TypeNetEsthetiqueReleve, MK_CHAMP(TypeNetEsthetiqueReleve, AvecCadre, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetEsthetiqueReleve, CouleurFond, &TypeInfo_Integer));
MK_TYPEINFO_RECORD(TypeNetEsthetiqueReleveAvant12_0_0,
                   MK_CHAMP(TypeNetEsthetiqueReleveAvant12_0_0, AvecCadre, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetEsthetiqueReleveAvant12_0_0, Bidon1, &TypeInfo_Byte),
                   MK_CHAMP(TypeNetEsthetiqueReleveAvant12_0_0, Bidon2, &TypeInfo_Byte),
                   MK_CHAMP(TypeNetEsthetiqueReleveAvant12_0_0, Bidon3, &TypeInfo_Byte),
                   MK_CHAMP(TypeNetEsthetiqueReleveAvant12_0_0, CouleurFond, &TypeInfo_Integer));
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
struct TypeNetMaquetteReleve {
  uint32_t Ident;
  uint8_t OrigineCreation;
  Chaine Libelle;
  Chaine TitreReleve;
  Boolean AfficherEnteteEtablissement;
  Chaine NomEntete;
  Boolean AfficherNaissance;
  Boolean AfficherRegime;
  Boolean AfficherEtabPrecedent;
  Boolean AfficherPhotoEleve;
  Boolean AfficherNoNational;
  Boolean AfficherRedoublant;
  Boolean AfficherEffectif;
  Boolean AfficherMEF;
  Boolean AfficherDate;
  Boolean AfficherProfPrincipal;
  Boolean AfficherConseilDeClasse;
  Boolean AfficherCadreAdresse;
  uint8_t AfficherDestinataire;
  Boolean DestinataireFormatEnveloppe;
  Boolean DestinataireNomPlusPrenom;
  Boolean Afficher2ndPrenom;
  Boolean AfficherMention;
  Chaine TexteMention;
  Boolean AjoutMentionNoDePage;
  Boolean AfficherCommentaire;
  Boolean AfficherCoefficients;
  Boolean AfficherDateDevoir;
  Boolean AfficherMoyenneGenerale;
  Boolean AfficherMoyenneClasse;
  Boolean AfficherClassement;
  Boolean AfficherMoyenneDevoirs;
  Boolean AfficheMoyennesInfEtSup;
  Boolean AfficheMoyennesAnneeEtPeriode;
  Boolean AfficherAppreciations;
  Boolean AfficherAppreciationParSousService;
  Boolean AfficherAbsence;
  Boolean AfficherHCoursManquees;
  Boolean AfficherAbsenceInjustifiees;
  Boolean AfficherRetard;
  Boolean AfficherPunition;
  Boolean AfficherSanction;
  Boolean AfficherAppreciationPiedDeReleve;
  Boolean AppliquerOrdreMatiereBulletin;
  Boolean AfficherSignature;
  Boolean AfficherNomSignataire;
  Boolean OrientationPortrait;
  Chaine NomSignataire;
  TypeNetParamEsthetiqueReleve EsthetiqueReleve;
  Boolean AfficherNombreAbsence;
  Boolean AfficherNombreAbsenceInternat;
  Boolean AfficherNombreAbsenceDemiPension;
  Boolean AfficherCachetEtablissement;
  Boolean AfficherNomCoSignataire;
  Chaine NomCoSignataire;
  Boolean AfficherCoSignature;
  Boolean AfficherCompetences;
  Boolean AfficherItemsValides;
  Boolean AfficherEvaluations;
  uint32_t IdentEntete;
};
MK_TYPEINFO_RECORD(TypeNetMaquetteReleve,
                   MK_CHAMP(TypeNetMaquetteReleve, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetMaquetteReleve, OrigineCreation, &TypeInfo_Byte),
                   MK_CHAMP(TypeNetMaquetteReleve, Libelle, &TypeInfo_String),
                   MK_CHAMP(TypeNetMaquetteReleve, TitreReleve, &TypeInfo_String),
                   MK_CHAMP(TypeNetMaquetteReleve, AfficherEnteteEtablissement, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetMaquetteReleve, NomEntete, &TypeInfo_String),
                   MK_CHAMP(TypeNetMaquetteReleve, AfficherNaissance, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetMaquetteReleve, AfficherRegime, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetMaquetteReleve, AfficherEtabPrecedent, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetMaquetteReleve, AfficherPhotoEleve, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetMaquetteReleve, AfficherNoNational, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetMaquetteReleve, AfficherRedoublant, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetMaquetteReleve, AfficherEffectif, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetMaquetteReleve, AfficherMEF, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetMaquetteReleve, AfficherDate, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetMaquetteReleve, AfficherProfPrincipal, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetMaquetteReleve, AfficherConseilDeClasse, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetMaquetteReleve, AfficherCadreAdresse, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetMaquetteReleve, AfficherDestinataire, &TypeInfo_Byte),
                   MK_CHAMP(TypeNetMaquetteReleve, DestinataireFormatEnveloppe, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetMaquetteReleve, DestinataireNomPlusPrenom, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetMaquetteReleve, Afficher2ndPrenom, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetMaquetteReleve, AfficherMention, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetMaquetteReleve, TexteMention, &TypeInfo_String),
                   MK_CHAMP(TypeNetMaquetteReleve, AjoutMentionNoDePage, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetMaquetteReleve, AfficherCommentaire, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetMaquetteReleve, AfficherCoefficients, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetMaquetteReleve, AfficherDateDevoir, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetMaquetteReleve, AfficherMoyenneGenerale, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetMaquetteReleve, AfficherMoyenneClasse, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetMaquetteReleve, AfficherClassement, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetMaquetteReleve, AfficherMoyenneDevoirs, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetMaquetteReleve, AfficheMoyennesInfEtSup, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetMaquetteReleve, AfficheMoyennesAnneeEtPeriode, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetMaquetteReleve, AfficherAppreciations, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetMaquetteReleve, AfficherAppreciationParSousService, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetMaquetteReleve, AfficherAbsence, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetMaquetteReleve, AfficherHCoursManquees, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetMaquetteReleve, AfficherAbsenceInjustifiees, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetMaquetteReleve, AfficherRetard, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetMaquetteReleve, AfficherPunition, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetMaquetteReleve, AfficherSanction, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetMaquetteReleve, AfficherAppreciationPiedDeReleve, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetMaquetteReleve, AppliquerOrdreMatiereBulletin, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetMaquetteReleve, AfficherSignature, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetMaquetteReleve, AfficherNomSignataire, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetMaquetteReleve, OrientationPortrait, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetMaquetteReleve, NomSignataire, &TypeInfo_String),
                   MK_CHAMP(TypeNetMaquetteReleve, EsthetiqueReleve, &TypeInfo_TypeNetParamEsthetiqueReleve),
                   MK_CHAMP(TypeNetMaquetteReleve, AfficherNombreAbsence, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetMaquetteReleve, AfficherNombreAbsenceInternat, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetMaquetteReleve, AfficherNombreAbsenceDemiPension, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetMaquetteReleve, AfficherCachetEtablissement, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetMaquetteReleve, AfficherNomCoSignataire, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetMaquetteReleve, NomCoSignataire, &TypeInfo_String),
                   MK_CHAMP(TypeNetMaquetteReleve, AfficherCoSignature, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetMaquetteReleve, AfficherCompetences, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetMaquetteReleve, AfficherItemsValides, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetMaquetteReleve, AfficherEvaluations, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetMaquetteReleve, IdentEntete, &TypeInfo_Cardinal));
static_assert(TailleEnregistrementStocke(TypeInfo_TypeNetMaquetteReleve) == 93);

// 76 bytes as stored (each text counts 4).
struct TypeNetMaquetteReleveVlmAvant21_0_0 {
  uint32_t Ident;
  uint8_t OrigineCreation;
  Chaine Libelle;
  Chaine TitreReleve;
  Boolean AfficherEnteteEtablissement;
  Chaine NomEntete;
  Boolean AfficherNaissance;
  Boolean AfficherRegime;
  Boolean AfficherEtabPrecedent;
  Boolean AfficherPhotoEleve;
  Boolean AfficherNoNational;
  Boolean AfficherRedoublant;
  Boolean AfficherEffectif;
  Boolean AfficherMEF;
  Boolean AfficherDate;
  Boolean AfficherProfPrincipal;
  Boolean AfficherConseilDeClasse;
  Boolean AfficherCadreAdresse;
  uint8_t AfficherDestinataire;
  Boolean DestinataireFormatEnveloppe;
  Boolean DestinataireNomPlusPrenom;
  Boolean Afficher2ndPrenom;
  Boolean AfficherMention;
  Chaine TexteMention;
  Boolean AjoutMentionNoDePage;
  Boolean AfficherCommentaire;
  Boolean AfficherCoefficients;
  Boolean AfficherDateDevoir;
  Boolean AfficherMoyenneGenerale;
  Boolean AfficherMoyenneClasse;
  Boolean AfficherClassement;
  Boolean AfficherMoyenneDevoirs;
  Boolean AfficheMoyennesInfEtSup;
  Boolean AfficheMoyennesAnneeEtPeriode;
  Boolean AfficherAppreciations;
  Boolean AfficherAppreciationParSousService;
  Boolean AfficherAbsence;
  Boolean AfficherHCoursManquees;
  Boolean AfficherAbsenceInjustifiees;
  Boolean AfficherRetard;
  Boolean AfficherPunition;
  Boolean AfficherSanction;
  Boolean AfficherAppreciationPiedDeReleve;
  Boolean AppliquerOrdreMatiereBulletin;
  Boolean AfficherSignature;
  Boolean AfficherNomSignataire;
  Boolean OrientationPortrait;
  Chaine NomSignataire;
  TypeNetParamEsthetiqueReleve EsthetiqueReleve;
};
MK_TYPEINFO_RECORD(TypeNetMaquetteReleveVlmAvant21_0_0,
                   MK_CHAMP(TypeNetMaquetteReleveVlmAvant21_0_0, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetMaquetteReleveVlmAvant21_0_0, OrigineCreation, &TypeInfo_Byte),
                   MK_CHAMP(TypeNetMaquetteReleveVlmAvant21_0_0, Libelle, &TypeInfo_String),
                   MK_CHAMP(TypeNetMaquetteReleveVlmAvant21_0_0, TitreReleve, &TypeInfo_String),
                   MK_CHAMP(TypeNetMaquetteReleveVlmAvant21_0_0, AfficherEnteteEtablissement, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetMaquetteReleveVlmAvant21_0_0, NomEntete, &TypeInfo_String),
                   MK_CHAMP(TypeNetMaquetteReleveVlmAvant21_0_0, AfficherNaissance, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetMaquetteReleveVlmAvant21_0_0, AfficherRegime, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetMaquetteReleveVlmAvant21_0_0, AfficherEtabPrecedent, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetMaquetteReleveVlmAvant21_0_0, AfficherPhotoEleve, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetMaquetteReleveVlmAvant21_0_0, AfficherNoNational, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetMaquetteReleveVlmAvant21_0_0, AfficherRedoublant, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetMaquetteReleveVlmAvant21_0_0, AfficherEffectif, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetMaquetteReleveVlmAvant21_0_0, AfficherMEF, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetMaquetteReleveVlmAvant21_0_0, AfficherDate, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetMaquetteReleveVlmAvant21_0_0, AfficherProfPrincipal, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetMaquetteReleveVlmAvant21_0_0, AfficherConseilDeClasse, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetMaquetteReleveVlmAvant21_0_0, AfficherCadreAdresse, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetMaquetteReleveVlmAvant21_0_0, AfficherDestinataire, &TypeInfo_Byte),
                   MK_CHAMP(TypeNetMaquetteReleveVlmAvant21_0_0, DestinataireFormatEnveloppe, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetMaquetteReleveVlmAvant21_0_0, DestinataireNomPlusPrenom, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetMaquetteReleveVlmAvant21_0_0, Afficher2ndPrenom, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetMaquetteReleveVlmAvant21_0_0, AfficherMention, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetMaquetteReleveVlmAvant21_0_0, TexteMention, &TypeInfo_String),
                   MK_CHAMP(TypeNetMaquetteReleveVlmAvant21_0_0, AjoutMentionNoDePage, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetMaquetteReleveVlmAvant21_0_0, AfficherCommentaire, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetMaquetteReleveVlmAvant21_0_0, AfficherCoefficients, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetMaquetteReleveVlmAvant21_0_0, AfficherDateDevoir, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetMaquetteReleveVlmAvant21_0_0, AfficherMoyenneGenerale, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetMaquetteReleveVlmAvant21_0_0, AfficherMoyenneClasse, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetMaquetteReleveVlmAvant21_0_0, AfficherClassement, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetMaquetteReleveVlmAvant21_0_0, AfficherMoyenneDevoirs, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetMaquetteReleveVlmAvant21_0_0, AfficheMoyennesInfEtSup, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetMaquetteReleveVlmAvant21_0_0, AfficheMoyennesAnneeEtPeriode, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetMaquetteReleveVlmAvant21_0_0, AfficherAppreciations, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetMaquetteReleveVlmAvant21_0_0, AfficherAppreciationParSousService, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetMaquetteReleveVlmAvant21_0_0, AfficherAbsence, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetMaquetteReleveVlmAvant21_0_0, AfficherHCoursManquees, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetMaquetteReleveVlmAvant21_0_0, AfficherAbsenceInjustifiees, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetMaquetteReleveVlmAvant21_0_0, AfficherRetard, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetMaquetteReleveVlmAvant21_0_0, AfficherPunition, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetMaquetteReleveVlmAvant21_0_0, AfficherSanction, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetMaquetteReleveVlmAvant21_0_0, AfficherAppreciationPiedDeReleve, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetMaquetteReleveVlmAvant21_0_0, AppliquerOrdreMatiereBulletin, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetMaquetteReleveVlmAvant21_0_0, AfficherSignature, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetMaquetteReleveVlmAvant21_0_0, AfficherNomSignataire, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetMaquetteReleveVlmAvant21_0_0, OrientationPortrait, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetMaquetteReleveVlmAvant21_0_0, NomSignataire, &TypeInfo_String),
                   MK_CHAMP(TypeNetMaquetteReleveVlmAvant21_0_0, EsthetiqueReleve,
                            &TypeInfo_TypeNetParamEsthetiqueReleve));
static_assert(TailleEnregistrementStocke(TypeInfo_TypeNetMaquetteReleveVlmAvant21_0_0) == 76);

// 397 bytes as stored.
#pragma pack(push, 1)
struct TypeNetMaquetteReleveVLMAvantTarvik {
  uint32_t Ident;
  TypeChaineCourte16 Libelle;
  TypeChaineCourte40 TitreReleve;
  Boolean AfficherEnteteEtablissement;
  TypeChaineCourte30 NomEntete;
  Boolean AfficherNaissance;
  Boolean AfficherRegime;
  Boolean AfficherEtabPrecedent;
  Boolean AfficherPhotoEleve;
  Boolean AfficherNoNational;
  Boolean AfficherRedoublant;
  Boolean AfficherEffectif;
  Boolean AfficherMEF;
  Boolean AfficherDate;
  Boolean AfficherProfPrincipal;
  Boolean AfficherConseilDeClasse;
  Boolean AfficherCadreAdresse;
  uint8_t AfficherDestinataire;
  Boolean DestinataireFormatEnveloppe;
  Boolean DestinataireNomPlusPrenom;
  Boolean Afficher2ndPrenom;
  Boolean AfficherMention;
  TypeChaineCourte40 TexteMention;
  Boolean AjoutMentionNoDePage;
  Boolean AfficherCommentaire;
  Boolean AfficherCoefficients;
  Boolean AfficherDateDevoir;
  Boolean AfficherMoyenneGenerale;
  Boolean AfficherMoyenneClasse;
  Boolean AfficherClassement;
  Boolean AfficherMoyenneDevoirs;
  Boolean AfficheMoyennesInfEtSup;
  Boolean AfficheMoyennesAnneeEtPeriode;
  Boolean AfficherAppreciations;
  Boolean AfficherAppreciationParSousService;
  Boolean AfficherAbsence;
  Boolean AfficherHCoursManquees;
  Boolean AfficherAbsenceInjustifiees;
  Boolean AfficherRetard;
  Boolean AfficherPunition;
  Boolean AfficherSanction;
  Boolean AfficherAppreciationPiedDeReleve;
  Boolean AppliquerOrdreMatiereBulletin;
  Boolean AfficherSignature;
  Boolean AfficherNomSignataire;
  Boolean OrientationPortrait;
  TypeChaineCourte40 NomSignataire;
  TypeNetParamEsthetiqueReleve EsthetiqueReleve;
};
#pragma pack(pop)
static_assert(sizeof(TypeNetMaquetteReleveVLMAvantTarvik) == 397);
MK_TYPEINFO_RECORD(TypeNetMaquetteReleveVLMAvantTarvik,
                   MK_CHAMP(TypeNetMaquetteReleveVLMAvantTarvik, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetMaquetteReleveVLMAvantTarvik, Libelle, &TypeInfo_TypeChaineCourte16),
                   MK_CHAMP(TypeNetMaquetteReleveVLMAvantTarvik, TitreReleve, &TypeInfo_TypeChaineCourte40),
                   MK_CHAMP(TypeNetMaquetteReleveVLMAvantTarvik, AfficherEnteteEtablissement, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetMaquetteReleveVLMAvantTarvik, NomEntete, &TypeInfo_TypeChaineCourte30),
                   MK_CHAMP(TypeNetMaquetteReleveVLMAvantTarvik, AfficherNaissance, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetMaquetteReleveVLMAvantTarvik, AfficherRegime, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetMaquetteReleveVLMAvantTarvik, AfficherEtabPrecedent, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetMaquetteReleveVLMAvantTarvik, AfficherPhotoEleve, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetMaquetteReleveVLMAvantTarvik, AfficherNoNational, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetMaquetteReleveVLMAvantTarvik, AfficherRedoublant, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetMaquetteReleveVLMAvantTarvik, AfficherEffectif, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetMaquetteReleveVLMAvantTarvik, AfficherMEF, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetMaquetteReleveVLMAvantTarvik, AfficherDate, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetMaquetteReleveVLMAvantTarvik, AfficherProfPrincipal, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetMaquetteReleveVLMAvantTarvik, AfficherConseilDeClasse, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetMaquetteReleveVLMAvantTarvik, AfficherCadreAdresse, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetMaquetteReleveVLMAvantTarvik, AfficherDestinataire, &TypeInfo_Byte),
                   MK_CHAMP(TypeNetMaquetteReleveVLMAvantTarvik, DestinataireFormatEnveloppe, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetMaquetteReleveVLMAvantTarvik, DestinataireNomPlusPrenom, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetMaquetteReleveVLMAvantTarvik, Afficher2ndPrenom, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetMaquetteReleveVLMAvantTarvik, AfficherMention, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetMaquetteReleveVLMAvantTarvik, TexteMention, &TypeInfo_TypeChaineCourte40),
                   MK_CHAMP(TypeNetMaquetteReleveVLMAvantTarvik, AjoutMentionNoDePage, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetMaquetteReleveVLMAvantTarvik, AfficherCommentaire, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetMaquetteReleveVLMAvantTarvik, AfficherCoefficients, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetMaquetteReleveVLMAvantTarvik, AfficherDateDevoir, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetMaquetteReleveVLMAvantTarvik, AfficherMoyenneGenerale, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetMaquetteReleveVLMAvantTarvik, AfficherMoyenneClasse, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetMaquetteReleveVLMAvantTarvik, AfficherClassement, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetMaquetteReleveVLMAvantTarvik, AfficherMoyenneDevoirs, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetMaquetteReleveVLMAvantTarvik, AfficheMoyennesInfEtSup, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetMaquetteReleveVLMAvantTarvik, AfficheMoyennesAnneeEtPeriode, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetMaquetteReleveVLMAvantTarvik, AfficherAppreciations, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetMaquetteReleveVLMAvantTarvik, AfficherAppreciationParSousService, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetMaquetteReleveVLMAvantTarvik, AfficherAbsence, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetMaquetteReleveVLMAvantTarvik, AfficherHCoursManquees, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetMaquetteReleveVLMAvantTarvik, AfficherAbsenceInjustifiees, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetMaquetteReleveVLMAvantTarvik, AfficherRetard, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetMaquetteReleveVLMAvantTarvik, AfficherPunition, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetMaquetteReleveVLMAvantTarvik, AfficherSanction, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetMaquetteReleveVLMAvantTarvik, AfficherAppreciationPiedDeReleve, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetMaquetteReleveVLMAvantTarvik, AppliquerOrdreMatiereBulletin, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetMaquetteReleveVLMAvantTarvik, AfficherSignature, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetMaquetteReleveVLMAvantTarvik, AfficherNomSignataire, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetMaquetteReleveVLMAvantTarvik, OrientationPortrait, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetMaquetteReleveVLMAvantTarvik, NomSignataire, &TypeInfo_TypeChaineCourte40),
                   MK_CHAMP(TypeNetMaquetteReleveVLMAvantTarvik, EsthetiqueReleve,
                            &TypeInfo_TypeNetParamEsthetiqueReleve));
static_assert(TailleEnregistrementStocke(TypeInfo_TypeNetMaquetteReleveVLMAvantTarvik) == 397);

// 316 bytes as stored.
#pragma pack(push, 1)
struct TypeNetMaquetteReleveAvant12_0_0 {
  uint32_t Ident;
  TypeChaineCourte16 Libelle;
  TypeChaineCourte40 TitreReleve;
  Boolean AfficherEnteteEtablissement;
  TypeChaineCourte30 NomEntete;
  Boolean AfficherNaissance;
  Boolean AfficherRegime;
  Boolean AfficherEtabPrecedent;
  Boolean AfficherPhotoEleve;
  Boolean AfficherNoNational;
  Boolean AfficherRedoublant;
  Boolean AfficherEffectif;
  Boolean AfficherMEF;
  Boolean AfficherDate;
  Boolean AfficherProfPrincipal;
  Boolean AfficherConseilDeClasse;
  uint8_t AfficherDestinataire;
  Boolean DestinataireFormatEnveloppe;
  Boolean DestinataireNomPlusPrenom;
  Boolean Afficher2ndPrenom;
  Boolean AfficherMention;
  TypeChaineCourte40 TexteMention;
  Boolean AjoutMentionNoDePage;
  Boolean AfficherCommentaire;
  Boolean AfficherCoefficients;
  Boolean AfficherDateDevoir;
  Boolean AfficherMoyenneDevoirs;
  Boolean AfficheMoyennesInfEtSup;
  Boolean AfficheMoyennesAnneeEtPeriode;
  Boolean AfficherAppreciations;
  Boolean AfficherAppreciationParSousService;
  Boolean AfficherAbsence;
  Boolean AfficherHCoursManquees;
  Boolean AfficherAbsenceInjustifiees;
  Boolean AfficherRetard;
  Boolean AfficherPunition;
  Boolean AfficherSanction;
  Boolean AfficherAppreciationPiedDeReleve;
  Boolean AppliquerOrdreMatiereBulletin;
  Boolean AfficherSignature;
  Boolean OrientationPortrait;
  TypeNetParamEsthetiqueReleveAvant12_0_0 EsthetiqueReleve;
};
#pragma pack(pop)
static_assert(sizeof(TypeNetMaquetteReleveAvant12_0_0) == 316);
MK_TYPEINFO_RECORD(TypeNetMaquetteReleveAvant12_0_0,
                   MK_CHAMP(TypeNetMaquetteReleveAvant12_0_0, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetMaquetteReleveAvant12_0_0, Libelle, &TypeInfo_TypeChaineCourte16),
                   MK_CHAMP(TypeNetMaquetteReleveAvant12_0_0, TitreReleve, &TypeInfo_TypeChaineCourte40),
                   MK_CHAMP(TypeNetMaquetteReleveAvant12_0_0, AfficherEnteteEtablissement, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetMaquetteReleveAvant12_0_0, NomEntete, &TypeInfo_TypeChaineCourte30),
                   MK_CHAMP(TypeNetMaquetteReleveAvant12_0_0, AfficherNaissance, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetMaquetteReleveAvant12_0_0, AfficherRegime, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetMaquetteReleveAvant12_0_0, AfficherEtabPrecedent, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetMaquetteReleveAvant12_0_0, AfficherPhotoEleve, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetMaquetteReleveAvant12_0_0, AfficherNoNational, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetMaquetteReleveAvant12_0_0, AfficherRedoublant, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetMaquetteReleveAvant12_0_0, AfficherEffectif, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetMaquetteReleveAvant12_0_0, AfficherMEF, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetMaquetteReleveAvant12_0_0, AfficherDate, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetMaquetteReleveAvant12_0_0, AfficherProfPrincipal, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetMaquetteReleveAvant12_0_0, AfficherConseilDeClasse, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetMaquetteReleveAvant12_0_0, AfficherDestinataire, &TypeInfo_Byte),
                   MK_CHAMP(TypeNetMaquetteReleveAvant12_0_0, DestinataireFormatEnveloppe, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetMaquetteReleveAvant12_0_0, DestinataireNomPlusPrenom, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetMaquetteReleveAvant12_0_0, Afficher2ndPrenom, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetMaquetteReleveAvant12_0_0, AfficherMention, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetMaquetteReleveAvant12_0_0, TexteMention, &TypeInfo_TypeChaineCourte40),
                   MK_CHAMP(TypeNetMaquetteReleveAvant12_0_0, AjoutMentionNoDePage, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetMaquetteReleveAvant12_0_0, AfficherCommentaire, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetMaquetteReleveAvant12_0_0, AfficherCoefficients, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetMaquetteReleveAvant12_0_0, AfficherDateDevoir, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetMaquetteReleveAvant12_0_0, AfficherMoyenneDevoirs, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetMaquetteReleveAvant12_0_0, AfficheMoyennesInfEtSup, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetMaquetteReleveAvant12_0_0, AfficheMoyennesAnneeEtPeriode, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetMaquetteReleveAvant12_0_0, AfficherAppreciations, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetMaquetteReleveAvant12_0_0, AfficherAppreciationParSousService, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetMaquetteReleveAvant12_0_0, AfficherAbsence, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetMaquetteReleveAvant12_0_0, AfficherHCoursManquees, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetMaquetteReleveAvant12_0_0, AfficherAbsenceInjustifiees, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetMaquetteReleveAvant12_0_0, AfficherRetard, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetMaquetteReleveAvant12_0_0, AfficherPunition, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetMaquetteReleveAvant12_0_0, AfficherSanction, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetMaquetteReleveAvant12_0_0, AfficherAppreciationPiedDeReleve, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetMaquetteReleveAvant12_0_0, AppliquerOrdreMatiereBulletin, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetMaquetteReleveAvant12_0_0, AfficherSignature, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetMaquetteReleveAvant12_0_0, OrientationPortrait, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetMaquetteReleveAvant12_0_0, EsthetiqueReleve,
                            &TypeInfo_TypeNetParamEsthetiqueReleveAvant12_0_0));
static_assert(TailleEnregistrementStocke(TypeInfo_TypeNetMaquetteReleveAvant12_0_0) == 316);

// 44 bytes as stored.
#pragma pack(push, 1)
struct TypeNetMaquetteReleveVLMAvant11_0_0 {
  uint32_t Ident;
  TypeChaineCourteNAnsi<16> Libelle;
  Boolean AfficherEnteteEtablissement;
  Boolean AfficherAdresse;
  Boolean AfficherPrenomNom;
  Boolean AfficherPhotoEleve;
  Boolean AfficherNoNational;
  Boolean AfficherRedoublant;
  Boolean AfficherRegime;
  Boolean AfficherEtabPrecedent;
  Boolean AfficherAbsences;
  Boolean AfficherRetards;
  Boolean AfficherProfPrincipal;
  Boolean AfficherCommentaire;
  Boolean AfficherDate;
  Boolean AfficherCoefficients;
  Boolean AfficherMoyenneDevoirs;
  Boolean AfficheMoyennesAnneeEtPeriode;
  Boolean AfficheMoyennesInfEtSup;
  Boolean CentrerLaMoyenne;
  Boolean AfficherAppreciations;
  Boolean AfficherAppreciationParSousService;
  Boolean AfficherAppreciationPiedDeReleve;
  Boolean AppliquerOrdreMatiereBulletin;
  Boolean OrientationPortrait;
};
#pragma pack(pop)
static_assert(sizeof(TypeNetMaquetteReleveVLMAvant11_0_0) == 44);
MK_TYPEINFO_RECORD(TypeNetMaquetteReleveVLMAvant11_0_0,
                   MK_CHAMP(TypeNetMaquetteReleveVLMAvant11_0_0, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetMaquetteReleveVLMAvant11_0_0, Libelle, &TypeInfo_ChaineCourteAnsiStockee16),
                   MK_CHAMP(TypeNetMaquetteReleveVLMAvant11_0_0, AfficherEnteteEtablissement, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetMaquetteReleveVLMAvant11_0_0, AfficherAdresse, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetMaquetteReleveVLMAvant11_0_0, AfficherPrenomNom, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetMaquetteReleveVLMAvant11_0_0, AfficherPhotoEleve, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetMaquetteReleveVLMAvant11_0_0, AfficherNoNational, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetMaquetteReleveVLMAvant11_0_0, AfficherRedoublant, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetMaquetteReleveVLMAvant11_0_0, AfficherRegime, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetMaquetteReleveVLMAvant11_0_0, AfficherEtabPrecedent, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetMaquetteReleveVLMAvant11_0_0, AfficherAbsences, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetMaquetteReleveVLMAvant11_0_0, AfficherRetards, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetMaquetteReleveVLMAvant11_0_0, AfficherProfPrincipal, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetMaquetteReleveVLMAvant11_0_0, AfficherCommentaire, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetMaquetteReleveVLMAvant11_0_0, AfficherDate, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetMaquetteReleveVLMAvant11_0_0, AfficherCoefficients, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetMaquetteReleveVLMAvant11_0_0, AfficherMoyenneDevoirs, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetMaquetteReleveVLMAvant11_0_0, AfficheMoyennesAnneeEtPeriode, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetMaquetteReleveVLMAvant11_0_0, AfficheMoyennesInfEtSup, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetMaquetteReleveVLMAvant11_0_0, CentrerLaMoyenne, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetMaquetteReleveVLMAvant11_0_0, AfficherAppreciations, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetMaquetteReleveVLMAvant11_0_0, AfficherAppreciationParSousService, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetMaquetteReleveVLMAvant11_0_0, AfficherAppreciationPiedDeReleve, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetMaquetteReleveVLMAvant11_0_0, AppliquerOrdreMatiereBulletin, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetMaquetteReleveVLMAvant11_0_0, OrientationPortrait, &TypeInfo_Boolean));
static_assert(TailleEnregistrementStocke(TypeInfo_TypeNetMaquetteReleveVLMAvant11_0_0) == 44);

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
