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

using TypeNetInfoNaissanceQELAvant1600 = TypeNetInfoNaissance;
using TypeNetInfoNaissanceQELAvantTarvik = TypeNetInfoNaissance;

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
using TypeNetInfosAnneesQELAvantTarvik = TypeNetInfosAnneesQELAvant1600;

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

// Timetable product below 16, 938 bytes.
struct TypeNetEleveQELAvant1600 {
  uint32_t Ident;
  TypeChaineCourte25 Nom;
  TypeChaineCourte25 Prenom;
  TypeChaineCourte25 Prenom2;
  TypeChaineCourte25 Prenom3;
  TypeChaineCourte16 NumeroNational;
  TypeNetInfoNaissanceQELAvant1600 InfoNaissance;
  TypeNetInfosAnneesQELAvant1600 InfosAnnees;
  TypeChaineCourte16 NomDivisionGEP;
  uint32_t IdentEleveGEP;
  TypeChaineCourte60 EMail;
  TypeChaineCourte20 Telephone;
  Boolean AvecSMS;
  TypeChaineCourte32 Adresse1;
  TypeChaineCourte32 Adresse2;
  TypeChaineCourte32 Adresse3;
  TypeChaineCourte32 Adresse4;
  TypeChaineCourte5 CodePostal;
  uint32_t IdentVille;
  uint32_t IdentPays;
  uint32_t IdentProvenance;
  uint32_t IdentMotifDeSortie;
  TypeChaineCourte11 NumeroDansEtablissement;
  TDateTime DateSortieEtablissement;
  Boolean EstDelegue;
  Boolean AdhesionTransport;
  uint32_t IdPrv;
  uint32_t IdentDefautEtablissement;
};

// Timetable product from 16 to below 20, 493 bytes.
struct TypeNetEleveQELAvantTarvik {
  uint32_t Ident;
  TypeChaineCourte25 Nom;
  TypeChaineCourte25 Prenom;
  TypeChaineCourte25 Prenom2;
  TypeChaineCourte25 Prenom3;
  TypeChaineCourte16 NumeroNational;
  TypeNetInfoNaissanceQELAvantTarvik InfoNaissance;
  TypeNetInfosAnneesQELAvantTarvik InfosAnnees;
  TypeChaineCourte16 NomDivisionGEP;
  uint32_t IdentEleveGEP;
  uint32_t IdentProvenance;
  uint32_t IdentMotifDeSortie;
  TypeChaineCourte11 NumeroDansEtablissement;
  TDateTime DateSortieEtablissement;
  Boolean EstDelegue;
  Boolean AdhesionTransport;
  uint32_t IdPrv;
  uint32_t IdentDefautEtablissement;
  uint32_t IdentCoordonnees;
};

// Grades product from 11 to below 12, 1201 bytes.
struct TypeNetEleveVLMAvant12_0_0 {
  uint32_t Ident;
  TypeChaineCourte25 Nom;
  TypeChaineCourte25 Prenom;
  TypeChaineCourte25 Prenom2;
  TypeChaineCourte25 Prenom3;
  TypeChaineCourte13 NumeroNational;
  TypeNetInfoNaissanceVlmAvant12 InfoNaissance;
  TypeChaineCourte32 Adresse1;
  TypeChaineCourte32 Adresse2;
  TypeChaineCourte32 Adresse3;
  TypeChaineCourte32 Adresse4;
  TypeChaineCourte10 CodePostal;
  TypeChaineCourte32 Ville;
  uint32_t IdentPays;
  TypeChaineCourte60 Email;
  TypeNetTelephonePortableAvant12 TelephonePortable;
  Boolean SMSAutorise;
  Boolean OptionHistoireDesArts;
  TypeNetInfoAnneesVlmAvant12 InfoAnnees;
  TDateTime DateEntreeEtablissement;
  TDateTime DateSortieEtablissement;
  uint32_t IdentClasseAnneePrecedente;
  uint32_t DernierEtablissement;
  TypeInfoParents InfoParents;
  uint32_t NumEleveGEP;
  Boolean Appel;
  Boolean Historique;
  uint32_t IdentExamenScolaire;
  Boolean OptionLangueRegionaleA2;
  uint8_t NiveauASSR;
  TypeChaineCourte8 NumeroRNE;
  TypeLoginCrypte Login;
  TypeMotDePasseCrypte MotDePasse;
  Boolean MasquerMDP;
  TypeLoginCrypte LoginENT;
  TypeLoginCrypte LoginCAS;
  TypeRegimeHebdomadaire RegimeHebdomadaire;
  Boolean TitulaireAFPS;
  uint32_t IdentDossierMedical;
  uint32_t IdentProvenance;
  uint32_t IdentMotifDeSortie;
  Boolean AdhesionTransport;
  uint32_t IdentSconet;
};

