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
#include "storage/common/TailleEnregistrementStocke.h"
#include "tables/people/TableTrv_Eleve.h"

class TNetBase;

namespace NetTableTrv_Eleve {
// The translator of the pupils moved to the history while an old grades
// base is read (a TConvertisseurEleveHistorique).
inline constexpr char16_t cSeparationEleveHistorique[] = u"SeparationEleveHistoriqueVLM";
}  // namespace NetTableTrv_Eleve

#pragma pack(push, 1)
// Birth information, 21 bytes.
struct TypeNetInfoNaissance {
  TDateTime Date;
  uint32_t IdentVilleNaissance;
  uint32_t IdentPaysNat;
  uint32_t IdentPaysNaissance;
  Boolean Sexe;
};
// Schooling of the current year, 33 bytes.
struct TypeNetScolariteActive {
  uint32_t IdentMEF;
  Boolean Redoublant;
  uint32_t IdentRegimeEleve;
  uint32_t IdentRegimeSortie;
  uint32_t IdentStatutEleve;
  TDateTime DateDebutScolarite;
  TDateTime DateFinScolarite;
};
#pragma pack(pop)
static_assert(sizeof(TypeNetInfoNaissance) == 21 && offsetof(TypeNetInfoNaissance, IdentVilleNaissance) == 8 &&
              offsetof(TypeNetInfoNaissance, IdentPaysNat) == 12 &&
              offsetof(TypeNetInfoNaissance, IdentPaysNaissance) == 16 && offsetof(TypeNetInfoNaissance, Sexe) == 20);
static_assert(sizeof(TypeNetScolariteActive) == 33 && offsetof(TypeNetScolariteActive, Redoublant) == 4 &&
              offsetof(TypeNetScolariteActive, IdentRegimeEleve) == 5 &&
              offsetof(TypeNetScolariteActive, IdentRegimeSortie) == 9 &&
              offsetof(TypeNetScolariteActive, IdentStatutEleve) == 13 &&
              offsetof(TypeNetScolariteActive, DateDebutScolarite) == 17 &&
              offsetof(TypeNetScolariteActive, DateFinScolarite) == 25);
MK_TYPEINFO_RECORD(TypeNetInfoNaissance, MK_CHAMP(TypeNetInfoNaissance, Date, &TypeInfo_TDateTime),
                   MK_CHAMP(TypeNetInfoNaissance, IdentVilleNaissance, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetInfoNaissance, IdentPaysNat, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetInfoNaissance, IdentPaysNaissance, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetInfoNaissance, Sexe, &TypeInfo_Boolean));
MK_TYPEINFO_RECORD(TypeNetScolariteActive, MK_CHAMP(TypeNetScolariteActive, IdentMEF, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetScolariteActive, Redoublant, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetScolariteActive, IdentRegimeEleve, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetScolariteActive, IdentRegimeSortie, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetScolariteActive, IdentStatutEleve, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetScolariteActive, DateDebutScolarite, &TypeInfo_TDateTime),
                   MK_CHAMP(TypeNetScolariteActive, DateFinScolarite, &TypeInfo_TDateTime));

// Schooling of the previous year, 32 bytes as stored (the text counts 4).
struct TypeNetScolaritePrecedente {
  uint32_t IdentMEF;
  uint32_t IdentStatutEleve;
  TDateTime DateDebutScolarite;
  TDateTime DateFinScolarite;
  uint32_t IdentEtablissement;
  Chaine NomClasse;
};
MK_TYPEINFO_RECORD(TypeNetScolaritePrecedente, MK_CHAMP(TypeNetScolaritePrecedente, IdentMEF, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetScolaritePrecedente, IdentStatutEleve, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetScolaritePrecedente, DateDebutScolarite, &TypeInfo_TDateTime),
                   MK_CHAMP(TypeNetScolaritePrecedente, DateFinScolarite, &TypeInfo_TDateTime),
                   MK_CHAMP(TypeNetScolaritePrecedente, IdentEtablissement, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetScolaritePrecedente, NomClasse, &TypeInfo_String));
