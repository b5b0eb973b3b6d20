#pragma once
// Stored form of the pupils (ELEVE, file ".ELE"). Bases from 21 hold the
// current record, written field by field; bases from 20 to below 21 hold it
// without the LiveEdu account, read only. The timetable and grades products
// below 20 kept older records (storage/people/NetTableTrv_EleveAncien.h). A pupil
// refers to about twenty other tables by IDENT; a missing row is reported
// and the pupil is still loaded. Layouts: storage/people/format-eleves.md.
// Main thread only.
#include <cstddef>
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "storage/common/ChampsStockes.h"
#include "storage/common/TailleEnregistrementStocke.h"
#include "tables/people/TableTrv_Eleve.h"

class TNetBase;

namespace NetTableTrv_Eleve {
// The translator of the pupils moved to the history while an old grades
// base is read (a TConvertisseurEleveHistorique).
inline constexpr char16_t cSeparationEleveHistorique[] = u"SeparationEleveHistoriqueVLM";
}  // namespace NetTableTrv_Eleve

// Birth information, 21 bytes.
#define MK_CHAMPS_TypeNetInfoNaissance(CHAMP)                    \
  CHAMP(TDateTime, Date, &TypeInfo_TDateTime, Main)              \
  CHAMP(uint32_t, IdentVilleNaissance, &TypeInfo_Cardinal, Main) \
  CHAMP(uint32_t, IdentPaysNat, &TypeInfo_Cardinal, Main)        \
  CHAMP(uint32_t, IdentPaysNaissance, &TypeInfo_Cardinal, Main)  \
  CHAMP(Boolean, Sexe, &TypeInfo_Boolean, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetInfoNaissance, 21);
// Schooling of the current year, 33 bytes.
#define MK_CHAMPS_TypeNetScolariteActive(CHAMP)                   \
  CHAMP(uint32_t, IdentMEF, &TypeInfo_Cardinal, Main)             \
  CHAMP(Boolean, Redoublant, &TypeInfo_Boolean, Main)             \
  CHAMP(uint32_t, IdentRegimeEleve, &TypeInfo_Cardinal, Main)     \
  CHAMP(uint32_t, IdentRegimeSortie, &TypeInfo_Cardinal, Main)    \
  CHAMP(uint32_t, IdentStatutEleve, &TypeInfo_Cardinal, Main)     \
  CHAMP(TDateTime, DateDebutScolarite, &TypeInfo_TDateTime, Main) \
  CHAMP(TDateTime, DateFinScolarite, &TypeInfo_TDateTime, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetScolariteActive, 33);

// Schooling of the previous year, 32 bytes as stored (the text counts 4).
#define MK_CHAMPS_TypeNetScolaritePrecedente(CHAMP)               \
  CHAMP(uint32_t, IdentMEF, &TypeInfo_Cardinal, Main)             \
  CHAMP(uint32_t, IdentStatutEleve, &TypeInfo_Cardinal, Main)     \
  CHAMP(TDateTime, DateDebutScolarite, &TypeInfo_TDateTime, Main) \
  CHAMP(TDateTime, DateFinScolarite, &TypeInfo_TDateTime, Main)   \
  CHAMP(uint32_t, IdentEtablissement, &TypeInfo_Cardinal, Main)   \
  CHAMP(Chaine, NomClasse, &TypeInfo_String, Main)
MK_ENREGISTREMENT_STOCKE(TypeNetScolaritePrecedente, 32);