// Grades product below 11, aligned, 704 bytes.
struct TypeNetEleveVLMAvant11_0_0 {
  uint32_t Ident;
  TypeChaineCourteNAnsi<25> Nom;
  TypeChaineCourteNAnsi<25> Prenom;
  TypeChaineCourteNAnsi<25> Prenom2;
  TypeChaineCourteNAnsi<25> Prenom3;
  TypeChaineCourteNAnsi<19> NumeroNational;
  TypeNetInfoNaissanceVLMAvant11 InfoNaissance;
  TypeChaineCourteNAnsi<32> Adresse1;
  TypeChaineCourteNAnsi<32> Adresse2;
  TypeChaineCourteNAnsi<32> Adresse3;
  TypeChaineCourteNAnsi<32> Adresse4;
  TypeChaineCourteNAnsi<10> CodePostal;
  TypeChaineCourteNAnsi<32> Ville;
  uint32_t IdentPays;
  TypeChaineCourteNAnsi<60> Email;
  TypeNetTelephonePortableVLMAvant11 TelephonePortable;
  Boolean SMSAutorise;
  Boolean OptionHistoireDesArts;
  uint8_t Remplissage1[3];
  TypeNetInfoAnneesVLMAvant11 InfoAnnees;
  TDateTime DateEntreeEtablissement;
  TDateTime DateSortieEtablissement;
  uint32_t IdentClasseAnneePrecedente;
  uint32_t DernierEtablissement;
  uint32_t IdentResponsables;
  uint32_t LiensDeParente[2];
  TypeNetInfoParentsVLMAvant11 InfoParents;
  uint32_t NumEleveGEP;
  Boolean Appel;
  Boolean Historique;
  uint8_t Remplissage2[2];
  uint32_t IdentExamenScolaire;
  Boolean OptionLangueRegionaleA2;
  uint8_t NiveauASSR;
  TypeChaineCourteNAnsi<8> NumeroRNE;
  uint8_t NiveauB2I;
  uint8_t Login[36];
  uint8_t MotDePasse[16];
  Boolean MasquerMDP;
  uint8_t LoginENT[36];
  TypeRegimeHebdomadaire RegimeHebdomadaire;
  Boolean TitulaireAFPS;
  uint8_t Remplissage3[3];
  uint32_t IdentDossierMedical;
  uint32_t IdentProvenance;
  uint32_t IdentMotifDeSortie;
  Boolean AdhesionTransport;
  uint8_t Remplissage4[3];
  uint32_t IdentSconet;
};

// Teachers' grade-book bases of the grades product below 11, aligned, 544
// bytes.
struct TypeNetEleveTessarinVLMAvant11_0_0 {
  uint32_t Ident;
  TypeChaineCourteNAnsi<25> Nom;
  TypeChaineCourteNAnsi<25> Prenom;
  TypeChaineCourteNAnsi<13> Prenom2;
  TypeChaineCourteNAnsi<13> Prenom3;
  TypeChaineCourteNAnsi<15> NumeroNational;
  uint32_t NumeroClasseAnneePrecedente;
  TypeNetInfoNaissanceVLMAvant11 InfoNaissance;
  TypeChaineCourteNAnsi<32> Adresse1;
  TypeChaineCourteNAnsi<32> Adresse2;
  TypeChaineCourteNAnsi<32> Adresse3;
  TypeChaineCourteNAnsi<32> Adresse4;
  TypeChaineCourteNAnsi<10> CodePostal;
  TypeChaineCourteNAnsi<32> Ville;
  uint32_t NumeroPays;
  TypeChaineCourteNAnsi<60> Email;
  TypeNetTelephonePortableVLMAvant11 TelephonePortable;
  Boolean SMSAutorise;
  Boolean OptionHistoireDesArts;
  uint8_t Remplissage1[3];
  TypeNetInfoAnneesVLMAvant11 InfoAnnees;
  TDateTime DateEntreeEtablissement;
  TDateTime DateSortieEtablissement;
  uint32_t DernierEtablissement;
  Boolean Appel;
  Boolean Historique;
  uint8_t Remplissage2[2];
  uint32_t NumeroExamenScolaire;
  Boolean OptionLangueRegionaleA2;
  uint8_t NiveauASSR;
  TypeChaineCourteNAnsi<8> NumeroRNE;
  uint8_t NiveauB2I;
  Boolean TitulaireAFPS;
  uint8_t Remplissage3[7];
};
#pragma pack(pop)

static_assert(sizeof(TypeNetInfosAnneesQELAvant1600) == 134 && offsetof(TypeNetInfosAnneeQEL, NomClasse) == 33 &&
              offsetof(TypeNetInfosAnneesQELAvant1600, AnneePrecedente) == 67);
static_assert(sizeof(TypeNetInfoAnneesVlmAvant12) == 66 && offsetof(TypeNetInfoAnneeVlm, Redoublant) == 12 &&
              offsetof(TypeNetInfoAnneeVlm, IdentStatutEleve) == 13 &&
              offsetof(TypeNetInfoAnneeVlm, DateDebutScolarite) == 17 &&
              offsetof(TypeNetInfoAnneeVlm, DateFinScolarite) == 25 &&
              offsetof(TypeNetInfoAnneesVlmAvant12, AnneeCourante) == 33);
static_assert(sizeof(TypeNetInfoAnneesVLMAvant11) == 80 && offsetof(TypeNetInfoAnneeVLMAvant11, IdentStatutEleve) == 16 &&
              offsetof(TypeNetInfoAnneeVLMAvant11, DateDebutScolarite) == 24 &&
              offsetof(TypeNetInfoAnneeVLMAvant11, DateFinScolarite) == 32 &&
              offsetof(TypeNetInfoAnneesVLMAvant11, AnneeCourante) == 40);
static_assert(sizeof(TypeNetTelephonePortableVLMAvant11) == 42 && sizeof(TypeNetTelephonePortableAvant12) == 84 &&
              offsetof(TypeNetTelephonePortableAvant12, Numero) == 42 && sizeof(TypeNetInfoParentsVLMAvant11) == 4);
