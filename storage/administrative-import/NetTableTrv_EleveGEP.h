#pragma once
// Stored form of the pupils as the administration's import describes them
// (ELEVEGEP, in the base's main file). The current record is written field
// by field; the timetable product below 20 kept fixed-length strings,
// contact details and both years in one array, and below 16 one more
// reference to the pupil's guardians; those forms are read only, without
// the contact details.
// Layouts and examples: storage/administrative-import/format-eleves-gep-historique.md.
// Main thread only.
#include <cstddef>
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "foundation/ChaineCourte.h"
#include "storage/people/NetTableTrv_Eleve.h"
#include "storage/common/TailleEnregistrementStocke.h"
#include "tables/administrative-import/TableTrv_EleveGEP.h"

class TNetBase;

#pragma pack(push, 1)
// The current year, 33 bytes.
struct TypeNetInfoAnneeEnCoursGEP {
  uint32_t IdentMEFGEP;
  Boolean Redoublant;
  uint32_t IdentRegimeEleve;
  uint32_t IdentRegimeSortie;
  uint32_t IdentStatutEleve;
  TDateTime DateDebutScolarite;
  TDateTime DateFinScolarite;
};
// One year of the timetable product's records, 67 bytes.
struct TypeNetInfoAnneeAvantTarvik {
  uint32_t IdentMEF;
  Boolean Redoublant;
  uint32_t IdentRegimeEleve;
  uint32_t IdentRegimeSortie;
  uint32_t IdentStatutEleve;
  TDateTime DateDebutScolarite;
  TDateTime DateFinScolarite;
  TypeChaineCourte16 NomClasse;
};
#pragma pack(pop)
static_assert(sizeof(TypeNetInfoAnneeEnCoursGEP) == 33 && offsetof(TypeNetInfoAnneeEnCoursGEP, Redoublant) == 4 &&
              offsetof(TypeNetInfoAnneeEnCoursGEP, IdentRegimeEleve) == 5 &&
              offsetof(TypeNetInfoAnneeEnCoursGEP, IdentRegimeSortie) == 9 &&
              offsetof(TypeNetInfoAnneeEnCoursGEP, IdentStatutEleve) == 13 &&
              offsetof(TypeNetInfoAnneeEnCoursGEP, DateDebutScolarite) == 17 &&
              offsetof(TypeNetInfoAnneeEnCoursGEP, DateFinScolarite) == 25);
static_assert(sizeof(TypeNetInfoAnneeAvantTarvik) == 67 && offsetof(TypeNetInfoAnneeAvantTarvik, NomClasse) == 33);
MK_TYPEINFO_RECORD(TypeNetInfoAnneeEnCoursGEP, MK_CHAMP(TypeNetInfoAnneeEnCoursGEP, IdentMEFGEP, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetInfoAnneeEnCoursGEP, Redoublant, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetInfoAnneeEnCoursGEP, IdentRegimeEleve, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetInfoAnneeEnCoursGEP, IdentRegimeSortie, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetInfoAnneeEnCoursGEP, IdentStatutEleve, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetInfoAnneeEnCoursGEP, DateDebutScolarite, &TypeInfo_TDateTime),
                   MK_CHAMP(TypeNetInfoAnneeEnCoursGEP, DateFinScolarite, &TypeInfo_TDateTime));
MK_TYPEINFO_RECORD(TypeNetInfoAnneeAvantTarvik, MK_CHAMP(TypeNetInfoAnneeAvantTarvik, IdentMEF, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetInfoAnneeAvantTarvik, Redoublant, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetInfoAnneeAvantTarvik, IdentRegimeEleve, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetInfoAnneeAvantTarvik, IdentRegimeSortie, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetInfoAnneeAvantTarvik, IdentStatutEleve, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetInfoAnneeAvantTarvik, DateDebutScolarite, &TypeInfo_TDateTime),
                   MK_CHAMP(TypeNetInfoAnneeAvantTarvik, DateFinScolarite, &TypeInfo_TDateTime),
                   MK_CHAMP(TypeNetInfoAnneeAvantTarvik, NomClasse, &TypeInfo_TypeChaineCourte16));
