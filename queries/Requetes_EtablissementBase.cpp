#include "queries/Requetes_EtablissementBase.h"

#include "tables/structure/TableTrv_Etablissement.h"
#include "tables/structure/TableTrv_EtablissementBase.h"

MK_DEFINIR_CLASSE(TRequetesEtablissementBase, TRequetesXi, nullptr)

TRequetesEtablissementBase::TRequetesEtablissementBase(TXiEtablissement* AEtablissements,
                                                       TXiEtablissementBase* AEtablissementsBase,
                                                       TXiCoordonnees* ACoordonnees,
                                                       TRequetesCoordonnees* ARequetesCoordonnees,
                                                       TRequetesEtablissement* ARequetesEtablissement)
    : FEtablissements(AEtablissements),
      FEtablissementsBase(AEtablissementsBase),
      FCoordonnees(ACoordonnees),
      FRequetesCoordonnees(ARequetesCoordonnees),
      FRequetesEtablissement(ARequetesEtablissement) {}

bool TRequetesEtablissementBase::EtablissementDeBaseEnregistrement(uint32_t AEtablissementBase,
                                                                   TypeEtablissement& AEtablissement) {
  const uint32_t numero = EtablissementDeBase(AEtablissementBase);
  if (numero == 0) return false;
  FEtablissements->LireArticle(numero, AEtablissement);
  return true;
}

uint32_t TRequetesEtablissementBase::EtablissementDeBase(uint32_t AEtablissementBase) {
  const TypeEtablissementBase* base = RecordSiExiste(*FEtablissementsBase, AEtablissementBase);
  if (base == nullptr || !FEtablissements->ArticleExiste(base->NumeroEtablissement)) return 0;
  return base->NumeroEtablissement;
}

void TRequetesEtablissementBase::NumeroRNEDeRang(TypeRangEtablissement ARang, Chaine& ANumeroRNE) {
  ANumeroRNE.clear();
  const uint32_t numero = EtablissementDeBase(FEtablissementsBase->NumeroEtablissementBaseDeRang(ARang));
  if (numero != 0) ANumeroRNE = RecordDe(*FEtablissements, numero).NumeroRNE;
}

void TRequetesEtablissementBase::NumeroRNEPrincipal(Chaine& ANumeroRNE) { NumeroRNEDeRang(Et_Principal, ANumeroRNE); }

void TRequetesEtablissementBase::NomEtablissementPrincipal(Chaine& ANom) {
  ANom.clear();
  const uint32_t numero = EtablissementDeBase(FEtablissementsBase->GetEtablissementPrincipal());
  if (numero != 0) ANom = RecordDe(*FEtablissements, numero).Nom;
}