static_assert(sizeof(TypeNetEleveQELAvant1600) == 938 && offsetof(TypeNetEleveQELAvant1600, NumeroNational) == 212 &&
              offsetof(TypeNetEleveQELAvant1600, InfoNaissance) == 246 &&
              offsetof(TypeNetEleveQELAvant1600, InfosAnnees) == 267 &&
              offsetof(TypeNetEleveQELAvant1600, NomDivisionGEP) == 401 &&
              offsetof(TypeNetEleveQELAvant1600, EMail) == 439 && offsetof(TypeNetEleveQELAvant1600, AvecSMS) == 603 &&
              offsetof(TypeNetEleveQELAvant1600, CodePostal) == 868 &&
              offsetof(TypeNetEleveQELAvant1600, NumeroDansEtablissement) == 896 &&
              offsetof(TypeNetEleveQELAvant1600, DateSortieEtablissement) == 920 &&
              offsetof(TypeNetEleveQELAvant1600, IdPrv) == 930 &&
              offsetof(TypeNetEleveQELAvant1600, IdentDefautEtablissement) == 934);
static_assert(sizeof(TypeNetEleveQELAvantTarvik) == 493 && offsetof(TypeNetEleveQELAvantTarvik, IdentProvenance) == 439 &&
              offsetof(TypeNetEleveQELAvantTarvik, NumeroDansEtablissement) == 447 &&
              offsetof(TypeNetEleveQELAvantTarvik, DateSortieEtablissement) == 471 &&
              offsetof(TypeNetEleveQELAvantTarvik, IdPrv) == 481 &&
              offsetof(TypeNetEleveQELAvantTarvik, IdentCoordonnees) == 489);
static_assert(sizeof(TypeNetEleveVLMAvant12_0_0) == 1201 && offsetof(TypeNetEleveVLMAvant12_0_0, InfoNaissance) == 240 &&
              offsetof(TypeNetEleveVLMAvant12_0_0, Adresse1) == 257 &&
              offsetof(TypeNetEleveVLMAvant12_0_0, CodePostal) == 521 && offsetof(TypeNetEleveVLMAvant12_0_0, Ville) == 543 &&
              offsetof(TypeNetEleveVLMAvant12_0_0, IdentPays) == 609 && offsetof(TypeNetEleveVLMAvant12_0_0, Email) == 613 &&
              offsetof(TypeNetEleveVLMAvant12_0_0, TelephonePortable) == 735 &&
              offsetof(TypeNetEleveVLMAvant12_0_0, SMSAutorise) == 819 &&
              offsetof(TypeNetEleveVLMAvant12_0_0, InfoAnnees) == 821 &&
              offsetof(TypeNetEleveVLMAvant12_0_0, DateEntreeEtablissement) == 887 &&
              offsetof(TypeNetEleveVLMAvant12_0_0, IdentClasseAnneePrecedente) == 903 &&
              offsetof(TypeNetEleveVLMAvant12_0_0, InfoParents) == 911 &&
              offsetof(TypeNetEleveVLMAvant12_0_0, Appel) == 917 &&
              offsetof(TypeNetEleveVLMAvant12_0_0, IdentExamenScolaire) == 919 &&
              offsetof(TypeNetEleveVLMAvant12_0_0, NiveauASSR) == 924 &&
              offsetof(TypeNetEleveVLMAvant12_0_0, NumeroRNE) == 925 && offsetof(TypeNetEleveVLMAvant12_0_0, Login) == 943 &&
              offsetof(TypeNetEleveVLMAvant12_0_0, MotDePasse) == 1011 &&
              offsetof(TypeNetEleveVLMAvant12_0_0, MasquerMDP) == 1039 &&
              offsetof(TypeNetEleveVLMAvant12_0_0, LoginENT) == 1040 &&
              offsetof(TypeNetEleveVLMAvant12_0_0, LoginCAS) == 1108 &&
              offsetof(TypeNetEleveVLMAvant12_0_0, RegimeHebdomadaire) == 1176 &&
              offsetof(TypeNetEleveVLMAvant12_0_0, TitulaireAFPS) == 1183 &&
              offsetof(TypeNetEleveVLMAvant12_0_0, IdentDossierMedical) == 1184 &&
              offsetof(TypeNetEleveVLMAvant12_0_0, AdhesionTransport) == 1196 &&
              offsetof(TypeNetEleveVLMAvant12_0_0, IdentSconet) == 1197);