using TypeNetInfosAnneesAvantTarvik = TypeNetInfoAnneeAvantTarvik[2];
inline constexpr TTypeInfo TypeInfo_TypeNetInfosAnneesAvantTarvik = TypeInfoTableauStatique<TypeNetInfosAnneesAvantTarvik>(
    u"array[0..1] of TypeNetInfoAnneeAvantTarvik", &TypeInfo_TypeNetInfoAnneeAvantTarvik, nullptr);

// The previous year, 12 bytes as stored (the text counts 4).
struct TypeNetInfoAnneePrecedenteGEP {
  uint32_t IdentMEFGEP;
  Chaine NomClasse;
  uint32_t IdentEtablissement;
};
MK_TYPEINFO_RECORD(TypeNetInfoAnneePrecedenteGEP,
                   MK_CHAMP(TypeNetInfoAnneePrecedenteGEP, IdentMEFGEP, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetInfoAnneePrecedenteGEP, NomClasse, &TypeInfo_String),
                   MK_CHAMP(TypeNetInfoAnneePrecedenteGEP, IdentEtablissement, &TypeInfo_Cardinal));
static_assert(TailleEnregistrementStocke(TypeInfo_TypeNetInfoAnneePrecedenteGEP) == 12);

// Current record, 131 bytes as stored.
struct TypeNetEleveGEP {
  uint32_t Ident;
  Chaine Nom;
  Chaine Prenom;
  Chaine Prenom2;
  Chaine Prenom3;
  Chaine NumeroDansEtablissement;
  Chaine NumeroNational;
  TypeNetInfoNaissance InfoNaissance;
  TypeNetInfoAnneeEnCoursGEP InfoAnneeEnCours;
  TypeNetInfoAnneePrecedenteGEP InfoAnneePrecedente;
  uint32_t IdentDivision;
  uint32_t IdentProvenance;
  uint32_t IdentMotifDeSortie;
  TDateTime DateSortieEtablissement;
  Boolean AdhesionTransport;
  uint32_t IdPrv;
  uint32_t IdentEtablissementBase;
  TDateTime DateModifSconet;
};
MK_TYPEINFO_RECORD(TypeNetEleveGEP, MK_CHAMP(TypeNetEleveGEP, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetEleveGEP, Nom, &TypeInfo_String), MK_CHAMP(TypeNetEleveGEP, Prenom, &TypeInfo_String),
                   MK_CHAMP(TypeNetEleveGEP, Prenom2, &TypeInfo_String),
                   MK_CHAMP(TypeNetEleveGEP, Prenom3, &TypeInfo_String),
                   MK_CHAMP(TypeNetEleveGEP, NumeroDansEtablissement, &TypeInfo_String),
                   MK_CHAMP(TypeNetEleveGEP, NumeroNational, &TypeInfo_String),
                   MK_CHAMP(TypeNetEleveGEP, InfoNaissance, &TypeInfo_TypeNetInfoNaissance),
                   MK_CHAMP(TypeNetEleveGEP, InfoAnneeEnCours, &TypeInfo_TypeNetInfoAnneeEnCoursGEP),
                   MK_CHAMP(TypeNetEleveGEP, InfoAnneePrecedente, &TypeInfo_TypeNetInfoAnneePrecedenteGEP),
                   MK_CHAMP(TypeNetEleveGEP, IdentDivision, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetEleveGEP, IdentProvenance, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetEleveGEP, IdentMotifDeSortie, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetEleveGEP, DateSortieEtablissement, &TypeInfo_TDateTime),
                   MK_CHAMP(TypeNetEleveGEP, AdhesionTransport, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetEleveGEP, IdPrv, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetEleveGEP, IdentEtablissementBase, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetEleveGEP, DateModifSconet, &TypeInfo_TDateTime));
static_assert(TailleEnregistrementStocke(TypeInfo_TypeNetEleveGEP) == 131);