static_assert(TailleEnregistrementStocke(TypeInfo_TypeNetScolaritePrecedente) == 32);

// The fields both current records share, in their stored order. The
// attestation states are their enumeration's byte.
#define MK_NET_ELEVE_CHAMPS                    \
  uint32_t Ident;                              \
  uint32_t IdentCivilite;                      \
  Chaine Nom;                                  \
  Chaine Prenom;                               \
  Chaine Prenom2;                              \
  Chaine Prenom3;                              \
  Chaine NumeroNational;                       \
  TypeNetInfoNaissance InfoNaissance;          \
  uint32_t IdentCoordonnees;                   \
  TypeNetScolariteActive ScolariteActive;      \
  TypeNetScolaritePrecedente ScolaritePrecedente; \
  uint32_t IdentDefautEtablissementBase;       \
  TDateTime DateEntreeEtablissement;           \
  TDateTime DateSortieEtablissement;           \
  uint32_t IdentDernierEtablissement;          \
  uint32_t IdentProvenance;                    \
  uint32_t IdentMotifDeSortie;                 \
  TypeInfoParents InfoParents;                 \
  Boolean EstDelegue;                          \
  Boolean AdhesionTransport;                   \
  uint32_t IdentExamenScolaire;                \
  Boolean OptionHistoireDesArts;               \
  Boolean OptionLangueRegionaleA2;             \
  TypeRegimeHebdomadaire RegimeHebdomadaire;   \
  uint32_t IdentDossierMedical;                \
  Boolean Appel;                               \
  uint32_t IdentAuthentifiant;                 \
  uint32_t IdentAuthentifiantENT;              \
  uint32_t IdentAuthentifiantCAS;              \
  Boolean RencontresSepareesDesResponsables;   \
  uint8_t APER;                                \
  TDateTime DateAPER;                          \
  uint8_t ASSR1;                               \
  TDateTime DateASSR1;                         \
  uint8_t ASSR2;                               \
  TDateTime DateASSR2;                         \
  uint8_t APS;                                 \
  TDateTime DateAPS;                           \
  uint8_t PSC1;                                \
  TDateTime DatePSC1;                          \
  uint32_t IdentCompagnieAssurance;            \
  Chaine PoliceAssurance;                      \
  Chaine NomDivisionGEP;                       \
  uint32_t IdentEleveGEP;                      \
  uint32_t IdentSconet;                        \
  Chaine NumeroDansEtablissement;              \
  uint32_t IdPrv;                              \
  TDateTime DateModifSconet