static_assert(sizeof(TypeNetEleveVLMAvant11_0_0) == 704 && offsetof(TypeNetEleveVLMAvant11_0_0, NumeroNational) == 108 &&
              offsetof(TypeNetEleveVLMAvant11_0_0, InfoNaissance) == 128 &&
              offsetof(TypeNetEleveVLMAvant11_0_0, Adresse1) == 152 &&
              offsetof(TypeNetEleveVLMAvant11_0_0, CodePostal) == 284 && offsetof(TypeNetEleveVLMAvant11_0_0, Ville) == 295 &&
              offsetof(TypeNetEleveVLMAvant11_0_0, IdentPays) == 328 && offsetof(TypeNetEleveVLMAvant11_0_0, Email) == 332 &&
              offsetof(TypeNetEleveVLMAvant11_0_0, TelephonePortable) == 393 &&
              offsetof(TypeNetEleveVLMAvant11_0_0, SMSAutorise) == 435 &&
              offsetof(TypeNetEleveVLMAvant11_0_0, OptionHistoireDesArts) == 436 &&
              offsetof(TypeNetEleveVLMAvant11_0_0, InfoAnnees) == 440 &&
              offsetof(TypeNetEleveVLMAvant11_0_0, DateEntreeEtablissement) == 520 &&
              offsetof(TypeNetEleveVLMAvant11_0_0, IdentClasseAnneePrecedente) == 536 &&
              offsetof(TypeNetEleveVLMAvant11_0_0, IdentResponsables) == 544 &&
              offsetof(TypeNetEleveVLMAvant11_0_0, LiensDeParente) == 548 &&
              offsetof(TypeNetEleveVLMAvant11_0_0, InfoParents) == 556 &&
              offsetof(TypeNetEleveVLMAvant11_0_0, NumEleveGEP) == 560 &&
              offsetof(TypeNetEleveVLMAvant11_0_0, Appel) == 564 && offsetof(TypeNetEleveVLMAvant11_0_0, Historique) == 565 &&
              offsetof(TypeNetEleveVLMAvant11_0_0, IdentExamenScolaire) == 568 &&
              offsetof(TypeNetEleveVLMAvant11_0_0, NiveauASSR) == 573 &&
              offsetof(TypeNetEleveVLMAvant11_0_0, NumeroRNE) == 574 &&
              offsetof(TypeNetEleveVLMAvant11_0_0, NiveauB2I) == 583 && offsetof(TypeNetEleveVLMAvant11_0_0, Login) == 584 &&
              offsetof(TypeNetEleveVLMAvant11_0_0, MotDePasse) == 620 &&
              offsetof(TypeNetEleveVLMAvant11_0_0, MasquerMDP) == 636 &&
              offsetof(TypeNetEleveVLMAvant11_0_0, LoginENT) == 637 &&
              offsetof(TypeNetEleveVLMAvant11_0_0, RegimeHebdomadaire) == 673 &&
              offsetof(TypeNetEleveVLMAvant11_0_0, TitulaireAFPS) == 680 &&
              offsetof(TypeNetEleveVLMAvant11_0_0, IdentDossierMedical) == 684 &&
              offsetof(TypeNetEleveVLMAvant11_0_0, AdhesionTransport) == 696 &&
              offsetof(TypeNetEleveVLMAvant11_0_0, IdentSconet) == 700);
static_assert(sizeof(TypeNetEleveTessarinVLMAvant11_0_0) == 544 &&
              offsetof(TypeNetEleveTessarinVLMAvant11_0_0, Prenom2) == 56 &&
              offsetof(TypeNetEleveTessarinVLMAvant11_0_0, NumeroNational) == 84 &&
              offsetof(TypeNetEleveTessarinVLMAvant11_0_0, NumeroClasseAnneePrecedente) == 100 &&
              offsetof(TypeNetEleveTessarinVLMAvant11_0_0, InfoNaissance) == 104 &&
              offsetof(TypeNetEleveTessarinVLMAvant11_0_0, Adresse1) == 128 &&
              offsetof(TypeNetEleveTessarinVLMAvant11_0_0, NumeroPays) == 304 &&
              offsetof(TypeNetEleveTessarinVLMAvant11_0_0, Email) == 308 &&
              offsetof(TypeNetEleveTessarinVLMAvant11_0_0, TelephonePortable) == 369 &&
              offsetof(TypeNetEleveTessarinVLMAvant11_0_0, SMSAutorise) == 411 &&
              offsetof(TypeNetEleveTessarinVLMAvant11_0_0, InfoAnnees) == 416 &&
              offsetof(TypeNetEleveTessarinVLMAvant11_0_0, DateEntreeEtablissement) == 496 &&
              offsetof(TypeNetEleveTessarinVLMAvant11_0_0, DernierEtablissement) == 512 &&
              offsetof(TypeNetEleveTessarinVLMAvant11_0_0, Appel) == 516 &&
              offsetof(TypeNetEleveTessarinVLMAvant11_0_0, NumeroExamenScolaire) == 520 &&
              offsetof(TypeNetEleveTessarinVLMAvant11_0_0, NumeroRNE) == 526 &&
              offsetof(TypeNetEleveTessarinVLMAvant11_0_0, NiveauB2I) == 535 &&
              offsetof(TypeNetEleveTessarinVLMAvant11_0_0, TitulaireAFPS) == 536);

#define MK_NET_ELEVE_QEL_TYPEINFO_DEBUT(T)                                                                         \
  MK_CHAMP(T, Ident, &TypeInfo_Cardinal), MK_CHAMP(T, Nom, &TypeInfo_TypeChaineCourte25),                          \
      MK_CHAMP(T, Prenom, &TypeInfo_TypeChaineCourte25), MK_CHAMP(T, Prenom2, &TypeInfo_TypeChaineCourte25),       \
      MK_CHAMP(T, Prenom3, &TypeInfo_TypeChaineCourte25), MK_CHAMP(T, NumeroNational, &TypeInfo_TypeChaineCourte16), \
      MK_CHAMP(T, InfoNaissance, &TypeInfo_TypeNetInfoNaissance),                                                  \
      MK_CHAMP(T, InfosAnnees, &TypeInfo_TypeNetInfosAnneesQELAvant1600),                                          \
      MK_CHAMP(T, NomDivisionGEP, &TypeInfo_TypeChaineCourte16), MK_CHAMP(T, IdentEleveGEP, &TypeInfo_Cardinal)
