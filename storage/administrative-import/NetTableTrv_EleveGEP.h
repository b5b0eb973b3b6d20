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
#include "storage/common/ChampsStockes.h"
#include "storage/people/NetTableTrv_Eleve.h"
#include "storage/common/TailleEnregistrementStocke.h"
#include "tables/administrative-import/TableTrv_EleveGEP.h"

class TNetBase;

// The current year, 33 bytes.
#define MK_CHAMPS_TypeNetInfoAnneeEnCoursGEP(CHAMP)               \
  CHAMP(uint32_t, IdentMEFGEP, &TypeInfo_Cardinal, Main)          \
  CHAMP(Boolean, Redoublant, &TypeInfo_Boolean, Main)             \
  CHAMP(uint32_t, IdentRegimeEleve, &TypeInfo_Cardinal, Main)     \
  CHAMP(uint32_t, IdentRegimeSortie, &TypeInfo_Cardinal, Main)    \
  CHAMP(uint32_t, IdentStatutEleve, &TypeInfo_Cardinal, Main)     \
  CHAMP(TDateTime, DateDebutScolarite, &TypeInfo_TDateTime, Main) \
  CHAMP(TDateTime, DateFinScolarite, &TypeInfo_TDateTime, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetInfoAnneeEnCoursGEP, 33);
// One year of the timetable product's records, 67 bytes.
#define MK_CHAMPS_TypeNetInfoAnneeAvantTarvik(CHAMP)              \
  CHAMP(uint32_t, IdentMEF, &TypeInfo_Cardinal, Main)             \
  CHAMP(Boolean, Redoublant, &TypeInfo_Boolean, Main)             \
  CHAMP(uint32_t, IdentRegimeEleve, &TypeInfo_Cardinal, Main)     \
  CHAMP(uint32_t, IdentRegimeSortie, &TypeInfo_Cardinal, Main)    \
  CHAMP(uint32_t, IdentStatutEleve, &TypeInfo_Cardinal, Main)     \
  CHAMP(TDateTime, DateDebutScolarite, &TypeInfo_TDateTime, Main) \
  CHAMP(TDateTime, DateFinScolarite, &TypeInfo_TDateTime, Main)   \
  CHAMP(TypeChaineCourte16, NomClasse, &TypeInfo_TypeChaineCourte16, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetInfoAnneeAvantTarvik, 67);
using TypeNetInfosAnneesAvantTarvik = TypeNetInfoAnneeAvantTarvik[2];
inline constexpr TTypeInfo TypeInfo_TypeNetInfosAnneesAvantTarvik = TypeInfoTableauStatique<TypeNetInfosAnneesAvantTarvik>(
    u"array[0..1] of TypeNetInfoAnneeAvantTarvik", &TypeInfo_TypeNetInfoAnneeAvantTarvik, nullptr);

// The previous year, 12 bytes as stored (the text counts 4).
#define MK_CHAMPS_TypeNetInfoAnneePrecedenteGEP(CHAMP)   \
  CHAMP(uint32_t, IdentMEFGEP, &TypeInfo_Cardinal, Main) \
  CHAMP(Chaine, NomClasse, &TypeInfo_String, Main)       \
  CHAMP(uint32_t, IdentEtablissement, &TypeInfo_Cardinal, Main)
MK_ENREGISTREMENT_STOCKE(TypeNetInfoAnneePrecedenteGEP, 12);

