#include "tables/forecast/TableTrv_RelationMatiereMEF.h"

#include "tables/common/CleIndex.h"
#include "tables/settings/ParametresTrv_Previsionnel.h"
#include "tables/structure/TableTrv_Discipline.h"
#include "tables/structure/TableTrv_MEF.h"
#include "tables/structure/TableTrv_Matiere.h"
#include "tables/timetable/TableTrv_Ponderation.h"

MK_DEFINIR_CLASSE(TXiRelationMatiereMEF_Base, TXiClientServeur<TypeRelationMatiereMEF>, nullptr)
MK_DEFINIR_CLASSE(TXiRelationMatiereMEF, TXiRelationMatiereMEF_Base, nullptr)

TXiRelationMatiereMEF_Base::TXiRelationMatiereMEF_Base(TParametresPrevisionnel* AParametresPrevisionnel,
                                                       TXiDiscipline* ADisciplines, TXiMatiere* AMatieres,
                                                       TXiMEF* AMEFs, TXiPonderation* APonderations)
    : FParametresPrevisionnel(AParametresPrevisionnel),
      FDisciplines(ADisciplines),
      FMatieres(AMatieres),
      FMEFs(AMEFs),
      FPonderations(APonderations) {
  FIndexMEFMatiereModaliteMere =
      DeclarerIndex(false, {u"NumeroMEF", u"NumeroMatiere", u"ModaliteDElection", u"NumeroRelationMere"});
  FIndexMatiereMEFModaliteMere =
      DeclarerIndex(false, {u"NumeroMatiere", u"NumeroMEF", u"ModaliteDElection", u"NumeroRelationMere"});
  FIndexMEFMatiereModalite = DeclarerIndex(false, {u"NumeroMEF", u"NumeroMatiere", u"ModaliteDElection"});
  FIndexMEFMatiereModalitePonderationDurees =
      DeclarerIndex(false, {u"NumeroMEF", u"NumeroMatiere", u"ModaliteDElection", u"NumeroPonderation",
                            u"DureeClasseEtablissement", u"DureeDedoubleeEtablissement", u"DureeReduiteEtablissement"});
  FIndexDiscipline = DeclarerIndex(false, {u"NumeroDiscipline"});
  FIndexPonderation = DeclarerIndex(false, {u"NumeroPonderation"});
  FIndexRelationMere = DeclarerIndex(false, {u"NumeroRelationMere"});
}

void TXiRelationMatiereMEF_Base::DeclarerReferences() {
  TXiClientServeur<TypeRelationMatiereMEF>::DeclarerReferences();
  DeclarerReference(u"NumeroDiscipline", FDisciplines, true);
  DeclarerReference(u"NumeroMatiere", FMatieres, false);
  DeclarerReference(u"NumeroMEF", FMEFs, false);
  DeclarerReference(u"NumeroPonderation", FPonderations, false);
  DeclarerReference(u"NumeroRelationMere", this, true);
}

void TXiRelationMatiereMEF_Base::DeclarerValeursInterdites() {
  TXiClientServeur<TypeRelationMatiereMEF>::DeclarerValeursInterdites();
  const uint32_t matiereVide = FMatieres->GetNumeroMatiereVide();
  if (matiereVide != 0) AjouterValeurInterdite(u"NumeroMatiere", matiereVide);
}

TypeListeCardinal TXiRelationMatiereMEF_Base::NumerosRelationsDeMatiere(uint32_t ANumeroMatiere) {
  return ListeNumerosDeCle(FIndexMatiereMEFModaliteMere, {ANumeroMatiere});
}

TypeListeCardinal TXiRelationMatiereMEF_Base::NumerosRelationsDeMEF(uint32_t ANumeroMEF) {
  return ListeNumerosDeCle(FIndexMEFMatiereModalitePonderationDurees, {ANumeroMEF});
}

TypeListeCardinal TXiRelationMatiereMEF_Base::NumerosRelationsDeDiscipline(uint32_t ANumeroDiscipline) {
  return ListeNumerosDeCle(FIndexDiscipline, {ANumeroDiscipline});
}

TypeListeCardinal TXiRelationMatiereMEF_Base::NumerosRelationsDePonderation(uint32_t ANumeroPonderation) {
  return ListeNumerosDeCle(FIndexPonderation, {ANumeroPonderation});
}