#define MK_NET_ELEVE_TYPEINFO(T)                                                                                   \
  MK_CHAMP(T, Ident, &TypeInfo_Cardinal), MK_CHAMP(T, IdentCivilite, &TypeInfo_Cardinal),                          \
      MK_CHAMP(T, Nom, &TypeInfo_String), MK_CHAMP(T, Prenom, &TypeInfo_String),                                   \
      MK_CHAMP(T, Prenom2, &TypeInfo_String), MK_CHAMP(T, Prenom3, &TypeInfo_String),                              \
      MK_CHAMP(T, NumeroNational, &TypeInfo_String), MK_CHAMP(T, InfoNaissance, &TypeInfo_TypeNetInfoNaissance),   \
      MK_CHAMP(T, IdentCoordonnees, &TypeInfo_Cardinal),                                                           \
      MK_CHAMP(T, ScolariteActive, &TypeInfo_TypeNetScolariteActive),                                              \
      MK_CHAMP(T, ScolaritePrecedente, &TypeInfo_TypeNetScolaritePrecedente),                                      \
      MK_CHAMP(T, IdentDefautEtablissementBase, &TypeInfo_Cardinal),                                               \
      MK_CHAMP(T, DateEntreeEtablissement, &TypeInfo_TDateTime),                                                   \
      MK_CHAMP(T, DateSortieEtablissement, &TypeInfo_TDateTime),                                                   \
      MK_CHAMP(T, IdentDernierEtablissement, &TypeInfo_Cardinal), MK_CHAMP(T, IdentProvenance, &TypeInfo_Cardinal), \
      MK_CHAMP(T, IdentMotifDeSortie, &TypeInfo_Cardinal), MK_CHAMP(T, InfoParents, &TypeInfo_TypeInfoParents),    \
      MK_CHAMP(T, EstDelegue, &TypeInfo_Boolean), MK_CHAMP(T, AdhesionTransport, &TypeInfo_Boolean),               \
      MK_CHAMP(T, IdentExamenScolaire, &TypeInfo_Cardinal), MK_CHAMP(T, OptionHistoireDesArts, &TypeInfo_Boolean), \
      MK_CHAMP(T, OptionLangueRegionaleA2, &TypeInfo_Boolean),                                                     \
      MK_CHAMP(T, RegimeHebdomadaire, &TypeInfo_TypeRegimeHebdomadaire),                                           \
      MK_CHAMP(T, IdentDossierMedical, &TypeInfo_Cardinal), MK_CHAMP(T, Appel, &TypeInfo_Boolean),                 \
      MK_CHAMP(T, IdentAuthentifiant, &TypeInfo_Cardinal), MK_CHAMP(T, IdentAuthentifiantENT, &TypeInfo_Cardinal), \
      MK_CHAMP(T, IdentAuthentifiantCAS, &TypeInfo_Cardinal),                                                      \
      MK_CHAMP(T, RencontresSepareesDesResponsables, &TypeInfo_Boolean), MK_CHAMP(T, APER, &TypeInfo_Byte),        \
      MK_CHAMP(T, DateAPER, &TypeInfo_TDateTime), MK_CHAMP(T, ASSR1, &TypeInfo_Byte),                              \
      MK_CHAMP(T, DateASSR1, &TypeInfo_TDateTime), MK_CHAMP(T, ASSR2, &TypeInfo_Byte),                             \
      MK_CHAMP(T, DateASSR2, &TypeInfo_TDateTime), MK_CHAMP(T, APS, &TypeInfo_Byte),                               \
      MK_CHAMP(T, DateAPS, &TypeInfo_TDateTime), MK_CHAMP(T, PSC1, &TypeInfo_Byte),                                \
      MK_CHAMP(T, DatePSC1, &TypeInfo_TDateTime), MK_CHAMP(T, IdentCompagnieAssurance, &TypeInfo_Cardinal),        \
      MK_CHAMP(T, PoliceAssurance, &TypeInfo_String), MK_CHAMP(T, NomDivisionGEP, &TypeInfo_String),               \
      MK_CHAMP(T, IdentEleveGEP, &TypeInfo_Cardinal), MK_CHAMP(T, IdentSconet, &TypeInfo_Cardinal),                \
      MK_CHAMP(T, NumeroDansEtablissement, &TypeInfo_String), MK_CHAMP(T, IdPrv, &TypeInfo_Cardinal),              \
      MK_CHAMP(T, DateModifSconet, &TypeInfo_TDateTime)

// Current record, 270 bytes as stored (each text counts 4).
struct TypeNetEleve {
  MK_NET_ELEVE_CHAMPS;
  uint32_t IdentLiveEdu;
};
MK_TYPEINFO_RECORD(TypeNetEleve, MK_NET_ELEVE_TYPEINFO(TypeNetEleve),
                   MK_CHAMP(TypeNetEleve, IdentLiveEdu, &TypeInfo_Cardinal));
static_assert(TailleEnregistrementStocke(TypeInfo_TypeNetEleve) == 270);

// Bases from 20 to below 21: the same without the LiveEdu account, 266 bytes.
struct TypeNetEleveAvant21 {
  MK_NET_ELEVE_CHAMPS;
};
MK_TYPEINFO_RECORD(TypeNetEleveAvant21, MK_NET_ELEVE_TYPEINFO(TypeNetEleveAvant21));
static_assert(TailleEnregistrementStocke(TypeInfo_TypeNetEleveAvant21) == 266);

#undef MK_NET_ELEVE_CHAMPS
#undef MK_NET_ELEVE_TYPEINFO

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
