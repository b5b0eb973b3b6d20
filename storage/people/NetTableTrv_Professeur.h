#pragma once
// Stored form of the teachers (PROFESSEUR, per-table extension ".PRO").
// The current record is written field by field; the forms of the school
// base below 21 (birth town as a text, no web-account link) and below 20
// (fixed-length short strings) are read only, and so are the much poorer
// records of the timetable product below 16 and of the grades product below
// 12, whose reading creates through the table services the rows that the
// school base keeps apart (constraints, contact details, credentials, former
// teachers). The default-row manager guarantees the two reserved teachers.
// Layouts and examples: storage/people/format-professeurs.md.
// Main thread only.
#include <cstddef>
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "foundation/ChaineCourte.h"
#include "foundation/Duree.h"
#include "foundation/MotDePasseCrypte.h"
#include "foundation/Type_ProduitMorvaneKelsa.h"
#include "storage/common/ChampsStockes.h"
#include "storage/common/GestionnaireArticlesInitiauxTarvik.h"
#include "storage/common/TailleEnregistrementStocke.h"
#include "storage/common/TypeInfoTableauxBruts.h"
#include "tables/people/TableTrv_Professeur.h"
#include "tables/common/Type_JoursSemaine.h"

class TBaseXiTrv;
class TNetBase;

// Current record, 267 bytes as stored (each text counts 4).
#define MK_CHAMPS_TypeNetProfesseur(CHAMP)                                            \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)                                   \
  CHAMP(Chaine, Nom, &TypeInfo_String, Copie)                                         \
  CHAMP(Chaine, Prenom, &TypeInfo_String, Copie)                                      \
  CHAMP(Chaine, AbreviationNom, &TypeInfo_String, Copie)                              \
  CHAMP(Chaine, Infos, &TypeInfo_String, Copie)                                       \
  CHAMP(uint32_t, NombreDOccurences, &TypeInfo_Cardinal, Copie)                       \
  CHAMP(uint32_t, IdentCivilite, &TypeInfo_Cardinal, Main)                            \
  CHAMP(uint32_t, IdentDiscipline, &TypeInfo_Cardinal, Main)                          \
  CHAMP(Chaine, NumeroIndividu, &TypeInfo_String, Copie)                              \
  CHAMP(TypeDuree, QuotiteAnnuelle, &TypeInfo_TypeDuree, Copie)                       \
  CHAMP(TypeDuree, QuotiteService, &TypeInfo_TypeDuree, Copie)                        \
  CHAMP(TypeDuree, QuotiteServiceRendu, &TypeInfo_TypeDuree, Copie)                   \
  CHAMP(TypeDuree, MaxHeuresServices, &TypeInfo_TypeDuree, Copie)                     \
  CHAMP(uint32_t, IdentStatut, &TypeInfo_Cardinal, Main)                              \
  CHAMP(Boolean, RemplacantPotentiel, &TypeInfo_Boolean, Copie)                       \
  CHAMP(uint32_t, NombreHeuresP1, &TypeInfo_Cardinal, Copie)                          \
  CHAMP(TDateTime, DateNaissance, &TypeInfo_TDateTime, Copie)                         \
  CHAMP(uint32_t, IdentVilleNaissance, &TypeInfo_Cardinal, Main)                      \
  CHAMP(Chaine, Diplome, &TypeInfo_String, Copie)                                     \
  CHAMP(uint32_t, IdentEtablissementVS, &TypeInfo_Cardinal, Main)                     \
  CHAMP(Chaine, Commentaire, &TypeInfo_String, Copie)                                 \
  CHAMP(Chaine, NumeroInsee, &TypeInfo_String, Copie)                                 \
  CHAMP(TDateTime, DateEntreeEchelon, &TypeInfo_TDateTime, Copie)                     \
  CHAMP(double, NoteInspection, &TypeInfo_Double, Copie)                              \
  CHAMP(uint32_t, IdentInspecteur, &TypeInfo_Cardinal, Main)                          \
  CHAMP(uint32_t, IdentMatierePref, &TypeInfo_Cardinal, Main)                         \
  CHAMP(uint32_t, IdentAutorisation, &TypeInfo_Cardinal, Main)                        \
  CHAMP(uint32_t, IdentContraintes, &TypeInfo_Cardinal, Main)                         \
  CHAMP(uint32_t, IdentCoordonnees, &TypeInfo_Cardinal, Main)                         \
  CHAMP(uint32_t, IdentLiveEdu, &TypeInfo_Cardinal, Main)                             \
  CHAMP(uint32_t, IdentAuthentifiant, &TypeInfo_Cardinal, Main)                       \
  CHAMP(uint32_t, IdentAuthentifiantENT, &TypeInfo_Cardinal, Main)                    \
  CHAMP(uint32_t, IdentAuthentifiantTessarin, &TypeInfo_Cardinal, Main)               \
  CHAMP(uint32_t, IdentAuthentifiantCAS, &TypeInfo_Cardinal, Main)                    \
  CHAMP(Chaine, NomJeuneFille, &TypeInfo_String, Copie)                               \
  CHAMP(uint32_t, IdentGrade, &TypeInfo_Cardinal, Main)                               \
  CHAMP(uint32_t, EchelonGrade, &TypeInfo_Cardinal, Copie)                            \
  CHAMP(uint32_t, IdentModaliteAffectation, &TypeInfo_Cardinal, Main)                 \
  CHAMP(uint32_t, IdentModaliteService, &TypeInfo_Cardinal, Main)                     \
  CHAMP(uint32_t, IdentFonctionProf, &TypeInfo_Cardinal, Main)                        \
  CHAMP(uint32_t, IdentNatureSupport, &TypeInfo_Cardinal, Main)                       \
  CHAMP(uint32_t, IdentDisciplineRecrut, &TypeInfo_Cardinal, Main)                    \
  CHAMP(TypeSupport, Support, &TypeInfo_TypeSupport, Copie)                           \
  CHAMP(TDateTime, DateGrade, &TypeInfo_TDateTime, Copie)                             \
  CHAMP(TDateTime, DateAffectation, &TypeInfo_TDateTime, Copie)                       \
  CHAMP(TDateTime, DateInspection, &TypeInfo_TDateTime, Copie)                        \
  CHAMP(uint32_t, NumeroGeneration, &TypeInfo_Cardinal, Copie)                        \
  CHAMP(Chaine, NUMEN, &TypeInfo_String, Copie)                                       \
  CHAMP(Chaine, ParametresInternet, &TypeInfo_String, Copie)                          \
  CHAMP(Boolean, ConsultationCDTAutorisee, &TypeInfo_Boolean, Copie)                  \
  CHAMP(Chaine, CodeProfesseur, &TypeInfo_String, Copie)                              \
  CHAMP(TDateTime, DateDerniereTentativeAuthentification, &TypeInfo_TDateTime, Copie) \
  CHAMP(TypeTableauTentativeConnexionCompte, TentativeConnexionCompteAvecEchec,       \
        &TypeInfo_TypeTableauTentativeConnexionCompte, Copie)                         \
  CHAMP(Boolean, DestinataireInfosGenerales, &TypeInfo_Boolean, Copie)                \
  CHAMP(Boolean, DestinataireInfosParent, &TypeInfo_Boolean, Copie)
