#include "tables/lesson-book/TableTrv_CahierDeTexte.h"

#include "tables/common/CleIndex.h"
#include "tables/timetable/TableTrv_Cours.h"

MK_DEFINIR_CLASSE(TXiCahierDeTexte_Base, TXiClientServeur<TypeCahierDeTexte>, nullptr)
MK_DEFINIR_CLASSE(TXiCahierDeTexte, TXiCahierDeTexte_Base, nullptr)

TXiCahierDeTexte_Base::TXiCahierDeTexte_Base(TXiCours* ACours) : FCours(ACours) {
  FIndexCoursDomaine = DeclarerIndex(false, {u"NumeroCours", u"Domaine"});
}

void TXiCahierDeTexte_Base::DeclarerReferences() {
  TXiClientServeur<TypeCahierDeTexte>::DeclarerReferences();
  DeclarerReference(u"NumeroCours", FCours, false);
}

TypeListeCardinal TXiCahierDeTexte_Base::NumerosCahiersDeTexteDeCours(uint32_t ANumeroCours) {
  return ListeNumerosDeCle(FIndexCoursDomaine, {ANumeroCours});
}

uint32_t TXiCahierDeTexte_Base::NumeroCahierDeTexte(uint32_t ANumeroCours, const TypeDomaine& ADomaine) {
  // The key's domain cannot be given as a key value: the course's entries
  // come in Domaine order, ties by number, so the first equal one is the
  // answer.
  TParcoursIndex parcours;
  InitParcoursDeCle(parcours, FIndexCoursDomaine, {ANumeroCours});
  TypeCahierDeTexte cahier;
  while (ParcoursSuivantEtLire(parcours, cahier) && cahier.NumeroCours == ANumeroCours)
    if (cahier.Domaine == ADomaine) return parcours.NumeroCourant;
  return 0;
}

void TXiCahierDeTexte_Base::GetDomaine(uint32_t ANumero, TypeDomaine& ADomaine) {
  const TypeCahierDeTexte* cahier = RecordSiExiste(*this, ANumero);
  ADomaine = cahier != nullptr ? cahier->Domaine : DomaineVide;
}

uint32_t TXiCahierDeTexte_Base::NumeroCoursDeCahierDeTexte(uint32_t ANumero) {
  const TypeCahierDeTexte* cahier = RecordSiExiste(*this, ANumero);
  return cahier != nullptr ? cahier->NumeroCours : 0;
}

bool TXiCahierDeTexte_Base::EstDansDomaine(uint32_t ANumero, const TypeDomaine& ADomaine) {
  const TypeCahierDeTexte* cahier = RecordSiExiste(*this, ANumero);
  return cahier != nullptr && !(cahier->Domaine * ADomaine == DomaineVide);
}

TXiCahierDeTexte::TXiCahierDeTexte(TXiCours* ACours) : TXiCahierDeTexte_Base(ACours) {}