#define MK_NET_ELEVE_QEL_TYPEINFO_FIN(T)                                                                           \
  MK_CHAMP(T, IdentProvenance, &TypeInfo_Cardinal), MK_CHAMP(T, IdentMotifDeSortie, &TypeInfo_Cardinal),           \
      MK_CHAMP(T, NumeroDansEtablissement, &TypeInfo_TypeChaineCourte11),                                          \
      MK_CHAMP(T, DateSortieEtablissement, &TypeInfo_TDateTime), MK_CHAMP(T, EstDelegue, &TypeInfo_Boolean),       \
      MK_CHAMP(T, AdhesionTransport, &TypeInfo_Boolean), MK_CHAMP(T, IdPrv, &TypeInfo_Cardinal),                   \
      MK_CHAMP(T, IdentDefautEtablissement, &TypeInfo_Cardinal)
MK_TYPEINFO_RECORD(TypeNetEleveQELAvant1600, MK_NET_ELEVE_QEL_TYPEINFO_DEBUT(TypeNetEleveQELAvant1600),
                   MK_CHAMP(TypeNetEleveQELAvant1600, EMail, &TypeInfo_TypeChaineCourte60),
                   MK_CHAMP(TypeNetEleveQELAvant1600, Telephone, &TypeInfo_TypeChaineCourte20),
                   MK_CHAMP(TypeNetEleveQELAvant1600, AvecSMS, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetEleveQELAvant1600, Adresse1, &TypeInfo_TypeChaineCourte32),
                   MK_CHAMP(TypeNetEleveQELAvant1600, Adresse2, &TypeInfo_TypeChaineCourte32),
                   MK_CHAMP(TypeNetEleveQELAvant1600, Adresse3, &TypeInfo_TypeChaineCourte32),
                   MK_CHAMP(TypeNetEleveQELAvant1600, Adresse4, &TypeInfo_TypeChaineCourte32),
                   MK_CHAMP(TypeNetEleveQELAvant1600, CodePostal, &TypeInfo_TypeChaineCourte5),
                   MK_CHAMP(TypeNetEleveQELAvant1600, IdentVille, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetEleveQELAvant1600, IdentPays, &TypeInfo_Cardinal),
                   MK_NET_ELEVE_QEL_TYPEINFO_FIN(TypeNetEleveQELAvant1600));
MK_TYPEINFO_RECORD(TypeNetEleveQELAvantTarvik, MK_NET_ELEVE_QEL_TYPEINFO_DEBUT(TypeNetEleveQELAvantTarvik),
                   MK_NET_ELEVE_QEL_TYPEINFO_FIN(TypeNetEleveQELAvantTarvik),
                   MK_CHAMP(TypeNetEleveQELAvantTarvik, IdentCoordonnees, &TypeInfo_Cardinal));
#undef MK_NET_ELEVE_QEL_TYPEINFO_DEBUT
#undef MK_NET_ELEVE_QEL_TYPEINFO_FIN