TypeListeCardinal TXiRelationMatiereMEF_Base::NumerosRelationsDeMEFDEffectif(uint32_t ANumeroMEF, uint32_t AEffectif) {
  const TypeListeCardinal relations = NumerosRelationsDeMEF(ANumeroMEF);
  TypeListeCardinal choisies;
  for (int32_t i = 0; i < relations.Count(); ++i)
    if (static_cast<const TypeRelationMatiereMEF*>(RecordDeNumero(relations.Element(i)))->Effectif == AEffectif)
      choisies.Ajouter(relations.Element(i));
  return choisies;
}

TXiRelationMatiereMEF::TXiRelationMatiereMEF(TParametresPrevisionnel* AParametresPrevisionnel,
                                             TXiDiscipline* ADisciplines, TXiMatiere* AMatieres, TXiMEF* AMEFs,
                                             TXiPonderation* APonderations)
    : TXiRelationMatiereMEF_Base(AParametresPrevisionnel, ADisciplines, AMatieres, AMEFs, APonderations) {}

void TXiRelationMatiereMEF::InitialiserArticle(TypeRelationMatiereMEF& AArticle) {
  TXiRelationMatiereMEF_Base::InitialiserArticle(AArticle);
  AArticle.NumeroPonderation = FPonderations != nullptr ? FPonderations->NumeroPonderationParDefaut() : 0;
  AArticle.NumeroDiscipline = 0;
  AArticle.ModaliteDElection = TypeModaliteDElection::SansModalite;
  AArticle.EffectifParGroupe = FParametresPrevisionnel->GetNombreElevesParGroupeParDefaut();
}

namespace {

// The relations of ANumeroMatiere whose field AChamp holds AValeur, in the
// order of the subject's relations.
TypeListeCardinal RelationsDeMatiereOu(TXiRelationMatiereMEF& ATable, uint32_t ANumeroMatiere,
                                       uint32_t TypeRelationMatiereMEF::*AChamp, uint32_t AValeur) {
  const TypeListeCardinal relations = ATable.NumerosRelationsDeMatiere(ANumeroMatiere);
  TypeListeCardinal choisies;
  for (int32_t i = 0; i < relations.Count(); ++i)
    if (static_cast<const TypeRelationMatiereMEF*>(ATable.RecordDeNumero(relations.Element(i)))->*AChamp == AValeur)
      choisies.Ajouter(relations.Element(i));
  return choisies;
}

}  // namespace

TypeListeCardinal TXiRelationMatiereMEF::NumerosRelationsDeMatiereEtDiscipline(uint32_t ANumeroMatiere,
                                                                              uint32_t ANumeroDiscipline) {
  return RelationsDeMatiereOu(*this, ANumeroMatiere, &TypeRelationMatiereMEF::NumeroDiscipline, ANumeroDiscipline);
}

TypeListeCardinal TXiRelationMatiereMEF::NumerosRelationsDeMatiereDEffectifParGroupe(uint32_t ANumeroMatiere,
                                                                                    uint32_t AEffectifParGroupe) {
  return RelationsDeMatiereOu(*this, ANumeroMatiere, &TypeRelationMatiereMEF::EffectifParGroupe, AEffectifParGroupe);
}

TypeListeCardinal TXiRelationMatiereMEF::NumerosMEFDeMatiere(uint32_t ANumeroMatiere) {
  const TypeListeCardinal relations = NumerosRelationsDeMatiere(ANumeroMatiere);
  TypeListeCardinal mefs;
  for (int32_t i = 0; i < relations.Count(); ++i)
    mefs.Ajouter(static_cast<const TypeRelationMatiereMEF*>(RecordDeNumero(relations.Element(i)))->NumeroMEF);
  return mefs;
}

void TXiRelationMatiereMEF::GetMatieresDeRelation(uint32_t ANumero, uint32_t& ANumeroMatiereMere,
                                                  uint32_t& ANumeroMatiere) {
  ANumeroMatiereMere = 0;
  ANumeroMatiere = 0;
  const TypeRelationMatiereMEF* relation = RecordSiExiste(*this, ANumero);
  if (relation == nullptr) return;
  ANumeroMatiere = relation->NumeroMatiere;
  const TypeRelationMatiereMEF* mere = RecordSiExiste(*this, relation->NumeroRelationMere);
  ANumeroMatiereMere = mere != nullptr ? mere->NumeroMatiere : relation->NumeroMatiere;
}