MK_ENREGISTREMENT_STOCKE(TypeNetProfesseur, 267);

// Integrated base from 20 to below 21, 263 bytes as stored: the birth town
// as its label, no web-account link.
#define MK_CHAMPS_TypeNetProfesseurAvant21(CHAMP)                                     \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)                                   \
  CHAMP(Chaine, Nom, &TypeInfo_String, Copie)                                         \
  CHAMP(Chaine, Prenom, &TypeInfo_String, Copie)                                      \
  CHAMP(Chaine, AbreviationNom, &TypeInfo_String, Copie)                              \
  CHAMP(Chaine, Infos, &TypeInfo_String, Copie)                                       \
  CHAMP(uint32_t, NombreDOccurences, &TypeInfo_Cardinal, Copie)                       \
  CHAMP(uint32_t, IdentCivilite, &TypeInfo_Cardinal, Main)                            \
  CHAMP(uint32_t, IdentDiscipline, &TypeInfo_Cardinal, Main)                          \
  CHAMP(Chaine, NumeroIndividu, &TypeInfo_String, Copie)                              \
  CHAMP(TypeDuree, QuotiteAnnuelle, &TypeInfo_TypeDuree, Copie)                       \
  CHAMP(TypeDuree, QuotiteService, &TypeInfo_TypeDuree, Copie)                        \
  CHAMP(TypeDuree, QuotiteServiceRendu, &TypeInfo_TypeDuree, Copie)                   \
  CHAMP(TypeDuree, MaxHeuresServices, &TypeInfo_TypeDuree, Copie)                     \
  CHAMP(uint32_t, IdentStatut, &TypeInfo_Cardinal, Main)                              \
  CHAMP(Boolean, RemplacantPotentiel, &TypeInfo_Boolean, Copie)                       \
  CHAMP(uint32_t, NombreHeuresP1, &TypeInfo_Cardinal, Copie)                          \
  CHAMP(TDateTime, DateNaissance, &TypeInfo_TDateTime, Copie)                         \
  CHAMP(Chaine, LieuNaissance, &TypeInfo_String, Main)                                \
  CHAMP(Chaine, Diplome, &TypeInfo_String, Copie)                                     \
  CHAMP(uint32_t, IdentEtablissementVS, &TypeInfo_Cardinal, Main)                     \
  CHAMP(Chaine, Commentaire, &TypeInfo_String, Copie)                                 \
  CHAMP(Chaine, NumeroInsee, &TypeInfo_String, Copie)                                 \
  CHAMP(TDateTime, DateEntreeEchelon, &TypeInfo_TDateTime, Copie)                     \
  CHAMP(double, NoteInspection, &TypeInfo_Double, Copie)                              \
  CHAMP(uint32_t, IdentInspecteur, &TypeInfo_Cardinal, Main)                          \
  CHAMP(uint32_t, IdentMatierePref, &TypeInfo_Cardinal, Main)                         \
  CHAMP(uint32_t, IdentAutorisation, &TypeInfo_Cardinal, Main)                        \
  CHAMP(uint32_t, IdentContraintes, &TypeInfo_Cardinal, Main)                         \
  CHAMP(uint32_t, IdentCoordonnees, &TypeInfo_Cardinal, Main)                         \
  CHAMP(uint32_t, IdentAuthentifiant, &TypeInfo_Cardinal, Main)                       \
  CHAMP(uint32_t, IdentAuthentifiantENT, &TypeInfo_Cardinal, Main)                    \
  CHAMP(uint32_t, IdentAuthentifiantTessarin, &TypeInfo_Cardinal, Main)               \
  CHAMP(uint32_t, IdentAuthentifiantCAS, &TypeInfo_Cardinal, Main)                    \
  CHAMP(Chaine, NomJeuneFille, &TypeInfo_String, Copie)                               \
  CHAMP(uint32_t, IdentGrade, &TypeInfo_Cardinal, Main)                               \
  CHAMP(uint32_t, EchelonGrade, &TypeInfo_Cardinal, Copie)                            \
  CHAMP(uint32_t, IdentModaliteAffectation, &TypeInfo_Cardinal, Main)                 \
  CHAMP(uint32_t, IdentModaliteService, &TypeInfo_Cardinal, Main)                     \
  CHAMP(uint32_t, IdentFonctionProf, &TypeInfo_Cardinal, Main)                        \
  CHAMP(uint32_t, IdentNatureSupport, &TypeInfo_Cardinal, Main)                       \
  CHAMP(uint32_t, IdentDisciplineRecrut, &TypeInfo_Cardinal, Main)                    \
  CHAMP(TypeSupport, Support, &TypeInfo_TypeSupport, Copie)                           \
  CHAMP(TDateTime, DateGrade, &TypeInfo_TDateTime, Copie)                             \
  CHAMP(TDateTime, DateAffectation, &TypeInfo_TDateTime, Copie)                       \
  CHAMP(TDateTime, DateInspection, &TypeInfo_TDateTime, Copie)                        \
  CHAMP(uint32_t, NumeroGeneration, &TypeInfo_Cardinal, Copie)                        \
  CHAMP(Chaine, NUMEN, &TypeInfo_String, Copie)                                       \
  CHAMP(Chaine, ParametresInternet, &TypeInfo_String, Copie)                          \
  CHAMP(Boolean, ConsultationCDTAutorisee, &TypeInfo_Boolean, Copie)                  \
  CHAMP(Chaine, CodeProfesseur, &TypeInfo_String, Copie)                              \
  CHAMP(TDateTime, DateDerniereTentativeAuthentification, &TypeInfo_TDateTime, Copie) \
  CHAMP(TypeTableauTentativeConnexionCompte, TentativeConnexionCompteAvecEchec,       \
        &TypeInfo_TypeTableauTentativeConnexionCompte, Copie)                         \
  CHAMP(Boolean, DestinataireInfosGenerales, &TypeInfo_Boolean, Copie)                \
  CHAMP(Boolean, DestinataireInfosParent, &TypeInfo_Boolean, Copie)
