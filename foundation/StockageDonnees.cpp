#include "foundation/StockageDonnees.h"

MK_DEFINIR_CLASSE(TStockageDonnees, TObject, nullptr)
MK_DEFINIR_CLASSE(TStockageInterfaces, TStockageDonnees, nullptr)

TStockageDonnees::TStockageDonnees(TObject* AProprietaire) : FProprietaire(AProprietaire) {}

void TStockageDonnees::Nettoyer() {}

TStockageInterfaces::TStockageInterfaces(TObject* AProprietaire) : TStockageDonnees(AProprietaire) {}

TInterfaceList* TStockageInterfaces::GetDonnees() { return &FInterfaces; }
