#include "tables/settings/Type_NommagePartieTrv.h"

#include "platform/Ressources.h"
#include "tables/common/RessourcesTablesReference.h"

TypeNommagePartie NommagePartieParDefaut() {
  TypeNommagePartie nommage;
  nommage.FPrefixerAvecClasse = true;
  nommage.FPrefixerAvecMatiere = true;
  nommage.FPrefixeStd = LoadResString(rsNommagePartiePrefixeStd);
  nommage.FNomPartieFille = LoadResString(rsNommagePartieFille);
  nommage.FNomPartieGarcon = LoadResString(rsNommagePartieGarcon);
  nommage.FNomPartie1Tiers = LoadResString(rsNommagePartie1Tiers);
  nommage.FNomPartie2Tiers = LoadResString(rsNommagePartie2Tiers);
  nommage.FPartitionDedoublement = LoadResString(rsNommagePartitionDedoublement);
  nommage.FPartitionUnTiersDeuxTiers = LoadResString(rsNommagePartitionUnTiersDeuxTiers);
  nommage.FPartitionGarconsFilles = LoadResString(rsNommagePartitionGarconsFilles);
  nommage.FPartitionArbitraire = LoadResString(rsNommagePartitionArbitraire);
  nommage.FPrefixerPartiesDblAvecClasse = true;
  // The "#" stands for the number of the half and is not translated.
  nommage.FSuffixePartiesDbl = LoadResString(rsNommagePartieSuffixeDedoublement) + u"#";
  return nommage;
}
