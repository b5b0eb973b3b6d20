#pragma once
// The usage of the tabs of the web spaces: per tab, space and day, the
// number of accesses and views and the time spent. Main thread only.
#include <cstdint>

#include "platform/DateHeure.h"
#include "shell/GestionnaireTraductionHttp.h"
#include "tables/common/ModeleTableTrv.h"
#include "tables/communication/Type_GenreOngletInternet.h"

struct TypeStatsPageInternet {
  uint32_t Ident;
  TypeGenreOngletInternet Onglet;
  TypeGenreEspace Espace;
  TDateTime Date;  // the day
  uint32_t NombreDAcces;
  uint32_t NombreDeVisualisation;
  TDateTime TempsSurPage;
};
MK_TYPEINFO_RECORD(TypeStatsPageInternet, MK_CHAMP(TypeStatsPageInternet, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeStatsPageInternet, Onglet, &TypeInfo_TypeGenreOngletInternet),
                   MK_CHAMP(TypeStatsPageInternet, Espace, &TypeInfo_TypeGenreEspace),
                   MK_CHAMP(TypeStatsPageInternet, Date, &TypeInfo_TDateTime),
                   MK_CHAMP(TypeStatsPageInternet, NombreDAcces, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeStatsPageInternet, NombreDeVisualisation, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeStatsPageInternet, TempsSurPage, &TypeInfo_TDateTime));
MK_DECLARER_ARTICLE(TypeStatsPageInternet);

class TXiStatsPageInternet_Base : public TXiClientServeur<TypeStatsPageInternet> {
  MK_CLASSE(TXiStatsPageInternet_Base);

 public:
  TXiStatsPageInternet_Base();

  TIndexComparaison<TypeStatsPageInternet>* FIndexOngletEspaceDate;  // 1, unique
  TIndexComparaison<TypeStatsPageInternet>* FIndexEspaceDate;        // 2
};

class TXiStatsPageInternet : public TXiStatsPageInternet_Base {
  MK_CLASSE(TXiStatsPageInternet);

 public:
  TXiStatsPageInternet();
};
