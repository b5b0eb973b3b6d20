#pragma once
// The older stored records of the pupils (ELEVE) in bases of the timetable
// product (kind 2) and of the grades product (kind 3) below 20, read only.
// They held inline what the current base keeps in other tables (contact
// details, logins and passwords, the former pupils), so reading them creates
// rows of those tables through the base's services and feeds the
// translators of the read. The two records below 11 are aligned: their
// padding is spelt out so that both storage modes read the same bytes.
// Layouts: storage/people/format-eleves.md. Main thread only.
#include <cstddef>
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "foundation/ChaineCourte.h"
#include "foundation/LoginCrypte.h"
#include "foundation/MotDePasseCrypte.h"
#include "storage/common/ChampsStockes.h"
#include "storage/people/NetTableTrv_Eleve.h"
#include "storage/common/TailleEnregistrementStocke.h"
#include "storage/common/TypeInfoTableauxBruts.h"
#include "tables/people/TableTrv_Eleve.h"

#pragma pack(push, 1)
// One year of the timetable product's records, 67 bytes.
#define MK_CHAMPS_TypeNetInfosAnneeQEL(CHAMP)                                      \
  CHAMP(TypeNetScolariteActive, Scolarite, &TypeInfo_TypeNetScolariteActive, Main) \
  CHAMP(TypeChaineCourte16, NomClasse, &TypeInfo_TypeChaineCourte16, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetInfosAnneeQEL, 67);
// The current year at 0, the previous one at 67: 134 bytes.
#define MK_CHAMPS_TypeNetInfosAnneesQELAvant1600(CHAMP)                            \
  CHAMP(TypeNetInfosAnneeQEL, AnneeCourante, &TypeInfo_TypeNetInfosAnneeQEL, Main) \
  CHAMP(TypeNetInfosAnneeQEL, AnneePrecedente, &TypeInfo_TypeNetInfosAnneeQEL, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetInfosAnneesQELAvant1600, 134);

// Birth of the grades product from 11, 17 bytes; IdentLieu is a row of the
// old places table.
#define MK_CHAMPS_TypeNetInfoNaissanceVlmAvant12(CHAMP)   \
  CHAMP(TDateTime, Date, &TypeInfo_TDateTime, Main)       \
  CHAMP(uint32_t, IdentLieu, &TypeInfo_Cardinal, Main)    \
  CHAMP(uint32_t, IdentPaysNat, &TypeInfo_Cardinal, Main) \
  CHAMP(Boolean, Sexe, &TypeInfo_Boolean, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetInfoNaissanceVlmAvant12, 17);
using TypeNetInfoNaissanceVlmAvantTarvik = TypeNetInfoNaissanceVlmAvant12;
// The same, aligned, below 11: 24 bytes.
#define MK_CHAMPS_TypeNetInfoNaissanceVLMAvant11(CHAMP)   \
  CHAMP(TDateTime, Date, &TypeInfo_TDateTime, Main)       \
  CHAMP(uint32_t, IdentLieu, &TypeInfo_Cardinal, Main)    \
  CHAMP(uint32_t, IdentPaysNat, &TypeInfo_Cardinal, Main) \
  CHAMP(Boolean, Sexe, &TypeInfo_Boolean, Main)           \
  CHAMP(uint8_t[7], Remplissage, &TypeInfo_Octets7, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetInfoNaissanceVLMAvant11, 24);

// One year of the grades product's records from 11, 33 bytes.
#define MK_CHAMPS_TypeNetInfoAnneeVlm(CHAMP)                      \
  CHAMP(uint32_t, IdentMEF, &TypeInfo_Cardinal, Main)             \
  CHAMP(uint32_t, IdentEtablissement, &TypeInfo_Cardinal, Main)   \
  CHAMP(uint32_t, IdentRegimeEleve, &TypeInfo_Cardinal, Main)     \
  CHAMP(Boolean, Redoublant, &TypeInfo_Boolean, Main)             \
  CHAMP(uint32_t, IdentStatutEleve, &TypeInfo_Cardinal, Main)     \
  CHAMP(TDateTime, DateDebutScolarite, &TypeInfo_TDateTime, Main) \
  CHAMP(TDateTime, DateFinScolarite, &TypeInfo_TDateTime, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetInfoAnneeVlm, 33);
// The previous year at 0, the current one at 33: 66 bytes.
#define MK_CHAMPS_TypeNetInfoAnneesVlmAvant12(CHAMP)                               \
  CHAMP(TypeNetInfoAnneeVlm, AnneePrecedente, &TypeInfo_TypeNetInfoAnneeVlm, Main) \
  CHAMP(TypeNetInfoAnneeVlm, AnneeCourante, &TypeInfo_TypeNetInfoAnneeVlm, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetInfoAnneesVlmAvant12, 66);
using TypeNetInfoAnneesVlmAvantTarvik = TypeNetInfoAnneesVlmAvant12;
// One year below 11, aligned: 40 bytes.
#define MK_CHAMPS_TypeNetInfoAnneeVLMAvant11(CHAMP)               \
  CHAMP(uint32_t, IdentMEF, &TypeInfo_Cardinal, Main)             \
  CHAMP(uint32_t, IdentEtablissement, &TypeInfo_Cardinal, Main)   \
  CHAMP(uint32_t, IdentRegimeEleve, &TypeInfo_Cardinal, Main)     \
  CHAMP(Boolean, Redoublant, &TypeInfo_Boolean, Main)             \
  CHAMP(uint8_t[3], Remplissage1, &TypeInfo_Octets3, Main)        \
  CHAMP(uint32_t, IdentStatutEleve, &TypeInfo_Cardinal, Main)     \
  CHAMP(uint8_t[4], Remplissage2, &TypeInfo_Octets4, Main)        \
  CHAMP(TDateTime, DateDebutScolarite, &TypeInfo_TDateTime, Main) \
  CHAMP(TDateTime, DateFinScolarite, &TypeInfo_TDateTime, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetInfoAnneeVLMAvant11, 40);
#define MK_CHAMPS_TypeNetInfoAnneesVLMAvant11(CHAMP)                                             \
  CHAMP(TypeNetInfoAnneeVLMAvant11, AnneePrecedente, &TypeInfo_TypeNetInfoAnneeVLMAvant11, Main) \
  CHAMP(TypeNetInfoAnneeVLMAvant11, AnneeCourante, &TypeInfo_TypeNetInfoAnneeVLMAvant11, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetInfoAnneesVLMAvant11, 80);

#define MK_CHAMPS_TypeNetTelephonePortableVLMAvant11(CHAMP)                              \
  CHAMP(TypeChaineCourteNAnsi<20>, Indicatif, &TypeInfo_ChaineCourteAnsiStockee20, Main) \
  CHAMP(TypeChaineCourteNAnsi<20>, Numero, &TypeInfo_ChaineCourteAnsiStockee20, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetTelephonePortableVLMAvant11, 42);
#define MK_CHAMPS_TypeNetTelephonePortableAvant12(CHAMP)                   \
  CHAMP(TypeChaineCourte20, Indicatif, &TypeInfo_TypeChaineCourte20, Main) \
  CHAMP(TypeChaineCourte20, Numero, &TypeInfo_TypeChaineCourte20, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetTelephonePortableAvant12, 84);
#define MK_CHAMPS_TypeNetInfoParentsVLMAvant11(CHAMP) \
  CHAMP(Boolean, Orphelin, &TypeInfo_Boolean, Main)   \
  CHAMP(Boolean, Pupille, &TypeInfo_Boolean, Main)    \
  CHAMP(uint8_t[2], Remplissage, &TypeInfo_Octets2, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetInfoParentsVLMAvant11, 4);

// The fields both timetable records start and end with.
#define MK_CHAMPS_NetEleveQELDebut(CHAMP)                                                            \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Main)                                                   \
  CHAMP(TypeChaineCourte25, Nom, &TypeInfo_TypeChaineCourte25, Main)                                 \
  CHAMP(TypeChaineCourte25, Prenom, &TypeInfo_TypeChaineCourte25, Main)                              \
  CHAMP(TypeChaineCourte25, Prenom2, &TypeInfo_TypeChaineCourte25, Main)                             \
  CHAMP(TypeChaineCourte25, Prenom3, &TypeInfo_TypeChaineCourte25, Main)                             \
  CHAMP(TypeChaineCourte16, NumeroNational, &TypeInfo_TypeChaineCourte16, Main)                      \
  CHAMP(TypeNetInfoNaissance, InfoNaissance, &TypeInfo_TypeNetInfoNaissance, Main)                   \
  CHAMP(TypeNetInfosAnneesQELAvant1600, InfosAnnees, &TypeInfo_TypeNetInfosAnneesQELAvant1600, Main) \
  CHAMP(TypeChaineCourte16, NomDivisionGEP, &TypeInfo_TypeChaineCourte16, Main)                      \
  CHAMP(uint32_t, IdentEleveGEP, &TypeInfo_Cardinal, Main)
#define MK_CHAMPS_NetEleveQELFin(CHAMP)                                                  \
  CHAMP(uint32_t, IdentProvenance, &TypeInfo_Cardinal, Main)                             \
  CHAMP(uint32_t, IdentMotifDeSortie, &TypeInfo_Cardinal, Main)                          \
  CHAMP(TypeChaineCourte11, NumeroDansEtablissement, &TypeInfo_TypeChaineCourte11, Main) \
  CHAMP(TDateTime, DateSortieEtablissement, &TypeInfo_TDateTime, Main)                   \
  CHAMP(Boolean, EstDelegue, &TypeInfo_Boolean, Main)                                    \
  CHAMP(Boolean, AdhesionTransport, &TypeInfo_Boolean, Main)                             \
  CHAMP(uint32_t, IdPrv, &TypeInfo_Cardinal, Main)                                       \
  CHAMP(uint32_t, IdentDefautEtablissement, &TypeInfo_Cardinal, Main)