#pragma pack(push, 1)
// Timetable product from 16 to below 20, 899 packed bytes.
struct TypeNetEleveGEPQELAvantTarvik {
  uint32_t Ident;
  TypeChaineCourte25 Nom;
  TypeChaineCourte25 Prenom;
  TypeChaineCourte25 Prenom2;
  TypeChaineCourte25 Prenom3;
  TypeChaineCourte11 NumeroDansEtablissement;
  TypeChaineCourte16 NumeroNational;
  TypeNetInfoNaissance InfoNaissance;
  TypeNetInfosAnneesAvantTarvik InfosAnnees;
  uint32_t IdentDivision;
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
  TypeChaineCourte60 EMail;
  TDateTime DateSortieEtablissement;
  Boolean AdhesionTransport;
  uint32_t IdPrv;
};
// Timetable product below 16, 903 packed bytes: the guardians' reference
// after the number in the establishment.
struct TypeNetEleveGEPQELAvant1600 {
  uint32_t Ident;
  TypeChaineCourte25 Nom;
  TypeChaineCourte25 Prenom;
  TypeChaineCourte25 Prenom2;
  TypeChaineCourte25 Prenom3;
  TypeChaineCourte11 NumeroDansEtablissement;
  uint32_t IdentResponsablesEleveGEP;
  TypeChaineCourte16 NumeroNational;
  TypeNetInfoNaissance InfoNaissance;
  TypeNetInfosAnneesAvantTarvik InfosAnnees;
  uint32_t IdentDivision;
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
  TypeChaineCourte60 EMail;
  TDateTime DateSortieEtablissement;
  Boolean AdhesionTransport;
  uint32_t IdPrv;
};
#pragma pack(pop)
static_assert(sizeof(TypeNetEleveGEPQELAvantTarvik) == 899 &&
              offsetof(TypeNetEleveGEPQELAvantTarvik, Prenom) == 56 &&
              offsetof(TypeNetEleveGEPQELAvantTarvik, NumeroDansEtablissement) == 212 &&
              offsetof(TypeNetEleveGEPQELAvantTarvik, NumeroNational) == 236 &&
              offsetof(TypeNetEleveGEPQELAvantTarvik, InfoNaissance) == 270 &&
              offsetof(TypeNetEleveGEPQELAvantTarvik, InfosAnnees) == 291 &&
              offsetof(TypeNetEleveGEPQELAvantTarvik, IdentDivision) == 425 &&
              offsetof(TypeNetEleveGEPQELAvantTarvik, Telephone) == 429 &&
              offsetof(TypeNetEleveGEPQELAvantTarvik, AvecSMS) == 471 &&
              offsetof(TypeNetEleveGEPQELAvantTarvik, Adresse1) == 472 &&
              offsetof(TypeNetEleveGEPQELAvantTarvik, CodePostal) == 736 &&
              offsetof(TypeNetEleveGEPQELAvantTarvik, IdentVille) == 748 &&
              offsetof(TypeNetEleveGEPQELAvantTarvik, IdentProvenance) == 756 &&
              offsetof(TypeNetEleveGEPQELAvantTarvik, IdentMotifDeSortie) == 760 &&
              offsetof(TypeNetEleveGEPQELAvantTarvik, EMail) == 764 &&
              offsetof(TypeNetEleveGEPQELAvantTarvik, DateSortieEtablissement) == 886 &&
              offsetof(TypeNetEleveGEPQELAvantTarvik, AdhesionTransport) == 894 &&
              offsetof(TypeNetEleveGEPQELAvantTarvik, IdPrv) == 895);
static_assert(sizeof(TypeNetEleveGEPQELAvant1600) == 903 &&
              offsetof(TypeNetEleveGEPQELAvant1600, IdentResponsablesEleveGEP) == 236 &&
              offsetof(TypeNetEleveGEPQELAvant1600, NumeroNational) == 240 &&
              offsetof(TypeNetEleveGEPQELAvant1600, InfoNaissance) == 274 &&
              offsetof(TypeNetEleveGEPQELAvant1600, InfosAnnees) == 295 &&
              offsetof(TypeNetEleveGEPQELAvant1600, IdentDivision) == 429 &&
              offsetof(TypeNetEleveGEPQELAvant1600, Telephone) == 433 &&
              offsetof(TypeNetEleveGEPQELAvant1600, IdentProvenance) == 760 &&
              offsetof(TypeNetEleveGEPQELAvant1600, IdentMotifDeSortie) == 764 &&
              offsetof(TypeNetEleveGEPQELAvant1600, EMail) == 768 &&
              offsetof(TypeNetEleveGEPQELAvant1600, DateSortieEtablissement) == 890 &&
              offsetof(TypeNetEleveGEPQELAvant1600, AdhesionTransport) == 898 &&
              offsetof(TypeNetEleveGEPQELAvant1600, IdPrv) == 899);
