#include "tables/administrative-import/TableTrv_CoordonneesMemoire.h"

#include "tables/common/CleIndex.h"
#include "tables/structure/TableTrv_Departement.h"
#include "tables/structure/TableTrv_Pays.h"
#include "tables/structure/TableTrv_Ville.h"

MK_DEFINIR_CLASSE(TXiCoordonneesMemoire_Base, TXiClientServeur<TypeCoordonnees>, nullptr)
MK_DEFINIR_CLASSE(TXiCoordonneesMemoire, TXiCoordonneesMemoire_Base, nullptr)

// Rows copied from the import keep the ident they had there, and the same
// contact details may be copied more than once.
TXiCoordonneesMemoire_Base::TXiCoordonneesMemoire_Base(TXiDepartement* ADepartements, TXiPays* APays, TXiVille* AVilles)
    : TXiClientServeur<TypeCoordonnees>(modeNonUnique), FDepartements(ADepartements), FPays(APays), FVilles(AVilles) {
  FIndexDepartement = DeclarerIndex(false, {u"NumeroDepartement"});
  FIndexPays = DeclarerIndex(false, {u"NumeroPays"});
  FIndexVille = DeclarerIndex(false, {u"NumeroVille"});
}

void TXiCoordonneesMemoire_Base::DeclarerReferences() {
  TXiClientServeur<TypeCoordonnees>::DeclarerReferences();
  DeclarerReference(u"NumeroDepartement", FDepartements, true);
  DeclarerReference(u"NumeroPays", FPays, true);
  DeclarerReference(u"NumeroVille", FVilles, true);
}

TypeModeIndexation TXiCoordonneesMemoire_Base::ModeIndexationIdent() const { return modeNonUnique; }

TypeListeCardinal TXiCoordonneesMemoire_Base::GetCoordonneesDePays(uint32_t ANumeroPays) {
  return ListeNumerosDeCle(FIndexPays, {ANumeroPays});
}

TypeListeCardinal TXiCoordonneesMemoire_Base::GetCoordonneesDeVille(uint32_t ANumeroVille) {
  return ListeNumerosDeCle(FIndexVille, {ANumeroVille});
}

TXiCoordonneesMemoire::TXiCoordonneesMemoire(TXiDepartement* ADepartements, TXiPays* APays, TXiVille* AVilles)
    : TXiCoordonneesMemoire_Base(ADepartements, APays, AVilles) {}