// Timetable product below 16, 938 bytes: the contact details inline.
#define MK_CHAMPS_TypeNetEleveQELAvant1600(CHAMP)                          \
  MK_CHAMPS_NetEleveQELDebut(CHAMP)                                        \
  CHAMP(TypeChaineCourte60, EMail, &TypeInfo_TypeChaineCourte60, Main)     \
  CHAMP(TypeChaineCourte20, Telephone, &TypeInfo_TypeChaineCourte20, Main) \
  CHAMP(Boolean, AvecSMS, &TypeInfo_Boolean, Main)                         \
  CHAMP(TypeChaineCourte32, Adresse1, &TypeInfo_TypeChaineCourte32, Main)  \
  CHAMP(TypeChaineCourte32, Adresse2, &TypeInfo_TypeChaineCourte32, Main)  \
  CHAMP(TypeChaineCourte32, Adresse3, &TypeInfo_TypeChaineCourte32, Main)  \
  CHAMP(TypeChaineCourte32, Adresse4, &TypeInfo_TypeChaineCourte32, Main)  \
  CHAMP(TypeChaineCourte5, CodePostal, &TypeInfo_TypeChaineCourte5, Main)  \
  CHAMP(uint32_t, IdentVille, &TypeInfo_Cardinal, Main)                    \
  CHAMP(uint32_t, IdentPays, &TypeInfo_Cardinal, Main)                     \
  MK_CHAMPS_NetEleveQELFin(CHAMP)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetEleveQELAvant1600, 938);

// Timetable product from 16 to below 20, 493 bytes: the contact details
// referenced.
#define MK_CHAMPS_TypeNetEleveQELAvantTarvik(CHAMP) \
  MK_CHAMPS_NetEleveQELDebut(CHAMP)                 \
  MK_CHAMPS_NetEleveQELFin(CHAMP)                   \
  CHAMP(uint32_t, IdentCoordonnees, &TypeInfo_Cardinal, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetEleveQELAvantTarvik, 493);

// Grades product from 11 to below 12, 1201 bytes.
#define MK_CHAMPS_TypeNetEleveVLMAvant12_0_0(CHAMP)                                                          \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Main)                                                           \
  CHAMP(TypeChaineCourte25, Nom, &TypeInfo_TypeChaineCourte25, Main)                                         \
  CHAMP(TypeChaineCourte25, Prenom, &TypeInfo_TypeChaineCourte25, Main)                                      \
  CHAMP(TypeChaineCourte25, Prenom2, &TypeInfo_TypeChaineCourte25, Main)                                     \
  CHAMP(TypeChaineCourte25, Prenom3, &TypeInfo_TypeChaineCourte25, Main)                                     \
  CHAMP(TypeChaineCourte13, NumeroNational, &TypeInfo_TypeChaineCourte13, Main)                              \
  CHAMP(TypeNetInfoNaissanceVlmAvant12, InfoNaissance, &TypeInfo_TypeNetInfoNaissanceVlmAvant12, Main)       \
  CHAMP(TypeChaineCourte32, Adresse1, &TypeInfo_TypeChaineCourte32, Main)                                    \
  CHAMP(TypeChaineCourte32, Adresse2, &TypeInfo_TypeChaineCourte32, Main)                                    \
  CHAMP(TypeChaineCourte32, Adresse3, &TypeInfo_TypeChaineCourte32, Main)                                    \
  CHAMP(TypeChaineCourte32, Adresse4, &TypeInfo_TypeChaineCourte32, Main)                                    \
  CHAMP(TypeChaineCourte10, CodePostal, &TypeInfo_TypeChaineCourte10, Main)                                  \
  CHAMP(TypeChaineCourte32, Ville, &TypeInfo_TypeChaineCourte32, Main)                                       \
  CHAMP(uint32_t, IdentPays, &TypeInfo_Cardinal, Main)                                                       \
  CHAMP(TypeChaineCourte60, Email, &TypeInfo_TypeChaineCourte60, Main)                                       \
  CHAMP(TypeNetTelephonePortableAvant12, TelephonePortable, &TypeInfo_TypeNetTelephonePortableAvant12, Main) \
  CHAMP(Boolean, SMSAutorise, &TypeInfo_Boolean, Main)                                                       \
  CHAMP(Boolean, OptionHistoireDesArts, &TypeInfo_Boolean, Main)                                             \
  CHAMP(TypeNetInfoAnneesVlmAvant12, InfoAnnees, &TypeInfo_TypeNetInfoAnneesVlmAvant12, Main)                \
  CHAMP(TDateTime, DateEntreeEtablissement, &TypeInfo_TDateTime, Main)                                       \
  CHAMP(TDateTime, DateSortieEtablissement, &TypeInfo_TDateTime, Main)                                       \
  CHAMP(uint32_t, IdentClasseAnneePrecedente, &TypeInfo_Cardinal, Main)                                      \
  CHAMP(uint32_t, DernierEtablissement, &TypeInfo_Cardinal, Main)                                            \
  CHAMP(TypeInfoParents, InfoParents, &TypeInfo_TypeInfoParents, Main)                                       \
  CHAMP(uint32_t, NumEleveGEP, &TypeInfo_Cardinal, Main)                                                     \
  CHAMP(Boolean, Appel, &TypeInfo_Boolean, Main)                                                             \
  CHAMP(Boolean, Historique, &TypeInfo_Boolean, Main)                                                        \
  CHAMP(uint32_t, IdentExamenScolaire, &TypeInfo_Cardinal, Main)                                             \
  CHAMP(Boolean, OptionLangueRegionaleA2, &TypeInfo_Boolean, Main)                                           \
  CHAMP(uint8_t, NiveauASSR, &TypeInfo_Byte, Main)                                                           \
  CHAMP(TypeChaineCourte8, NumeroRNE, &TypeInfo_TypeChaineCourte8, Main)                                     \
  CHAMP(TypeLoginCrypte, Login, &TypeInfo_TypeLoginCrypte, Main)                                             \
  CHAMP(TypeMotDePasseCrypte, MotDePasse, &TypeInfo_TypeMotDePasseCrypte, Main)                              \
  CHAMP(Boolean, MasquerMDP, &TypeInfo_Boolean, Main)                                                        \
  CHAMP(TypeLoginCrypte, LoginENT, &TypeInfo_TypeLoginCrypte, Main)                                          \
  CHAMP(TypeLoginCrypte, LoginCAS, &TypeInfo_TypeLoginCrypte, Main)                                          \
  CHAMP(TypeRegimeHebdomadaire, RegimeHebdomadaire, &TypeInfo_TypeRegimeHebdomadaire, Main)                  \
  CHAMP(Boolean, TitulaireAFPS, &TypeInfo_Boolean, Main)                                                     \
  CHAMP(uint32_t, IdentDossierMedical, &TypeInfo_Cardinal, Main)                                             \
  CHAMP(uint32_t, IdentProvenance, &TypeInfo_Cardinal, Main)                                                 \
  CHAMP(uint32_t, IdentMotifDeSortie, &TypeInfo_Cardinal, Main)                                              \
  CHAMP(Boolean, AdhesionTransport, &TypeInfo_Boolean, Main)                                                 \
  CHAMP(uint32_t, IdentSconet, &TypeInfo_Cardinal, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetEleveVLMAvant12_0_0, 1201);

inline constexpr TTypeInfo TypeInfo_NetEleveAncienLiensDeParente =
    TypeInfoTableauStatique<uint32_t[2]>(u"array[0..1] of Cardinal", &TypeInfo_Cardinal, nullptr);

