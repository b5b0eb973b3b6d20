#pragma once
// How class parts and partitions are named automatically: whether a part's
// name starts with its class and its subject, the standard prefix, the names
// of the girls', boys', one-third and two-thirds parts, the names of the four
// kinds of partition, and how the halves of a halved class are named. The
// resource parameters keep one such record.
#include "platform/Boolean.h"
#include "platform/Texte.h"

struct TypeNommagePartie {
  Boolean FPrefixerAvecClasse;
  Boolean FPrefixerAvecMatiere;
  Chaine FPrefixeStd;
  Chaine FNomPartieFille;
  Chaine FNomPartieGarcon;
  Chaine FNomPartie1Tiers;
  Chaine FNomPartie2Tiers;
  Chaine FPartitionDedoublement;
  Chaine FPartitionUnTiersDeuxTiers;
  Chaine FPartitionGarconsFilles;
  Chaine FPartitionArbitraire;
  Boolean FPrefixerPartiesDblAvecClasse;
  Chaine FSuffixePartiesDbl;
};

// Every flag True; the texts translated ("P#", "Filles", "Garçons", "1Tiers",
// "2Tiers", "Dédoublement", "UnTiersDeuxTiers", "Fille/Garçon", "Partition")
// and the halving suffix "P." followed by "#".
TypeNommagePartie NommagePartieParDefaut();