MK_TYPEINFO_RECORD(
    TypeNetEleveVLMAvant12_0_0, MK_CHAMP(TypeNetEleveVLMAvant12_0_0, Ident, &TypeInfo_Cardinal),
    MK_CHAMP(TypeNetEleveVLMAvant12_0_0, Nom, &TypeInfo_TypeChaineCourte25),
    MK_CHAMP(TypeNetEleveVLMAvant12_0_0, Prenom, &TypeInfo_TypeChaineCourte25),
    MK_CHAMP(TypeNetEleveVLMAvant12_0_0, Prenom2, &TypeInfo_TypeChaineCourte25),
    MK_CHAMP(TypeNetEleveVLMAvant12_0_0, Prenom3, &TypeInfo_TypeChaineCourte25),
    MK_CHAMP(TypeNetEleveVLMAvant12_0_0, NumeroNational, &TypeInfo_TypeChaineCourte13),
    MK_CHAMP(TypeNetEleveVLMAvant12_0_0, InfoNaissance, &TypeInfo_TypeNetInfoNaissanceVlmAvant12),
    MK_CHAMP(TypeNetEleveVLMAvant12_0_0, Adresse1, &TypeInfo_TypeChaineCourte32),
    MK_CHAMP(TypeNetEleveVLMAvant12_0_0, Adresse2, &TypeInfo_TypeChaineCourte32),
    MK_CHAMP(TypeNetEleveVLMAvant12_0_0, Adresse3, &TypeInfo_TypeChaineCourte32),
    MK_CHAMP(TypeNetEleveVLMAvant12_0_0, Adresse4, &TypeInfo_TypeChaineCourte32),
    MK_CHAMP(TypeNetEleveVLMAvant12_0_0, CodePostal, &TypeInfo_TypeChaineCourte10),
    MK_CHAMP(TypeNetEleveVLMAvant12_0_0, Ville, &TypeInfo_TypeChaineCourte32),
    MK_CHAMP(TypeNetEleveVLMAvant12_0_0, IdentPays, &TypeInfo_Cardinal),
    MK_CHAMP(TypeNetEleveVLMAvant12_0_0, Email, &TypeInfo_TypeChaineCourte60),
    MK_CHAMP(TypeNetEleveVLMAvant12_0_0, TelephonePortable, &TypeInfo_TypeNetTelephonePortableAvant12),
    MK_CHAMP(TypeNetEleveVLMAvant12_0_0, SMSAutorise, &TypeInfo_Boolean),
    MK_CHAMP(TypeNetEleveVLMAvant12_0_0, OptionHistoireDesArts, &TypeInfo_Boolean),
    MK_CHAMP(TypeNetEleveVLMAvant12_0_0, InfoAnnees, &TypeInfo_TypeNetInfoAnneesVlmAvant12),
    MK_CHAMP(TypeNetEleveVLMAvant12_0_0, DateEntreeEtablissement, &TypeInfo_TDateTime),
    MK_CHAMP(TypeNetEleveVLMAvant12_0_0, DateSortieEtablissement, &TypeInfo_TDateTime),
    MK_CHAMP(TypeNetEleveVLMAvant12_0_0, IdentClasseAnneePrecedente, &TypeInfo_Cardinal),
    MK_CHAMP(TypeNetEleveVLMAvant12_0_0, DernierEtablissement, &TypeInfo_Cardinal),
    MK_CHAMP(TypeNetEleveVLMAvant12_0_0, InfoParents, &TypeInfo_TypeInfoParents),
    MK_CHAMP(TypeNetEleveVLMAvant12_0_0, NumEleveGEP, &TypeInfo_Cardinal),
    MK_CHAMP(TypeNetEleveVLMAvant12_0_0, Appel, &TypeInfo_Boolean),
    MK_CHAMP(TypeNetEleveVLMAvant12_0_0, Historique, &TypeInfo_Boolean),
    MK_CHAMP(TypeNetEleveVLMAvant12_0_0, IdentExamenScolaire, &TypeInfo_Cardinal),
    MK_CHAMP(TypeNetEleveVLMAvant12_0_0, OptionLangueRegionaleA2, &TypeInfo_Boolean),
    MK_CHAMP(TypeNetEleveVLMAvant12_0_0, NiveauASSR, &TypeInfo_Byte),
    MK_CHAMP(TypeNetEleveVLMAvant12_0_0, NumeroRNE, &TypeInfo_TypeChaineCourte8),
    MK_CHAMP(TypeNetEleveVLMAvant12_0_0, Login, &TypeInfo_TypeLoginCrypte),
    MK_CHAMP(TypeNetEleveVLMAvant12_0_0, MotDePasse, &TypeInfo_TypeMotDePasseCrypte),
    MK_CHAMP(TypeNetEleveVLMAvant12_0_0, MasquerMDP, &TypeInfo_Boolean),
    MK_CHAMP(TypeNetEleveVLMAvant12_0_0, LoginENT, &TypeInfo_TypeLoginCrypte),
    MK_CHAMP(TypeNetEleveVLMAvant12_0_0, LoginCAS, &TypeInfo_TypeLoginCrypte),
    MK_CHAMP(TypeNetEleveVLMAvant12_0_0, RegimeHebdomadaire, &TypeInfo_TypeRegimeHebdomadaire),
    MK_CHAMP(TypeNetEleveVLMAvant12_0_0, TitulaireAFPS, &TypeInfo_Boolean),
    MK_CHAMP(TypeNetEleveVLMAvant12_0_0, IdentDossierMedical, &TypeInfo_Cardinal),
    MK_CHAMP(TypeNetEleveVLMAvant12_0_0, IdentProvenance, &TypeInfo_Cardinal),
    MK_CHAMP(TypeNetEleveVLMAvant12_0_0, IdentMotifDeSortie, &TypeInfo_Cardinal),
    MK_CHAMP(TypeNetEleveVLMAvant12_0_0, AdhesionTransport, &TypeInfo_Boolean),
    MK_CHAMP(TypeNetEleveVLMAvant12_0_0, IdentSconet, &TypeInfo_Cardinal));

inline constexpr TTypeInfo TypeInfo_NetEleveAncienLiensDeParente =
    TypeInfoTableauStatique<uint32_t[2]>(u"array[0..1] of Cardinal", &TypeInfo_Cardinal, nullptr);