// Grades product below 11, aligned, 704 bytes: its padding spelt out.
#define MK_CHAMPS_TypeNetEleveVLMAvant11_0_0(CHAMP)                                                                \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Main)                                                                 \
  CHAMP(TypeChaineCourteNAnsi<25>, Nom, &TypeInfo_ChaineCourteAnsiStockee25, Main)                                 \
  CHAMP(TypeChaineCourteNAnsi<25>, Prenom, &TypeInfo_ChaineCourteAnsiStockee25, Main)                              \
  CHAMP(TypeChaineCourteNAnsi<25>, Prenom2, &TypeInfo_ChaineCourteAnsiStockee25, Main)                             \
  CHAMP(TypeChaineCourteNAnsi<25>, Prenom3, &TypeInfo_ChaineCourteAnsiStockee25, Main)                             \
  CHAMP(TypeChaineCourteNAnsi<19>, NumeroNational, &TypeInfo_ChaineCourteAnsiStockee19, Main)                      \
  CHAMP(TypeNetInfoNaissanceVLMAvant11, InfoNaissance, &TypeInfo_TypeNetInfoNaissanceVLMAvant11, Main)             \
  CHAMP(TypeChaineCourteNAnsi<32>, Adresse1, &TypeInfo_ChaineCourteAnsiStockee32, Main)                            \
  CHAMP(TypeChaineCourteNAnsi<32>, Adresse2, &TypeInfo_ChaineCourteAnsiStockee32, Main)                            \
  CHAMP(TypeChaineCourteNAnsi<32>, Adresse3, &TypeInfo_ChaineCourteAnsiStockee32, Main)                            \
  CHAMP(TypeChaineCourteNAnsi<32>, Adresse4, &TypeInfo_ChaineCourteAnsiStockee32, Main)                            \
  CHAMP(TypeChaineCourteNAnsi<10>, CodePostal, &TypeInfo_ChaineCourteAnsiStockee10, Main)                          \
  CHAMP(TypeChaineCourteNAnsi<32>, Ville, &TypeInfo_ChaineCourteAnsiStockee32, Main)                               \
  CHAMP(uint32_t, IdentPays, &TypeInfo_Cardinal, Main)                                                             \
  CHAMP(TypeChaineCourteNAnsi<60>, Email, &TypeInfo_ChaineCourteAnsiStockee60, Main)                               \
  CHAMP(TypeNetTelephonePortableVLMAvant11, TelephonePortable, &TypeInfo_TypeNetTelephonePortableVLMAvant11, Main) \
  CHAMP(Boolean, SMSAutorise, &TypeInfo_Boolean, Main)                                                             \
  CHAMP(Boolean, OptionHistoireDesArts, &TypeInfo_Boolean, Main)                                                   \
  CHAMP(uint8_t[3], Remplissage1, &TypeInfo_Octets3, Aucune)                                                       \
  CHAMP(TypeNetInfoAnneesVLMAvant11, InfoAnnees, &TypeInfo_TypeNetInfoAnneesVLMAvant11, Main)                      \
  CHAMP(TDateTime, DateEntreeEtablissement, &TypeInfo_TDateTime, Main)                                             \
  CHAMP(TDateTime, DateSortieEtablissement, &TypeInfo_TDateTime, Main)                                             \
  CHAMP(uint32_t, IdentClasseAnneePrecedente, &TypeInfo_Cardinal, Main)                                            \
  CHAMP(uint32_t, DernierEtablissement, &TypeInfo_Cardinal, Main)                                                  \
  CHAMP(uint32_t, IdentResponsables, &TypeInfo_Cardinal, Main)                                                     \
  CHAMP(uint32_t[2], LiensDeParente, &TypeInfo_NetEleveAncienLiensDeParente, Main)                                 \
  CHAMP(TypeNetInfoParentsVLMAvant11, InfoParents, &TypeInfo_TypeNetInfoParentsVLMAvant11, Main)                   \
  CHAMP(uint32_t, NumEleveGEP, &TypeInfo_Cardinal, Main)                                                           \
  CHAMP(Boolean, Appel, &TypeInfo_Boolean, Main)                                                                   \
  CHAMP(Boolean, Historique, &TypeInfo_Boolean, Main)                                                              \
  CHAMP(uint8_t[2], Remplissage2, &TypeInfo_Octets2, Aucune)                                                       \
  CHAMP(uint32_t, IdentExamenScolaire, &TypeInfo_Cardinal, Main)                                                   \
  CHAMP(Boolean, OptionLangueRegionaleA2, &TypeInfo_Boolean, Main)                                                 \
  CHAMP(uint8_t, NiveauASSR, &TypeInfo_Byte, Main)                                                                 \
  CHAMP(TypeChaineCourteNAnsi<8>, NumeroRNE, &TypeInfo_ChaineCourteAnsiStockee8, Main)                             \
  CHAMP(uint8_t, NiveauB2I, &TypeInfo_Byte, Main)                                                                  \
  CHAMP(uint8_t[36], Login, &TypeInfo_Octets36, Main)                                                              \
  CHAMP(uint8_t[16], MotDePasse, &TypeInfo_Octets16, Main)                                                         \
  CHAMP(Boolean, MasquerMDP, &TypeInfo_Boolean, Main)                                                              \
  CHAMP(uint8_t[36], LoginENT, &TypeInfo_Octets36, Main)                                                           \
  CHAMP(TypeRegimeHebdomadaire, RegimeHebdomadaire, &TypeInfo_TypeRegimeHebdomadaire, Main)                        \
  CHAMP(Boolean, TitulaireAFPS, &TypeInfo_Boolean, Main)                                                           \
  CHAMP(uint8_t[3], Remplissage3, &TypeInfo_Octets3, Aucune)                                                       \
  CHAMP(uint32_t, IdentDossierMedical, &TypeInfo_Cardinal, Main)                                                   \
  CHAMP(uint32_t, IdentProvenance, &TypeInfo_Cardinal, Main)                                                       \
  CHAMP(uint32_t, IdentMotifDeSortie, &TypeInfo_Cardinal, Main)                                                    \
  CHAMP(Boolean, AdhesionTransport, &TypeInfo_Boolean, Main)                                                       \
  CHAMP(uint8_t[3], Remplissage4, &TypeInfo_Octets3, Aucune)                                                       \
  CHAMP(uint32_t, IdentSconet, &TypeInfo_Cardinal, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetEleveVLMAvant11_0_0, 704);