// The fields both current records share, in their stored order. The
// attestation states are their enumeration's byte.
#define MK_CHAMPS_TypeNetEleveCommun(CHAMP)                                                          \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)                                                  \
  CHAMP(uint32_t, IdentCivilite, &TypeInfo_Cardinal, Main)                                           \
  CHAMP(Chaine, Nom, &TypeInfo_String, Copie)                                                        \
  CHAMP(Chaine, Prenom, &TypeInfo_String, Copie)                                                     \
  CHAMP(Chaine, Prenom2, &TypeInfo_String, Copie)                                                    \
  CHAMP(Chaine, Prenom3, &TypeInfo_String, Copie)                                                    \
  CHAMP(Chaine, NumeroNational, &TypeInfo_String, Copie)                                             \
  CHAMP(TypeNetInfoNaissance, InfoNaissance, &TypeInfo_TypeNetInfoNaissance, Main)                   \
  CHAMP(uint32_t, IdentCoordonnees, &TypeInfo_Cardinal, Main)                                        \
  CHAMP(TypeNetScolariteActive, ScolariteActive, &TypeInfo_TypeNetScolariteActive, Main)             \
  CHAMP(TypeNetScolaritePrecedente, ScolaritePrecedente, &TypeInfo_TypeNetScolaritePrecedente, Main) \
  CHAMP(uint32_t, IdentDefautEtablissementBase, &TypeInfo_Cardinal, Main)                            \
  CHAMP(TDateTime, DateEntreeEtablissement, &TypeInfo_TDateTime, Copie)                              \
  CHAMP(TDateTime, DateSortieEtablissement, &TypeInfo_TDateTime, Copie)                              \
  CHAMP(uint32_t, IdentDernierEtablissement, &TypeInfo_Cardinal, Main)                               \
  CHAMP(uint32_t, IdentProvenance, &TypeInfo_Cardinal, Main)                                         \
  CHAMP(uint32_t, IdentMotifDeSortie, &TypeInfo_Cardinal, Main)                                      \
  CHAMP(TypeInfoParents, InfoParents, &TypeInfo_TypeInfoParents, Copie)                              \
  CHAMP(Boolean, EstDelegue, &TypeInfo_Boolean, Copie)                                               \
  CHAMP(Boolean, AdhesionTransport, &TypeInfo_Boolean, Copie)                                        \
  CHAMP(uint32_t, IdentExamenScolaire, &TypeInfo_Cardinal, Main)                                     \
  CHAMP(Boolean, OptionHistoireDesArts, &TypeInfo_Boolean, Copie)                                    \
  CHAMP(Boolean, OptionLangueRegionaleA2, &TypeInfo_Boolean, Copie)                                  \
  CHAMP(TypeRegimeHebdomadaire, RegimeHebdomadaire, &TypeInfo_TypeRegimeHebdomadaire, Copie)         \
  CHAMP(uint32_t, IdentDossierMedical, &TypeInfo_Cardinal, Main)                                     \
  CHAMP(Boolean, Appel, &TypeInfo_Boolean, Copie)                                                    \
  CHAMP(uint32_t, IdentAuthentifiant, &TypeInfo_Cardinal, Main)                                      \
  CHAMP(uint32_t, IdentAuthentifiantENT, &TypeInfo_Cardinal, Main)                                   \
  CHAMP(uint32_t, IdentAuthentifiantCAS, &TypeInfo_Cardinal, Main)                                   \
  CHAMP(Boolean, RencontresSepareesDesResponsables, &TypeInfo_Boolean, Copie)                        \
  CHAMP(uint8_t, APER, &TypeInfo_Byte, Ecriture)                                                     \
  CHAMP(TDateTime, DateAPER, &TypeInfo_TDateTime, Copie)                                             \
  CHAMP(uint8_t, ASSR1, &TypeInfo_Byte, Ecriture)                                                    \
  CHAMP(TDateTime, DateASSR1, &TypeInfo_TDateTime, Copie)                                            \
  CHAMP(uint8_t, ASSR2, &TypeInfo_Byte, Ecriture)                                                    \
  CHAMP(TDateTime, DateASSR2, &TypeInfo_TDateTime, Copie)                                            \
  CHAMP(uint8_t, APS, &TypeInfo_Byte, Ecriture)                                                      \
  CHAMP(TDateTime, DateAPS, &TypeInfo_TDateTime, Copie)                                              \
  CHAMP(uint8_t, PSC1, &TypeInfo_Byte, Ecriture)                                                     \
  CHAMP(TDateTime, DatePSC1, &TypeInfo_TDateTime, Copie)                                             \
  CHAMP(uint32_t, IdentCompagnieAssurance, &TypeInfo_Cardinal, Main)                                 \
  CHAMP(Chaine, PoliceAssurance, &TypeInfo_String, Copie)                                            \
  CHAMP(Chaine, NomDivisionGEP, &TypeInfo_String, Copie)                                             \
  CHAMP(uint32_t, IdentEleveGEP, &TypeInfo_Cardinal, Main)                                           \
  CHAMP(uint32_t, IdentSconet, &TypeInfo_Cardinal, Copie)                                            \
  CHAMP(Chaine, NumeroDansEtablissement, &TypeInfo_String, Copie)                                    \
  CHAMP(uint32_t, IdPrv, &TypeInfo_Cardinal, Copie)                                                  \
  CHAMP(TDateTime, DateModifSconet, &TypeInfo_TDateTime, Copie)

// Current record, 270 bytes as stored (each text counts 4).
#define MK_CHAMPS_TypeNetEleve(CHAMP) \
  MK_CHAMPS_TypeNetEleveCommun(CHAMP) CHAMP(uint32_t, IdentLiveEdu, &TypeInfo_Cardinal, Main)
MK_ENREGISTREMENT_STOCKE(TypeNetEleve, 270);

// Bases from 20 to below 21: the same without the LiveEdu account, 266 bytes.
#define MK_CHAMPS_TypeNetEleveAvant21(CHAMP) MK_CHAMPS_TypeNetEleveCommun(CHAMP)
MK_ENREGISTREMENT_STOCKE(TypeNetEleveAvant21, 266);

// Every stored field has its in-memory field; references are translated
// (the exit regime and the own and ENT credentials required), an unknown
// attestation state is reported and read as ATT_NonRempli. EstExportePostBac
// and EstExtrait are not stored: reading leaves them as they were.
class TNetEleve : public TNetXiTrvType<TypeEleve, TypeNetEleve, &TypeInfo_TypeNetEleve> {
  MK_CLASSE(TNetEleve);

 public:
  using TNetXiTrvType::TNetXiTrvType;
  void ConvertirDepuisNet(const TypeNetEleve& ANet, TypeEleve& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
  void ConvertirVersNet(const TypeEleve& AArticle, TypeNetEleve& ANet, IPtr<IResultat>& AErreur, uint32_t ANumero,
                        uint8_t AGenre) override;
};

// As TNetEleve; NumeroLiveEdu is left as it was.
class TNetEleveAvant21 : public TNetXiTrvTypeAncien<TypeEleve, TypeNetEleveAvant21, &TypeInfo_TypeNetEleveAvant21> {
  MK_CLASSE(TNetEleveAvant21);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetEleveAvant21& ANet, TypeEleve& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
};

class TInstanciateurEleve {
 public:
  // ELEVE, ".ELE", stored in every version. From 21 the current record, from
  // 20 the record without LiveEdu; below 20 the timetable and grades
  // products read their older records and the other products the current
  // one. A grades base below 20 also gets the pupil-history translator
  // "SeparationEleveHistoriqueVLM". No default-row manager.
  static TNetXi* Instancier(TNetBase* ANetBase);
};