MK_ENREGISTREMENT_STOCKE(TypeNetProfesseurAvant21, 263);

// Integrated base below 20 (and the timetable product from 16, the grades
// product from 12): 1817 packed bytes.
#define MK_CHAMPS_TypeNetProfesseurTRVAvant20_0_0(CHAMP)                              \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)                                   \
  CHAMP(TypeChaineCourte30, Nom, &TypeInfo_TypeChaineCourte30, Main)                  \
  CHAMP(TypeChaineCourte16, Prenom, &TypeInfo_TypeChaineCourte16, Main)               \
  CHAMP(TypeChaineCourte5, AbreviationNom, &TypeInfo_TypeChaineCourte5, Main)         \
  CHAMP(TypeChaineCourte40, Infos, &TypeInfo_TypeChaineCourte40, Main)                \
  CHAMP(uint32_t, NombreDOccurences, &TypeInfo_Cardinal, Copie)                       \
  CHAMP(uint32_t, IdentCivilite, &TypeInfo_Cardinal, Main)                            \
  CHAMP(uint32_t, IdentDiscipline, &TypeInfo_Cardinal, Main)                          \
  CHAMP(TypeChaineCourte10, NumeroIndividu, &TypeInfo_TypeChaineCourte10, Main)       \
  CHAMP(TypeDuree, QuotiteAnnuelle, &TypeInfo_TypeDuree, Copie)                       \
  CHAMP(TypeDuree, QuotiteService, &TypeInfo_TypeDuree, Copie)                        \
  CHAMP(TypeDuree, QuotiteServiceRendu, &TypeInfo_TypeDuree, Copie)                   \
  CHAMP(TypeDuree, MaxHeuresServices, &TypeInfo_TypeDuree, Copie)                     \
  CHAMP(uint32_t, IdentStatut, &TypeInfo_Cardinal, Main)                              \
  CHAMP(Boolean, RemplacantPotentiel, &TypeInfo_Boolean, Copie)                       \
  CHAMP(uint32_t, NombreHeuresP1, &TypeInfo_Cardinal, Copie)                          \
  CHAMP(TDateTime, DateNaissance, &TypeInfo_TDateTime, Copie)                         \
  CHAMP(TypeChaineCourte30, LieuNaissance, &TypeInfo_TypeChaineCourte30, Main)        \
  CHAMP(TypeChaineCourte60, Diplome, &TypeInfo_TypeChaineCourte60, Main)              \
  CHAMP(uint32_t, IdentEtablissementVS, &TypeInfo_Cardinal, Main)                     \
  CHAMP(TypeChaineCourte255, Commentaire, &TypeInfo_TypeChaineCourte255, Main)        \
  CHAMP(TypeChaineCourte13, NumeroInsee, &TypeInfo_TypeChaineCourte13, Main)          \
  CHAMP(TDateTime, DateEntreeEchelon, &TypeInfo_TDateTime, Copie)                     \
  CHAMP(double, NoteInspection, &TypeInfo_Double, Copie)                              \
  CHAMP(uint32_t, IdentInspecteur, &TypeInfo_Cardinal, Main)                          \
  CHAMP(uint32_t, IdentMatierePref, &TypeInfo_Cardinal, Main)                         \
  CHAMP(uint32_t, IdentAutorisation, &TypeInfo_Cardinal, Main)                        \
  CHAMP(uint32_t, IdentContraintes, &TypeInfo_Cardinal, Main)                         \
  CHAMP(uint32_t, IdentCoordonnees, &TypeInfo_Cardinal, Main)                         \
  CHAMP(uint32_t, IdentAuthentifiant, &TypeInfo_Cardinal, Main)                       \
  CHAMP(uint32_t, IdentAuthentifiantENT, &TypeInfo_Cardinal, Main)                    \
  CHAMP(uint32_t, IdentAuthentifiantTessarin, &TypeInfo_Cardinal, Main)               \
  CHAMP(uint32_t, IdentAuthentifiantCAS, &TypeInfo_Cardinal, Main)                    \
  CHAMP(TypeChaineCourte30, NomJeuneFille, &TypeInfo_TypeChaineCourte30, Main)        \
  CHAMP(uint32_t, IdentGrade, &TypeInfo_Cardinal, Main)                               \
  CHAMP(uint32_t, EchelonGrade, &TypeInfo_Cardinal, Copie)                            \
  CHAMP(uint32_t, IdentModaliteAffectation, &TypeInfo_Cardinal, Main)                 \
  CHAMP(uint32_t, IdentModaliteService, &TypeInfo_Cardinal, Main)                     \
  CHAMP(uint32_t, IdentFonctionProf, &TypeInfo_Cardinal, Main)                        \
  CHAMP(uint32_t, IdentNatureSupport, &TypeInfo_Cardinal, Main)                       \
  CHAMP(uint32_t, IdentDisciplineRecrut, &TypeInfo_Cardinal, Main)                    \
  CHAMP(TypeSupport, Support, &TypeInfo_TypeSupport, Copie)                           \
  CHAMP(TDateTime, DateGrade, &TypeInfo_TDateTime, Copie)                             \
  CHAMP(TDateTime, DateAffectation, &TypeInfo_TDateTime, Copie)                       \
  CHAMP(TDateTime, DateInspection, &TypeInfo_TDateTime, Copie)                        \
  CHAMP(uint32_t, NumeroGeneration, &TypeInfo_Cardinal, Copie)                        \
  CHAMP(TypeChaineCourte16, NUMEN, &TypeInfo_TypeChaineCourte16, Main)                \
  CHAMP(TypeChaineCourte255, ParametresInternet, &TypeInfo_TypeChaineCourte255, Main) \
  CHAMP(Boolean, ConsultationCDTAutorisee, &TypeInfo_Boolean, Copie)                  \
  CHAMP(TypeChaineCourte30, CodeProfesseur, &TypeInfo_TypeChaineCourte30, Main)       \
  CHAMP(TDateTime, DateDerniereTentativeAuthentification, &TypeInfo_TDateTime, Copie) \
  CHAMP(TypeTableauTentativeConnexionCompte, TentativeConnexionCompteAvecEchec,       \
        &TypeInfo_TypeTableauTentativeConnexionCompte, Copie)                         \
  CHAMP(Boolean, DestinataireInfosGenerales, &TypeInfo_Boolean, Copie)                \
  CHAMP(Boolean, DestinataireInfosParent, &TypeInfo_Boolean, Copie)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetProfesseurTRVAvant20_0_0, 1817);