MK_TYPEINFO_RECORD(TypeNetEleveGEPQELAvantTarvik,
                   MK_CHAMP(TypeNetEleveGEPQELAvantTarvik, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetEleveGEPQELAvantTarvik, Nom, &TypeInfo_TypeChaineCourte25),
                   MK_CHAMP(TypeNetEleveGEPQELAvantTarvik, Prenom, &TypeInfo_TypeChaineCourte25),
                   MK_CHAMP(TypeNetEleveGEPQELAvantTarvik, Prenom2, &TypeInfo_TypeChaineCourte25),
                   MK_CHAMP(TypeNetEleveGEPQELAvantTarvik, Prenom3, &TypeInfo_TypeChaineCourte25),
                   MK_CHAMP(TypeNetEleveGEPQELAvantTarvik, NumeroDansEtablissement, &TypeInfo_TypeChaineCourte11),
                   MK_CHAMP(TypeNetEleveGEPQELAvantTarvik, NumeroNational, &TypeInfo_TypeChaineCourte16),
                   MK_CHAMP(TypeNetEleveGEPQELAvantTarvik, InfoNaissance, &TypeInfo_TypeNetInfoNaissance),
                   MK_CHAMP(TypeNetEleveGEPQELAvantTarvik, InfosAnnees, &TypeInfo_TypeNetInfosAnneesAvantTarvik),
                   MK_CHAMP(TypeNetEleveGEPQELAvantTarvik, IdentDivision, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetEleveGEPQELAvantTarvik, Telephone, &TypeInfo_TypeChaineCourte20),
                   MK_CHAMP(TypeNetEleveGEPQELAvantTarvik, AvecSMS, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetEleveGEPQELAvantTarvik, Adresse1, &TypeInfo_TypeChaineCourte32),
                   MK_CHAMP(TypeNetEleveGEPQELAvantTarvik, Adresse2, &TypeInfo_TypeChaineCourte32),
                   MK_CHAMP(TypeNetEleveGEPQELAvantTarvik, Adresse3, &TypeInfo_TypeChaineCourte32),
                   MK_CHAMP(TypeNetEleveGEPQELAvantTarvik, Adresse4, &TypeInfo_TypeChaineCourte32),
                   MK_CHAMP(TypeNetEleveGEPQELAvantTarvik, CodePostal, &TypeInfo_TypeChaineCourte5),
                   MK_CHAMP(TypeNetEleveGEPQELAvantTarvik, IdentVille, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetEleveGEPQELAvantTarvik, IdentPays, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetEleveGEPQELAvantTarvik, IdentProvenance, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetEleveGEPQELAvantTarvik, IdentMotifDeSortie, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetEleveGEPQELAvantTarvik, EMail, &TypeInfo_TypeChaineCourte60),
                   MK_CHAMP(TypeNetEleveGEPQELAvantTarvik, DateSortieEtablissement, &TypeInfo_TDateTime),
                   MK_CHAMP(TypeNetEleveGEPQELAvantTarvik, AdhesionTransport, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetEleveGEPQELAvantTarvik, IdPrv, &TypeInfo_Cardinal));
