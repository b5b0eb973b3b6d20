#include "tables/structure/TableTrv_SousMatiere.h"

#include "tables/common/CleIndex.h"
#include "tables/common/RechercheSansAccents.h"
#include "tables/structure/TableTrv_Matiere.h"
#include "tables/common/UtilitaireFormatage.h"

MK_DEFINIR_CLASSE(TXiSousMatiere_Base, TXiClientServeur<TypeSousMatiere>, nullptr)
MK_DEFINIR_CLASSE(TXiSousMatiere, TXiSousMatiere_Base, nullptr)

TXiSousMatiere_Base::TXiSousMatiere_Base(TXiMatiere* AMatieres) : FMatieres(AMatieres) {
  FIndexMatiereLibelle = DeclarerIndex(true, {u"NumeroMatiereMere", u"Libelle"});
  FIndexLibelle = DeclarerIndex(false, {u"Libelle"});
}

void TXiSousMatiere_Base::DeclarerReferences() {
  TXiClientServeur<TypeSousMatiere>::DeclarerReferences();
  DeclarerReference(u"NumeroMatiereMere", FMatieres, false);
}

TXiSousMatiere::TXiSousMatiere(TXiMatiere* AMatieres) : TXiSousMatiere_Base(AMatieres) {}

uint32_t TXiSousMatiere::NumeroSousMatiere(uint32_t ANumeroMatiere, const Chaine& ALibelle, bool ASansAccents) {
  if (!ASansAccents) return NumeroDeCle(FIndexMatiereLibelle, {ANumeroMatiere, ALibelle});
  // Only the first sub-subject at or after the unaccented key is examined:
  // the index orders accented labels apart from their plain forms.
  const Chaine reduit = TexteCleSansAccents(ALibelle);
  TParcoursIndex parcours;
  InitParcoursDeCle(parcours, FIndexMatiereLibelle, {ANumeroMatiere, reduit});
  if (!::ParcoursSuivant(parcours)) return 0;
  const auto* sousMatiere = static_cast<const TypeSousMatiere*>(RecordDeNumero(parcours.NumeroCourant));
  if (sousMatiere->NumeroMatiereMere != ANumeroMatiere) return 0;
  return UtilitaireFormatage::DiffereSansCasseNiAccents(sousMatiere->Libelle, ALibelle) ? 0 : parcours.NumeroCourant;
}

TypeListeCardinal TXiSousMatiere::NumerosSousMatieresDeMatiere(uint32_t ANumeroMatiere) {
  return ListeNumerosDeCle(FIndexMatiereLibelle, {ANumeroMatiere});
}
