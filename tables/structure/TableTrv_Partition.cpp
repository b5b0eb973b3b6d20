#include "tables/structure/TableTrv_Partition.h"

#include "tables/common/CleIndex.h"
#include "tables/structure/TableTrv_Classe.h"

MK_DEFINIR_CLASSE(TXiPartition_Base, TXiClientServeur<TypePartition>, nullptr)
MK_DEFINIR_CLASSE(TXiPartition, TXiPartition_Base, nullptr)

TXiPartition_Base::TXiPartition_Base(TXiClasse* AClasses) : FClasses(AClasses) {
  FIndexClasseNom = DeclarerIndex(true, {u"NumeroClasse", u"Nom"});
  FIndexGenerationAutomatique = DeclarerIndex(false, {u"GenerationAutomatique"});
}

void TXiPartition_Base::DeclarerReferences() {
  TXiClientServeur<TypePartition>::DeclarerReferences();
  DeclarerReference(u"NumeroClasse", FClasses, false);
}

void TXiPartition_Base::DeclarerValeursInterdites() {
  TXiClientServeur<TypePartition>::DeclarerValeursInterdites();
  const uint32_t classeVide = FClasses->GetNumeroClasseVide();
  if (classeVide != 0) AjouterValeurInterdite(u"NumeroClasse", classeVide);
}

TXiPartition::TXiPartition(TXiClasse* AClasses) : TXiPartition_Base(AClasses) {}

void TXiPartition::InitialiserArticle(TypePartition& AArticle) {
  TXiPartition_Base::InitialiserArticle(AArticle);
  AArticle.NumeroClasse = FClasses->GetNumeroClasseVide();
  AArticle.GenerationAutomatique = GAPAucun;
  AArticle.Gaev = false;
}

TypeListeCardinal TXiPartition::GetPartitionsDeClasse(uint32_t ANumeroClasse) {
  return ListeNumerosDeCle(FIndexClasseNom, {ANumeroClasse});
}

uint32_t TXiPartition::GetNumeroClasse(uint32_t ANumeroPartition) const {
  if (!ArticleExiste(ANumeroPartition)) return 0;
  return static_cast<const TypePartition*>(RecordDeNumero(ANumeroPartition))->NumeroClasse;
}

bool TXiPartition::EstPartitionGaev(uint32_t ANumeroPartition) const {
  if (!ArticleExiste(ANumeroPartition)) return false;
  return static_cast<const TypePartition*>(RecordDeNumero(ANumeroPartition))->Gaev;
}