// Timetable product below 16: 1324 packed bytes, with the constraints, the
// contact details and the inspector's name inside the teacher.
#define MK_CHAMPS_TypeNetProfesseurQELAvant1600(CHAMP)                          \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)                             \
  CHAMP(TypeChaineCourte30, Nom, &TypeInfo_TypeChaineCourte30, Main)            \
  CHAMP(TypeChaineCourte16, Prenom, &TypeInfo_TypeChaineCourte16, Main)         \
  CHAMP(TypeChaineCourte5, AbreviationNom, &TypeInfo_TypeChaineCourte5, Main)   \
  CHAMP(TypeChaineCourte40, Infos, &TypeInfo_TypeChaineCourte40, Main)          \
  CHAMP(TypeChaineCourte60, EMail, &TypeInfo_TypeChaineCourte60, Main)          \
  CHAMP(uint32_t, NombreDOccurences, &TypeInfo_Cardinal, Main)                  \
  CHAMP(uint32_t, IdentCivilite, &TypeInfo_Cardinal, Main)                      \
  CHAMP(uint32_t, IdentDiscipline, &TypeInfo_Cardinal, Main)                    \
  CHAMP(TypeChaineCourte10, NumeroIndividu, &TypeInfo_TypeChaineCourte10, Main) \
  CHAMP(Boolean, TravailEnDemiJournee, &TypeInfo_Boolean, Main)                 \
  CHAMP(TypeDuree, QuotiteAnnuelle, &TypeInfo_TypeDuree, Main)                  \
  CHAMP(TypeDuree, QuotiteService, &TypeInfo_TypeDuree, Main)                   \
  CHAMP(TypeDuree, QuotiteServiceRendu, &TypeInfo_TypeDuree, Main)              \
  CHAMP(uint32_t, MaxHeuresParJour, &TypeInfo_Cardinal, Main)                   \
  CHAMP(uint32_t, MaxHeuresMatin, &TypeInfo_Cardinal, Main)                     \
  CHAMP(uint32_t, MaxHeuresApresMidi, &TypeInfo_Cardinal, Main)                 \
  CHAMP(TypeDuree, MaxHeuresServices, &TypeInfo_TypeDuree, Main)                \
  CHAMP(uint32_t, MaxMatinsTravailles, &TypeInfo_Cardinal, Main)                \
  CHAMP(uint32_t, MaxApresMidisTravailles, &TypeInfo_Cardinal, Main)            \
  CHAMP(uint32_t, JoursLibresGarantis, &TypeInfo_Cardinal, Main)                \
  CHAMP(uint32_t, DemiJoursLibresGarantis, &TypeInfo_Cardinal, Main)            \
  CHAMP(uint32_t, IdentStatut, &TypeInfo_Cardinal, Main)                        \
  CHAMP(Boolean, RemplacantPotentiel, &TypeInfo_Boolean, Copie)                 \
  CHAMP(uint32_t, NombreHeuresP1, &TypeInfo_Cardinal, Copie)                    \
  CHAMP(TDateTime, DateNaissance, &TypeInfo_TDateTime, Copie)                   \
  CHAMP(TypeChaineCourte30, LieuNaissance, &TypeInfo_TypeChaineCourte30, Main)  \
  CHAMP(TypeChaineCourte60, Diplome, &TypeInfo_TypeChaineCourte60, Main)        \
  CHAMP(uint32_t, IdentEtablissementVS, &TypeInfo_Cardinal, Main)               \
  CHAMP(TypeDuree, DureeComplementaireService, &TypeInfo_TypeDuree, Main)       \
  CHAMP(TypeChaineCourte255, Commentaire, &TypeInfo_TypeChaineCourte255, Main)  \
  CHAMP(TypeChaineCourte13, NumeroInsee, &TypeInfo_TypeChaineCourte13, Main)    \
  CHAMP(TDateTime, DateEntreeEchelon, &TypeInfo_TDateTime, Copie)               \
  CHAMP(double, NoteInspection, &TypeInfo_Double, Copie)                        \
  CHAMP(TypeChaineCourte60, NomInspecteur, &TypeInfo_TypeChaineCourte60, Main)  \
  CHAMP(uint32_t, IdentMatierePref, &TypeInfo_Cardinal, Main)                   \
  CHAMP(Boolean, AccepteSMS, &TypeInfo_Boolean, Main)                           \
  CHAMP(uint32_t, JoursEcourtesAuPlusTotGarantis, &TypeInfo_Cardinal, Main)     \
  CHAMP(uint32_t, NombreHeuresEcourteesAuPlusTot, &TypeInfo_Cardinal, Main)     \
  CHAMP(uint32_t, JoursEcourtesAuPlusTardGarantis, &TypeInfo_Cardinal, Main)    \
  CHAMP(uint32_t, NombreHeuresEcourteesAuPlusTard, &TypeInfo_Cardinal, Main)    \
  CHAMP(TypeJoursSemaine, JoursConcernesDemiPension, &TypeInfo_TypeJoursSemaine, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetProfesseurQELAvant1600, 1324);

