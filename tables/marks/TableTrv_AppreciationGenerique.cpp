#include "tables/marks/TableTrv_AppreciationGenerique.h"

#include <vector>

#include "tables/common/CleIndex.h"
#include "tables/people/TableTrv_Professeur.h"
#include "tables/structure/TableTrv_FamilleGenerique.h"

MK_DEFINIR_CLASSE(TXiAppreciationGenerique_Base, TXiClientServeur<TypeAppreciationGenerique>, nullptr)
MK_DEFINIR_CLASSE(TXiAppreciationGenerique, TXiAppreciationGenerique_Base, nullptr)

TXiAppreciationGenerique_Base::TXiAppreciationGenerique_Base(TXiFamilleGenerique* AFamillesGeneriques,
                                                             TXiProfesseur* AProfesseurs)
    : FFamillesGeneriques(AFamillesGeneriques), FProfesseurs(AProfesseurs) {
  FIndexFamilleProfesseurLibelle =
      DeclarerIndex(true, {u"NumeroFamilleGenerique", u"NumeroProfesseur", u"Libelle"});
  FIndexProfesseur = DeclarerIndex(false, {u"NumeroProfesseur"});
}

void TXiAppreciationGenerique_Base::DeclarerReferences() {
  TXiClientServeur<TypeAppreciationGenerique>::DeclarerReferences();
  DeclarerReference(u"NumeroFamilleGenerique", FFamillesGeneriques, false);
  DeclarerReference(u"NumeroProfesseur", FProfesseurs, true);
}

void TXiAppreciationGenerique_Base::NumerosAppreciationsDeFamille(uint32_t ANumeroFamilleGenerique,
                                                                  TCardinalDynArray& ANumeros) {
  GetNumerosDeCle(FIndexFamilleProfesseurLibelle, {ANumeroFamilleGenerique}, ANumeros);
}

void TXiAppreciationGenerique_Base::NumerosAppreciationsDeProfesseur(uint32_t ANumeroProfesseur,
                                                                     TCardinalDynArray& ANumeros) {
  GetNumerosDeCle(FIndexProfesseur, {ANumeroProfesseur}, ANumeros);
}

void TXiAppreciationGenerique_Base::NumerosAppreciationsDeFamilleEtProfesseur(uint32_t ANumeroFamilleGenerique,
                                                                              uint32_t ANumeroProfesseur,
                                                                              bool AAvecPartagees,
                                                                              TCardinalDynArray& ANumeros) {
  std::vector<uint32_t> numeros;
  for (const uint32_t numero :
       TableauNumerosDeCle(FIndexFamilleProfesseurLibelle, {ANumeroFamilleGenerique, ANumeroProfesseur}))
    numeros.push_back(numero);
  if (AAvecPartagees)
    for (const uint32_t numero : TableauNumerosDeCle(FIndexFamilleProfesseurLibelle, {ANumeroFamilleGenerique, 0}))
      numeros.push_back(numero);
  ANumeros = TCardinalDynArray(numeros.data(), static_cast<int32_t>(numeros.size()));
}

TXiAppreciationGenerique::TXiAppreciationGenerique(TXiFamilleGenerique* AFamillesGeneriques,
                                                   TXiProfesseur* AProfesseurs)
    : TXiAppreciationGenerique_Base(AFamillesGeneriques, AProfesseurs) {}