MK_TYPEINFO_RECORD(TypeNetEleveGEPQELAvant1600,
                   MK_CHAMP(TypeNetEleveGEPQELAvant1600, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetEleveGEPQELAvant1600, Nom, &TypeInfo_TypeChaineCourte25),
                   MK_CHAMP(TypeNetEleveGEPQELAvant1600, Prenom, &TypeInfo_TypeChaineCourte25),
                   MK_CHAMP(TypeNetEleveGEPQELAvant1600, Prenom2, &TypeInfo_TypeChaineCourte25),
                   MK_CHAMP(TypeNetEleveGEPQELAvant1600, Prenom3, &TypeInfo_TypeChaineCourte25),
                   MK_CHAMP(TypeNetEleveGEPQELAvant1600, NumeroDansEtablissement, &TypeInfo_TypeChaineCourte11),
                   MK_CHAMP(TypeNetEleveGEPQELAvant1600, IdentResponsablesEleveGEP, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetEleveGEPQELAvant1600, NumeroNational, &TypeInfo_TypeChaineCourte16),
                   MK_CHAMP(TypeNetEleveGEPQELAvant1600, InfoNaissance, &TypeInfo_TypeNetInfoNaissance),
                   MK_CHAMP(TypeNetEleveGEPQELAvant1600, InfosAnnees, &TypeInfo_TypeNetInfosAnneesAvantTarvik),
                   MK_CHAMP(TypeNetEleveGEPQELAvant1600, IdentDivision, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetEleveGEPQELAvant1600, Telephone, &TypeInfo_TypeChaineCourte20),
                   MK_CHAMP(TypeNetEleveGEPQELAvant1600, AvecSMS, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetEleveGEPQELAvant1600, Adresse1, &TypeInfo_TypeChaineCourte32),
                   MK_CHAMP(TypeNetEleveGEPQELAvant1600, Adresse2, &TypeInfo_TypeChaineCourte32),
                   MK_CHAMP(TypeNetEleveGEPQELAvant1600, Adresse3, &TypeInfo_TypeChaineCourte32),
                   MK_CHAMP(TypeNetEleveGEPQELAvant1600, Adresse4, &TypeInfo_TypeChaineCourte32),
                   MK_CHAMP(TypeNetEleveGEPQELAvant1600, CodePostal, &TypeInfo_TypeChaineCourte5),
                   MK_CHAMP(TypeNetEleveGEPQELAvant1600, IdentVille, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetEleveGEPQELAvant1600, IdentPays, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetEleveGEPQELAvant1600, IdentProvenance, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetEleveGEPQELAvant1600, IdentMotifDeSortie, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetEleveGEPQELAvant1600, EMail, &TypeInfo_TypeChaineCourte60),
                   MK_CHAMP(TypeNetEleveGEPQELAvant1600, DateSortieEtablissement, &TypeInfo_TDateTime),
                   MK_CHAMP(TypeNetEleveGEPQELAvant1600, AdhesionTransport, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetEleveGEPQELAvant1600, IdPrv, &TypeInfo_Cardinal));

// Both ways; the references of the table below, the exit regime and the
// base establishment required.
class TNetEleveGEP : public TNetXiTrvType<TypeEleveGEP, TypeNetEleveGEP, &TypeInfo_TypeNetEleveGEP> {
  MK_CLASSE(TNetEleveGEP);

 public:
  using TNetXiTrvType::TNetXiTrvType;
  void ConvertirDepuisNet(const TypeNetEleveGEP& ANet, TypeEleveGEP& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
  void ConvertirVersNet(const TypeEleveGEP& AArticle, TypeNetEleveGEP& ANet, IPtr<IResultat>& AErreur,
                        uint32_t ANumero, uint8_t AGenre) override;
};

// The timetable product's forms: the empty exit regime, the previous
// year's class name and training module, the base establishment of the
// division (or the principal one); contact details are not read.
class TNetEleveGEPQELAvantTarvik
    : public TNetXiTrvTypeAncien<TypeEleveGEP, TypeNetEleveGEPQELAvantTarvik, &TypeInfo_TypeNetEleveGEPQELAvantTarvik> {
  MK_CLASSE(TNetEleveGEPQELAvantTarvik);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetEleveGEPQELAvantTarvik& ANet, TypeEleveGEP& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
};

// As from 16; the pupil regime is required, and the regime without label
// reads as none.
class TNetEleveGEPQELAvant1600
    : public TNetXiTrvTypeAncien<TypeEleveGEP, TypeNetEleveGEPQELAvant1600, &TypeInfo_TypeNetEleveGEPQELAvant1600> {
  MK_CLASSE(TNetEleveGEPQELAvant1600);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetEleveGEPQELAvant1600& ANet, TypeEleveGEP& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
};

class TInstanciateurEleveGEP {
 public:
  // In the main file; stored from 20.0.0.0 in the integrated base and the
  // grades product, in every version of the timetable product.
  static TNetXi* Instancier(TNetBase* ANetBase);
};