// Grades product below 11, 92 bytes, aligned (padding written out).
#define MK_CHAMPS_TypeNetProfesseurVLMAvant11_0_0(CHAMP)                              \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Main)                                    \
  CHAMP(uint32_t, IdentAutorisation, &TypeInfo_Cardinal, Main)                        \
  CHAMP(TypeChaineCourte30Ansi, Nom, &TypeInfo_TypeChaineCourte30Ansi, Main)          \
  CHAMP(TypeChaineCourteNAnsi<16>, Prenom, &TypeInfo_ChaineCourteAnsiStockee16, Main) \
  CHAMP(uint32_t, IdentCivilite, &TypeInfo_Cardinal, Main)                            \
  CHAMP(uint32_t, NumeroGeneration, &TypeInfo_Cardinal, Main)                         \
  CHAMP(uint8_t[16], MotDePasse, &TypeInfo_TypeMotDePasseCrypteAV11_0_0, Main)        \
  CHAMP(Boolean, MasquerMDP, &TypeInfo_Boolean, Main)                                 \
  CHAMP(Boolean, Historique, &TypeInfo_Boolean, Main)                                 \
  CHAMP(uint8_t[2], Bourrage, &TypeInfo_Octets2, Aucune)                              \
  CHAMP(uint32_t, IdentInfosProfesseur, &TypeInfo_Cardinal, Main)                     \
  CHAMP(uint32_t, IdentDiscipline, &TypeInfo_Cardinal, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetProfesseurVLMAvant11_0_0, 92);

