#include "tables/structure/TableTrv_PartieDeClasse.h"

#include "tables/common/CleIndex.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/administrative-import/TableTrv_DivisionGEP.h"
#include "tables/structure/TableTrv_Matiere.h"
#include "tables/structure/TableTrv_Partition.h"

MK_DEFINIR_CLASSE(TXiPartieDeClasse_Base, TXiClientServeur<TypePartieDeClasse>, nullptr)
MK_DEFINIR_CLASSE(TXiPartieDeClasse, TXiPartieDeClasse_Base, nullptr)

namespace {

class TEtatTransactionXiPartieDeClasse : public TEtatTransactionXiClientServeur {
 public:
  uint32_t FNumeroPartieDeClasseVide = 0;
};

}  // namespace

TXiPartieDeClasse_Base::TXiPartieDeClasse_Base(TXiClasse* AClasses, TXiDivisionGEP* ADivisionsGEP,
                                               TXiMatiere* AMatieres, TXiPartition* APartitions)
    : FClasses(AClasses), FDivisionsGEP(ADivisionsGEP), FMatieres(AMatieres), FPartitions(APartitions) {
  FIndexPartitionNom = DeclarerIndex(true, {u"NumeroPartition", u"Nom"});
  FIndexClasse = DeclarerIndex(false, {u"NumeroClasse"});
  FIndexDivisionGEP = DeclarerIndex(false, {u"NumeroDivisionGEP"});
  FIndexGeneration = DeclarerIndex(false, {u"GenerationAutomatique", u"ValeurGeneration"});
}

void TXiPartieDeClasse_Base::DeclarerReferences() {
  TXiClientServeur<TypePartieDeClasse>::DeclarerReferences();
  DeclarerReference(u"NumeroClasse", FClasses, false);
  DeclarerReference(u"NumeroDivisionGEP", FDivisionsGEP, true);
  DeclarerReference(u"NumeroPartition", FPartitions, true);
  DeclarerReferenceParGenre(&TypeInfo_TypeGenreGenerationAutomatiquePartie, false, false, u"GenerationAutomatique",
                            u"ValeurGeneration");
}

TypeListeCardinal TXiPartieDeClasse_Base::GetPartiesDeClasse(uint32_t ANumeroClasse) {
  return ListeNumerosDeCle(FIndexClasse, {ANumeroClasse});
}

TypeListeCardinal TXiPartieDeClasse_Base::GetPartiesDeDivisionGEP(uint32_t ANumeroDivisionGEP) {
  return ListeNumerosDeCle(FIndexDivisionGEP, {ANumeroDivisionGEP});
}

TypeListeCardinal TXiPartieDeClasse_Base::GetPartiesDeMatiere(uint32_t ANumeroMatiere) {
  return ListeNumerosDeCle(FIndexGeneration, {GAPMatiere, ANumeroMatiere});
}

TypeListeCardinal TXiPartieDeClasse_Base::GetPartiesDeClasseHorsPartition(uint32_t ANumeroClasse,
                                                                          uint32_t ANumeroPartition) {
  TypeListeCardinal liste;
  const TypeListeCardinal partiesDeClasse = GetPartiesDeClasse(ANumeroClasse);
  for (int32_t i = 0; i < partiesDeClasse.Count(); ++i) {
    const uint32_t numero = partiesDeClasse.Element(i);
    if (RecordSiExiste(*this, numero)->NumeroPartition != ANumeroPartition) liste.Ajouter(numero);
  }
  return liste;
}

TypeListeCardinal TXiPartieDeClasse_Base::GetPartiesDePartition(uint32_t ANumeroPartition) {
  return ListeNumerosDeCle(FIndexPartitionNom, {ANumeroPartition});
}

uint32_t TXiPartieDeClasse_Base::GetNumeroClasse(uint32_t ANumeroPartie) const {
  const TypePartieDeClasse* partie = RecordSiExiste(*this, ANumeroPartie);
  return partie != nullptr ? partie->NumeroClasse : 0;
}

uint32_t TXiPartieDeClasse_Base::GetNumeroPartition(uint32_t ANumeroPartie) const {
  const TypePartieDeClasse* partie = RecordSiExiste(*this, ANumeroPartie);
  return partie != nullptr ? partie->NumeroPartition : 0;
}

