#include "tables/marks/TableTrv_RelationExamenScolaireMetaMatiere.h"

#include <vector>

#include "tables/common/CleIndex.h"
#include "tables/structure/TableTrv_ExamenScolaire.h"
#include "tables/structure/TableTrv_MetaMatiere.h"

MK_DEFINIR_CLASSE(TXiRelationExamenScolaireMetaMatiere_Base, TXiClientServeur<TypeRelationExamenScolaireMetaMatiere>,
                  nullptr)
MK_DEFINIR_CLASSE(TXiRelationExamenScolaireMetaMatiere, TXiRelationExamenScolaireMetaMatiere_Base, nullptr)

namespace {

// The subject's label as the main server names it: a key, not a text shown.
constexpr const char16_t* cLibelleHistoireDesArts = u"HISTOIRE DES ARTS";

TCardinalDynArray Tableau(const std::vector<uint32_t>& ANumeros) {
  return TCardinalDynArray(ANumeros.data(), static_cast<int32_t>(ANumeros.size()));
}

}  // namespace

TXiRelationExamenScolaireMetaMatiere_Base::TXiRelationExamenScolaireMetaMatiere_Base(
    TXiExamenScolaire* AExamensScolaires, TXiMetaMatiere* AMetaMatieres)
    : FExamensScolaires(AExamensScolaires), FMetaMatieres(AMetaMatieres) {
  FIndexExamenMetaMatiere = DeclarerIndex(true, {u"NumeroExamenScolaire", u"NumeroMetaMatiere"});
  FIndexExamenOrdre = DeclarerIndex(false, {u"NumeroExamenScolaire", u"Ordre"});
  FIndexMetaMatiere = DeclarerIndex(false, {u"NumeroMetaMatiere"});
}

void TXiRelationExamenScolaireMetaMatiere_Base::DeclarerReferences() {
  TXiClientServeur<TypeRelationExamenScolaireMetaMatiere>::DeclarerReferences();
  DeclarerReference(u"NumeroExamenScolaire", FExamensScolaires, false);
  DeclarerReference(u"NumeroMetaMatiere", FMetaMatieres, false);
}

uint32_t TXiRelationExamenScolaireMetaMatiere_Base::NumeroRelation(uint32_t ANumeroExamenScolaire,
                                                                   uint32_t ANumeroMetaMatiere) {
  return NumeroDeCle(FIndexExamenMetaMatiere, {ANumeroExamenScolaire, ANumeroMetaMatiere});
}

void TXiRelationExamenScolaireMetaMatiere_Base::NumerosRelationsDExamenScolaire(uint32_t ANumeroExamenScolaire,
                                                                                TCardinalDynArray& ANumeros) {
  GetNumerosDeCle(FIndexExamenOrdre, {ANumeroExamenScolaire}, ANumeros);
}

void TXiRelationExamenScolaireMetaMatiere_Base::NumerosRelationsDeMetaMatiere(uint32_t ANumeroMetaMatiere,
                                                                              TCardinalDynArray& ANumeros) {
  GetNumerosDeCle(FIndexMetaMatiere, {ANumeroMetaMatiere}, ANumeros);
}

void TXiRelationExamenScolaireMetaMatiere_Base::NumerosMetaMatieresDExamenScolaire(uint32_t ANumeroExamenScolaire,
                                                                                   TCardinalDynArray& ANumeros) {
  std::vector<uint32_t> metaMatieres;
  for (const uint32_t epreuve : TableauNumerosDeCle(FIndexExamenMetaMatiere, {ANumeroExamenScolaire}))
    metaMatieres.push_back(RecordDe(*this, epreuve).NumeroMetaMatiere);
  ANumeros = Tableau(metaMatieres);
}

void TXiRelationExamenScolaireMetaMatiere_Base::NumerosExamensScolairesDeMetaMatiere(uint32_t ANumeroMetaMatiere,
                                                                                     TCardinalDynArray& ANumeros) {
  std::vector<uint32_t> examens;
  TParcoursIndex parcours;
  InitParcoursIndex(parcours, FIndexExamenMetaMatiere);
  while (ParcoursSuivant(parcours)) {
    const TypeRelationExamenScolaireMetaMatiere& epreuve = RecordDe(*this, parcours.NumeroCourant);
    if (epreuve.NumeroMetaMatiere == ANumeroMetaMatiere) examens.push_back(epreuve.NumeroExamenScolaire);
  }
  ANumeros = Tableau(examens);
}

bool TXiRelationExamenScolaireMetaMatiere_Base::EstRelationHistoireDesArts(uint32_t ANumero) {
  if (!ArticleExiste(ANumero)) return false;
  const uint32_t histoireDesArts = FMetaMatieres->ChercherParLibelle(cLibelleHistoireDesArts, true);
  return histoireDesArts != 0 && RecordDe(*this, ANumero).NumeroMetaMatiere == histoireDesArts;
}

TXiRelationExamenScolaireMetaMatiere::TXiRelationExamenScolaireMetaMatiere(TXiExamenScolaire* AExamensScolaires,
                                                                           TXiMetaMatiere* AMetaMatieres)
    : TXiRelationExamenScolaireMetaMatiere_Base(AExamensScolaires, AMetaMatieres) {}