// The same in a teacher's grade book below 11, 92 bytes, aligned: an
// extraction flag first, no discipline.
#define MK_CHAMPS_TypeNetProfesseurTessarinVLMAvant11_0_0(CHAMP)                      \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Main)                                    \
  CHAMP(uint32_t, IdentAutorisation, &TypeInfo_Cardinal, Main)                        \
  CHAMP(Boolean, EstExtrait, &TypeInfo_Boolean, Main)                                 \
  CHAMP(TypeChaineCourte30Ansi, Nom, &TypeInfo_TypeChaineCourte30Ansi, Main)          \
  CHAMP(TypeChaineCourteNAnsi<16>, Prenom, &TypeInfo_ChaineCourteAnsiStockee16, Main) \
  CHAMP(uint8_t[3], BourragePrenom, &TypeInfo_Octets3, Aucune)                        \
  CHAMP(uint32_t, IdentCivilite, &TypeInfo_Cardinal, Main)                            \
  CHAMP(uint32_t, NumeroGeneration, &TypeInfo_Cardinal, Main)                         \
  CHAMP(uint8_t[16], MotDePasse, &TypeInfo_TypeMotDePasseCrypteAV11_0_0, Main)        \
  CHAMP(Boolean, MasquerMDP, &TypeInfo_Boolean, Main)                                 \
  CHAMP(Boolean, Historique, &TypeInfo_Boolean, Main)                                 \
  CHAMP(uint8_t[2], Bourrage, &TypeInfo_Octets2, Aucune)                              \
  CHAMP(uint32_t, IdentInfosProfesseur, &TypeInfo_Cardinal, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetProfesseurTessarinVLMAvant11_0_0, 92);

