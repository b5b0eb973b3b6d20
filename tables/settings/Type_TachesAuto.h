#pragma once
// Settings of the automatic tasks: backups, archiving of the timetable
// imports and of the school-life data, and the export of CAS product
// identifiers. Enumerations travel as their ordinals, sets as their bit
// images (element ordinal n is bit n).
#include <cstdint>

#include "foundation/ClasseFinalisable.h"
#include "platform/Boolean.h"
#include "platform/DateHeure.h"
#include "platform/Ensemble.h"
#include "platform/Texte.h"
#include "platform/TypeInfo.h"

enum TypeOptionArchivage : uint8_t { oaAChaqueOuverture, oaQuotidien, oaAPremiereOuverture };
MK_TYPEINFO_ENUMERATION(TypeOptionArchivage, u"oaAChaqueOuverture", u"oaQuotidien", u"oaAPremiereOuverture");
using TypeOptionsArchivage = TEnsemble<TypeOptionArchivage, oaAChaqueOuverture, oaAPremiereOuverture>;
MK_TYPEINFO_ENSEMBLE(TypeOptionsArchivage, &TypeInfo_TypeOptionArchivage);

// The kinds of change that an automatic export follows: timetable, absences,
// variable groups.
enum TypeModificationExportAutoJV : uint8_t { MEAJV_QEL, MEAJV_ABS, MEAJV_GAEV };
MK_TYPEINFO_ENUMERATION(TypeModificationExportAutoJV, u"MEAJV_QEL", u"MEAJV_ABS", u"MEAJV_GAEV");
using TypeModificationsExportAutoJV = TEnsemble<TypeModificationExportAutoJV, MEAJV_QEL, MEAJV_GAEV>;
MK_TYPEINFO_ENSEMBLE(TypeModificationsExportAutoJV, &TypeInfo_TypeModificationExportAutoJV);

// The partner school-portal platform.
enum TypeSocleEntPartenaire : uint8_t {
  TSEP_Aucun,
  TSEP_MORVANE,
  TSEP_VIRAMEL,
  TSEP_IntegrateurTest,
  TSEP_RENNES,
  TSEP_KOSMOS,
  TSEP_SCOLASTANCE,
  TSEP_CHARLEMAGNE,
  TSEP_LIBERSCOL
};
MK_TYPEINFO_ENUMERATION(TypeSocleEntPartenaire, u"TSEP_Aucun", u"TSEP_MORVANE", u"TSEP_VIRAMEL",
                        u"TSEP_IntegrateurTest", u"TSEP_RENNES", u"TSEP_KOSMOS", u"TSEP_SCOLASTANCE",
                        u"TSEP_CHARLEMAGNE", u"TSEP_LIBERSCOL");

// Who can decipher the exported CAS product identifiers.
enum TypeDestExportCasIdProduit : uint8_t { DEIP_Aucun, DEIP_Kosmos };
MK_TYPEINFO_ENUMERATION(TypeDestExportCasIdProduit, u"DEIP_Aucun", u"DEIP_Kosmos");

struct TypeParametresSauvegarde {
  Boolean SauvegardeActive;
  int32_t FrequenceSauvegarde = 0;
  Chaine RepertoireSauvegarde;
  int32_t CompteurDerniereSauvegarde = 0;
  TDateTime DateDerniereSauvegarde = 0;
};
MK_TYPEINFO_RECORD(TypeParametresSauvegarde,
                   MK_CHAMP(TypeParametresSauvegarde, SauvegardeActive, &TypeInfo_Boolean),
                   MK_CHAMP(TypeParametresSauvegarde, FrequenceSauvegarde, &TypeInfo_Integer),
                   MK_CHAMP(TypeParametresSauvegarde, RepertoireSauvegarde, &TypeInfo_String),
                   MK_CHAMP(TypeParametresSauvegarde, CompteurDerniereSauvegarde, &TypeInfo_Integer),
                   MK_CHAMP(TypeParametresSauvegarde, DateDerniereSauvegarde, &TypeInfo_TDateTime));