// Teachers' grade-book bases of the grades product below 11, aligned, 544
// bytes: its padding spelt out.
#define MK_CHAMPS_TypeNetEleveTessarinVLMAvant11_0_0(CHAMP)                                                        \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Main)                                                                 \
  CHAMP(TypeChaineCourteNAnsi<25>, Nom, &TypeInfo_ChaineCourteAnsiStockee25, Main)                                 \
  CHAMP(TypeChaineCourteNAnsi<25>, Prenom, &TypeInfo_ChaineCourteAnsiStockee25, Main)                              \
  CHAMP(TypeChaineCourteNAnsi<13>, Prenom2, &TypeInfo_ChaineCourteAnsiStockee13, Main)                             \
  CHAMP(TypeChaineCourteNAnsi<13>, Prenom3, &TypeInfo_ChaineCourteAnsiStockee13, Main)                             \
  CHAMP(TypeChaineCourteNAnsi<15>, NumeroNational, &TypeInfo_ChaineCourteAnsiStockee15, Main)                      \
  CHAMP(uint32_t, NumeroClasseAnneePrecedente, &TypeInfo_Cardinal, Main)                                           \
  CHAMP(TypeNetInfoNaissanceVLMAvant11, InfoNaissance, &TypeInfo_TypeNetInfoNaissanceVLMAvant11, Main)             \
  CHAMP(TypeChaineCourteNAnsi<32>, Adresse1, &TypeInfo_ChaineCourteAnsiStockee32, Main)                            \
  CHAMP(TypeChaineCourteNAnsi<32>, Adresse2, &TypeInfo_ChaineCourteAnsiStockee32, Main)                            \
  CHAMP(TypeChaineCourteNAnsi<32>, Adresse3, &TypeInfo_ChaineCourteAnsiStockee32, Main)                            \
  CHAMP(TypeChaineCourteNAnsi<32>, Adresse4, &TypeInfo_ChaineCourteAnsiStockee32, Main)                            \
  CHAMP(TypeChaineCourteNAnsi<10>, CodePostal, &TypeInfo_ChaineCourteAnsiStockee10, Main)                          \
  CHAMP(TypeChaineCourteNAnsi<32>, Ville, &TypeInfo_ChaineCourteAnsiStockee32, Main)                               \
  CHAMP(uint32_t, NumeroPays, &TypeInfo_Cardinal, Main)                                                            \
  CHAMP(TypeChaineCourteNAnsi<60>, Email, &TypeInfo_ChaineCourteAnsiStockee60, Main)                               \
  CHAMP(TypeNetTelephonePortableVLMAvant11, TelephonePortable, &TypeInfo_TypeNetTelephonePortableVLMAvant11, Main) \
  CHAMP(Boolean, SMSAutorise, &TypeInfo_Boolean, Main)                                                             \
  CHAMP(Boolean, OptionHistoireDesArts, &TypeInfo_Boolean, Main)                                                   \
  CHAMP(uint8_t[3], Remplissage1, &TypeInfo_Octets3, Aucune)                                                       \
  CHAMP(TypeNetInfoAnneesVLMAvant11, InfoAnnees, &TypeInfo_TypeNetInfoAnneesVLMAvant11, Main)                      \
  CHAMP(TDateTime, DateEntreeEtablissement, &TypeInfo_TDateTime, Main)                                             \
  CHAMP(TDateTime, DateSortieEtablissement, &TypeInfo_TDateTime, Main)                                             \
  CHAMP(uint32_t, DernierEtablissement, &TypeInfo_Cardinal, Main)                                                  \
  CHAMP(Boolean, Appel, &TypeInfo_Boolean, Main)                                                                   \
  CHAMP(Boolean, Historique, &TypeInfo_Boolean, Main)                                                              \
  CHAMP(uint8_t[2], Remplissage2, &TypeInfo_Octets2, Aucune)                                                       \
  CHAMP(uint32_t, NumeroExamenScolaire, &TypeInfo_Cardinal, Main)                                                  \
  CHAMP(Boolean, OptionLangueRegionaleA2, &TypeInfo_Boolean, Main)                                                 \
  CHAMP(uint8_t, NiveauASSR, &TypeInfo_Byte, Main)                                                                 \
  CHAMP(TypeChaineCourteNAnsi<8>, NumeroRNE, &TypeInfo_ChaineCourteAnsiStockee8, Main)                             \
  CHAMP(uint8_t, NiveauB2I, &TypeInfo_Byte, Main)                                                                  \
  CHAMP(Boolean, TitulaireAFPS, &TypeInfo_Boolean, Main)                                                           \
  CHAMP(uint8_t[7], Remplissage3, &TypeInfo_Octets7, Aucune)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetEleveTessarinVLMAvant11_0_0, 544);
