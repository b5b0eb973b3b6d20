#include "tables/structure/TableTrv_RelationPartiesDeClasse.h"

#include "tables/common/CleIndex.h"
#include "tables/structure/TableTrv_PartieDeClasse.h"

MK_DEFINIR_CLASSE(TXiRelationPartiesDeClasse_Base, TXiClientServeur<TypeRelationPartiesDeClasse>, nullptr)
MK_DEFINIR_CLASSE(TXiRelationPartiesDeClasse, TXiRelationPartiesDeClasse_Base, nullptr)

TXiRelationPartiesDeClasse_Base::TXiRelationPartiesDeClasse_Base(TXiPartieDeClasse* APartiesDeClasse)
    : FPartiesDeClasse(APartiesDeClasse) {
  FIndexPartie1Partie2 = DeclarerIndex(true, {u"NumeroPartie1", u"NumeroPartie2"});
  FIndexPartie2Partie1 = DeclarerIndex(false, {u"NumeroPartie2", u"NumeroPartie1"});
}

void TXiRelationPartiesDeClasse_Base::DeclarerReferences() {
  TXiClientServeur<TypeRelationPartiesDeClasse>::DeclarerReferences();
  DeclarerReference(u"NumeroPartie1", FPartiesDeClasse, false);
  DeclarerReference(u"NumeroPartie2", FPartiesDeClasse, false);
}

void TXiRelationPartiesDeClasse_Base::DeclarerValeursInterdites() {
  TXiClientServeur<TypeRelationPartiesDeClasse>::DeclarerValeursInterdites();
  const uint32_t partieVide = FPartiesDeClasse->NumeroPartieDeClasseVide();
  if (partieVide == 0) return;
  AjouterValeurInterdite(u"NumeroPartie1", partieVide);
  AjouterValeurInterdite(u"NumeroPartie2", partieVide);
}

TXiRelationPartiesDeClasse::TXiRelationPartiesDeClasse(TXiPartieDeClasse* APartiesDeClasse)
    : TXiRelationPartiesDeClasse_Base(APartiesDeClasse) {}

uint32_t TXiRelationPartiesDeClasse::NumeroRelation(uint32_t APartie1, uint32_t APartie2) {
  return NumeroDeCle(FIndexPartie1Partie2, {APartie1, APartie2});
}

bool TXiRelationPartiesDeClasse::ExisteRelationParties(uint32_t APartie1, uint32_t APartie2) {
  return NumeroRelation(APartie1, APartie2) != 0;
}

TypeListeCardinal TXiRelationPartiesDeClasse::NumerosRelationsEntreParties(uint32_t APartie1, uint32_t APartie2) {
  TypeListeCardinal liste;
  const uint32_t directe = NumeroRelation(APartie1, APartie2);
  if (directe != 0) liste.Ajouter(directe);
  const uint32_t inverse = NumeroRelation(APartie2, APartie1);
  // A part linked to itself is one row, listed once.
  if (inverse != 0 && inverse != directe) liste.Ajouter(inverse);
  return liste;
}

TypeListeCardinal TXiRelationPartiesDeClasse::NumerosRelationsDePartie1(uint32_t APartie) {
  return ListeNumerosDeCle(FIndexPartie1Partie2, {APartie});
}

TypeListeCardinal TXiRelationPartiesDeClasse::NumerosRelationsDePartie2(uint32_t APartie) {
  return ListeNumerosDeCle(FIndexPartie2Partie1, {APartie});
}

TypeListeCardinal TXiRelationPartiesDeClasse::NumerosRelationsDePartie(uint32_t APartie) {
  TypeListeCardinal liste = NumerosRelationsDePartie1(APartie);
  liste.AjouterListe(NumerosRelationsDePartie2(APartie));
  return liste;
}

TypeListeCardinal TXiRelationPartiesDeClasse::NumerosPartiesAssociees(uint32_t APartie) {
  TypeListeCardinal parties;
  const TypeListeCardinal relations = NumerosRelationsDePartie1(APartie);
  for (int32_t i = 0; i < relations.Count(); ++i)
    parties.Ajouter(static_cast<const TypeRelationPartiesDeClasse*>(RecordDeNumero(relations.Element(i)))->NumeroPartie2);
  return parties;
}
