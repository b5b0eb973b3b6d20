#include "tables/lesson-book/TableTrv_VisaCahierDeTexte.h"

#include "tables/common/CleIndex.h"
#include "tables/lesson-book/TableTrv_CahierDeTexte.h"

MK_DEFINIR_CLASSE(TXiVisaCahierDeTexte_Base, TXiClientServeur<TypeVisaCahierDeTexte>, nullptr)
MK_DEFINIR_CLASSE(TXiVisaCahierDeTexte, TXiVisaCahierDeTexte_Base, nullptr)

TXiVisaCahierDeTexte_Base::TXiVisaCahierDeTexte_Base(TXiCahierDeTexte* ACahiersDeTexte,
                                                     TXiInspecteurPedagogique* AInspecteurs,
                                                     TXiPersonnel* APersonnels)
    : FCahiersDeTexte(ACahiersDeTexte), FInspecteurs(AInspecteurs), FPersonnels(APersonnels) {
  FIndexCahierIndividu = DeclarerIndex(true, {u"NumeroCahierDeTexte", u"GenreIndividu", u"NumeroIndividu"});
  FIndexIndividu = DeclarerIndex(false, {u"GenreIndividu", u"NumeroIndividu"});
}

void TXiVisaCahierDeTexte_Base::DeclarerReferences() {
  TXiClientServeur<TypeVisaCahierDeTexte>::DeclarerReferences();
  DeclarerReference(u"NumeroCahierDeTexte", FCahiersDeTexte, false);
  TableTrv_VisaCahierDeTexte::DeclarerReferenceIndividu(this, u"NumeroIndividu", u"GenreIndividu", false);
}

TypeListeCardinal TXiVisaCahierDeTexte_Base::NumerosVisasDeCahierDeTexte(uint32_t ANumeroCahierDeTexte) {
  return ListeNumerosDeCle(FIndexCahierIndividu, {ANumeroCahierDeTexte});
}

TypeListeCardinal TXiVisaCahierDeTexte_Base::NumerosVisasDIndividu(uint32_t ANumeroIndividu,
                                                                    TypeGenreIndividu AGenre) {
  return ListeNumerosDeCle(FIndexIndividu, {AGenre, ANumeroIndividu});
}

TDateTime TXiVisaCahierDeTexte_Base::GetDateVisa(uint32_t ANumero) {
  const TypeVisaCahierDeTexte* visa = RecordSiExiste(*this, ANumero);
  return visa != nullptr ? visa->DateVisa : 0;
}

bool TXiVisaCahierDeTexte_Base::EstVise(uint32_t ANumeroCahierDeTexte) {
  return ExisteCle(FIndexCahierIndividu, {ANumeroCahierDeTexte});
}

uint32_t TXiVisaCahierDeTexte_Base::NumeroVisaEtablissement(uint32_t ANumeroCahierDeTexte) {
  TParcoursIndex parcours;
  InitParcoursDeCle(parcours, FIndexCahierIndividu, {ANumeroCahierDeTexte});
  TypeVisaCahierDeTexte visa;
  while (ParcoursSuivantEtLire(parcours, visa) && visa.NumeroCahierDeTexte == ANumeroCahierDeTexte)
    if (visa.GenreIndividu != tGI_Inspecteur) return parcours.NumeroCourant;
  return 0;
}

TDateTime TXiVisaCahierDeTexte_Base::DateVisaEtablissement(uint32_t ANumeroCahierDeTexte) {
  return GetDateVisa(NumeroVisaEtablissement(ANumeroCahierDeTexte));
}

TXiVisaCahierDeTexte::TXiVisaCahierDeTexte(TXiCahierDeTexte* ACahiersDeTexte, TXiInspecteurPedagogique* AInspecteurs,
                                           TXiPersonnel* APersonnels)
    : TXiVisaCahierDeTexte_Base(ACahiersDeTexte, AInspecteurs, APersonnels) {}

namespace TableTrv_VisaCahierDeTexte {

void DeclarerReferenceIndividu(TXiClientServeur_* ATable, const Chaine& AChampNumero, const Chaine& AChampGenre,
                               bool ANullAutorise) {
  ATable->DeclarerReferenceParGenre(&TypeInfo_TypeGenreIndividu, false, ANullAutorise, AChampGenre, AChampNumero);
}

}  // namespace TableTrv_VisaCahierDeTexte