// Grades product from 11 to below 12, 150 packed bytes.
#define MK_CHAMPS_TypeNetProfesseurVLMAvant12_0_0(CHAMP)                        \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Main)                              \
  CHAMP(uint32_t, IdentAutorisation, &TypeInfo_Cardinal, Main)                  \
  CHAMP(TypeChaineCourte30, Nom, &TypeInfo_TypeChaineCourte30, Main)            \
  CHAMP(TypeChaineCourte16, Prenom, &TypeInfo_TypeChaineCourte16, Main)         \
  CHAMP(uint32_t, IdentCivilite, &TypeInfo_Cardinal, Main)                      \
  CHAMP(uint32_t, NumeroGeneration, &TypeInfo_Cardinal, Main)                   \
  CHAMP(TypeMotDePasseCrypte, MotDePasse, &TypeInfo_TypeMotDePasseCrypte, Main) \
  CHAMP(Boolean, MasquerMDP, &TypeInfo_Boolean, Main)                           \
  CHAMP(Boolean, Historique, &TypeInfo_Boolean, Main)                           \
  CHAMP(uint32_t, IdentInfosProfesseur, &TypeInfo_Cardinal, Main)               \
  CHAMP(uint32_t, IdentDiscipline, &TypeInfo_Cardinal, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetProfesseurVLMAvant12_0_0, 150);

// The references are translated against the tables already read; the
// preferred subject falls back to the table's substitute subject when read.
class TNetProfesseur : public TNetXiTrvType<TypeProfesseur, TypeNetProfesseur, &TypeInfo_TypeNetProfesseur> {
  MK_CLASSE(TNetProfesseur);