#pragma pack(pop)

// Grades product from 12 to below 20, 484 bytes as stored (each text
// counts 4): always written field by field.
#define MK_CHAMPS_TypeNetTelephonePortable(CHAMP)  \
  CHAMP(Chaine, Indicatif, &TypeInfo_String, Main) \
  CHAMP(Chaine, Numero, &TypeInfo_String, Main)
MK_ENREGISTREMENT_STOCKE(TypeNetTelephonePortable, 8);

#define MK_CHAMPS_TypeNetEleveVLMAvantTarvik(CHAMP)                                                        \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Main)                                                         \
  CHAMP(Chaine, Nom, &TypeInfo_String, Main)                                                               \
  CHAMP(Chaine, Prenom, &TypeInfo_String, Main)                                                            \
  CHAMP(Chaine, Prenom2, &TypeInfo_String, Main)                                                           \
  CHAMP(Chaine, Prenom3, &TypeInfo_String, Main)                                                           \
  CHAMP(Chaine, NumeroNational, &TypeInfo_String, Main)                                                    \
  CHAMP(TypeNetInfoNaissanceVlmAvantTarvik, InfoNaissance, &TypeInfo_TypeNetInfoNaissanceVlmAvant12, Main) \
  CHAMP(Chaine, Adresse1, &TypeInfo_String, Main)                                                          \
  CHAMP(Chaine, Adresse2, &TypeInfo_String, Main)                                                          \
  CHAMP(Chaine, Adresse3, &TypeInfo_String, Main)                                                          \
  CHAMP(Chaine, Adresse4, &TypeInfo_String, Main)                                                          \
  CHAMP(Chaine, CodePostal, &TypeInfo_String, Main)                                                        \
  CHAMP(Chaine, Ville, &TypeInfo_String, Main)                                                             \
  CHAMP(uint32_t, IdentPays, &TypeInfo_Cardinal, Main)                                                     \
  CHAMP(Chaine, Email, &TypeInfo_String, Main)                                                             \
  CHAMP(TypeNetTelephonePortable, TelephonePortable, &TypeInfo_TypeNetTelephonePortable, Main)             \
  CHAMP(Boolean, SMSAutorise, &TypeInfo_Boolean, Main)                                                     \
  CHAMP(Boolean, EmailAutorise, &TypeInfo_Boolean, Main)                                                   \
  CHAMP(Boolean, OptionHistoireDesArts, &TypeInfo_Boolean, Main)                                           \
  CHAMP(TypeNetInfoAnneesVlmAvantTarvik, InfoAnnees, &TypeInfo_TypeNetInfoAnneesVlmAvant12, Main)          \
  CHAMP(TDateTime, DateEntreeEtablissement, &TypeInfo_TDateTime, Main)                                     \
  CHAMP(TDateTime, DateSortieEtablissement, &TypeInfo_TDateTime, Main)                                     \
  CHAMP(Chaine, ClasseAnneePrecedente, &TypeInfo_String, Main)                                             \
  CHAMP(uint32_t, DernierEtablissement, &TypeInfo_Cardinal, Main)                                          \
  CHAMP(TypeInfoParents, InfoParents, &TypeInfo_TypeInfoParents, Main)                                     \
  CHAMP(uint32_t, NumEleveGEP, &TypeInfo_Cardinal, Main)                                                   \
  CHAMP(Boolean, Appel, &TypeInfo_Boolean, Main)                                                           \
  CHAMP(Boolean, Historique, &TypeInfo_Boolean, Main)                                                      \
  CHAMP(uint32_t, IdentExamenScolaire, &TypeInfo_Cardinal, Main)                                           \
  CHAMP(Boolean, OptionLangueRegionaleA2, &TypeInfo_Boolean, Main)                                         \
  CHAMP(Chaine, NumeroRNE, &TypeInfo_String, Main)                                                         \
  CHAMP(TypeLoginCrypte, Login, &TypeInfo_TypeLoginCrypte, Main)                                           \
  CHAMP(TypeMotDePasseCrypte, MotDePasse, &TypeInfo_TypeMotDePasseCrypte, Main)                            \
  CHAMP(Boolean, MasquerMDP, &TypeInfo_Boolean, Main)                                                      \
  CHAMP(TypeLoginCrypte, LoginENT, &TypeInfo_TypeLoginCrypte, Main)                                        \
  CHAMP(TypeLoginCrypte, LoginCAS, &TypeInfo_TypeLoginCrypte, Main)                                        \
  CHAMP(TypeRegimeHebdomadaire, RegimeHebdomadaire, &TypeInfo_TypeRegimeHebdomadaire, Copie)               \
  CHAMP(uint32_t, IdentDossierMedical, &TypeInfo_Cardinal, Main)                                           \
  CHAMP(uint32_t, IdentProvenance, &TypeInfo_Cardinal, Main)                                               \
  CHAMP(uint32_t, IdentMotifDeSortie, &TypeInfo_Cardinal, Main)                                            \
  CHAMP(Boolean, AdhesionTransport, &TypeInfo_Boolean, Main)                                               \
  CHAMP(uint32_t, IdentSconet, &TypeInfo_Cardinal, Main)                                                   \
  CHAMP(uint32_t, ASSR1, &TypeInfo_Cardinal, Main)                                                         \
  CHAMP(TDateTime, DateASSR1, &TypeInfo_TDateTime, Copie)                                                  \
  CHAMP(uint32_t, ASSR2, &TypeInfo_Cardinal, Main)                                                         \
  CHAMP(TDateTime, DateASSR2, &TypeInfo_TDateTime, Copie)                                                  \
  CHAMP(uint32_t, PSC1, &TypeInfo_Cardinal, Main)                                                          \
  CHAMP(TDateTime, DatePSC1, &TypeInfo_TDateTime, Copie)
