#include "tables/common/ArticlesProteges.h"

#include "datacore/Xi.h"

MK_DEFINIR_CLASSE(TArticlesProteges, THookXi, nullptr)

TArticlesProteges::TArticlesProteges(TXi* AXi) : THookXi(AXi) { AXi->AjouterHook(this); }

TArticlesProteges::~TArticlesProteges() = default;
