#include "verification/import/ImportTessarinTable.h"

#include "datacore/BaseXi.h"
#include "datacore/NetBase.h"
#include "datacore/NetXi.h"
#include "datacore/XiClientServeur.h"

MK_DEFINIR_CLASSE(TImportTessarinTable, TObject, nullptr)

TImportTessarinTable::TImportTessarinTable(TNetXi* ANetXi, TComparateurBasesImportTessarin* AComparateurBases)
    : FNetXiDest(ANetXi), FNetBase(ANetXi->GetNetBase()), FComparateurs(AComparateurBases) {}

void TImportTessarinTable::SupprimerArticleImportTessarin(TNetXi*, const void*, IPtr<IResultat>& AResultat) {
  AResultat = nullptr;
}

void TImportTessarinTable::ImportDepuisTessarin(TNetXi*, uint32_t, IPtr<IResultat>& AResultat, TTranslateurCle&,
                                                const void*) {
  AResultat = nullptr;
}

Chaine TImportTessarinTable::NomClasseTableDest() const { return TableDest()->ClassName(); }

TXiClientServeur_* TImportTessarinTable::TableDest() const { return FNetXiDest->GetXi(); }

TListeProxiesServicesInvocables* TImportTessarinTable::ServicesDest() const {
  return FNetXiDest->GetBaseXi()->Services();
}
