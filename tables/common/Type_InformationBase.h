#pragma once
// The values of the history of a base (TXiInformationBase): what was done to
// the base, with which result, by which application of which version, in
// which distribution country, and the conversions that fill those values
// from the running application. The distribution country of an installation
// also chooses its per-country defaults (Type_ParametresCalculateur).
#include <cstdint>

#include "foundation/Type_ProduitMorvaneKelsa.h"
#include "platform/Texte.h"
#include "platform/TypeInfo.h"

enum TypeInfoBasePaysDistribution : uint8_t {
  IBP_FRANCE,
  IBP_ITALIE,
  IBP_BELGIQUE,
  IBP_SUISSE,
  IBP_PAYSBAS,
  IBP_ALLEMAGNE,
  IBP_ANGLETERRE,
  IBP_MAROC
};
MK_TYPEINFO_ENUMERATION(TypeInfoBasePaysDistribution, u"IBP_FRANCE", u"IBP_ITALIE", u"IBP_BELGIQUE", u"IBP_SUISSE",
                        u"IBP_PAYSBAS", u"IBP_ALLEMAGNE", u"IBP_ANGLETERRE", u"IBP_MAROC");

// The kind of application that performed an operation.
enum TypeInfoBaseTypeApplication : uint8_t {
  IBTA_Monoposte,
  IBTA_Client,
  IBTA_Serveur,
  IBTA_Relais,
  IBTA_ServeurHTTP,
  IBTA_Controleur,
  IBTA_ServiceWeb,
  IBTA_ClientAdministration,
  IBTA_Tessarin,
  IBTA_NonDefini
};
MK_TYPEINFO_ENUMERATION(TypeInfoBaseTypeApplication, u"IBTA_Monoposte", u"IBTA_Client", u"IBTA_Serveur",
                        u"IBTA_Relais", u"IBTA_ServeurHTTP", u"IBTA_Controleur", u"IBTA_ServiceWeb",
                        u"IBTA_ClientAdministration", u"IBTA_Tessarin", u"IBTA_NonDefini");

enum TypeInfoBaseResultatOperation : uint8_t { IBR_Ok, IBR_Echec };
MK_TYPEINFO_ENUMERATION(TypeInfoBaseResultatOperation, u"IBR_Ok", u"IBR_Echec");

// What was done to the base: creation, conversions, imports of every origin.
enum TypeInfoBaseOperation : uint8_t {
  IBO_NonDefini,
  IBO_Creation,
  IBO_CreationDepuisAncienneBase,
  IBO_Conversion,
  IBO_ImportAbsRetBase,
  IBO_ImportAbsRetDBF,
  IBO_ImportAutreBase,
  IBO_ImportMoyenne,
  IBO_ImportFichiersAppreciation,
  IBO_ImportMaquette,
  IBO_ImportAsciiEleve,
  IBO_ImportAsciiLienGroupeEleve,
  IBO_ImportOrientation,
  IBO_ImportMotifAbsRet,
  IBO_ImportAppreciation,
  IBO_ImportInspecteurs,
  IBO_ImportDisciplines,
  IBO_ImportLoginsMDPProfs,
  IBO_ImportLoginsMDPResponsables,
  IBO_ImportLoginsMDPEleves,
  IBO_ImportLoginsMDPPersonnels,
  IBO_ImportLoginsMDPInspecteurs,
  IBO_CreationGEP,
  IBO_ImportGEPEleve,
  IBO_ImportGEPMajEleve,
  IBO_ImportGEPOrientation,
  IBO_ImportGEPAbsRet,
  IBO_ImportGEPMajProf,
  IBO_ImportGEPProf,
  IBO_CreationQEL,
  IBO_ImportQEL,
  IBO_ImportQELMajEleve,
  IBO_ImportQELEleve,
  IBO_ImportQELMajProf,
  IBO_ImportQELAbsProf,
  IBO_ImportQELProf,
  IBO_ImportQELAuto,
  IBO_ImportCOBAAbs,
  IBO_CreationGK,
  IBO_ImportGK,
  IBO_ImportGKMajEleve,
  IBO_ImportGKEleve,
  IBO_ImportGKAuto,
  IBO_CreationTRV,
  IBO_ImportTRV,
  IBO_ImportTRVMaj,
  IBO_CreationSTS,
  IBO_ImportSTSMaj,
  IBO_CreationSTS2emeEtablissement,
  IBO_ImportSTSCorrespondance,
  IBO_ImportSTSMajEtNouveaux,
  IBO_ImportSTSNouveaux,
  IBO_STSFusionDesEtablissements,
  IBO_ImportTRVCodification,
  IBO_ImportTRVMajEtNouveaux,
  IBO_CreationTRVEtAppartenance,
  IBO_ImportTRVEtAppartenance,
  IBO_ImportTRVMajEtAppartenance,
  IBO_ImportTRVMajEtNouveauxEtAppartenance,
  IBO_Fusion,
  IBO_ConversionGrilleHoraire,
  IBO_CreationPROECO,
  IBO_ImportPROECOMaj,
  IBO_CreationPROECO2emeEtablissement,
  IBO_ImportPROECOCorrespondance,
  IBO_ImportPROECOMajEtNouveaux,
  IBO_ImportPROECONouveaux,
  IBO_PROECOFusionDesEtablissements
};
MK_TYPEINFO_ENUMERATION(
    TypeInfoBaseOperation, u"IBO_NonDefini", u"IBO_Creation", u"IBO_CreationDepuisAncienneBase", u"IBO_Conversion",
    u"IBO_ImportAbsRetBase", u"IBO_ImportAbsRetDBF", u"IBO_ImportAutreBase", u"IBO_ImportMoyenne",
    u"IBO_ImportFichiersAppreciation", u"IBO_ImportMaquette", u"IBO_ImportAsciiEleve",
    u"IBO_ImportAsciiLienGroupeEleve", u"IBO_ImportOrientation", u"IBO_ImportMotifAbsRet", u"IBO_ImportAppreciation",
    u"IBO_ImportInspecteurs", u"IBO_ImportDisciplines", u"IBO_ImportLoginsMDPProfs",
    u"IBO_ImportLoginsMDPResponsables", u"IBO_ImportLoginsMDPEleves", u"IBO_ImportLoginsMDPPersonnels",
    u"IBO_ImportLoginsMDPInspecteurs", u"IBO_CreationGEP", u"IBO_ImportGEPEleve", u"IBO_ImportGEPMajEleve",
    u"IBO_ImportGEPOrientation", u"IBO_ImportGEPAbsRet", u"IBO_ImportGEPMajProf", u"IBO_ImportGEPProf",
    u"IBO_CreationQEL", u"IBO_ImportQEL", u"IBO_ImportQELMajEleve", u"IBO_ImportQELEleve", u"IBO_ImportQELMajProf",
    u"IBO_ImportQELAbsProf", u"IBO_ImportQELProf", u"IBO_ImportQELAuto", u"IBO_ImportCOBAAbs", u"IBO_CreationGK",
    u"IBO_ImportGK", u"IBO_ImportGKMajEleve", u"IBO_ImportGKEleve", u"IBO_ImportGKAuto", u"IBO_CreationTRV",
    u"IBO_ImportTRV", u"IBO_ImportTRVMaj", u"IBO_CreationSTS", u"IBO_ImportSTSMaj",
    u"IBO_CreationSTS2emeEtablissement", u"IBO_ImportSTSCorrespondance", u"IBO_ImportSTSMajEtNouveaux",
    u"IBO_ImportSTSNouveaux", u"IBO_STSFusionDesEtablissements", u"IBO_ImportTRVCodification",
    u"IBO_ImportTRVMajEtNouveaux", u"IBO_CreationTRVEtAppartenance", u"IBO_ImportTRVEtAppartenance",
    u"IBO_ImportTRVMajEtAppartenance", u"IBO_ImportTRVMajEtNouveauxEtAppartenance", u"IBO_Fusion",
    u"IBO_ConversionGrilleHoraire", u"IBO_CreationPROECO", u"IBO_ImportPROECOMaj",
    u"IBO_CreationPROECO2emeEtablissement", u"IBO_ImportPROECOCorrespondance", u"IBO_ImportPROECOMajEtNouveaux",
    u"IBO_ImportPROECONouveaux", u"IBO_PROECOFusionDesEtablissements");
