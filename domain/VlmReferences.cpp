#include "domain/VlmReferences.h"

#include "base/BaseXiTrv.h"
#include "base/BaseXiVlm.h"
#include "domain/RessourcesDomaine.h"
#include "tables/people/TableTrv_Civilite.h"
#include "tables/structure/TableTrv_Pays.h"
#include "tables/people/TableTrv_Profession.h"
#include "tables/people/TableTrv_Situation.h"
#include "tables/common/UtilitaireFormatage.h"

namespace {

// The row at the position of ACle, its field AChamp set to ATexte, in the
// index; 0 when that row's field differs from the text or the position is
// past the end.
template <class T>
uint32_t NumeroALaPosition(TIndexComparaison<T>* AIndex, T ACle, Chaine T::*AChamp, const Chaine& ATexte) {
  if (AIndex == nullptr) return 0;
  ACle.*AChamp = ATexte;
  TParcoursIndex parcours;
  AIndex->InitParcoursIndexDepuisCle(parcours, ACle, 0);
  T lu;
  if (!AIndex->ParcoursSuivantEtLire(parcours, lu)) return 0;
  return UtilitaireFormatage::DiffereSansCasseNiAccents(lu.*AChamp, ATexte) ? 0 : parcours.NumeroCourant;
}

TXiPays* TablePays() {
  TBaseXiTrv* base = BaseXiVlm::BaseXiCourante();
  return base != nullptr ? base->XiPays() : nullptr;
}

uint32_t PaysALaPosition(TIndexComparaison<TypePays>* TXiPays::*AIndex, Chaine TypePays::*AChamp,
                         const Chaine& ATexte) {
  TXiPays* pays = TablePays();
  return pays != nullptr ? NumeroALaPosition(pays->*AIndex, TypePays{}, AChamp, ATexte) : 0;
}

// A field of a row, empty for a missing row or table.
template <class TTable, class T>
Chaine ChampDe(TTable* ATable, uint32_t ANumero, Chaine T::*AChamp) {
  T ligne;
  return ATable != nullptr && ATable->TryLireArticle(ANumero, ligne) ? ligne.*AChamp : Chaine();
}

// The lookups of the professions and situations start from the defaults of
// a new row.
template <class TTable, class T>
uint32_t LibelleLongALaPosition(TTable* ATable, TIndexComparaison<T>* AIndex, const Chaine& ALibelleLong) {
  if (ATable == nullptr) return 0;
  T cle;
  ATable->InitialiserArticle(cle);
  return NumeroALaPosition(AIndex, cle, &T::LibelleLong, ALibelleLong);
}

}  // namespace

Chaine TCivilite::StrNom(uint32_t ANumero) {
  TBaseXiTrv* base = BaseXiVlm::BaseXiCourante();
  return ChampDe(base != nullptr ? base->XiCivilite() : nullptr, ANumero, &TypeCivilite::Nom);
}

bool TPays::ExisteNom(const Chaine& ANom) { return GetArticleNumeroDeNom(ANom) != 0; }

bool TPays::ExisteNationalite(const Chaine& ANationalite) {
  return GetArticleNumeroDeNationalite(ANationalite) != 0;
}

uint32_t TPays::GetArticleNumeroDeNom(const Chaine& ANom) {
  return PaysALaPosition(&TXiPays::FIndexNom, &TypePays::Nom, ANom);
}

uint32_t TPays::GetArticleNumeroDeNationalite(const Chaine& ANationalite) {
  return PaysALaPosition(&TXiPays::FIndexNationalite, &TypePays::Nationalite, ANationalite);
}

TCardinalDynArray TPays::GetArticlesParDefaut() {
  const uint32_t france = GetArticleNumeroDeNom(LoadResString(rsDomainePaysParDefaut));
  return france != 0 ? TCardinalDynArray{france} : TCardinalDynArray();
}

Chaine TPays::StrNom(uint32_t ANumero) { return ChampDe(TablePays(), ANumero, &TypePays::Nom); }

uint32_t TProfession::GetArticleNumero(const Chaine& ALibelleLong) {
  TBaseXiTrv* base = BaseXiVlm::BaseXiCourante();
  TXiProfession* professions = base != nullptr ? base->XiProfession() : nullptr;
  return LibelleLongALaPosition(professions, professions != nullptr ? professions->FIndexLibelleLong : nullptr,
                                ALibelleLong);
}

Chaine TProfession::StrLibelleLong(uint32_t ANumero) {
  TBaseXiTrv* base = BaseXiVlm::BaseXiCourante();
  return ChampDe(base != nullptr ? base->XiProfession() : nullptr, ANumero, &TypeProfession::LibelleLong);
}

uint32_t TSituation::GetArticleNumero(const Chaine& ALibelleLong) {
  TBaseXiTrv* base = BaseXiVlm::BaseXiCourante();
  TXiSituation* situations = base != nullptr ? base->XiSituation() : nullptr;
  return LibelleLongALaPosition(situations, situations != nullptr ? situations->FIndexLibelleLong : nullptr,
                                ALibelleLong);
}

Chaine TSituation::StrLibelleLong(uint32_t ANumero) {
  TBaseXiTrv* base = BaseXiVlm::BaseXiCourante();
  return ChampDe(base != nullptr ? base->XiSituation() : nullptr, ANumero, &TypeSituation::LibelleLong);
}
