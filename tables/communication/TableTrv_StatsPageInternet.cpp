#include "tables/communication/TableTrv_StatsPageInternet.h"

MK_DEFINIR_CLASSE(TXiStatsPageInternet_Base, TXiClientServeur<TypeStatsPageInternet>, nullptr)
MK_DEFINIR_CLASSE(TXiStatsPageInternet, TXiStatsPageInternet_Base, nullptr)

TXiStatsPageInternet_Base::TXiStatsPageInternet_Base() {
  FIndexOngletEspaceDate = DeclarerIndex(true, {u"Onglet", u"Espace", u"Date"});
  FIndexEspaceDate = DeclarerIndex(false, {u"Espace", u"Date"});
}

TXiStatsPageInternet::TXiStatsPageInternet() = default;