static_assert(IBO_PROECOFusionDesEtablissements == 67);

// A version as the history keeps it: four numbers and the application name.
struct TypeInfoBaseVersion {
  Chaine NomApplication;
  uint32_t NoVersion = 0;
  uint32_t NoSousVersion = 0;
  uint32_t NoRelease = 0;
  uint32_t NoSousRelease = 0;
};
MK_TYPEINFO_RECORD(TypeInfoBaseVersion, MK_CHAMP(TypeInfoBaseVersion, NomApplication, &TypeInfo_String),
                   MK_CHAMP(TypeInfoBaseVersion, NoVersion, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeInfoBaseVersion, NoSousVersion, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeInfoBaseVersion, NoRelease, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeInfoBaseVersion, NoSousRelease, &TypeInfo_Cardinal));

// The application that performed an operation.
struct TypeInfoBaseApplication {
  TypeInfoBaseVersion Version;
  Chaine IDNomProduit;
  TypeInfoBaseTypeApplication TypeAppli = IBTA_Monoposte;
  TypeInfoBasePaysDistribution PaysDistribution = IBP_FRANCE;
  Chaine TitreApplication;
};
MK_TYPEINFO_RECORD(TypeInfoBaseApplication, MK_CHAMP(TypeInfoBaseApplication, Version, &TypeInfo_TypeInfoBaseVersion),
                   MK_CHAMP(TypeInfoBaseApplication, IDNomProduit, &TypeInfo_String),
                   MK_CHAMP(TypeInfoBaseApplication, TypeAppli, &TypeInfo_TypeInfoBaseTypeApplication),
                   MK_CHAMP(TypeInfoBaseApplication, PaysDistribution, &TypeInfo_TypeInfoBasePaysDistribution),
                   MK_CHAMP(TypeInfoBaseApplication, TitreApplication, &TypeInfo_String));

namespace Type_InformationBase {

// The version cut to its first four numbers (missing ones 0), with its
  // application name.
TypeInfoBaseVersion VersionEnInfoBaseVersion(const TypeVersion& ATypeVersion);
// Countries 1 to 7 kept, any other value IBP_FRANCE.
TypeInfoBasePaysDistribution PaysEnPaysDistribution(int64_t APays);
// Kinds 0 to 8 kept, any other value IBTA_NonDefini.
TypeInfoBaseTypeApplication TypeApplicationEnTypeAppli(int64_t AType);

}  // namespace Type_InformationBase