MK_TYPEINFO_RECORD(
    TypeNetEleveVLMAvant11_0_0, MK_CHAMP(TypeNetEleveVLMAvant11_0_0, Ident, &TypeInfo_Cardinal),
    MK_CHAMP(TypeNetEleveVLMAvant11_0_0, Nom, &TypeInfo_ChaineCourteAnsiStockee25),
    MK_CHAMP(TypeNetEleveVLMAvant11_0_0, Prenom, &TypeInfo_ChaineCourteAnsiStockee25),
    MK_CHAMP(TypeNetEleveVLMAvant11_0_0, Prenom2, &TypeInfo_ChaineCourteAnsiStockee25),
    MK_CHAMP(TypeNetEleveVLMAvant11_0_0, Prenom3, &TypeInfo_ChaineCourteAnsiStockee25),
    MK_CHAMP(TypeNetEleveVLMAvant11_0_0, NumeroNational, &TypeInfo_ChaineCourteAnsiStockee19),
    MK_CHAMP(TypeNetEleveVLMAvant11_0_0, InfoNaissance, &TypeInfo_TypeNetInfoNaissanceVLMAvant11),
    MK_CHAMP(TypeNetEleveVLMAvant11_0_0, Adresse1, &TypeInfo_ChaineCourteAnsiStockee32),
    MK_CHAMP(TypeNetEleveVLMAvant11_0_0, Adresse2, &TypeInfo_ChaineCourteAnsiStockee32),
    MK_CHAMP(TypeNetEleveVLMAvant11_0_0, Adresse3, &TypeInfo_ChaineCourteAnsiStockee32),
    MK_CHAMP(TypeNetEleveVLMAvant11_0_0, Adresse4, &TypeInfo_ChaineCourteAnsiStockee32),
    MK_CHAMP(TypeNetEleveVLMAvant11_0_0, CodePostal, &TypeInfo_ChaineCourteAnsiStockee10),
    MK_CHAMP(TypeNetEleveVLMAvant11_0_0, Ville, &TypeInfo_ChaineCourteAnsiStockee32),
    MK_CHAMP(TypeNetEleveVLMAvant11_0_0, IdentPays, &TypeInfo_Cardinal),
    MK_CHAMP(TypeNetEleveVLMAvant11_0_0, Email, &TypeInfo_ChaineCourteAnsiStockee60),
    MK_CHAMP(TypeNetEleveVLMAvant11_0_0, TelephonePortable, &TypeInfo_TypeNetTelephonePortableVLMAvant11),
    MK_CHAMP(TypeNetEleveVLMAvant11_0_0, SMSAutorise, &TypeInfo_Boolean),
    MK_CHAMP(TypeNetEleveVLMAvant11_0_0, OptionHistoireDesArts, &TypeInfo_Boolean),
    MK_CHAMP(TypeNetEleveVLMAvant11_0_0, Remplissage1, &TypeInfo_Octets3),
    MK_CHAMP(TypeNetEleveVLMAvant11_0_0, InfoAnnees, &TypeInfo_TypeNetInfoAnneesVLMAvant11),
    MK_CHAMP(TypeNetEleveVLMAvant11_0_0, DateEntreeEtablissement, &TypeInfo_TDateTime),
    MK_CHAMP(TypeNetEleveVLMAvant11_0_0, DateSortieEtablissement, &TypeInfo_TDateTime),
    MK_CHAMP(TypeNetEleveVLMAvant11_0_0, IdentClasseAnneePrecedente, &TypeInfo_Cardinal),
    MK_CHAMP(TypeNetEleveVLMAvant11_0_0, DernierEtablissement, &TypeInfo_Cardinal),
    MK_CHAMP(TypeNetEleveVLMAvant11_0_0, IdentResponsables, &TypeInfo_Cardinal),
    MK_CHAMP(TypeNetEleveVLMAvant11_0_0, LiensDeParente, &TypeInfo_NetEleveAncienLiensDeParente),
    MK_CHAMP(TypeNetEleveVLMAvant11_0_0, InfoParents, &TypeInfo_TypeNetInfoParentsVLMAvant11),
    MK_CHAMP(TypeNetEleveVLMAvant11_0_0, NumEleveGEP, &TypeInfo_Cardinal),
    MK_CHAMP(TypeNetEleveVLMAvant11_0_0, Appel, &TypeInfo_Boolean),
    MK_CHAMP(TypeNetEleveVLMAvant11_0_0, Historique, &TypeInfo_Boolean),
    MK_CHAMP(TypeNetEleveVLMAvant11_0_0, Remplissage2, &TypeInfo_Octets2),
    MK_CHAMP(TypeNetEleveVLMAvant11_0_0, IdentExamenScolaire, &TypeInfo_Cardinal),
    MK_CHAMP(TypeNetEleveVLMAvant11_0_0, OptionLangueRegionaleA2, &TypeInfo_Boolean),
    MK_CHAMP(TypeNetEleveVLMAvant11_0_0, NiveauASSR, &TypeInfo_Byte),
    MK_CHAMP(TypeNetEleveVLMAvant11_0_0, NumeroRNE, &TypeInfo_ChaineCourteAnsiStockee8),
    MK_CHAMP(TypeNetEleveVLMAvant11_0_0, NiveauB2I, &TypeInfo_Byte),
    MK_CHAMP(TypeNetEleveVLMAvant11_0_0, Login, &TypeInfo_Octets36),
    MK_CHAMP(TypeNetEleveVLMAvant11_0_0, MotDePasse, &TypeInfo_Octets16),
    MK_CHAMP(TypeNetEleveVLMAvant11_0_0, MasquerMDP, &TypeInfo_Boolean),
    MK_CHAMP(TypeNetEleveVLMAvant11_0_0, LoginENT, &TypeInfo_Octets36),
    MK_CHAMP(TypeNetEleveVLMAvant11_0_0, RegimeHebdomadaire, &TypeInfo_TypeRegimeHebdomadaire),
    MK_CHAMP(TypeNetEleveVLMAvant11_0_0, TitulaireAFPS, &TypeInfo_Boolean),
    MK_CHAMP(TypeNetEleveVLMAvant11_0_0, Remplissage3, &TypeInfo_Octets3),
    MK_CHAMP(TypeNetEleveVLMAvant11_0_0, IdentDossierMedical, &TypeInfo_Cardinal),
    MK_CHAMP(TypeNetEleveVLMAvant11_0_0, IdentProvenance, &TypeInfo_Cardinal),
    MK_CHAMP(TypeNetEleveVLMAvant11_0_0, IdentMotifDeSortie, &TypeInfo_Cardinal),
    MK_CHAMP(TypeNetEleveVLMAvant11_0_0, AdhesionTransport, &TypeInfo_Boolean),
    MK_CHAMP(TypeNetEleveVLMAvant11_0_0, Remplissage4, &TypeInfo_Octets3),
    MK_CHAMP(TypeNetEleveVLMAvant11_0_0, IdentSconet, &TypeInfo_Cardinal));

