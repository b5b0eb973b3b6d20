#include "tables/internships/TableTrv_SujetDeStage.h"

MK_DEFINIR_CLASSE(TXiSujetDeStage_Base, TXiClientServeur<TypeSujetDeStage>, nullptr)
MK_DEFINIR_CLASSE(TXiSujetDeStage, TXiSujetDeStage_Base, nullptr)

TXiSujetDeStage_Base::TXiSujetDeStage_Base() { FIndexLibelle = DeclarerIndex(true, {u"Libelle"}); }

TXiSujetDeStage::TXiSujetDeStage() {}