 public:
  using TNetXiTrvType::TNetXiTrvType;
  void ConvertirDepuisNet(const TypeNetProfesseur& ANet, TypeProfesseur& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
  void ConvertirVersNet(const TypeProfesseur& AArticle, TypeNetProfesseur& ANet, IPtr<IResultat>& AErreur,
                        uint32_t ANumero, uint8_t AGenre) override;
};

// No web-account link; the birth town is found by its label, or created.
class TNetProfesseurAvant21
    : public TNetXiTrvTypeAncien<TypeProfesseur, TypeNetProfesseurAvant21, &TypeInfo_TypeNetProfesseurAvant21> {
  MK_CLASSE(TNetProfesseurAvant21);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetProfesseurAvant21& ANet, TypeProfesseur& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
};

// As below 21, with short strings for the texts.
class TNetProfesseurTRVAvant20_0_0 : public TNetXiTrvTypeAncien<TypeProfesseur, TypeNetProfesseurTRVAvant20_0_0,
                                                                &TypeInfo_TypeNetProfesseurTRVAvant20_0_0> {
  MK_CLASSE(TNetProfesseurTRVAvant20_0_0);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetProfesseurTRVAvant20_0_0& ANet, TypeProfesseur& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

// Creates the teacher's constraints, contact details (only with an e-mail
// or SMS consent), three credentials and inspector while it reads; every
// failure of these creations is swallowed and leaves the later fields as
// initialised. The teachers' authorisation profiles get their default rows
// before the first teacher is read.
class TNetProfesseurQELAvant1600 : public TNetXiTrvTypeAncien<TypeProfesseur, TypeNetProfesseurQELAvant1600,
                                                              &TypeInfo_TypeNetProfesseurQELAvant1600> {
  MK_CLASSE(TNetProfesseurQELAvant1600);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void AvantLecture(IPtr<IResultat>& AErreur) override;
  void ConvertirDepuisNet(const TypeNetProfesseurQELAvant1600& ANet, TypeProfesseur& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
};

// The grades product's teachers below 12: former teachers go to the former
// teachers' table (the row is dropped silently here) and every old ident is
// recorded in "SeparationProfesseurHistoriqueVLM"; a current teacher gets
// its grade-book credential (with the stored scrambled password) and its
// constraints, and creation failures are gathered under "Pb conversion
// base". The statuses get their default rows before the first teacher is
// read.
class TNetProfesseurVLMAvant11_0_0 : public TNetXiTrvTypeAncien<TypeProfesseur, TypeNetProfesseurVLMAvant11_0_0,
                                                                &TypeInfo_TypeNetProfesseurVLMAvant11_0_0> {
  MK_CLASSE(TNetProfesseurVLMAvant11_0_0);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void AvantLecture(IPtr<IResultat>& AErreur) override;
  void ConvertirDepuisNet(const TypeNetProfesseurVLMAvant11_0_0& ANet, TypeProfesseur& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

class TNetProfesseurTessarinVLMAvant11_0_0
    : public TNetXiTrvTypeAncien<TypeProfesseur, TypeNetProfesseurTessarinVLMAvant11_0_0,
                                 &TypeInfo_TypeNetProfesseurTessarinVLMAvant11_0_0> {
  MK_CLASSE(TNetProfesseurTessarinVLMAvant11_0_0);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void AvantLecture(IPtr<IResultat>& AErreur) override;
  void ConvertirDepuisNet(const TypeNetProfesseurTessarinVLMAvant11_0_0& ANet, TypeProfesseur& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

class TNetProfesseurVLMAvant12_0_0 : public TNetXiTrvTypeAncien<TypeProfesseur, TypeNetProfesseurVLMAvant12_0_0,
                                                                &TypeInfo_TypeNetProfesseurVLMAvant12_0_0> {
  MK_CLASSE(TNetProfesseurVLMAvant12_0_0);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void AvantLecture(IPtr<IResultat>& AErreur) override;
  void ConvertirDepuisNet(const TypeNetProfesseurVLMAvant12_0_0& ANet, TypeProfesseur& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

// The two reserved teachers: the blank teacher (empty name and first name)
// in every base, and "- Non encore désigné -" in the timetable product's
// bases. Each is looked up by name and first name, and created through the
// teachers' service when absent outside server-copy mode; the blank
// teacher then gets the supervisor's password for its grade-book account.
// Failures are swallowed: the reserved number is then 0.
class TGestionnaireArticlesInitiauxProfesseur : public TGestionnaireArticlesInitiauxTarvik {
  MK_CLASSE(TGestionnaireArticlesInitiauxProfesseur);

 public:
  TGestionnaireArticlesInitiauxProfesseur(TBaseXi* ABaseXi, TypeProduitMorvaneKelsa AProduit);

  // The blank teacher.
  void InitialiserArticlesSpeciaux(bool AServeur) override;
  // The not-yet-designated teacher (timetable product only).
  void InitialiserArticlesPredefinis(bool AServeur) override;

 private:
  uint32_t TrouverOuCreerProfesseur(const Chaine& ANom, const Chaine& APrenom, int32_t ANombreDOccurences,
                                    bool ACopierMotDePasse, bool AServeur);

  TypeProduitMorvaneKelsa FProduit;
};

class TInstanciateurProfesseur {
 public:
  // ".PRO"; stored from 20.0.0.0 in the integrated base and in every
  // version of the other products. Registers the converters of the older
  // forms and always declares the default-row manager.
  static TNetXi* Instancier(TNetBase* ANetBase);
};