// Current record, 131 bytes as stored.
#define MK_CHAMPS_TypeNetEleveGEP(CHAMP)                                                                   \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)                                                        \
  CHAMP(Chaine, Nom, &TypeInfo_String, Copie)                                                              \
  CHAMP(Chaine, Prenom, &TypeInfo_String, Copie)                                                           \
  CHAMP(Chaine, Prenom2, &TypeInfo_String, Copie)                                                          \
  CHAMP(Chaine, Prenom3, &TypeInfo_String, Copie)                                                          \
  CHAMP(Chaine, NumeroDansEtablissement, &TypeInfo_String, Copie)                                          \
  CHAMP(Chaine, NumeroNational, &TypeInfo_String, Copie)                                                   \
  CHAMP(TypeNetInfoNaissance, InfoNaissance, &TypeInfo_TypeNetInfoNaissance, Main)                         \
  CHAMP(TypeNetInfoAnneeEnCoursGEP, InfoAnneeEnCours, &TypeInfo_TypeNetInfoAnneeEnCoursGEP, Main)          \
  CHAMP(TypeNetInfoAnneePrecedenteGEP, InfoAnneePrecedente, &TypeInfo_TypeNetInfoAnneePrecedenteGEP, Main) \
  CHAMP(uint32_t, IdentDivision, &TypeInfo_Cardinal, Main)                                                 \
  CHAMP(uint32_t, IdentProvenance, &TypeInfo_Cardinal, Main)                                               \
  CHAMP(uint32_t, IdentMotifDeSortie, &TypeInfo_Cardinal, Main)                                            \
  CHAMP(TDateTime, DateSortieEtablissement, &TypeInfo_TDateTime, Copie)                                    \
  CHAMP(Boolean, AdhesionTransport, &TypeInfo_Boolean, Copie)                                              \
  CHAMP(uint32_t, IdPrv, &TypeInfo_Cardinal, Copie)                                                        \
  CHAMP(uint32_t, IdentEtablissementBase, &TypeInfo_Cardinal, Main)                                        \
  CHAMP(TDateTime, DateModifSconet, &TypeInfo_TDateTime, Copie)
MK_ENREGISTREMENT_STOCKE(TypeNetEleveGEP, 131);

// Timetable product from 16 to below 20, 899 packed bytes.
#define MK_CHAMPS_TypeNetEleveGEPQELAvantTarvik(CHAMP)                                             \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Main)                                                 \
  CHAMP(TypeChaineCourte25, Nom, &TypeInfo_TypeChaineCourte25, Main)                               \
  CHAMP(TypeChaineCourte25, Prenom, &TypeInfo_TypeChaineCourte25, Main)                            \
  CHAMP(TypeChaineCourte25, Prenom2, &TypeInfo_TypeChaineCourte25, Main)                           \
  CHAMP(TypeChaineCourte25, Prenom3, &TypeInfo_TypeChaineCourte25, Main)                           \
  CHAMP(TypeChaineCourte11, NumeroDansEtablissement, &TypeInfo_TypeChaineCourte11, Main)           \
  CHAMP(TypeChaineCourte16, NumeroNational, &TypeInfo_TypeChaineCourte16, Main)                    \
  CHAMP(TypeNetInfoNaissance, InfoNaissance, &TypeInfo_TypeNetInfoNaissance, Main)                 \
  CHAMP(TypeNetInfosAnneesAvantTarvik, InfosAnnees, &TypeInfo_TypeNetInfosAnneesAvantTarvik, Main) \
  CHAMP(uint32_t, IdentDivision, &TypeInfo_Cardinal, Main)                                         \
  CHAMP(TypeChaineCourte20, Telephone, &TypeInfo_TypeChaineCourte20, Main)                         \
  CHAMP(Boolean, AvecSMS, &TypeInfo_Boolean, Main)                                                 \
  CHAMP(TypeChaineCourte32, Adresse1, &TypeInfo_TypeChaineCourte32, Main)                          \
  CHAMP(TypeChaineCourte32, Adresse2, &TypeInfo_TypeChaineCourte32, Main)                          \
  CHAMP(TypeChaineCourte32, Adresse3, &TypeInfo_TypeChaineCourte32, Main)                          \
  CHAMP(TypeChaineCourte32, Adresse4, &TypeInfo_TypeChaineCourte32, Main)                          \
  CHAMP(TypeChaineCourte5, CodePostal, &TypeInfo_TypeChaineCourte5, Main)                          \
  CHAMP(uint32_t, IdentVille, &TypeInfo_Cardinal, Main)                                            \
  CHAMP(uint32_t, IdentPays, &TypeInfo_Cardinal, Main)                                             \
  CHAMP(uint32_t, IdentProvenance, &TypeInfo_Cardinal, Main)                                       \
  CHAMP(uint32_t, IdentMotifDeSortie, &TypeInfo_Cardinal, Main)                                    \
  CHAMP(TypeChaineCourte60, EMail, &TypeInfo_TypeChaineCourte60, Main)                             \
  CHAMP(TDateTime, DateSortieEtablissement, &TypeInfo_TDateTime, Main)                             \
  CHAMP(Boolean, AdhesionTransport, &TypeInfo_Boolean, Main)                                       \
  CHAMP(uint32_t, IdPrv, &TypeInfo_Cardinal, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetEleveGEPQELAvantTarvik, 899);
// Timetable product below 16, 903 packed bytes: the guardians' reference
// after the number in the establishment.
#define MK_CHAMPS_TypeNetEleveGEPQELAvant1600(CHAMP)                                               \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Main)                                                 \
  CHAMP(TypeChaineCourte25, Nom, &TypeInfo_TypeChaineCourte25, Main)                               \
  CHAMP(TypeChaineCourte25, Prenom, &TypeInfo_TypeChaineCourte25, Main)                            \
  CHAMP(TypeChaineCourte25, Prenom2, &TypeInfo_TypeChaineCourte25, Main)                           \
  CHAMP(TypeChaineCourte25, Prenom3, &TypeInfo_TypeChaineCourte25, Main)                           \
  CHAMP(TypeChaineCourte11, NumeroDansEtablissement, &TypeInfo_TypeChaineCourte11, Main)           \
  CHAMP(uint32_t, IdentResponsablesEleveGEP, &TypeInfo_Cardinal, Main)                             \
  CHAMP(TypeChaineCourte16, NumeroNational, &TypeInfo_TypeChaineCourte16, Main)                    \
  CHAMP(TypeNetInfoNaissance, InfoNaissance, &TypeInfo_TypeNetInfoNaissance, Main)                 \
  CHAMP(TypeNetInfosAnneesAvantTarvik, InfosAnnees, &TypeInfo_TypeNetInfosAnneesAvantTarvik, Main) \
  CHAMP(uint32_t, IdentDivision, &TypeInfo_Cardinal, Main)                                         \
  CHAMP(TypeChaineCourte20, Telephone, &TypeInfo_TypeChaineCourte20, Main)                         \
  CHAMP(Boolean, AvecSMS, &TypeInfo_Boolean, Main)                                                 \
  CHAMP(TypeChaineCourte32, Adresse1, &TypeInfo_TypeChaineCourte32, Main)                          \
  CHAMP(TypeChaineCourte32, Adresse2, &TypeInfo_TypeChaineCourte32, Main)                          \
  CHAMP(TypeChaineCourte32, Adresse3, &TypeInfo_TypeChaineCourte32, Main)                          \
  CHAMP(TypeChaineCourte32, Adresse4, &TypeInfo_TypeChaineCourte32, Main)                          \
  CHAMP(TypeChaineCourte5, CodePostal, &TypeInfo_TypeChaineCourte5, Main)                          \
  CHAMP(uint32_t, IdentVille, &TypeInfo_Cardinal, Main)                                            \
  CHAMP(uint32_t, IdentPays, &TypeInfo_Cardinal, Main)                                             \
  CHAMP(uint32_t, IdentProvenance, &TypeInfo_Cardinal, Main)                                       \
  CHAMP(uint32_t, IdentMotifDeSortie, &TypeInfo_Cardinal, Main)                                    \
  CHAMP(TypeChaineCourte60, EMail, &TypeInfo_TypeChaineCourte60, Main)                             \
  CHAMP(TDateTime, DateSortieEtablissement, &TypeInfo_TDateTime, Main)                             \
  CHAMP(Boolean, AdhesionTransport, &TypeInfo_Boolean, Main)                                       \
  CHAMP(uint32_t, IdPrv, &TypeInfo_Cardinal, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetEleveGEPQELAvant1600, 903);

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