MK_ENREGISTREMENT_STOCKE(TypeNetEleveVLMAvantTarvik, 484);

// ---- Timetable product. Contact details are created from the inline
// address (below 16) or referenced (from 16); the own and ENT credentials
// are generated from the names with the initial password; the weekly meals
// follow the pupil's regime.
class TNetEleveQELAvant1600
    : public TNetXiTrvTypeAncien<TypeEleve, TypeNetEleveQELAvant1600, &TypeInfo_TypeNetEleveQELAvant1600> {
  MK_CLASSE(TNetEleveQELAvant1600);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetEleveQELAvant1600& ANet, TypeEleve& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
};

class TNetEleveQELAvantTarvik
    : public TNetXiTrvTypeAncien<TypeEleve, TypeNetEleveQELAvantTarvik, &TypeInfo_TypeNetEleveQELAvantTarvik> {
  MK_CLASSE(TNetEleveQELAvantTarvik);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetEleveQELAvantTarvik& ANet, TypeEleve& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
};

// ---- Grades product. A former pupil (flag Historique) goes to the pupil
// history and is dropped from the table; the birth town comes from the old
// places table; contact details and credentials are created through the
// services. Nothing is done in mode 2; mode 0 marks the pupil extracted.
class TNetEleveVLMAvantTarvik
    : public TNetXiTrvTypeAncien<TypeEleve, TypeNetEleveVLMAvantTarvik, &TypeInfo_TypeNetEleveVLMAvantTarvik> {
  MK_CLASSE(TNetEleveVLMAvantTarvik);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetEleveVLMAvantTarvik& ANet, TypeEleve& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
};

// Below 12 the default exit regime is put in place before the read, since
// the records do not name one.
class TNetEleveVLMAvant12_0_0
    : public TNetXiTrvTypeAncien<TypeEleve, TypeNetEleveVLMAvant12_0_0, &TypeInfo_TypeNetEleveVLMAvant12_0_0> {
  MK_CLASSE(TNetEleveVLMAvant12_0_0);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void AvantLecture(IPtr<IResultat>& AErreur) override;
  void ConvertirDepuisNet(const TypeNetEleveVLMAvant12_0_0& ANet, TypeEleve& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
};

// Once a pupil is inserted, it is linked to the guardians of its old
// guardian group.
class TNetEleveVLMAvant11_0_0
    : public TNetXiTrvTypeAncien<TypeEleve, TypeNetEleveVLMAvant11_0_0, &TypeInfo_TypeNetEleveVLMAvant11_0_0> {
  MK_CLASSE(TNetEleveVLMAvant11_0_0);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void AvantLecture(IPtr<IResultat>& AErreur) override;
  void ConvertirDepuisNet(const TypeNetEleveVLMAvant11_0_0& ANet, TypeEleve& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
  bool LitArticleParArticle() const override { return true; }
  void ApresLectureArticle(void* AAdresseStocke, uint32_t ANumero, IPtr<IResultat>& AErreur, void* AArticle) override;
};

class TNetEleveTessarinVLMAvant11_0_0
    : public TNetXiTrvTypeAncien<TypeEleve, TypeNetEleveTessarinVLMAvant11_0_0,
                                 &TypeInfo_TypeNetEleveTessarinVLMAvant11_0_0> {
  MK_CLASSE(TNetEleveTessarinVLMAvant11_0_0);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void AvantLecture(IPtr<IResultat>& AErreur) override;
  void ConvertirDepuisNet(const TypeNetEleveTessarinVLMAvant11_0_0& ANet, TypeEleve& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};