struct TypeArchivageAutomatiqueQEL {
  Boolean Activation;
  TypeOptionsArchivage OptionsArchivage;
  uint32_t HeureArchivage = 0;
  Chaine Repertoire;
  uint32_t NombreMax = 0;
};
MK_TYPEINFO_RECORD(TypeArchivageAutomatiqueQEL,
                   MK_CHAMP(TypeArchivageAutomatiqueQEL, Activation, &TypeInfo_Boolean),
                   MK_CHAMP(TypeArchivageAutomatiqueQEL, OptionsArchivage, &TypeInfo_TypeOptionsArchivage),
                   MK_CHAMP(TypeArchivageAutomatiqueQEL, HeureArchivage, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeArchivageAutomatiqueQEL, Repertoire, &TypeInfo_String),
                   MK_CHAMP(TypeArchivageAutomatiqueQEL, NombreMax, &TypeInfo_Cardinal));

struct TypeParametresArchivageViramel {
  Boolean ArchivageActif;
  TDateTime HeureArchivage = 0;
  uint32_t NombreArchives = 0;
  Chaine RepertoireArchivage;
  TDateTime DateProchainArchivage = 0;
  Boolean AvecPhoto;
  Boolean AvecLettreType;
  Boolean AvecDocJoint;
};
MK_TYPEINFO_RECORD(TypeParametresArchivageViramel,
                   MK_CHAMP(TypeParametresArchivageViramel, ArchivageActif, &TypeInfo_Boolean),
                   MK_CHAMP(TypeParametresArchivageViramel, HeureArchivage, &TypeInfo_TDateTime),
                   MK_CHAMP(TypeParametresArchivageViramel, NombreArchives, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeParametresArchivageViramel, RepertoireArchivage, &TypeInfo_String),
                   MK_CHAMP(TypeParametresArchivageViramel, DateProchainArchivage, &TypeInfo_TDateTime),
                   MK_CHAMP(TypeParametresArchivageViramel, AvecPhoto, &TypeInfo_Boolean),
                   MK_CHAMP(TypeParametresArchivageViramel, AvecLettreType, &TypeInfo_Boolean),
                   MK_CHAMP(TypeParametresArchivageViramel, AvecDocJoint, &TypeInfo_Boolean));

struct TypeInfoExportCasIdProduit {
  Boolean RechercheParIdProduit;
  TypeDestExportCasIdProduit Destinataire = DEIP_Aucun;
  Chaine CodeRapprochement;
  Chaine UrlExport;
  Boolean ExportAutoActif;
};
MK_TYPEINFO_RECORD(TypeInfoExportCasIdProduit,
                   MK_CHAMP(TypeInfoExportCasIdProduit, RechercheParIdProduit, &TypeInfo_Boolean),
                   MK_CHAMP(TypeInfoExportCasIdProduit, Destinataire, &TypeInfo_TypeDestExportCasIdProduit),
                   MK_CHAMP(TypeInfoExportCasIdProduit, CodeRapprochement, &TypeInfo_String),
                   MK_CHAMP(TypeInfoExportCasIdProduit, UrlExport, &TypeInfo_String),
                   MK_CHAMP(TypeInfoExportCasIdProduit, ExportAutoActif, &TypeInfo_Boolean));

// The set's byte goes to the low byte of the image and back, unmasked: a
// stored image keeps the bits it came with.
class TMethodesOptionsArchivage : public TClasseNonInstanciable {
  MK_CLASSE(TMethodesOptionsArchivage);

 public:
  static uint32_t EnsembleEnCardinal(const TypeOptionsArchivage& AEnsemble);
  static TypeOptionsArchivage CardinalEnEnsemble(uint32_t AValeur);
};

class TMethodesModificationsExportAutoJV : public TClasseNonInstanciable {
  MK_CLASSE(TMethodesModificationsExportAutoJV);

 public:
  static uint32_t EnsembleEnCardinal(const TypeModificationsExportAutoJV& AEnsemble);
  static TypeModificationsExportAutoJV CardinalEnEnsemble(uint32_t AValeur);
};

// Checked before the settings are stored: the text of the first problem
// found, empty when the settings are acceptable. AEtablissement is the
// establishment's number.
Chaine ControlerInfoExportCasIdProduit(const TypeInfoExportCasIdProduit& AInfo, const Chaine& AEtablissement);