bool TXiPartieDeClasse_Base::EstPartieGAEV(uint32_t ANumeroPartie) const {
  const TypePartieDeClasse* partie = RecordSiExiste(*this, ANumeroPartie);
  return partie != nullptr && FPartitions->EstPartitionGaev(partie->NumeroPartition);
}

TypeListeCardinal TXiPartieDeClasse_Base::AutresPartiesDeCle(TIndexComparaison_* AIndex, uint32_t AValeurCle,
                                                             uint32_t ANumeroPartie) {
  TypeListeCardinal parties;
  AjouterNumerosDeCle(AIndex, {AValeurCle}, parties);
  TypeEnsembleCardinal ensemble;
  ensemble.Assigner(parties.VersTableau());
  ensemble.Enlever(ANumeroPartie);
  TypeListeCardinal liste;
  liste.Assigner(ensemble.VersTableau());
  return liste;
}

TypeListeCardinal TXiPartieDeClasse_Base::GetAutresPartiesDeLaClasse(uint32_t ANumeroPartie) {
  const TypePartieDeClasse* partie = RecordSiExiste(*this, ANumeroPartie);
  if (partie == nullptr) return TypeListeCardinal();
  return AutresPartiesDeCle(FIndexClasse, partie->NumeroClasse, ANumeroPartie);
}

TypeListeCardinal TXiPartieDeClasse_Base::GetPartiesSoeurs(uint32_t ANumeroPartie) {
  const TypePartieDeClasse* partie = RecordSiExiste(*this, ANumeroPartie);
  if (partie == nullptr) return TypeListeCardinal();
  return AutresPartiesDeCle(FIndexPartitionNom, partie->NumeroPartition, ANumeroPartie);
}

bool TXiPartieDeClasse_Base::SontPartiesSoeurs(uint32_t ANumeroPartie, uint32_t ANumeroAutre) {
  return GetPartiesSoeurs(ANumeroPartie).Contient(ANumeroAutre);
}

TypeListeCardinal TXiPartieDeClasse_Base::GetPartiesGAEVDeClasse(uint32_t ANumeroClasse) {
  TypeEnsembleCardinal ensemble;
  const TypeListeCardinal partiesDeClasse = GetPartiesDeClasse(ANumeroClasse);
  for (int32_t i = 0; i < partiesDeClasse.Count(); ++i)
    if (EstPartieGAEV(partiesDeClasse.Element(i))) ensemble.Ajouter(partiesDeClasse.Element(i));
  TypeListeCardinal liste;
  liste.Assigner(ensemble.VersTableau());
  return liste;
}

TXiPartieDeClasse::TXiPartieDeClasse(TXiClasse* AClasses, TXiDivisionGEP* ADivisionsGEP, TXiMatiere* AMatieres,
                                     TXiPartition* APartitions)
    : TXiPartieDeClasse_Base(AClasses, ADivisionsGEP, AMatieres, APartitions) {}

TEtatTransactionXi* TXiPartieDeClasse::CreerEtat() const { return new TEtatTransactionXiPartieDeClasse(); }

void TXiPartieDeClasse::CopierEtat(TEtatTransactionXi& AEtat, TypeSensCopieEtat ASens) {
  TXiPartieDeClasse_Base::CopierEtat(AEtat, ASens);
  auto& etat = static_cast<TEtatTransactionXiPartieDeClasse&>(AEtat);
  if (ASens == cpeVersEtat)
    etat.FNumeroPartieDeClasseVide = FNumeroPartieDeClasseVide;
  else
    FNumeroPartieDeClasseVide = etat.FNumeroPartieDeClasseVide;
}

bool TXiPartieDeClasse::EstModifiable(uint32_t ANumero) { return ANumero != FNumeroPartieDeClasseVide; }

bool TXiPartieDeClasse::EstSupprimable(uint32_t ANumero) { return ANumero != FNumeroPartieDeClasseVide; }

void TXiPartieDeClasse::Vider() {
  TXiPartieDeClasse_Base::Vider();
  FNumeroPartieDeClasseVide = 0;
}

void TXiPartieDeClasse::InitialiserArticle(TypePartieDeClasse& AArticle) {
  TXiPartieDeClasse_Base::InitialiserArticle(AArticle);
  AArticle.NumeroDivisionGEP = 0;
  AArticle.NumeroClasse = 0;
  AArticle.GenerationAutomatique = GAPAucun;
  AArticle.ValeurGeneration = 0;
}
