#pragma once
// TIndexComparaison<T>: the sorted index of a table of records T, with the
// lookups typed by T. It adds no state to TIndexComparaison_.
#include <memory>

#include "datacore/Article.h"
#include "datacore/IndexXi.h"

template <class T>
class TIndexComparaison : public TIndexComparaison_ {
 public:
  static TClass StaticClass() {
    static const Chaine nom = u"TIndexComparaison<" + Chaine(TypeInfoArticle<T>->Nom) + u">";
    static const TClassInfo info{nom.c_str(), TIndexComparaison_::StaticClass(), nullptr};
    return &info;
  }
  TClass ClassType() const override { return StaticClass(); }

  static TIndexComparaison* CreateAvecComparateur(TXi* AXi, TObject* AObjetClasse, TFonctionClasseIndex AFonctionClasse,
                                                  const void* ADonneesClasse,
                                                  std::unique_ptr<TComparateurChamps> AComparateur) {
    const TComparateurChamps* c = AComparateur.get();
    TTableauInfosChamps champs = c->GetChamps();
    return new TIndexComparaison(AXi, AObjetClasse, AFonctionClasse, ADonneesClasse, std::move(AComparateur),
                                 &ComparerTypee, c, std::move(champs));
  }

  using TIndexComparaison_::GetNumerosEgaux;
  using TIndexComparaison_::NbArticlesEgaux;
  using TIndexComparaison_::NumeroPremierEgal;

  uint32_t NumeroPremierEgal(const T& ACle, int32_t AN) { return TIndexComparaison_::NumeroPremierEgal(&ACle, AN); }
  void GetNumerosEgaux(const T& ACle, int32_t AN, TDynArray<uint32_t>& ANumeros) {
    TIndexComparaison_::GetNumerosEgaux(&ACle, AN, ANumeros);
  }
  int32_t NbArticlesEgaux(const T& ACle, int32_t AN) { return TIndexComparaison_::NbArticlesEgaux(&ACle, AN); }
  bool InitParcoursIndexDepuisCle(TParcoursIndex& AParcours, const T& ACle, int32_t AN) {
    return ::InitParcoursIndexDepuisCle(AParcours, this, &ACle, AN);
  }
  bool ParcoursSuivantEtLire(TParcoursIndex& AParcours, T& ARecord) {
    return ::ParcoursSuivantEtLire(AParcours, &ARecord);
  }

 private:
  using TIndexComparaison_::TIndexComparaison_;

  static int32_t ComparerTypee(const void* AData, const void* ARecord1, const void* ARecord2, int32_t ANbChamps) {
    return static_cast<const TComparateurChamps*>(AData)->ComparerArticles(ARecord1, ARecord2, ANbChamps);
  }
};