MK_TYPEINFO_RECORD(
    TypeNetEleveTessarinVLMAvant11_0_0, MK_CHAMP(TypeNetEleveTessarinVLMAvant11_0_0, Ident, &TypeInfo_Cardinal),
    MK_CHAMP(TypeNetEleveTessarinVLMAvant11_0_0, Nom, &TypeInfo_ChaineCourteAnsiStockee25),
    MK_CHAMP(TypeNetEleveTessarinVLMAvant11_0_0, Prenom, &TypeInfo_ChaineCourteAnsiStockee25),
    MK_CHAMP(TypeNetEleveTessarinVLMAvant11_0_0, Prenom2, &TypeInfo_ChaineCourteAnsiStockee13),
    MK_CHAMP(TypeNetEleveTessarinVLMAvant11_0_0, Prenom3, &TypeInfo_ChaineCourteAnsiStockee13),
    MK_CHAMP(TypeNetEleveTessarinVLMAvant11_0_0, NumeroNational, &TypeInfo_ChaineCourteAnsiStockee15),
    MK_CHAMP(TypeNetEleveTessarinVLMAvant11_0_0, NumeroClasseAnneePrecedente, &TypeInfo_Cardinal),
    MK_CHAMP(TypeNetEleveTessarinVLMAvant11_0_0, InfoNaissance, &TypeInfo_TypeNetInfoNaissanceVLMAvant11),
    MK_CHAMP(TypeNetEleveTessarinVLMAvant11_0_0, Adresse1, &TypeInfo_ChaineCourteAnsiStockee32),
    MK_CHAMP(TypeNetEleveTessarinVLMAvant11_0_0, Adresse2, &TypeInfo_ChaineCourteAnsiStockee32),
    MK_CHAMP(TypeNetEleveTessarinVLMAvant11_0_0, Adresse3, &TypeInfo_ChaineCourteAnsiStockee32),
    MK_CHAMP(TypeNetEleveTessarinVLMAvant11_0_0, Adresse4, &TypeInfo_ChaineCourteAnsiStockee32),
    MK_CHAMP(TypeNetEleveTessarinVLMAvant11_0_0, CodePostal, &TypeInfo_ChaineCourteAnsiStockee10),
    MK_CHAMP(TypeNetEleveTessarinVLMAvant11_0_0, Ville, &TypeInfo_ChaineCourteAnsiStockee32),
    MK_CHAMP(TypeNetEleveTessarinVLMAvant11_0_0, NumeroPays, &TypeInfo_Cardinal),
    MK_CHAMP(TypeNetEleveTessarinVLMAvant11_0_0, Email, &TypeInfo_ChaineCourteAnsiStockee60),
    MK_CHAMP(TypeNetEleveTessarinVLMAvant11_0_0, TelephonePortable, &TypeInfo_TypeNetTelephonePortableVLMAvant11),
    MK_CHAMP(TypeNetEleveTessarinVLMAvant11_0_0, SMSAutorise, &TypeInfo_Boolean),
    MK_CHAMP(TypeNetEleveTessarinVLMAvant11_0_0, OptionHistoireDesArts, &TypeInfo_Boolean),
    MK_CHAMP(TypeNetEleveTessarinVLMAvant11_0_0, Remplissage1, &TypeInfo_Octets3),
    MK_CHAMP(TypeNetEleveTessarinVLMAvant11_0_0, InfoAnnees, &TypeInfo_TypeNetInfoAnneesVLMAvant11),
    MK_CHAMP(TypeNetEleveTessarinVLMAvant11_0_0, DateEntreeEtablissement, &TypeInfo_TDateTime),
    MK_CHAMP(TypeNetEleveTessarinVLMAvant11_0_0, DateSortieEtablissement, &TypeInfo_TDateTime),
    MK_CHAMP(TypeNetEleveTessarinVLMAvant11_0_0, DernierEtablissement, &TypeInfo_Cardinal),
    MK_CHAMP(TypeNetEleveTessarinVLMAvant11_0_0, Appel, &TypeInfo_Boolean),
    MK_CHAMP(TypeNetEleveTessarinVLMAvant11_0_0, Historique, &TypeInfo_Boolean),
    MK_CHAMP(TypeNetEleveTessarinVLMAvant11_0_0, Remplissage2, &TypeInfo_Octets2),
    MK_CHAMP(TypeNetEleveTessarinVLMAvant11_0_0, NumeroExamenScolaire, &TypeInfo_Cardinal),
    MK_CHAMP(TypeNetEleveTessarinVLMAvant11_0_0, OptionLangueRegionaleA2, &TypeInfo_Boolean),
    MK_CHAMP(TypeNetEleveTessarinVLMAvant11_0_0, NiveauASSR, &TypeInfo_Byte),
    MK_CHAMP(TypeNetEleveTessarinVLMAvant11_0_0, NumeroRNE, &TypeInfo_ChaineCourteAnsiStockee8),
    MK_CHAMP(TypeNetEleveTessarinVLMAvant11_0_0, NiveauB2I, &TypeInfo_Byte),
    MK_CHAMP(TypeNetEleveTessarinVLMAvant11_0_0, TitulaireAFPS, &TypeInfo_Boolean),
    MK_CHAMP(TypeNetEleveTessarinVLMAvant11_0_0, Remplissage3, &TypeInfo_Octets7));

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
