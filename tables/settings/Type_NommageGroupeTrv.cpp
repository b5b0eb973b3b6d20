#include "tables/settings/Type_NommageGroupeTrv.h"

#include "platform/Ressources.h"
#include "tables/common/RessourcesTablesReference.h"

TypeNommageGroupe NommageGroupeParDefaut() {
  TypeNommageGroupe nommage;
  nommage.PatternNom = {eongClasse, eongCodeMatiere, eongSuff, eongNum123};
  nommage.SuffixeNom = LoadResString(rsNommageGroupeSuffixe);
  return nommage;
}
